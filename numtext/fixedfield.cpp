/*
 * Turns numbers into the text of a report field. A value is first reduced to 18 significant
 * digits, and the decimal exponent of that result picks one of three layouts: two decimals, a long
 * integer part with the decimals that remain, or exponent form. Padding is a separate last step,
 * so the padded and the bare text come from the same path.
 */
#include "numtext/fixedfield.h"

#include "numeric/decimaldigits.h"

#include <cstdint>
#include <cstdio>
#include <optional>

namespace
{

constexpr std::size_t kFieldWidth = 10;

std::string padField(const std::string &text)
{
    // A text of 10 characters or more is returned whole, so a long number widens the field rather
    // than losing digits.
    if (text.size() >= kFieldWidth)
        return text;
    return std::string(kFieldWidth - text.size(), ' ') + text;
}

// Below 10^15: the 18 digits rounded again, to hundredths, a 5 rounding away from zero.
std::string hundredthsText(const DecimalDigits &decimal, char separator)
{
    // The digits down to the hundredths are the first exponent + 3 of the 18.
    const int kept = decimal.exponent + 3;
    // For 1234.5 the exponent is 3, so six digits give 123450 hundredths. The caller keeps the
    // exponent below 15, so kept is at most 17 and digits[kept] stays within the 18 digits.
    std::uint64_t hundredths = 0;
    for (int i = 0; i < kept; ++i)
        hundredths = hundredths * 10 + static_cast<std::uint64_t>(decimal.digits[i] - '0');
    // At exponent -3 no digit is kept and the first one decides: 0.005 becomes 0,01. Below that
    // kept is negative, must not be used as an index, and the result stays zero.
    if (kept >= 0 && decimal.digits[kept] >= '5')
        ++hundredths;

    std::string text;
    // -0.004 prints as 0,00, without a sign.
    if (decimal.negative && hundredths != 0)
        text += '-';
    text += std::to_string(hundredths / 100);
    text += separator;
    const auto cents = static_cast<int>(hundredths % 100);
    text += static_cast<char>('0' + cents / 10);
    text += static_cast<char>('0' + cents % 10);
    return text;
}

// From 10^15 to 10^18 the 18 digits reach at most two places past the point.
std::string longIntegerText(const DecimalDigits &decimal, char separator)
{
    const std::size_t integerDigits = static_cast<std::size_t>(decimal.exponent) + 1;
    std::string text = decimal.negative ? "-" : "";
    text += decimal.digits.substr(0, integerDigits);
    text += separator;
    // At exponent 16 one digit is left and a zero fills the second place; at 17 both places are
    // filled.
    text += (decimal.digits.substr(integerDigits) + "00").substr(0, 2);
    return text;
}

std::string exponentText(const DecimalDigits &decimal, char separator)
{
    const std::string digits = withoutTrailingZeros(decimal.digits);
    std::string text = decimal.negative ? "-" : "";
    text += digits[0];
    if (digits.size() > 1) {
        text += separator;
        text += digits.substr(1);
    }
    char power[16];
    std::snprintf(power, sizeof power, "E%02d", decimal.exponent);
    return text + power;
}

} // namespace

std::string fixedNumberText(Extended value, char separator)
{
    if (const std::optional<std::string> text = nonFiniteText(value))
        return *text;

    const DecimalDigits decimal = roundToDecimalDigits(value, 18);
    if (decimal.exponent >= 18)
        return exponentText(decimal, separator);
    if (decimal.exponent >= 15)
        return longIntegerText(decimal, separator);
    return hundredthsText(decimal, separator);
}

std::string formatFixedField(Extended value, char separator)
{
    return padField(fixedNumberText(value, separator));
}

std::string formatIntegerField(std::int32_t value)
{
    return padField(std::to_string(value));
}
