#include "calc/tasks.h"
