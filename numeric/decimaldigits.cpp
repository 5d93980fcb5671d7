/*
 * Turns a long double into decimal digits and an exponent by taking apart its printed %Le form, so
 * the rounding is left to the conversion.
 */
#include "numeric/decimaldigits.h"

#include "numeric/clocale.h"

#include <cmath>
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
    // Here p stands on the 'e'. For three digits, 1234.5 prints as "1.23e+03" and gives digits
    // "123" and exponent 3.
    result.exponent = static_cast<int>(std::strtol(p + 1, nullptr, 10));
    return result;
}

std::string withoutTrailingZeros(std::string digits)
{
    while (digits.size() > 1 && digits.back() == '0')
        digits.pop_back();
    return digits;
}

std::optional<std::string> nonFiniteText(long double value)
{
    if (std::isfinite(value))
        return std::nullopt;
    return std::isnan(value) ? "nan" : (value < 0 ? "-inf" : "inf");
}
