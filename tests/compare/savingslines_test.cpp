/*
 * Checks the chart's data for month-model offers: each line must equal the schedule calculated
 * straight from the offer's terms, and the standings of a month must rank the lines by their
 * savings. Lines and standings keep the order of the offers, with an empty place for one that has
 * nothing to show.
 */
#include "calc/schedule.h"
#include "compare/savingslines.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

TEST(SavingsLines, AreEachOffersScheduleOverTheHorizon)
{
    MonthTexts monthly;
    monthly.capitalisationIndex = 1;
    MonthTexts withTopUp;
    withTopUp.monthlyTopUp = "1000";
    MonthTexts unreadable;
    unreadable.interestRate = "abc";
    const std::vector<Offer> offers{{"a", monthly}, {"b", withTopUp}, {"c", unreadable}};

    const auto lines = savingsLines(offers, 36);
    ASSERT_EQ(lines.size(), 3u);
    EXPECT_TRUE(lines[2].empty());
    for (std::size_t i = 0; i < 2; ++i) {
        DepositTerms terms;
        MonthCircumstances circumstances;
        ASSERT_EQ(std::nullopt,
                  readMonthTerms(std::get<MonthTexts>(offers[i].terms), terms, circumstances));
        const Schedule schedule(terms, circumstances, 36);
        ASSERT_EQ(lines[i].size(), 36u);
        for (std::int32_t m = 1; m <= 36; ++m)
            EXPECT_EQ(lines[i][std::size_t(m - 1)], schedule.savings(m)) << i << ' ' << m;
    }
}

TEST(SavingsLines, MonthStandingsMarkTheBestAndHowFarEachFallsBehind)
{
    // Month n is at index n - 1. The third line ends after month 1 and the fourth is empty. In
    // month 1 the best is 120, so 100 is 20 behind and 90 is 30 behind.
    const std::vector<std::vector<double>> lines{{100, 250.5}, {120, 250.5}, {90}, {}};

    const auto first = monthStandings(lines, 1);
    ASSERT_EQ(first.size(), 4u);
    EXPECT_EQ(first[0].savings, 100);
    EXPECT_FALSE(first[0].best);
    EXPECT_EQ(first[0].behindBest, 20);
    EXPECT_TRUE(first[1].best);
    EXPECT_EQ(first[1].behindBest, 0);
    EXPECT_EQ(first[2].behindBest, 30);
    EXPECT_FALSE(first[3].savings);

    // A tie is best twice; a line that ended has no savings that month.
    const auto second = monthStandings(lines, 2);
    EXPECT_TRUE(second[0].best);
    EXPECT_TRUE(second[1].best);
    EXPECT_FALSE(second[2].savings);
    EXPECT_FALSE(second[2].best);

    // A difference the doubles' own subtraction would round away.
    const auto far = monthStandings({{1e17}, {1}}, 1);
    // Doubles near 1e17 lie 16 apart, so in double 1e17 - 1 gives 1e17 again; the difference has
    // to be taken in long double.
    EXPECT_EQ(far[1].behindBest, 1e17L - 1);
}

} // namespace
