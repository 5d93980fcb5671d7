#include "numtext/decimaldigits.h"

#include "numtext/clocale.h"

#include <cstdlib>

DecimalDigits roundToDecimalDigits(long double value, int significantDigits)
{
    // The C library's %Le conversion is exact and rounds ties to even.
    const std::string text = exponentText(value, significantDigits - 1);

    DecimalDigits result;
    const char *p = text.c_str();
    if (*p == '-') {
        result.negative = true;
        ++p;
    }
    for (; *p != '\0' && *p != 'e'; ++p) {
        if (*p != '.')
            result.digits += *p;
    }
    result.exponent = static_cast<int>(std::strtol(p + 1, nullptr, 10));
    return result;
}
