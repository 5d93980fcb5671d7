#include "calc/accrual.h"
