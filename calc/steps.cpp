#include "calc/steps.h"
