#include "report/calculation.h"
