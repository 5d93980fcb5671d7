#include "numtext/steps.h"

#include <gtest/gtest.h>

TEST(SteppedText, OneStepOnEveryField)
{
    using F = StepField;
    struct Case {
        F field;
        const char *text;
        StepDirection button;
        const char *expected;
    };
    const Case cases[] = {
        {F::InitialDeposit, "50000", StepDirection::Up, "51000"},
        {F::InitialDeposit, "50000", StepDirection::Down, "49000"},
        {F::InitialDeposit, "1500", StepDirection::Down, "500"},
        {F::InitialDeposit, "1000,5", StepDirection::Down, "0"},
        {F::InitialDeposit, "-5000", StepDirection::Up, "-4000"},
        {F::MonthlyTopUp, "0", StepDirection::Up, "100"},
        {F::MonthlyTopUp, "0", StepDirection::Down, "0"},
        {F::MonthlyTopUp, "150", StepDirection::Down, "50"},
        {F::MonthlyTopUp, "100,5", StepDirection::Down, "0"},
        {F::InterestRate, "10", StepDirection::Up, "10,1"},
        {F::InterestRate, "10", StepDirection::Down, "9,9"},
        {F::InterestRate, "0,2", StepDirection::Down, "0,1"},
        {F::InterestRate, "0,1", StepDirection::Down, "0"},
        {F::InterestRate, "0,15", StepDirection::Down, "0"},
        {F::TargetSavings, "100", StepDirection::Up, "101"},
        {F::TargetSavings, "100", StepDirection::Down, "99"},
        {F::TargetSavings, "100,5", StepDirection::Up, "1"},
        {F::TargetSavings, "100,5", StepDirection::Down, "0"},
        {F::TermMonths, "12", StepDirection::Up, "13"},
        {F::TermMonths, "12", StepDirection::Down, "11"},
        {F::TermMonths, "1", StepDirection::Down, "0"},
        {F::TermMonths, "0", StepDirection::Down, "0"},
        {F::TermMonths, "-5", StepDirection::Down, "0"},
        {F::TermMonths, "-5", StepDirection::Up, "-4"},
        {F::TermMonths, "2147483647", StepDirection::Up, "2147483647"},
        {F::TermMonths, "-2147483648", StepDirection::Down, "0"},
        {F::TermMonths, "-2147483648", StepDirection::Up, "-2147483647"},
        {F::TaxRate, "35", StepDirection::Up, "36"},
        {F::TaxRate, "35", StepDirection::Down, "34"},
        {F::TaxRate, "1,5", StepDirection::Down, "0"},
        {F::RefinancingRate, "11", StepDirection::Up, "11,1"},
        {F::RefinancingRate, "11", StepDirection::Down, "10,9"},
        {F::KeyRate, "16", StepDirection::Up, "16,1"},
        {F::KeyRate, "16", StepDirection::Down, "15,9"},
        {F::KeyRate, "0,15", StepDirection::Down, "0"},
        {F::OtherInterest, "20000", StepDirection::Up, "21000"},
        {F::OtherInterest, "20000", StepDirection::Down, "19000"},
        {F::OtherInterest, "1000,5", StepDirection::Down, "0"},
        {F::InitialDeposit, "abc", StepDirection::Up, "1000"},
        {F::MonthlyTopUp, "abc", StepDirection::Up, "100"},
        {F::InterestRate, "abc", StepDirection::Up, "0,1"},
        {F::TaxRate, "abc", StepDirection::Up, "1"},
        {F::RefinancingRate, "1e400", StepDirection::Up, "0,1"},
        {F::KeyRate, "abc", StepDirection::Up, "0,1"},
        {F::OtherInterest, "abc", StepDirection::Up, "1000"},
        // A step down that lands exactly on the threshold keeps it: only below it gives 0.
        {F::InitialDeposit, "1001", StepDirection::Down, "1"},
        {F::MonthlyTopUp, "101", StepDirection::Down, "1"},
        {F::TargetSavings, "2", StepDirection::Down, "1"},
        {F::TermMonths, "2", StepDirection::Down, "1"},
        {F::TaxRate, "2", StepDirection::Down, "1"},
        {F::KeyRate, "0,2", StepDirection::Down, "0,1"},
        {F::OtherInterest, "1001", StepDirection::Down, "1"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(steppedText(c.field, c.text, c.button, ','), c.expected)
            << "field " << int(c.field) << ", text " << c.text << ", "
            << (c.button == StepDirection::Up ? "up" : "down");
}

TEST(SteppedText, WritesTheUsersSeparator)
{
    EXPECT_EQ(steppedText(StepField::InterestRate, "10", StepDirection::Up, '.'), "10.1");
    EXPECT_EQ(steppedText(StepField::InterestRate, "10,5", StepDirection::Up, '.'), "0.1");
}
