#include "numtext/fixedfield.h"
