#include "calc/formuls.h"
