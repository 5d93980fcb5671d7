/*
 * Checks projected balances and interest against worked amounts for the five capitalisation modes,
 * with and without monthly top-ups. The project helper turns ProjectSavings' returned balance and
 * its interest output into one value. The balance is net of tax while the interest is gross, so
 * the two differ by more than the sum paid in. RollQuarterly is tested on single payments, whose
 * results add up to one of the projections.
 */
#include "calc/schedules.h"
#include "terms_fixture.h"

#include <gtest/gtest.h>

namespace
{

struct Projection {
    double balance;
    double interest;
};

Projection project(const TDepositTerms &terms, std::int32_t months)
{
    double interest = 12345; // discarded on entry
    const double balance = ProjectSavings(terms, months, interest, terms.Profit);
    return {balance, interest};
}

} // namespace

TEST(ProjectSavings, TwelveThousandForAYearInEveryMode)
{
    struct Case {
        TCapitalization mode;
        std::int64_t balanceCents, interestCents;
    };
    // Without capitalisation the interest is 12000 × 0.12 = 1440. The part above the 11 %
    // refinancing rate, 120, is taxed at 35 %, which takes 42 and leaves 13398. A yearly credit at
    // month 12 comes too late to compound, so that mode gives the same.
    const Case cases[] = {
        {capNone, 1339800, 144000},      {capMonthly, 1347512, 151943},
        {capQuarterly, 1346027, 150414}, {capHalfYearly, 1343872, 148194},
        {capYearly, 1339800, 144000},
    };
    for (const Case &c : cases) {
        const Projection p = project(depositTerms(c.mode, 12000), 12);
        EXPECT_EQ(cents(p.balance), c.balanceCents) << "mode " << int(c.mode);
        EXPECT_EQ(cents(p.interest), c.interestCents) << "mode " << int(c.mode);
    }
    EXPECT_EQ(project(depositTerms(capNone, 12000), 12).balance, 13398);
    EXPECT_EQ(project(depositTerms(capYearly, 12000), 12).interest, 1440);
}

TEST(ProjectSavings, MonthlyBelowTheRefinancingRateIsUntaxed)
{
    TDepositTerms terms = depositTerms(capMonthly, 12000);
    terms.Profit = 0.10;
    // At 10 % there is no tax, so the balance is exactly the 12000 deposit plus the interest.
    const Projection p = project(terms, 12);
    EXPECT_EQ(cents(p.balance), 1325656);
    EXPECT_EQ(cents(p.interest), 125656);
}

TEST(ProjectSavings, TopUpsAcrossCapitalisationDates)
{
    struct Case {
        const char *name;
        TCapitalization mode;
        std::int32_t months;
        std::int64_t balanceCents, interestCents;
    };
    const Case cases[] = {
        {"quarterly, five months", capQuarterly, 5, 1458872, 60641},
        {"yearly, fifteen months", capYearly, 15, 2652822, 260417},
    };
    for (const Case &c : cases) {
        const Projection p = project(depositTerms(c.mode, 10000, 1000), c.months);
        EXPECT_EQ(cents(p.balance), c.balanceCents) << c.name;
        EXPECT_EQ(cents(p.interest), c.interestCents) << c.name;
    }
    // Only one top-up counts, paid after month 1: interest is 200 on the deposit and 10 on the
    // top-up. None is added at the end of the last month.
    const Projection twoMonths = project(depositTerms(capQuarterly, 10000, 1000), 2);
    EXPECT_EQ(twoMonths.balance, 11203.875);
    EXPECT_EQ(twoMonths.interest, 210);
}

TEST(ProjectSavings, ShortAndNegativeTerms)
{
    for (TCapitalization mode : {capNone, capMonthly, capQuarterly, capHalfYearly, capYearly}) {
        const TDepositTerms terms = depositTerms(mode, 10000, 1000);
        const Projection none = project(terms, 0);
        EXPECT_EQ(none.balance, 10000) << int(mode);
        EXPECT_EQ(none.interest, 0) << int(mode);

        const Projection one = project(terms, 1);
        EXPECT_EQ(cents(one.balance), 1009708) << int(mode);
        EXPECT_EQ(one.interest, 100) << int(mode);

        const Projection negative = project(terms, -3);
        // Simple interest runs backwards for a negative term: 10000 × 0.1165 × 3 / 12 = 291.25 is
        // taken off, 0.1165 being the rate after tax. The capitalising modes return the deposit
        // untouched.
        EXPECT_EQ(negative.balance, mode == capNone ? 9708.75 : 10000) << int(mode);
        EXPECT_EQ(negative.interest, mode == capNone ? -300 : 0) << int(mode);
    }
}

TEST(RollQuarterly, CutsEachAmountAtTheCommonCapitalisationDates)
{
    // Five months of quarterly capitalisation: the date inside the term is the end of month 3.
    struct Case {
        const char *amount;
        std::int32_t months, phase;
        double paidIn;
        std::int64_t balanceCents;
        double interest; // the amount's own increments, summed
    };
    // In each row months and phase add up to 5. The deposit earns 300 by month 3, then 2 % on
    // 10291.25, which is 205.825. The five balances sum to 14588.72, the quarterly five-month
    // projection above.
    const Case cases[] = {
        {"initial deposit", 5, 0, 10000, 1049107, 505.825},
        {"top-up paid at month 1", 4, 1, 1000, 103921, 40.388},
        {"top-up paid at month 2", 3, 2, 1000, 102931, 30.194},
        {"top-up paid at month 3", 2, 3, 1000, 101942, 20},
        {"top-up paid at month 4", 1, 4, 1000, 100971, 10},
    };
    for (const Case &c : cases) {
        double interest = 0;
        const double balance =
            RollQuarterly(depositTerms(capQuarterly), c.months, c.phase, interest, c.paidIn, 0.12);
        EXPECT_EQ(cents(balance), c.balanceCents) << c.amount;
        // The expected interest is written to three decimals, hence the tolerance of half a unit
        // in the third.
        EXPECT_NEAR(interest, c.interest, 0.0005) << c.amount;
    }
}
