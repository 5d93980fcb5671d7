// Steps at the ends of each field's range: the text written back is named in advance,
// and a text that is no number of the field's form counts as 0.
#include "numtext/steps.h"

#include <gtest/gtest.h>

#include <string>

TEST(HostileSteps, AtTheEndsOfTheFieldsRanges)
{
    using Q = StepQuantity;
    const std::string megabyteOfOnes(1 << 20, '1');
    struct Case {
        Q quantity;
        std::string text;
        StepDirection button;
        const char *expected;
    };
    const Case cases[] = {
        // The largest double stays where it is, and its 15-digit text lies beyond it, so
        // the next step starts from 0.
        {Q::Amount, "1,7976931348623157E308", StepDirection::Up, "1,79769313486232E308"},
        {Q::Amount, "1,79769313486232E308", StepDirection::Up, "1000"},
        {Q::Amount, "-1,7976931348623157E308", StepDirection::Up, "-1,79769313486232E308"},
        {Q::Amount, "-1,7976931348623157E308", StepDirection::Down, "0"},
        {Q::MonthlyAmount, "1e4932", StepDirection::Up, "100"},
        {Q::MonthlyAmount, "1E5000", StepDirection::Up, "100"},
        {Q::Rate, "4,9406564584124654E-324", StepDirection::Up, "0,1"},
        {Q::Rate, "4,9406564584124654E-324", StepDirection::Down, "0"},
        {Q::Rate, "1E-4999", StepDirection::Up, "0,1"},
        {Q::Rate, "999999999999999", StepDirection::Up, "999999999999999"},
        {Q::Percentage, "999999999999999", StepDirection::Up, "1E15"},
        {Q::Percentage, megabyteOfOnes, StepDirection::Up, "1"},
        {Q::Percentage, "0," + megabyteOfOnes, StepDirection::Up, "1,11111111111111"},
        {Q::Rate, "nan", StepDirection::Up, "0,1"},
        {Q::Rate, "inf", StepDirection::Down, "0"},
        {Q::Rate, "\uFF11\uFF11", StepDirection::Up, "0,1"},
        {Q::Rate, ",", StepDirection::Up, "0,1"},
        {Q::Rate, "", StepDirection::Down, "0"},
        // The target is read as a whole number, so it passes 2^31 - 1 once and then
        // starts again from 0.
        {Q::Thousands, "2147483647", StepDirection::Up, "2147483648"},
        {Q::Thousands, "2147483648", StepDirection::Up, "1"},
        {Q::Thousands, "-2147483648", StepDirection::Up, "-2147483647"},
        {Q::Thousands, "-2147483648", StepDirection::Down, "0"},
        {Q::Thousands, "$7FFFFFFF", StepDirection::Up, "2147483648"},
        {Q::Thousands, "1e3", StepDirection::Up, "1"},
        {Q::Count, "2147483647", StepDirection::Up, "2147483647"},
        {Q::Count, "2147483647", StepDirection::Down, "2147483646"},
        {Q::Count, "-2147483648", StepDirection::Up, "-2147483647"},
        {Q::Count, "-2147483648", StepDirection::Down, "0"},
        {Q::Count, "$FFFFFFFF", StepDirection::Up, "0"},
        {Q::Count, "$80000000", StepDirection::Up, "-2147483647"},
        {Q::Count, megabyteOfOnes, StepDirection::Up, "1"},
        {Q::Count, "\u0661\u0662", StepDirection::Up, "1"},
        {Q::Count, "12 ", StepDirection::Up, "1"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(steppedText(c.quantity, c.text, c.button, ','), c.expected)
            << "quantity " << int(c.quantity) << ", text " << c.text.substr(0, 40) << ", "
            << (c.button == StepDirection::Up ? "up" : "down");
}
