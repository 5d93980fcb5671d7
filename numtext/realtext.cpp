#include "numtext/realtext.h"

#include "numeric/clocale.h"

#include <cmath>
#include <cstdint>
#include <string>

namespace
{

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The midpoint between two neighbouring extended values, subnormals included, has at most
// about 11,520 significant decimal digits, so these many decide the rounding. Of the digits
// after them only "some digit is not zero" matters, and one extra digit 1 stands for that;
// this keeps a pasted text of a million digits as cheap as a short one.
constexpr std::size_t kDecidingDigits = 12000;

// With the value written as 0.d1d2... x 10^e, an e above this is far beyond the largest
// extended value (about 1.19 x 10^4932), and one below minus this far under half the
// smallest subnormal (about 3.6 x 10^-4951).
constexpr std::int64_t kDecidedExponent = 5000;

// The value of whole.fraction x 10^exponent, correctly rounded to extended.
std::optional<Extended> convertDecimal(bool negative, std::string_view whole,
                                       std::string_view fraction, int exponent)
{
    std::string digits;
    std::int64_t pointExponent = static_cast<std::int64_t>(whole.size()) + exponent;
    bool nonzeroDropped = false;
    for (const std::string_view part : {whole, fraction}) {
        for (const char c : part) {
            if (digits.empty() && c == '0')
                --pointExponent;
            else if (digits.size() < kDecidingDigits)
                digits += c;
            else if (c != '0')
                nonzeroDropped = true;
        }
    }

    const Extended zero = negative ? -0.0L : 0.0L;
    if (digits.empty() || pointExponent < -kDecidedExponent)
        return zero;
    if (pointExponent > kDecidedExponent)
        return std::nullopt;

    if (nonzeroDropped)
        digits += '1';
    const Extended value = decimalToExtended(negative, digits, pointExponent);
    if (std::isinf(value))
        return std::nullopt;
    return value;
}

} // namespace

std::optional<Extended> parseRealText(std::string_view text, char separator)
{
    std::size_t pos = 0;
    const auto skipBlanks = [&] {
        while (pos < text.size() && text[pos] == ' ')
            ++pos;
    };
    const auto scanDigits = [&] {
        const std::size_t begin = pos;
        while (pos < text.size() && isDigit(text[pos]))
            ++pos;
        return text.substr(begin, pos - begin);
    };
    const auto scanSign = [&] {
        const bool negative = pos < text.size() && text[pos] == '-';
        if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
            ++pos;
        return negative;
    };

    skipBlanks();
    const bool negative = scanSign();
    const std::string_view whole = scanDigits();
    std::string_view fraction;
    bool hasSeparator = false;
    if (pos < text.size() && text[pos] == separator) {
        hasSeparator = true;
        ++pos;
        fraction = scanDigits();
    }
    if (whole.empty() && !hasSeparator)
        return std::nullopt;

    int exponent = 0;
    if (pos < text.size() && (text[pos] == 'E' || text[pos] == 'e')) {
        ++pos;
        const bool negativeExponent = scanSign();
        // Reading stops once the exponent reaches 500; a digit left over is not a blank and
        // so fails the end check below.
        while (pos < text.size() && isDigit(text[pos]) && exponent < 500) {
            exponent = exponent * 10 + (text[pos] - '0');
            ++pos;
        }
        if (negativeExponent)
            exponent = -exponent;
    }
    skipBlanks();
    if (pos != text.size())
        return std::nullopt;

    return convertDecimal(negative, whole, fraction, exponent);
}
