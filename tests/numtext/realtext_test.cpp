/*
 * Checks parseRealText, which turns a decimal text with a given separator into an extended value,
 * or into nullopt when the text is outside the grammar or too large. Tables cover the accepted and
 * refused forms; the later tests cover correct rounding, with exact midpoints between neighbouring
 * values, and the time taken by texts of a million characters. The midpoints come from two
 * helpers: exactDecimal prints a value in full and halve divides that text by two, which gives a
 * number that the extended type itself cannot hold. The expected values rest on a 64-bit
 * significand.
 */
#include "hangwatchdog.h"
#include "numtext/realtext.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <cmath>
#include <cstdio>
#include <string>
#include <vector>

namespace
{

struct AcceptedText {
    std::string text;
    char separator;
    Extended value;
};

TEST(RealText, AcceptsTheGrammarWithEitherSeparator)
{
    // An exponent letter without digits after it counts as exponent zero (7E is 7), and a lone
    // separator is zero. A value too small for the type becomes a zero that keeps its sign.
    const std::vector<AcceptedText> cases = {
        {"50000", ',', 50000.0L},
        {" 50000 ", ',', 50000.0L},
        {"     7", '.', 7.0L},
        {"10,5", ',', 10.5L},
        {"10.5", '.', 10.5L},
        {"+10,5", ',', 10.5L},
        {"-5", ',', -5.0L},
        {",", ',', 0.0L},
        {".", '.', 0.0L},
        {"-,", ',', -0.0L},
        {",5", ',', 0.5L},
        {"5,", ',', 5.0L},
        {"1e3", ',', 1000.0L},
        {"1E3", '.', 1000.0L},
        {"1,5e+2", ',', 150.0L},
        {"25e-2", ',', 0.25L},
        {"7E", ',', 7.0L},
        {"7e-", '.', 7.0L},
        {",E5", ',', 0.0L},
        {"1e0000000003", ',', 1000.0L},
        {"000000000012,50000000000", ',', 12.5L},
        {"0,1", ',', 0.1L},
        {"0.35", '.', 0.35L},
        {"3,14159265358979323846", ',', 3.14159265358979323846L},
        {"1E500", ',', 1e500L},
        {"1E0500", ',', 1e500L},
        {"1e-500", ',', 1e-500L},
        {"1,18973149535723176502e4932", ',', LDBL_MAX},
        {"3,36210314311209350626e-4932", ',', LDBL_MIN},
        {"4e-4951", ',', LDBL_TRUE_MIN},
        {"1e-4960", ',', 0.0L},
        {"-1e-4960", ',', -0.0L},
        {"1e-500 ", '.', 1e-500L},
    };
    for (const AcceptedText &c : cases) {
        const std::optional<Extended> value = parseRealText(c.text, c.separator);
        ASSERT_TRUE(value.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(*value, c.value) << '"' << c.text << '"';
        // -0.0 and 0.0 compare equal, so the sign of a zero needs its own check.
        EXPECT_EQ(std::signbit(*value), std::signbit(c.value)) << '"' << c.text << '"';
    }
}

struct RejectedText {
    std::string text;
    char separator;
};

TEST(RealText, RejectsTextsOutsideTheGrammar)
{
    // Overflow is refused, as in 1e4933, while underflow is accepted as zero. Blanks may surround
    // a number but tabs may not, and blanks inside it are refused.
    const std::vector<RejectedText> cases = {
        {"", ','},         {"   ", ','},     {"-", ','},         {"+", '.'},      {"E5", ','},
        {"10.5", ','},     {"10,5", '.'},    {"1,000,000", ','}, {"1 000", ','},  {"abc", ','},
        {"12abc", ','},    {"\t12", ','},    {"12\t", ','},      {"1e5 5", ','},  {"--5", ','},
        {"+-5", ','},      {"5-", ','},      {"1e--5", ','},     {"0x10", ','},   {"inf", ','},
        {"nan", '.'},      {"1,5,", ','},    {"\xd9\xa3", ','},  {"1e4933", ','}, {"-1e4933", ','},
        {"1,2e4932", ','}, {"1e310 x", ','},
    };
    for (const RejectedText &c : cases)
        EXPECT_FALSE(parseRealText(c.text, c.separator).has_value()) << '"' << c.text << '"';
}

TEST(RealText, ExponentReadingStopsAtFiveHundred)
{
    // 499 is below the limit, so one more digit is read (and 10^4999 is beyond the range);
    // 500 is not, so a further digit is left over.
    EXPECT_FALSE(parseRealText("1E4999", ',').has_value());
    // All four digits are read, and 10^-4999 is below the smallest subnormal, so the result is
    // zero and not a refusal.
    EXPECT_EQ(parseRealText("1E-4999", ','), 0.0L);
    // Reading stops at 500 and the last 0 is left over, so the text is refused although its value
    // would merely underflow to zero.
    EXPECT_FALSE(parseRealText("1E-5000", ',').has_value());
    EXPECT_EQ(parseRealText("1E499", ','), 1e499L);
    EXPECT_EQ(parseRealText("1E500", ','), 1e500L);
    EXPECT_FALSE(parseRealText("1E5001", ',').has_value());
}

// The exact decimal expansion of x / 2 for a decimal text "0.ddd...".
std::string halve(const std::string &decimal)
{
    std::string half;
    int carry = 0;
    for (const char c : decimal) {
        if (c < '0' || c > '9') {
            half += c;
            continue;
        }
        // Long division by two from the left: the remainder of the previous digit counts ten here,
        // so v is at most 19 and the quotient is one digit. For "0.3" the 3 gives 1 with a
        // remainder of 1.
        const int v = carry * 10 + (c - '0');
        half += static_cast<char>('0' + v / 2);
        carry = v % 2;
    }
    // A remainder after the last digit adds one more decimal, so "0.3" ends as "0.15". This is
    // right only for a text with a decimal point.
    if (carry != 0)
        half += '5';
    return half;
}

// All the decimals of a value below 1, without trailing zeros.
std::string exactDecimal(Extended value)
{
    // Room for the 16,500 decimals, the leading "0." and the terminator. The smallest subnormal is
    // 2^-16445 and needs 16,445 decimals, so the printed text is exact and not rounded.
    char buffer[20000];
    std::snprintf(buffer, sizeof buffer, "%.16500Lf", value);
    std::string text = buffer;
    text.erase(text.find_last_not_of('0') + 1);
    return text;
}

TEST(RealText, MidpointsBetweenSubnormalsRoundToEven)
{
    // 3 and 5 times the smallest subnormal, halved: exact midpoints with over 11,000
    // significant digits, which round to the even neighbour 2 and 2 (not 3) times it.
    const Extended tiny = LDBL_TRUE_MIN;
    const std::string midpointAbove1 = halve(exactDecimal(3 * tiny));
    const std::string midpointAbove2 = halve(exactDecimal(5 * tiny));
    EXPECT_EQ(parseRealText(midpointAbove1, '.'), 2 * tiny);
    EXPECT_EQ(parseRealText(midpointAbove2, '.'), 2 * tiny);
    // Digits after the midpoint put the value above the tie. 1.5 times tiny goes to 2 either way,
    // but 2.5 times tiny now goes up to 3.
    EXPECT_EQ(parseRealText(midpointAbove1 + "000001", '.'), 2 * tiny);
    EXPECT_EQ(parseRealText(midpointAbove2 + "000001", '.'), 3 * tiny);

    // Just below LDBL_MIN, where the midpoint has the most digits.
    const std::string belowMin = halve(exactDecimal(2 * LDBL_MIN - tiny));
    EXPECT_EQ(parseRealText(belowMin, '.'), LDBL_MIN);
    // The text ends in 5, as half of an odd last digit does, so putting 4 there moves it just
    // below the midpoint and the lower neighbour must win.
    EXPECT_EQ(parseRealText(belowMin.substr(0, belowMin.size() - 1) + "4", '.'), LDBL_MIN - tiny);
}

TEST(RealText, SubnormalTiesRoundToAnEvenPowerOfTwo)
{
    // (2^j - 1/2) and (2^j + 1/2) times the smallest subnormal: both ties go to 2^j times
    // it, the first one carrying into a new power of two.
    const Extended tiny = LDBL_TRUE_MIN;
    // j starts at 1 because 2^0 is odd and its ties would go to 0 and 2 instead. At j = 62 the
    // larger number to be halved is 2^63 + 1 times tiny, which still fits the 64-bit significand,
    // so the text is exact.
    for (const int j : {1, 2, 3, 10, 31, 32, 49, 50, 62}) {
        const Extended power = std::ldexp(1.0L, j) * tiny;
        EXPECT_EQ(parseRealText(halve(exactDecimal(2 * power - tiny)), '.'), power) << j;
        EXPECT_EQ(parseRealText(halve(exactDecimal(2 * power + tiny)), '.'), power) << j;
    }
}

TEST(RealText, DigitsFarBeyondTheSignificandStillDecideATie)
{
    // 1 + 2^-64 is the midpoint between 1 and the next extended value.
    const std::string midpoint =
        "1,0000000000000000000542101086242752217003726400434970855712890625";
    // Extended values just above 1 are 2^-63 apart, and 1 has the even significand, so an exact
    // tie goes down to 1.
    const Extended next = 1.0L + std::ldexp(1.0L, -63);
    EXPECT_EQ(parseRealText(midpoint, ','), 1.0L);
    EXPECT_EQ(parseRealText(midpoint + std::string(1000000, '0'), ','), 1.0L);
    // One nonzero digit after a million zeros breaks the tie, so a reader may not simply drop the
    // digits it has no room for.
    EXPECT_EQ(parseRealText(midpoint + std::string(1000000, '0') + "1", ','), next);
}

TEST(RealText, MegabyteTextsConvertQuickly)
{
    const std::vector<std::pair<std::string, Extended>> cases = {
        {"0," + std::string(1000000, '3'), 1.0L / 3},
        {std::string(1000000, ' ') + "12,5" + std::string(1000000, ' '), 12.5L},
        {std::string(1000000, '0') + "42", 42.0L},
        {"0," + std::string(1000000, '0') + "1E499", 0.0L},
    };
    for (const auto &[text, expected] : cases) {
        // Each case gets its own watchdog, labelled with the first 40 characters because the whole
        // text is about a megabyte or more.
        const HangWatchdog watchdog(text.substr(0, 40));
        EXPECT_EQ(parseRealText(text, ','), expected) << text.substr(0, 40);
    }
    EXPECT_FALSE(parseRealText("1" + std::string(1000000, '0'), ',').has_value());
    EXPECT_FALSE(parseRealText(std::string(1000000, '1') + "x", ',').has_value());
}

} // namespace
