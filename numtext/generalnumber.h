#pragma once

#include <string>

// The text a stepper writes back: 15 significant digits, trailing zeros dropped,
// fixed notation for decimal exponents -3 to 15 and scientific notation otherwise.
std::string formatGeneralNumber(double value, char separator);
