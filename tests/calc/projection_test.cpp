/*
 * Checks projectSavings, which carries a deposit and its monthly top-ups through a term, and
 * rollPeriodic, which carries one amount across the capitalisation dates. The fixture's terms tax
 * the interest above the refinancing rate, so balances are net of tax while the interest is
 * reported before it.
 */
#include "calc/projection.h"
#include "terms.h"

#include <gtest/gtest.h>

TEST(ProjectSavings, TwelveThousandForAYearInEveryMode)
{
    struct Case {
        Capitalisation mode;
        std::int64_t balanceCents, interestCents;
    };
    // Yearly equals no capitalisation here because its only date is the term's end. Quarterly,
    // each quarter adds 3 % less 0,0875 % of tax, and 12 000 × 1.029125^4 = 13 460,27.
    const Case cases[] = {
        {Capitalisation::None, 1339800, 144000},      {Capitalisation::Monthly, 1347512, 151943},
        {Capitalisation::Quarterly, 1346027, 150414}, {Capitalisation::HalfYearly, 1343872, 148194},
        {Capitalisation::Yearly, 1339800, 144000},
    };
    for (const Case &c : cases) {
        const Projection p = projectSavings(depositTerms(c.mode, 12000), 12);
        EXPECT_EQ(cents(p.balance), c.balanceCents) << "mode " << int(c.mode);
        EXPECT_EQ(cents(p.interest), c.interestCents) << "mode " << int(c.mode);
    }
    EXPECT_EQ(projectSavings(depositTerms(Capitalisation::None, 12000), 12).balance, 13398);
    EXPECT_EQ(projectSavings(depositTerms(Capitalisation::Yearly, 12000), 12).interest, 1440);
}

TEST(ProjectSavings, MonthlyBelowTheRefinancingRateIsUntaxed)
{
    DepositTerms terms = depositTerms(Capitalisation::Monthly, 12000);
    terms.interestRate = 0.10;
    const Projection p = projectSavings(terms, 12);
    EXPECT_EQ(cents(p.balance), 1325656);
    // With no tax the balance is the deposit plus the interest, to the cent.
    EXPECT_EQ(cents(p.interest), 125656);
}

TEST(ProjectSavings, TopUpsAcrossCapitalisationDates)
{
    struct Case {
        const char *name;
        Capitalisation mode;
        std::int32_t months;
        std::int64_t balanceCents, interestCents;
    };
    const Case cases[] = {
        {"quarterly, five months", Capitalisation::Quarterly, 5, 1458872, 60641},
        {"yearly, fifteen months", Capitalisation::Yearly, 15, 2652822, 260417},
    };
    for (const Case &c : cases) {
        const Projection p = projectSavings(depositTerms(c.mode, 10000, 1000), c.months);
        EXPECT_EQ(cents(p.balance), c.balanceCents) << c.name;
        EXPECT_EQ(cents(p.interest), c.interestCents) << c.name;
    }
    const Projection twoMonths =
        projectSavings(depositTerms(Capitalisation::Quarterly, 10000, 1000), 2);
    // The deposit earns 200 and the top-up paid at month 1 earns 10 in its one month. Tax is 35 %
    // of the excess, 5,8333 + 0,2917 = 6,125, so 11 000 + 210 − 6,125 = 11 203,875. No top-up is
    // paid at the end of the last month.
    EXPECT_EQ(twoMonths.balance, 11203.875);
    EXPECT_EQ(twoMonths.interest, 210);
}

TEST(ProjectSavings, ShortAndNegativeTerms)
{
    for (Capitalisation mode : kAllModes) {
        const DepositTerms terms = depositTerms(mode, 10000, 1000);
        const Projection none = projectSavings(terms, 0);
        EXPECT_EQ(none.balance, 10000) << int(mode);
        EXPECT_EQ(none.interest, 0) << int(mode);

        const Projection one = projectSavings(terms, 1);
        EXPECT_EQ(cents(one.balance), 1009708) << int(mode);
        EXPECT_EQ(one.interest, 100) << int(mode);

        const Projection negative = projectSavings(terms, -3);
        // Without capitalisation the formula runs backwards over negative months: −300 of interest
        // and −8,75 of tax. The periodic modes have no period to roll and return the deposit
        // untouched.
        EXPECT_EQ(negative.balance, mode == Capitalisation::None ? 9708.75 : 10000) << int(mode);
        EXPECT_EQ(negative.interest, mode == Capitalisation::None ? -300 : 0) << int(mode);
    }
}

TEST(RollPeriodic, CutsEachAmountAtTheCommonCapitalisationDates)
{
    // Five months of quarterly capitalisation: the date inside the term is the end of month 3.
    struct Case {
        const char *amount;
        std::int32_t months, phase;
        double paidIn;
        std::int64_t balanceCents;
        double interest; // the amount's own increments, summed
    };
    // The phase is the month of payment, so months + phase is 5 in each row. The top-up of month 1
    // earns 20 up to month 3, grows to 1 019,42 after tax, then earns 20,388. The five balances
    // add up to the 14 588,72 expected of projectSavings above.
    const Case cases[] = {
        {"initial deposit", 5, 0, 10000, 1049107, 505.825},
        {"top-up paid at month 1", 4, 1, 1000, 103921, 40.388},
        {"top-up paid at month 2", 3, 2, 1000, 102931, 30.194},
        {"top-up paid at month 3", 2, 3, 1000, 101942, 20},
        {"top-up paid at month 4", 1, 4, 1000, 100971, 10},
    };
    for (const Case &c : cases) {
        const Projection end = rollPeriodic(depositTerms(Capitalisation::Quarterly), 3, c.months,
                                            c.phase, {c.paidIn, 0});
        EXPECT_EQ(cents(end.balance), c.balanceCents) << c.amount;
        // The expected interest is written to three decimals, so half of the last one is the
        // tolerance.
        EXPECT_NEAR(end.interest, c.interest, 0.0005) << c.amount;
    }
}
