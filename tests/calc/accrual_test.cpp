/*
 * Pins simple interest on its own, then accruePeriod, which carries a balance and an interest
 * total over a number of months. Tax comes off the balance only, so the total stays gross.
 * Arithmetic without a finite result must throw ArithmeticFault.
 */
#include "calc/accrual.h"
#include "calc/interest.h"
#include "numeric/numeric.h"
#include "terms.h"

#include <gtest/gtest.h>

TEST(SimpleInterest, TwelveMonthsAtTwelvePercentAreExact)
{
    EXPECT_EQ(simpleInterest(12, 12000, 0.12), 1440);
    EXPECT_EQ(accruedAmount(12, 12000, 0.12), 13440);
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
    // First row: 1440 earned less 1320 at the refinancing rate leaves 120, taxed 42, so 13440
    // becomes 13398. Negative months mirror this: -360 interest and -10.50 tax give 11650.50.
    const Case cases[] = {
        {"rate above refinancing", 0.12, 0.11, 12, 12000, 0, 13398, 1440},
        {"rate below refinancing", 0.10, 0.11, 12, 12000, 0, 13200, 1200},
        {"rate equal to refinancing", 0.11, 0.11, 12, 12000, 0, 13320, 1320},
        {"no months", 0.12, 0.11, 0, 12000, 5, 12000, 5},
        {"negative months", 0.12, 0.11, -3, 12000, 0, 11650.50, -360},
    };
    for (const Case &c : cases) {
        DepositTerms terms = depositTerms();
        terms.interestRate = c.profit;
        terms.refinancingRate = c.refin;
        const Projection end = accruePeriod(terms, c.months, {c.balance, c.totalBefore});
        EXPECT_EQ(end.balance, c.balanceAfter) << c.name;
        EXPECT_EQ(end.interest, c.totalAfter) << c.name;
    }
}

TEST(AccruePeriod, OneMonthOnTenThousand)
{
    const Projection end = accruePeriod(depositTerms(), 1, {10000, 0});
    // The tax is 35 % of 8.33, so the balance is 10097.0833…, compared in whole cents.
    EXPECT_EQ(cents(end.balance), 1009708);
    EXPECT_EQ(end.interest, 100);
}

TEST(AccruePeriod, ZeroRateWithNegativeRefinancingIsAnInvalidOperation)
{
    DepositTerms terms = depositTerms();
    terms.interestRate = 0;
    // Zero still exceeds this rate, so the taxed case meets zero interest.
    terms.refinancingRate = -0.01;
    try {
        accruePeriod(terms, 12, {12000, 7});
        FAIL() << "no fault";
    } catch (const ArithmeticFault &fault) {
        EXPECT_EQ(fault.kind(), FaultKind::InvalidOperation);
    }
}

TEST(AccruePeriod, ABalanceBeyondTheDoubleRangeIsAnOverflow)
{
    try {
        // The start is finite; a year's 12 % takes it past about 1.797e308.
        accruePeriod(depositTerms(), 12, {1.7e308, 0});
        FAIL() << "no fault";
    } catch (const ArithmeticFault &fault) {
        EXPECT_EQ(fault.kind(), FaultKind::Overflow);
    }
}
