/*
 * Checks parseWholeText, which reads a signed 32-bit number written in decimal, or in hexadecimal
 * after $, x or 0x, and gives nullopt for other texts. Blanks may come before the number but not
 * after it.
 */
#include "numtext/wholetext.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

struct WholeCase {
    std::string text;
    std::int32_t value;
};

TEST(WholeText, AcceptsDecimalAndHexadecimalTexts)
{
    // Hexadecimal digits give the 32-bit pattern, so $FFFFFFFF is -1 and a minus before it makes
    // 1. Negating $80000000 wraps round to the same lowest value.
    const std::vector<WholeCase> cases = {
        {"12", 12},
        {" 12", 12},
        {"   +12", 12},
        {"-5", -5},
        {"0", 0},
        {"-0", 0},
        {"0000000000000000000000012", 12},
        {"2147483647", 2147483647},
        {"-2147483648", -2147483647 - 1},
        {"$C", 12},
        {"$c", 12},
        {"xff", 255},
        {"XFF", 255},
        {"0x1F", 31},
        {"0XaB", 171},
        {"$7FFFFFFF", 2147483647},
        {"$80000000", -2147483647 - 1},
        {"$FFFFFFFF", -1},
        {"$00000000000FFFFFFFF", -1},
        {"-$C", -12},
        {"-$FFFFFFFF", 1},
        {"-$80000000", -2147483647 - 1},
        {"+0x10", 16},
    };
    for (const WholeCase &c : cases) {
        const std::optional<std::int32_t> value = parseWholeText(c.text);
        ASSERT_TRUE(value.has_value()) << '"' << c.text << '"';
        EXPECT_EQ(*value, c.value) << '"' << c.text << '"';
    }
}

TEST(WholeText, RejectsTextsOutsideTheFormOrRange)
{
    // Decimal texts must fit the signed range, so 4294967295 is refused although $FFFFFFFF, the
    // same bits, is accepted. Hexadecimal texts may have at most eight digits after leading zeros.
    const std::vector<std::string> cases = {
        "",
        "   ",
        "-",
        "+",
        "$",
        "x",
        "0x",
        "-0X",
        "12 ",
        "12,5",
        "12.5",
        "1e3",
        "1E",
        "abc",
        "C",
        "12C",
        "$G",
        "0x 1",
        "$-1",
        "- 5",
        "--5",
        "\t5",
        "2147483648",
        "-2147483649",
        "4294967295",
        "99999999999999999999999999999999",
        "$100000000",
        "0x1FFFFFFFF",
        "$FFFFFFFFFFFFFFFFFFFFFFFFFFFFFFFF",
        "$$1",
        "0$1",
    };
    for (const std::string &text : cases)
        EXPECT_FALSE(parseWholeText(text).has_value()) << '"' << text << '"';
}

TEST(WholeText, LongTextsStayWithinRange)
{
    // Leading zeros do not count towards the range, however many there are.
    EXPECT_EQ(parseWholeText(std::string(1000000, '0') + "7"), 7);
    EXPECT_EQ(parseWholeText("$" + std::string(1000000, '0') + "F"), 15);
    EXPECT_FALSE(parseWholeText(std::string(1000000, '9')).has_value());
    EXPECT_FALSE(parseWholeText("$" + std::string(1000000, 'F')).has_value());
}

} // namespace
