/*
 * Writes an axis number from its integer multiple and power of ten by moving digits about as text,
 * so no floating-point rounding can creep into a label.
 */
#include "report/roundnumber.h"

#include <array>
#include <cstddef>
#include <cstdlib>

namespace
{

const char *const kMinus = "\u2212";
const char *const kNoBreakSpace = "\u00a0";

std::string superscript(int power)
{
    // A table is needed because the superscript digits are not consecutive in Unicode: 1, 2 and 3
    // stand apart from the rest.
    static constexpr std::array<const char *, 10> kDigits = {"\u2070", "\u00b9", "\u00b2", "\u00b3",
                                                             "\u2074", "\u2075", "\u2076", "\u2077",
                                                             "\u2078", "\u2079"};
    std::string text = power < 0 ? "\u207b" : "";
    for (const char digit : std::to_string(std::abs(power)))
        text += kDigits[std::size_t(digit - '0')];
    return text;
}

std::string grouped(const std::string &digits)
{
    if (digits.size() <= 4)
        return digits;
    std::string text;
    for (std::size_t i = 0; i < digits.size(); ++i) {
        // Breaks fall where a multiple of three digits remains: in 12000 that is before index 2,
        // giving 12 and 000.
        if (i > 0 && (digits.size() - i) % 3 == 0)
            text += kNoBreakSpace;
        text += digits[i];
    }
    return text;
}

} // namespace

std::string roundNumberText(std::int64_t multiple, int exponent, bool powerForm, char separator)
{
    if (multiple == 0)
        return "0";
    std::string digits = std::to_string(std::llabs(multiple));
    std::string text = multiple < 0 ? kMinus : "";

    if (powerForm) {
        // Taken before trailing zeros are dropped, since they count towards the magnitude: 250
        // with exponent 13 gives 13 + 3 - 1 = 15, then shortens to 25 and reads 2,5·10¹⁵.
        int power = exponent + int(digits.size()) - 1;
        while (digits.size() > 1 && digits.back() == '0')
            digits.pop_back();
        text += digits[0];
        if (digits.size() > 1)
            text += separator + digits.substr(1);
        return text + "\u00b710" + superscript(power);
    }
    if (exponent >= 0)
        return text + grouped(digits + std::string(std::size_t(exponent), '0'));
    const auto decimals = std::size_t(-exponent);
    // Leaves at least one digit before the separator: 25 with exponent -2 becomes 025, then 0,25.
    if (digits.size() <= decimals)
        digits.insert(0, decimals + 1 - digits.size(), '0');
    return text + grouped(digits.substr(0, digits.size() - decimals)) + separator +
           digits.substr(digits.size() - decimals);
}
