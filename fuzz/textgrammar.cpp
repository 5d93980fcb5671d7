/*
 * Two state machines read a text character by character and tell whether it is a real or a whole
 * number and what it is worth, without calling the parsers that they are compared with. During the
 * pass the state decides which characters may come next, and the digits are only gathered as text;
 * a character out of place ends the reading at once. Leading zeros, lengths and limits are dealt
 * with after the pass, so the conversions to integers get texts short enough not to overflow.
 */
#include "fuzz/textgrammar.h"

namespace
{

// Compares ASCII codes directly: the answer does not hang on the locale, and a negative char is
// harmless, which std::isdigit does not promise.
bool isDigit(char c)
{
    return c >= '0' && c <= '9';
}

bool isHexDigit(char c)
{
    return isDigit(c) || (c >= 'a' && c <= 'f') || (c >= 'A' && c <= 'F');
}

// Zeros alone, or no digits, give an empty text. Callers must take that as 0 themselves, because
// std::stoll and std::stoul throw on it.
std::string withoutLeadingZeros(std::string_view digits)
{
    const std::size_t first = digits.find_first_not_of('0');
    return first == std::string_view::npos ? std::string() : std::string(digits.substr(first));
}

// The exponent is read digit by digit until its value reaches 500, and a digit left over
// spoils the text. Without leading zeros that allows up to three digits, or four when the
// first three make less than 500, that is when the first digit is 1 to 4.
bool exponentDigitsFit(std::string_view digits)
{
    const std::string d = withoutLeadingZeros(digits);
    return d.size() <= 3 || (d.size() == 4 && d[0] >= '1' && d[0] <= '4');
}

} // namespace

RealTextReading readRealTextPlainly(std::string_view text, char separator)
{
    enum State {
        LeadingBlanks,
        AfterSign,
        WholeDigits,
        AfterSeparator,
        FractionDigits,
        AfterE,
        AfterExponentSign,
        ExponentDigits,
        TrailingBlanks,
    };
    State state = LeadingBlanks;
    // The verdict starts as Reject, so the early returns below refuse the text without setting it;
    // negative may already be set by then.
    RealTextReading reading;
    std::string whole, fraction, exponent;
    bool negativeExponent = false;

    for (const char c : text) {
        const bool digit = isDigit(c);
        const bool sign = c == '+' || c == '-';
        const bool e = c == 'e' || c == 'E';
        const bool blank = c == ' ';
        const bool sep = c == separator;
        switch (state) {
        case LeadingBlanks:
        case AfterSign:
            if (blank && state == LeadingBlanks)
                state = LeadingBlanks;
            else if (sign && state == LeadingBlanks)
                state = AfterSign, reading.negative = c == '-';
            else if (digit)
                state = WholeDigits, whole += c;
            else if (sep)
                state = AfterSeparator;
            else
                return reading;
            break;
        case WholeDigits:
            if (digit)
                whole += c;
            else if (sep)
                state = AfterSeparator;
            else if (e)
                state = AfterE;
            else if (blank)
                state = TrailingBlanks;
            else
                return reading;
            break;
        // Digits are optional on either side of the separator: "5," reads as 5, and a separator
        // alone reads as zero.
        case AfterSeparator:
        case FractionDigits:
            if (digit)
                state = FractionDigits, fraction += c;
            else if (e)
                state = AfterE;
            else if (blank)
                state = TrailingBlanks;
            else
                return reading;
            break;
        // An exponent without digits is accepted: "2e" and "2e+" leave the exponent text empty,
        // which counts as 0 below.
        case AfterE:
        case AfterExponentSign:
            if (sign && state == AfterE)
                state = AfterExponentSign, negativeExponent = c == '-';
            else if (digit)
                state = ExponentDigits, exponent += c;
            else if (blank)
                state = TrailingBlanks;
            else
                return reading;
            break;
        case ExponentDigits:
            if (digit)
                exponent += c;
            else if (blank)
                state = TrailingBlanks;
            else
                return reading;
            break;
        case TrailingBlanks:
            if (!blank)
                return reading;
            break;
        }
    }
    // Blanks alone or a sign alone carry no number.
    if (state == LeadingBlanks || state == AfterSign)
        return reading;
    // Tested before the mantissa is looked at, so "0e5000" is refused even though its value would
    // be zero.
    if (!exponentDigitsFit(exponent))
        return reading;

    const std::string mantissa = whole + fraction;
    const std::size_t first = mantissa.find_first_not_of('0');
    reading.verdict = Verdict::Accept;
    if (first == std::string::npos)
        return reading; // zero, whatever the exponent
    const std::size_t last = mantissa.find_last_not_of('0');
    reading.significant = mantissa.substr(first, last - first + 1);

    const std::string e = withoutLeadingZeros(exponent);
    const std::int64_t power = e.empty() ? 0 : std::stoll(e);
    // The first non-zero digit's place, counted from the units, is shifted by the exponent. With a
    // comma as separator, "0,05e3" has whole "0" and mantissa "005", so first is 2 and the power
    // is 1 - 1 - 2 + 3 = 1: the value is 5 x 10^1.
    reading.leadingPower = static_cast<std::int64_t>(whole.size()) - 1 -
                           static_cast<std::int64_t>(first) + (negativeExponent ? -power : power);
    // Below 10^4932 every value rounds to a finite extended (tiny ones to 0); from
    // 10^4933 up every value lies beyond the largest one.
    if (reading.leadingPower >= 4933)
        reading.verdict = Verdict::Reject;
    else if (reading.leadingPower == 4932)
        reading.verdict = Verdict::Undecided;
    return reading;
}

