/*
 * Checks formatGeneralNumber against a table of plain and exponent texts, then sends random
 * decimals through parseRealText, formatGeneralNumber and parseRealText again, expecting the same
 * double at the end. The fixed seed lets a failure be repeated with the same build.
 */
#include "numtext/generalnumber.h"
#include "numtext/realtext.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <random>
#include <string>
#include <vector>

namespace
{

struct GeneralCase {
    double value;
    std::string text;
};

TEST(GeneralNumber, WritesFifteenDigitsFixedOrScientific)
{
    // 0.0001 is still written plainly and 0.0000999 with an exponent; at the other end
    // 999999999999999 is plain and 1e15 is not. Trailing zeros are dropped, and a zero has no
    // sign.
    const std::vector<GeneralCase> cases = {
        {0.0001, "0,0001"},
        {0.00005, "5E-5"},
        {123456789012345, "123456789012345"},
        {1234567890123456, "1,23456789012346E15"},
        {1000000, "1000000"},
        {10.1, "10,1"},
        {9.9, "9,9"},
        {51000, "51000"},
        {0.1, "0,1"},
        {0, "0"},
        {-0.0, "0"},
        {-4000, "-4000"},
        {-0.00012, "-0,00012"},
        {0.001, "0,001"},
        {0.000999, "0,000999"},
        {0.0000999, "9,99E-5"},
        {999999999999999, "999999999999999"},
        {1e15, "1E15"},
        {9999999999999999.0, "1E16"},
        {0.30000000000000004, "0,3"},
        {0.3333333333333333, "0,333333333333333"},
        {0.6666666666666666, "0,666666666666667"},
        {-3.3333333333333333e19, "-3,33333333333333E19"},
        {1e-300, "1E-300"},
        {1.7976931348623157e308, "1,79769313486232E308"},
        {4.9406564584124654e-324, "4,94065645841247E-324"},
    };
    for (const GeneralCase &c : cases)
        EXPECT_EQ(formatGeneralNumber(c.value, ','), c.text) << c.value;
    EXPECT_EQ(formatGeneralNumber(10.1, '.'), "10.1");
    EXPECT_EQ(formatGeneralNumber(1234567890123456, '.'), "1.23456789012346E15");
}

TEST(GeneralNumber, ReadsBackAsTheSameDouble)
{
    // Doubles made from random 15-digit decimals survive a write and a read.
    std::mt19937_64 random(20240601);
    // Fifteen digits is what a double carries through a round trip in its normal range, and
    // exponents within 300 stay inside that range.
    std::uniform_int_distribution<long long> significand(100000000000000, 999999999999999);
    std::uniform_int_distribution<int> exponent(-300, 300);
    std::bernoulli_distribution negative(0.5);
    for (int i = 0; i < 20000; ++i) {
        char text[64];
        // A drawn text looks like "-0,123456789012345E-7".
        std::snprintf(text, sizeof text, "%s0,%lldE%d", negative(random) ? "-" : "",
                      significand(random), exponent(random));
        const double value = roundToDouble(parseRealText(text, ',').value());
        const std::string written = formatGeneralNumber(value, ',');
        const std::optional<Extended> read = parseRealText(written, ',');
        // The assertion ends the test before an empty result could be dereferenced below.
        ASSERT_TRUE(read.has_value()) << text << " written as " << written;
        ASSERT_EQ(roundToDouble(*read), value) << text << " written as " << written;
    }
}

} // namespace
