/*
 * Writes a double as compact text: it rounds to 15 significant digits, drops trailing zeros and
 * then places the separator, or an exponent, around the digits that remain. Non-finite values and
 * zero leave early, before any digits are taken.
 */
#include "numtext/generalnumber.h"

#include "numeric/decimaldigits.h"

#include <optional>

std::string formatGeneralNumber(double value, char separator)
{
    if (const std::optional<std::string> text = nonFiniteText(value))
        return *text;
    if (value == 0)
        return "0";

    const DecimalDigits decimal = roundToDecimalDigits(value, 15);
    const std::string digits = withoutTrailingZeros(decimal.digits);
    // The value is 0.d1d2... x 10^pointPosition.
    const int pointPosition = decimal.exponent + 1;
    const auto digitCount = static_cast<int>(digits.size());

    std::string text = decimal.negative ? "-" : "";
    // The test is on the point position, one more than the exponent: 0.0001 has position -3 and
    // stays fixed, 0.00001 becomes 1E-5, and 10^15 has position 16 and becomes 1E15.
    if (pointPosition >= -3 && pointPosition <= 15) {
        if (pointPosition <= 0) {
            text += '0';
            text += separator;
            text.append(static_cast<std::size_t>(-pointPosition), '0');
            text += digits;
        } else if (digitCount <= pointPosition) {
            // 1500 leaves the digits 15 with point position 4, so two zeros restore its size.
            text += digits;
            text.append(static_cast<std::size_t>(pointPosition - digitCount), '0');
        } else {
            text += digits.substr(0, static_cast<std::size_t>(pointPosition));
            text += separator;
            text += digits.substr(static_cast<std::size_t>(pointPosition));
        }
        return text;
    }

    text += digits[0];
    if (digitCount > 1) {
        text += separator;
        text += digits.substr(1);
    }
    text += 'E';
    text += std::to_string(decimal.exponent);
    return text;
}
