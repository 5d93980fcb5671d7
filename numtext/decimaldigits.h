#pragma once

#include <string>

// A finite value rounded to a number of significant decimal digits (to nearest, ties to
// even, from the exact binary value): value = (negative ? -1 : 1) x d1.d2d3... x 10^exponent.
// Zero gives all digits 0 and exponent 0.
struct DecimalDigits {
    bool negative = false;
    std::string digits;
    int exponent = 0;
};

DecimalDigits roundToDecimalDigits(long double value, int significantDigits);
