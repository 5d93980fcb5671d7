/*
 * Checks what one press of an up or down button makes of a field's text. SteppedText reads the
 * text with the given decimal separator, moves it by the field's own step and returns new text.
 * The steps seen here run from 0,1 for the two rates to 1000 for the initial deposit.
 */
#include "calc/steps.h"

#include <gtest/gtest.h>

TEST(SteppedText, OneStepOnEveryField)
{
    using F = TStepField;
    struct Case {
        F field;
        const char *text;
        TUDBtnType button;
        const char *expected;
    };
    // No step down ends below zero, even from a negative value, while a step up from a negative
    // value may stay negative. DepositTime stops at 2147483647 instead of wrapping. Text that does
    // not convert counts as 0, so "abc" steps up to one step; so do "1e400", beyond the double
    // range, and a fraction in EndSavingSize, where "100,5" becomes "1".
    const Case cases[] = {
        {F::BeginSavingsSize, "50000", btNext, "51000"},
        {F::BeginSavingsSize, "50000", btPrev, "49000"},
        {F::BeginSavingsSize, "1500", btPrev, "500"},
        {F::BeginSavingsSize, "1000,5", btPrev, "0"},
        {F::BeginSavingsSize, "-5000", btNext, "-4000"},
        {F::RenewalSize, "0", btNext, "100"},
        {F::RenewalSize, "0", btPrev, "0"},
        {F::RenewalSize, "150", btPrev, "50"},
        {F::RenewalSize, "100,5", btPrev, "0"},
        {F::Profit, "10", btNext, "10,1"},
        {F::Profit, "10", btPrev, "9,9"},
        {F::Profit, "0,2", btPrev, "0,1"},
        {F::Profit, "0,1", btPrev, "0"},
        {F::Profit, "0,15", btPrev, "0"},
        {F::EndSavingSize, "100", btNext, "101"},
        {F::EndSavingSize, "100", btPrev, "99"},
        {F::EndSavingSize, "100,5", btNext, "1"},
        {F::EndSavingSize, "100,5", btPrev, "0"},
        {F::DepositTime, "12", btNext, "13"},
        {F::DepositTime, "12", btPrev, "11"},
        {F::DepositTime, "1", btPrev, "0"},
        {F::DepositTime, "0", btPrev, "0"},
        {F::DepositTime, "-5", btPrev, "0"},
        {F::DepositTime, "-5", btNext, "-4"},
        {F::DepositTime, "2147483647", btNext, "2147483647"},
        {F::DepositTime, "-2147483648", btPrev, "0"},
        {F::DepositTime, "-2147483648", btNext, "-2147483647"},
        {F::TaxRate, "35", btNext, "36"},
        {F::TaxRate, "35", btPrev, "34"},
        {F::TaxRate, "1,5", btPrev, "0"},
        {F::RefinRate, "11", btNext, "11,1"},
        {F::RefinRate, "11", btPrev, "10,9"},
        {F::BeginSavingsSize, "abc", btNext, "1000"},
        {F::RenewalSize, "abc", btNext, "100"},
        {F::Profit, "abc", btNext, "0,1"},
        {F::TaxRate, "abc", btNext, "1"},
        {F::RefinRate, "1e400", btNext, "0,1"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(SteppedText(c.field, c.text, c.button, ','), c.expected)
            << "field " << int(c.field) << ", text " << c.text << ", "
            << (c.button == btNext ? "up" : "down");
}

TEST(SteppedText, WritesTheUsersSeparator)
{
    EXPECT_EQ(SteppedText(TStepField::Profit, "10", btNext, '.'), "10.1");
    // With a point as separator "10,5" is not a number, so the step starts from 0 and not from
    // 10.5.
    EXPECT_EQ(SteppedText(TStepField::Profit, "10,5", btNext, '.'), "0.1");
}
