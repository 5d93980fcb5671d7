/*
 * Checks steppedText, which takes the text of a field, moves its number one step up or down and
 * returns the new text. The size of the step depends on the quantity: 1000 for an amount, 100 for
 * a monthly amount, 0.1 for a rate and 1 for the others. A text that cannot be read counts as
 * zero, and the result is written with the separator that was passed in.
 */
#include "numtext/steps.h"

#include <gtest/gtest.h>

TEST(SteppedText, OneStepOfEveryQuantity)
{
    using Q = StepQuantity;
    struct Case {
        Q quantity;
        const char *text;
        StepDirection button;
        const char *expected;
    };
    // A step down that ends below the quantity's threshold gives 0: 0,1 for a rate and 1 for the
    // others. So 0,15 - 0,1 = 0,05 becomes 0, and so does 1000,5 - 1000 = 0,5. A step up has no
    // such floor, and -5000 becomes -4000. Thousands and counts are whole numbers, so 100,5 is
    // unreadable there and steps up from zero to 1. A count at the largest 32-bit value stays
    // where it is.
    const Case cases[] = {
        {Q::Amount, "50000", StepDirection::Up, "51000"},
        {Q::Amount, "50000", StepDirection::Down, "49000"},
        {Q::Amount, "1500", StepDirection::Down, "500"},
        {Q::Amount, "1000,5", StepDirection::Down, "0"},
        {Q::Amount, "-5000", StepDirection::Up, "-4000"},
        {Q::MonthlyAmount, "0", StepDirection::Up, "100"},
        {Q::MonthlyAmount, "0", StepDirection::Down, "0"},
        {Q::MonthlyAmount, "150", StepDirection::Down, "50"},
        {Q::MonthlyAmount, "100,5", StepDirection::Down, "0"},
        {Q::Rate, "10", StepDirection::Up, "10,1"},
        {Q::Rate, "10", StepDirection::Down, "9,9"},
        {Q::Rate, "0,2", StepDirection::Down, "0,1"},
        {Q::Rate, "0,1", StepDirection::Down, "0"},
        {Q::Rate, "0,15", StepDirection::Down, "0"},
        {Q::Thousands, "100", StepDirection::Up, "101"},
        {Q::Thousands, "100", StepDirection::Down, "99"},
        {Q::Thousands, "100,5", StepDirection::Up, "1"},
        {Q::Thousands, "100,5", StepDirection::Down, "0"},
        {Q::Count, "12", StepDirection::Up, "13"},
        {Q::Count, "12", StepDirection::Down, "11"},
        {Q::Count, "1", StepDirection::Down, "0"},
        {Q::Count, "0", StepDirection::Down, "0"},
        {Q::Count, "-5", StepDirection::Down, "0"},
        {Q::Count, "-5", StepDirection::Up, "-4"},
        {Q::Count, "2147483647", StepDirection::Up, "2147483647"},
        {Q::Count, "-2147483648", StepDirection::Down, "0"},
        {Q::Count, "-2147483648", StepDirection::Up, "-2147483647"},
        {Q::Percentage, "35", StepDirection::Up, "36"},
        {Q::Percentage, "35", StepDirection::Down, "34"},
        {Q::Percentage, "1,5", StepDirection::Down, "0"},
        {Q::Rate, "11", StepDirection::Up, "11,1"},
        {Q::Rate, "11", StepDirection::Down, "10,9"},
        {Q::Rate, "16", StepDirection::Up, "16,1"},
        {Q::Rate, "16", StepDirection::Down, "15,9"},
        {Q::Amount, "20000", StepDirection::Up, "21000"},
        {Q::Amount, "20000", StepDirection::Down, "19000"},
        {Q::Amount, "abc", StepDirection::Up, "1000"},
        {Q::MonthlyAmount, "abc", StepDirection::Up, "100"},
        {Q::Rate, "abc", StepDirection::Up, "0,1"},
        {Q::Percentage, "abc", StepDirection::Up, "1"},
        {Q::Rate, "1e400", StepDirection::Up, "0,1"},
        // A step down that lands exactly on the threshold keeps it: only below it gives 0.
        {Q::Amount, "1001", StepDirection::Down, "1"},
        {Q::MonthlyAmount, "101", StepDirection::Down, "1"},
        {Q::Thousands, "2", StepDirection::Down, "1"},
        {Q::Count, "2", StepDirection::Down, "1"},
        {Q::Percentage, "2", StepDirection::Down, "1"},
    };
    for (const Case &c : cases)
        EXPECT_EQ(steppedText(c.quantity, c.text, c.button, ','), c.expected)
            << "quantity " << int(c.quantity) << ", text " << c.text << ", "
            << (c.button == StepDirection::Up ? "up" : "down");
}

TEST(SteppedText, WritesTheUsersSeparator)
{
    EXPECT_EQ(steppedText(StepQuantity::Rate, "10", StepDirection::Up, '.'), "10.1");
    // With a point as separator the comma makes the text unreadable, so the step starts from zero
    // and gives 0.1 instead of 10.6.
    EXPECT_EQ(steppedText(StepQuantity::Rate, "10,5", StepDirection::Up, '.'), "0.1");
}
