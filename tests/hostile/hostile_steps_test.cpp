// Steps at the ends of each field's range: the text written back is named in advance,
// and a text that is no number of the field's form counts as 0.
#include "numtext/steps.h"

#include <gtest/gtest.h>

#include <string>

TEST(HostileSteps, AtTheEndsOfTheFieldsRanges)
{
    using F = StepField;
    const std::string megabyteOfOnes(1 << 20, '1');
    struct Case {
        F field;
        std::string text;
        StepDirection button;
        const char *expected;
    };
    const Case cases[] = {
        // The largest double stays where it is, and its 15-digit text lies beyond it, so
        // the next step starts from 0.
        {F::InitialDeposit, "1,7976931348623157E308", StepDirection::Up, "1,79769313486232E308"},
        {F::InitialDeposit, "1,79769313486232E308", StepDirection::Up, "1000"},
        {F::InitialDeposit, "-1,7976931348623157E308", StepDirection::Up, "-1,79769313486232E308"},
        {F::InitialDeposit, "-1,7976931348623157E308", StepDirection::Down, "0"},
        {F::MonthlyTopUp, "1e4932", StepDirection::Up, "100"},
        {F::MonthlyTopUp, "1E5000", StepDirection::Up, "100"},
        {F::InterestRate, "4,9406564584124654E-324", StepDirection::Up, "0,1"},
        {F::InterestRate, "4,9406564584124654E-324", StepDirection::Down, "0"},
        {F::InterestRate, "1E-4999", StepDirection::Up, "0,1"},
        {F::InterestRate, "999999999999999", StepDirection::Up, "999999999999999"},
        {F::TaxRate, "999999999999999", StepDirection::Up, "1E15"},
        {F::TaxRate, megabyteOfOnes, StepDirection::Up, "1"},
        {F::TaxRate, "0," + megabyteOfOnes, StepDirection::Up, "1,11111111111111"},
        {F::RefinancingRate, "nan", StepDirection::Up, "0,1"},
        {F::RefinancingRate, "inf", StepDirection::Down, "0"},
        {F::RefinancingRate, "\uFF11\uFF11", StepDirection::Up, "0,1"},
        {F::RefinancingRate, ",", StepDirection::Up, "0,1"},
        {F::RefinancingRate, "", StepDirection::Down, "0"},
        // The target is read as a whole number, so it passes 2^31 - 1 once and then
        // starts again from 0.
        {F::TargetSavings, "2147483647", StepDirection::Up, "2147483648"},
        {F::TargetSavings, "2147483648", StepDirection::Up, "1"},
        {F::TargetSavings, "-2147483648", StepDirection::Up, "-2147483647"},
        {F::TargetSavings, "-2147483648", StepDirection::Down, "0"},
        {F::TargetSavings, "$7FFFFFFF", StepDirection::Up, "2147483648"},
        {F::TargetSavings, "1e3", StepDirection::Up, "1"},
        {F::TermMonths, "2147483647", StepDirection::Up, "2147483647"},
        {F::TermMonths, "2147483647", StepDirection::Down, "2147483646"},
        {F::TermMonths, "-2147483648", StepDirection::Up, "-2147483647"},
        {F::TermMonths, "-2147483648", StepDirection::Down, "0"},
        {F::TermMonths, "$FFFFFFFF", StepDirection::Up, "0"},
        {F::TermMonths, "$80000000", StepDirection::Up, "-2147483647"},
        {F::TermMonths, megabyteOfOnes, StepDirection::Up, "1"},
        {F::TermMonths, "\u0661\u0662", StepDirection::Up, "1"},
        {F::TermMonths, "12 ", StepDirection::Up, "1"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(steppedText(c.field, c.text, c.button, ','), c.expected)
            << "field " << int(c.field) << ", text " << c.text.substr(0, 40) << ", "
            << (c.button == StepDirection::Up ? "up" : "down");
}
