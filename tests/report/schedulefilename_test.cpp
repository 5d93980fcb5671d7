/*
 * Checks the name built for a schedule from its deposit, its rate and its number of months, with
 * the decimal separator given by the caller.
 */
#include "report/schedulefilename.h"

#include <gtest/gtest.h>

#include <limits>

TEST(ScheduleFileName, NamesTheDepositTheRateAndTheMonthsAsTheStepperWritesThem)
{
    struct Case {
        double deposit, rate;
        std::int32_t months;
        char separator;
        const char *name;
    };
    // Rates are fractions and come out as percentages, 0.105 as 10,5 %. Whole numbers get no
    // decimals, and 1e20 takes the exponent form.
    const Case cases[] = {
        {50000, 0.1, 114, ',', "График 50000 руб. 10 % 114 мес"},
        {1000.5, 0.105, 12, ',', "График 1000,5 руб. 10,5 % 12 мес"},
        {1000.5, 0.105, 12, '.', "График 1000.5 руб. 10.5 % 12 мес"},
        {-5000, 0, 1, ',', "График -5000 руб. 0 % 1 мес"},
        {1e20, 4, 1200, ',', "График 1E20 руб. 400 % 1200 мес"},
        // A rate that has no percentage within a double.
        {50000, std::numeric_limits<double>::max(), 3, ',', "График 50000 руб. 3 мес"},
    };
    for (const Case &c : cases) {
        DepositTerms terms;
        terms.initialDeposit = c.deposit;
        terms.interestRate = c.rate;
        EXPECT_EQ(scheduleFileName(terms, c.months, c.separator), c.name) << c.name;
    }
}
