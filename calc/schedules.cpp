#include "calc/schedules.h"
