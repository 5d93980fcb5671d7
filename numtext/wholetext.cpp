#include "numtext/wholetext.h"
