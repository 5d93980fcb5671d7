#include "numtext/exactdecimal.h"

#include <string>

namespace
{

bool isBlank(char c)
{
    return c == ' ' || c == '\t';
}

bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

// The bytes of the mark at the text's start that parts the groups of three digits: a space, a
// no-break space (U+00A0) or a narrow no-break space (U+202F), as Russian texts write
// "1 500 000" and a copied bank page pastes it; 0 for none.
std::size_t groupMarkAt(std::string_view text)
{
    if (text.starts_with(' '))
        return 1;
    if (text.starts_with("\xC2\xA0"))
        return 2;
    if (text.starts_with("\xE2\x80\xAF"))
        return 3;
    return 0;
}

// Digits alone, or grouped: a first group of one to three digits, then groups of exactly three
// each after a mark.
bool plainOrGrouped(std::string_view whole)
{
    std::size_t group = 0; // digits since the start or the last mark
    bool grouped = false;
    while (!whole.empty()) {
        if (isDigit(whole.front())) {
            ++group;
            whole.remove_prefix(1);
            continue;
        }
        const std::size_t mark = groupMarkAt(whole);
        if (mark == 0 || group == 0 || group > 3 || (grouped && group != 3))
            return false;
        grouped = true;
        group = 0;
        whole.remove_prefix(mark);
    }
    return !grouped || group == 3;
}

} // namespace

std::variant<std::int64_t, DecimalRefusal> parseExactDecimal(std::string_view text, char separator,
                                                             int decimals, std::int64_t limit)
{
    while (!text.empty() && isBlank(text.front()))
        text.remove_prefix(1);
    while (!text.empty() && isBlank(text.back()))
        text.remove_suffix(1);
    bool negative = false;
    if (!text.empty() && (text.front() == '+' || text.front() == '-')) {
        negative = text.front() == '-';
        text.remove_prefix(1);
    }
    const std::size_t point = text.find(separator);
    const std::string_view whole = text.substr(0, point);
    const std::string_view fraction =
        point == std::string_view::npos ? std::string_view() : text.substr(point + 1);
    const auto allDigits = [](std::string_view digits) {
        for (const char c : digits)
            if (!isDigit(c))
                return false;
        return true;
    };
    if (whole.empty() && fraction.empty())
        return DecimalRefusal::NotANumber;
    if (!plainOrGrouped(whole) || !allDigits(fraction))
        return DecimalRefusal::NotANumber;
    for (std::size_t i = std::size_t(decimals); i < fraction.size(); ++i)
        if (fraction[i] != '0')
            return DecimalRefusal::TooFine;

    // Digit by digit, stopping as soon as the limit is reached: no text overflows.
    std::int64_t units = 0;
    for (const char c : whole) {
        if (!isDigit(c)) // a group mark's byte
            continue;
        units = units * 10 + (c - '0');
        if (units >= limit)
            return DecimalRefusal::TooLarge;
    }
    for (int i = 0; i < decimals; ++i) {
        units =
            units * 10 + (std::size_t(i) < fraction.size() ? fraction[std::size_t(i)] - '0' : 0);
        if (units >= limit)
            return DecimalRefusal::TooLarge;
    }
    return negative ? -units : units;
}

std::string exactDecimalText(std::int64_t units, int decimals, int minDecimals, char separator)
{
    const bool negative = units < 0;
    std::string digits = std::to_string(negative ? -units : units);
    if (digits.size() <= std::size_t(decimals))
        digits.insert(0, std::size_t(decimals) + 1 - digits.size(), '0');
    std::string whole = digits.substr(0, digits.size() - std::size_t(decimals));
    std::string fraction = digits.substr(digits.size() - std::size_t(decimals));
    while (fraction.size() > std::size_t(minDecimals) && fraction.back() == '0')
        fraction.pop_back();
    std::string text = negative ? "-" + whole : whole;
    if (!fraction.empty())
        text += separator + fraction;
    return text;
}
