#include "numtext/decimaldigits.h"

#include "numtext/clocale.h"

#include <cstdio>
#include <cstdlib>

DecimalDigits roundToDecimalDigits(long double value, int significantDigits)
{
    // The C library's %Le conversion is exact and rounds ties to even. It prints
    // "[-]d.ddd...e[+-]xx" with the locale's decimal character, hence the "C" locale.
    char text[64];
    {
        const ClassicLocaleScope classic;
        std::snprintf(text, sizeof text, "%.*Le", significantDigits - 1, value);
    }

    DecimalDigits result;
    const char *p = text;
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
