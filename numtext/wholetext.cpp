#include "numtext/wholetext.h"

namespace
{

// The value of a hexadecimal digit, or -1.
int hexDigitValue(char c)
{
    if (c >= '0' && c <= '9')
        return c - '0';
    if (c >= 'a' && c <= 'f')
        return c - 'a' + 10;
    if (c >= 'A' && c <= 'F')
        return c - 'A' + 10;
    return -1;
}

} // namespace

std::optional<std::int32_t> parseWholeText(std::string_view text)
{
    std::size_t pos = 0;
    while (pos < text.size() && text[pos] == ' ')
        ++pos;
    const bool negative = pos < text.size() && text[pos] == '-';
    if (pos < text.size() && (text[pos] == '+' || text[pos] == '-'))
        ++pos;

    const std::string_view rest = text.substr(pos);
    std::size_t prefix = 0;
    if (rest.starts_with('$') || rest.starts_with('x') || rest.starts_with('X'))
        prefix = 1;
    else if (rest.starts_with("0x") || rest.starts_with("0X"))
        prefix = 2;
    const std::string_view digits = rest.substr(prefix);
    if (digits.empty())
        return std::nullopt;

    // The magnitude is checked after every digit, so it never grows past 36 bits; leading
    // zeros keep it at 0 however many there are.
    const bool hex = prefix != 0;
    const std::uint64_t limit = hex ? 0xFFFFFFFFu : 2147483648u;
    std::uint64_t magnitude = 0;
    for (const char c : digits) {
        const int digit = hexDigitValue(c);
        if (digit < 0 || (!hex && digit > 9))
            return std::nullopt;
        magnitude = magnitude * (hex ? 16 : 10) + static_cast<std::uint64_t>(digit);
        if (magnitude > limit)
            return std::nullopt;
    }

    if (hex) {
        // A hexadecimal text is a 32-bit pattern; a sign negates it modulo 2^32.
        const std::uint32_t pattern = static_cast<std::uint32_t>(magnitude);
        return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
    }
    if (negative)
        return static_cast<std::int32_t>(-static_cast<std::int64_t>(magnitude));
    if (magnitude > 2147483647u)
        return std::nullopt;
    return static_cast<std::int32_t>(magnitude);
}
