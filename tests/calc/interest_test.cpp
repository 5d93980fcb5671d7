/*
 * Checks simple interest and the accrual of one period under the refinancing-rate tax.
 * AccruePeriod returns the balance after tax and adds the interest before tax to a running total,
 * and impossible sums must surface as an ArithmeticFault of the right kind.
 */
#include "calc/accrual.h"
#include "calc/formuls.h"
#include "calc/numeric.h"
#include "terms_fixture.h"

#include <gtest/gtest.h>

TEST(SimpleInterest, TwelveMonthsAtTwelvePercentAreExact)
{
    EXPECT_EQ(SimpleInterest(12, 12000, 0.12), 1440);
    EXPECT_EQ(AccruedAmount(12, 12000, 0.12), 13440);
}

TEST(AccruePeriod, TaxesOnlyTheInterestAboveTheRefinancingRate)
{
    struct Case {
        const char *name;
        double profit, refin;
        std::int32_t months;
        double balance, totalBefore;
        double balanceAfter, totalAfter;
    };
    // In the first case interest is 1 440 and the excess over refinancing is 1 % of 12 000 = 120,
    // taxed at 35 %: 13 440 − 42 = 13 398. Negative months mirror the formula: −360 of interest
    // and a tax of −10,50 give 11 650,50.
    const Case cases[] = {
        {"rate above refinancing", 0.12, 0.11, 12, 12000, 0, 13398, 1440},
        {"rate below refinancing", 0.10, 0.11, 12, 12000, 0, 13200, 1200},
        {"rate equal to refinancing", 0.11, 0.11, 12, 12000, 0, 13320, 1320},
        {"no months", 0.12, 0.11, 0, 12000, 5, 12000, 5},
        {"negative months", 0.12, 0.11, -3, 12000, 0, 11650.50, -360},
    };
    for (const Case &c : cases) {
        TDepositTerms terms = depositTerms();
        terms.Profit = c.profit;
        terms.RefinRate = c.refin;
        double total = c.totalBefore;
        EXPECT_EQ(AccruePeriod(terms, c.months, total, c.balance, c.profit), c.balanceAfter)
            << c.name;
        EXPECT_EQ(total, c.totalAfter) << c.name;
    }
}

TEST(AccruePeriod, OneMonthOnTenThousand)
{
    double total = 0;
    const double balance = AccruePeriod(depositTerms(), 1, total, 10000, 0.12);
    EXPECT_EQ(cents(balance), 1009708);
    EXPECT_EQ(total, 100);
}

TEST(AccruePeriod, ZeroRateWithNegativeRefinancingIsAnInvalidOperation)
{
    TDepositTerms terms = depositTerms();
    terms.Profit = 0;
    terms.RefinRate = -0.01;
    double total = 7;
    try {
        AccruePeriod(terms, 12, total, 12000, 0);
        // Without this line the test would pass if nothing were thrown.
        FAIL() << "no fault";
    } catch (const ArithmeticFault &fault) {
        EXPECT_EQ(fault.kind(), FaultKind::InvalidOperation);
    }
    EXPECT_EQ(total, 7); // the zero increment was added before the fault
}

TEST(AccruePeriod, ABalanceBeyondTheDoubleRangeIsAnOverflow)
{
    double total = 0;
    try {
        // The interest alone fits in a double; adding it takes the balance to about 1.9e308, above
        // the maximum of about 1.8e308.
        AccruePeriod(depositTerms(), 12, total, 1.7e308, 0.12);
        FAIL() << "no fault";
    } catch (const ArithmeticFault &fault) {
        EXPECT_EQ(fault.kind(), FaultKind::Overflow);
    }
}
