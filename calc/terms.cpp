#include "calc/terms.h"
