#include "numtext/generalnumber.h"
