/*
 * Pins the texts that formatFixedField, fixedNumberText and formatIntegerField write for a number,
 * down to the count of padding blanks. The real numbers go up by magnitude: plain rounding to
 * hundredths, then values that use up eighteen digits, then exponent form. A text shorter than ten
 * characters is padded on the left, and a longer one is written whole.
 */
#include "numtext/fixedfield.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace
{

// The value is an Extended so that a case can tell an extended literal from the nearest double:
// 0.995 is written as 0,99 but 0.995L as 1,00.
struct FixedCase {
    Extended value;
    std::string field;
};

TEST(FixedField, WritesTwoDecimalsRightAlignedInTenCharacters)
{
    // Halves round away from zero, and a value that rounds to zero loses its minus: -0.005L gives
    // -0,01 but -0.004999 gives 0,00.
    const std::vector<FixedCase> cases = {
        {50000, "  50000,00"},
        {0, "      0,00"},
        {-0.0L, "      0,00"},
        {100000, " 100000,00"},
        {50416.666666666664, "  50416,67"},
        {12345678.9, "12345678,90"},
        {-12345678.9, "-12345678,90"},
        {0.125, "      0,13"},
        {-0.125, "     -0,13"},
        {2.675, "      2,67"},
        {0.005, "      0,01"},
        {0.0049, "      0,00"},
        {-0.001, "      0,00"},
        {-0.004999, "      0,00"},
        {-0.005L, "     -0,01"},
        {1e-300, "      0,00"},
        {0.995, "      0,99"},
        {0.995L, "      1,00"},
        {999999.995L, "1000000,00"},
        {static_cast<Extended>(0.35) * 100, "     35,00"},
        {static_cast<Extended>(0.1) * 100, "     10,00"},
        {static_cast<Extended>(0.11) * 100, "     11,00"},
    };
    // The cast is for the failure message; the function gets the full Extended.
    for (const FixedCase &c : cases)
        EXPECT_EQ(formatFixedField(c.value, ','), c.field) << static_cast<double>(c.value);
}

TEST(FixedField, RoundsToEighteenDigitsBeforeTheHundredths)
{
    // Just below 0.125 by 2^-66: eighteen digits make it 0.125, which then rounds up.
    EXPECT_EQ(formatFixedField(0.125L - std::ldexp(1.0L, -66), ','), "      0,13");
    // 0.285 as a double lies below it by more than the eighteenth digit.
    EXPECT_EQ(formatFixedField(0.285, ','), "      0,28");
}

TEST(FixedField, WritesEighteenDigitsUnroundedFromTenToTheFifteenth)
{
    // Sixteen whole digits leave two of the eighteen for the decimals, so both are kept. Seventeen
    // leave one, and a zero fills the last place: 12345678901234567,80.
    const std::vector<FixedCase> cases = {
        {1e15L, "1000000000000000,00"},
        {999999999999999.995L, "1000000000000000,00"},
        {1234567890123456.78L, "1234567890123456,78"},
        {-1234567890123456.78L, "-1234567890123456,78"},
        {12345678901234567.8L, "12345678901234567,80"},
        {123456789012345678.0L, "123456789012345678,00"},
    };
    for (const FixedCase &c : cases)
        EXPECT_EQ(formatFixedField(c.value, ','), c.field) << static_cast<double>(c.value);
}

TEST(FixedField, WritesExponentFormFromTenToTheEighteenth)
{
    // Rounding to eighteen digits comes before the choice of form, so 999999999999999999.9 becomes
    // 1E18. Trailing zeros of the significand are dropped, and a long one runs past the ten
    // characters.
    const std::vector<FixedCase> cases = {
        {1.5e20, "    1,5E20"},
        {-1.5e20, "   -1,5E20"},
        {1e18L, "      1E18"},
        {999999999999999999.9L, "      1E18"},
        {1e100L, "     1E100"},
        {1e4000L, "    1E4000"},
        {123456789012345678901.0L, "1,23456789012345679E20"},
    };
    for (const FixedCase &c : cases)
        EXPECT_EQ(formatFixedField(c.value, ','), c.field) << static_cast<double>(c.value);
}

TEST(FixedField, UsesTheGivenSeparator)
{
    EXPECT_EQ(formatFixedField(50000, '.'), "  50000.00");
    EXPECT_EQ(formatFixedField(10, '.'), "     10.00");
    EXPECT_EQ(formatFixedField(1.5e20, '.'), "    1.5E20");
}

TEST(FixedField, TheNumberTextIsTheFieldWithoutItsPadding)
{
    const std::vector<FixedCase> cases = {
        {50000, "50000,00"},         {-0.125, "-0,13"},
        {12345678.9, "12345678,90"}, {1234567890123456.78L, "1234567890123456,78"},
        {1.5e20, "1,5E20"},
    };
    for (const FixedCase &c : cases) {
        EXPECT_EQ(fixedNumberText(c.value, ','), c.field) << static_cast<double>(c.value);
        // Cutting the blanks off the field holds both functions to the same digits.
        const std::string field = formatFixedField(c.value, ',');
        EXPECT_EQ(field.substr(field.find_first_not_of(' ')), c.field);
    }
}

TEST(IntegerField, WritesDecimalDigitsRightAlignedNeverCut)
{
    EXPECT_EQ(formatIntegerField(121), "       121");
    EXPECT_EQ(formatIntegerField(12), "        12");
    EXPECT_EQ(formatIntegerField(-5), "        -5");
    EXPECT_EQ(formatIntegerField(0), "         0");
    EXPECT_EQ(formatIntegerField(2147483647), "2147483647");
    // The lowest int is written as a difference because 2147483648 alone does not fit an int. Its
    // text has eleven characters, one more than the field.
    EXPECT_EQ(formatIntegerField(-2147483647 - 1), "-2147483648");
}

} // namespace
