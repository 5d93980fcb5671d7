#include "numtext/realtext.h"
