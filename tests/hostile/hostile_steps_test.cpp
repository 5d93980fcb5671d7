// Steps at the ends of each field's range: the text written back is named in advance,
// and a text that is no number of the field's form counts as 0.
#include "calc/steps.h"

#include <gtest/gtest.h>

#include <string>

TEST(HostileSteps, AtTheEndsOfTheFieldsRanges)
{
    using F = TStepField;
    const std::string megabyteOfOnes(1 << 20, '1');
    struct Case {
        F field;
        std::string text;
        TUDBtnType button;
        const char *expected;
    };
    const Case cases[] = {
        // The largest double stays where it is, and its 15-digit text lies beyond it, so
        // the next step starts from 0.
        {F::BeginSavingsSize, "1,7976931348623157E308", btNext, "1,79769313486232E308"},
        {F::BeginSavingsSize, "1,79769313486232E308", btNext, "1000"},
        {F::BeginSavingsSize, "-1,7976931348623157E308", btNext, "-1,79769313486232E308"},
        {F::BeginSavingsSize, "-1,7976931348623157E308", btPrev, "0"},
        {F::RenewalSize, "1e4932", btNext, "100"},
        {F::RenewalSize, "1E5000", btNext, "100"},
        {F::Profit, "4,9406564584124654E-324", btNext, "0,1"},
        {F::Profit, "4,9406564584124654E-324", btPrev, "0"},
        {F::Profit, "1E-4999", btNext, "0,1"},
        {F::Profit, "999999999999999", btNext, "999999999999999"},
        {F::TaxRate, "999999999999999", btNext, "1E15"},
        {F::TaxRate, megabyteOfOnes, btNext, "1"},
        {F::TaxRate, "0," + megabyteOfOnes, btNext, "1,11111111111111"},
        {F::RefinRate, "nan", btNext, "0,1"},
        {F::RefinRate, "inf", btPrev, "0"},
        {F::RefinRate, "\uFF11\uFF11", btNext, "0,1"},
        {F::RefinRate, ",", btNext, "0,1"},
        {F::RefinRate, "", btPrev, "0"},
        // The target is read as a whole number, so it passes 2^31 - 1 once and then
        // starts again from 0.
        {F::EndSavingSize, "2147483647", btNext, "2147483648"},
        {F::EndSavingSize, "2147483648", btNext, "1"},
        {F::EndSavingSize, "-2147483648", btNext, "-2147483647"},
        {F::EndSavingSize, "-2147483648", btPrev, "0"},
        {F::EndSavingSize, "$7FFFFFFF", btNext, "2147483648"},
        {F::EndSavingSize, "1e3", btNext, "1"},
        {F::DepositTime, "2147483647", btNext, "2147483647"},
        {F::DepositTime, "2147483647", btPrev, "2147483646"},
        {F::DepositTime, "-2147483648", btNext, "-2147483647"},
        {F::DepositTime, "-2147483648", btPrev, "0"},
        {F::DepositTime, "$FFFFFFFF", btNext, "0"},
        {F::DepositTime, "$80000000", btNext, "-2147483647"},
        {F::DepositTime, megabyteOfOnes, btNext, "1"},
        {F::DepositTime, "\u0661\u0662", btNext, "1"},
        {F::DepositTime, "12 ", btNext, "1"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SteppedText(c.field, c.text, c.button, ','), c.expected)
            << "field " << int(c.field) << ", text " << c.text.substr(0, 40) << ", "
            << (c.button == btNext ? "up" : "down");
}