std::optional<std::int32_t> readWholeTextPlainly(std::string_view text)
{
    enum State { LeadingBlanks, AfterSign, LeadingZero, AfterPrefix, HexDigits, DecimalDigits };
    State state = LeadingBlanks;
    bool negative = false;
    std::string digits;

    for (const char c : text) {
        const bool prefix = c == '$' || c == 'x' || c == 'X';
        switch (state) {
        case LeadingBlanks:
        case AfterSign:
            if (c == ' ' && state == LeadingBlanks)
                break;
            // One sign at most, with no blank after it: "+-5" and "- 5" fall through to the
            // refusal. Blanks after the number are refused too, unlike in a real-number text.
            if ((c == '+' || c == '-') && state == LeadingBlanks)
                state = AfterSign, negative = c == '-';
            else if (prefix)
                state = AfterPrefix;
            else if (c == '0')
                state = LeadingZero, digits += c;
            else if (isDigit(c))
                state = DecimalDigits, digits += c;
            else
                return std::nullopt;
            break;
        case LeadingZero:
            // "0x" and "0X" open a hexadecimal number; "0$" does not.
            if (c == 'x' || c == 'X')
                state = AfterPrefix, digits.clear();
            else if (isDigit(c))
                state = DecimalDigits, digits += c;
            else
                return std::nullopt;
            break;
        case AfterPrefix:
        case HexDigits:
            if (!isHexDigit(c))
                return std::nullopt;
            state = HexDigits, digits += c;
            break;
        case DecimalDigits:
            if (!isDigit(c))
                return std::nullopt;
            digits += c;
            break;
        }
    }

    const std::string d = withoutLeadingZeros(digits);
    if (state == HexDigits) {
        // Up to eight hexadecimal digits are a 32-bit pattern; a sign negates it modulo 2^32.
        if (d.size() > 8)
            return std::nullopt;
        const auto pattern = static_cast<std::uint32_t>(d.empty() ? 0 : std::stoul(d, nullptr, 16));
        // Unsigned subtraction wraps, so no signed overflow can occur: "$FFFFFFFF" gives -1 and
        // "-$FFFFFFFF" gives 1.
        return static_cast<std::int32_t>(negative ? 0u - pattern : pattern);
    }
    // A text that ends in blanks, a sign or a prefix has no digits to read; "0" alone ends in
    // LeadingZero and is a number.
    if (state != DecimalDigits && state != LeadingZero)
        return std::nullopt;
    // Compared as texts: equal lengths compare like numbers.
    const std::string limit = negative ? "2147483648" : "2147483647";
    if (d.size() > limit.size() || (d.size() == limit.size() && d > limit))
        return std::nullopt;
    // The wider type holds 2147483648, so "-2147483648" is negated before it is narrowed to 32
    // bits.
    const long long magnitude = d.empty() ? 0 : std::stoll(d);
    return static_cast<std::int32_t>(negative ? -magnitude : magnitude);
}
