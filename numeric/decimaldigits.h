#pragma once

#include <optional>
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

// The digits without their trailing zeros, keeping at least the first.
std::string withoutTrailingZeros(std::string digits);

// "nan", "inf" or "-inf" for a value that is not finite; nothing for a finite one. The
// arithmetic faults before a value stops being finite; should one arrive anyway, it is shown
// rather than turned into a figure.
std::optional<std::string> nonFiniteText(long double value);
