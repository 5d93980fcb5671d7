#pragma once

#include "numeric/numeric.h"

#include <cstdint>
#include <string>
#include <string_view>

// The C library's number conversions, as they work in the "C" locale whatever locale the
// process runs under: a program may set the user's locale for the whole process, and that
// changes the decimal character that strtold reads and printf writes. One file per platform
// (clocale_posix.cpp, clocale_win.cpp).

// The value of (negative ? -1 : 1) x 0.d1d2d3... x 10^pointExponent, correctly rounded to
// extended (to nearest, ties to even); an infinity beyond the extended range. The digits are
// ASCII decimal digits, the first of them not 0.
Extended decimalToExtended(bool negative, std::string_view digits, std::int64_t pointExponent);

// printf's "%.*Le" of a finite value: "[-]d.ddd...e[+-]xx" with fractionDigits digits after
// the point (and no point for none), from the exact binary value rounded to nearest, ties
// to even.
std::string exponentText(long double value, int fractionDigits);
