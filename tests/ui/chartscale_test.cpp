// The chart's axes: round ticks that hold the data, and tick texts a saver reads at a glance.
#include "ui/widgets/chartscale.h"

#include <gtest/gtest.h>

#include <cfloat>
#include <string>
#include <vector>

namespace
{

// A range and its room go in; the step, mantissa times ten to the exponent, and the numbers of the
// two end ticks come out. Tick k stands at k steps, so 1, 5, 0, 6 is an axis from 0 to 600000 in
// steps of 100000.
struct SumCase {
    const char *what;
    Extended lowest;
    Extended highest;
    int maxIntervals;
    int mantissa;
    int exponent;
    std::int64_t first;
    std::int64_t last;
};

// For 504909.81 a step of 50000 needs 11 intervals: too many for 8, so the step goes up to 100000,
// but within 12. From -250 to 1000, steps of 200 would run from -2 to 5, seven intervals where 5
// are allowed, hence 500 from -1 to 2. No room at all counts as one interval.
const SumCase kSumCases[] = {
    {"nothing but zero", 0, 0, 5, 2, -1, 0, 5},
    {"a few kopecks", 0, 0.05L, 5, 1, -2, 0, 5},
    {"ordinary savings", 0, 504909.81L, 8, 1, 5, 0, 6},
    {"ordinary savings, more room", 0, 504909.81L, 12, 5, 4, 0, 11},
    {"a round top stays the top", 0, 500000, 10, 5, 4, 0, 10},
    {"a single sum reaches down to zero", 1000, 1000, 5, 2, 2, 0, 5},
    {"below zero only", -5000, -1000, 4, 1, 3, -5, -1},
    {"across zero", -250, 1000, 5, 5, 2, -1, 2},
    {"the largest double", 0, DBL_MAX, 10, 2, 307, 0, 9},
    {"the smallest sums", 0, 1e-300L, 4, 5, -301, 0, 2},
    {"one interval only", 0, 504909.81L, 1, 1, 6, 0, 1},
    {"no room asked for", 0, 504909.81L, 0, 1, 6, 0, 1},
};

TEST(sumScale, IsTheRoundestStepThatHoldsTheRangeInTheIntervalsAllowed)
{
    for (const SumCase &c : kSumCases) {
        const SumScale scale = sumScale(c.lowest, c.highest, c.maxIntervals);
        EXPECT_EQ(scale.mantissa, c.mantissa) << c.what;
        EXPECT_EQ(scale.exponent, c.exponent) << c.what;
        EXPECT_EQ(scale.first, c.first) << c.what;
        EXPECT_EQ(scale.last, c.last) << c.what;
        // Bounds and not equality: the ends lie on whole steps, so a lone 1000 gets an axis that
        // starts at 0.
        EXPECT_LE(scale.low(), c.lowest) << c.what;
        EXPECT_GE(scale.high(), c.highest) << c.what;
    }
}

TEST(sumScale, ANarrowRangeFarFromZeroKeepsItsTicksCountable)
{
    // A rouble's worth of change at a quadrillion: a tick for every eighth would need 10^16.
    const Extended lowest = 1e15L, highest = 1e15L + 0.125L;
    const SumScale scale = sumScale(lowest, highest, 10);
    EXPECT_LE(scale.low(), lowest);
    EXPECT_GE(scale.high(), highest);
    // At least one interval, or the axis would have no extent; the step may be far wider than the
    // range.
    EXPECT_GE(scale.last - scale.first, 1);
    EXPECT_LE(scale.last - scale.first, 10);
    // Sums this large are written as powers of ten, so a mantissa cut too short would give both
    // ends the same text.
    EXPECT_NE(sumTickText(scale, scale.first, ','), sumTickText(scale, scale.last, ','));
}

TEST(sumScale, FaultyValuesGiveTheScaleOfZero)
{
    // Neither value can be placed on an axis, so the ends are those of the table's first row: five
    // steps of 0.2, from 0 to 1. The top is compared loosely since 0.2 has no exact binary form.
    const SumScale scale = sumScale(NAN, INFINITY, 5);
    EXPECT_EQ(scale.low(), 0);
    EXPECT_NEAR(double(scale.high()), 1.0, 1e-15);
}

struct MonthCase {
    const char *what;
    std::int32_t first;
    std::int32_t last;
    int maxIntervals;
    std::int32_t axisFirst;
    std::int32_t step;
    std::vector<std::int32_t> ticks;
};

// Ticks fall on multiples of the step counted from month 0, so 30 to 100 by 24 gives 48, 72 and
// 96. The first month is added, except where step 2 would put 1 right beside 2. A lone month gets
// an axis from month 0 with only itself ticked.
const MonthCase kMonthCases[] = {
    {"one month", 1, 1, 10, 0, 1, {1}},
    {"one month from month 0", 0, 1, 10, 0, 1, {1}},
    {"a year, a tick a month", 1, 12, 12, 1, 1, {1, 2, 3, 4, 5, 6, 7, 8, 9, 10, 11, 12}},
    {"a year, crowded", 1, 12, 5, 1, 3, {1, 3, 6, 9, 12}},
    {"two years: quarters", 1, 24, 10, 1, 3, {1, 3, 6, 9, 12, 15, 18, 21, 24}},
    {"two years, room for every other month",
     1,
     24,
     12,
     1,
     2,
     {2, 4, 6, 8, 10, 12, 14, 16, 18, 20, 22, 24}},
    {"past two years: whole years", 1, 25, 10, 1, 12, {1, 12, 24}},
    {"past two years, even with room for every month", 1, 25, 30, 1, 12, {1, 12, 24}},
    {"114 months", 1, 114, 10, 1, 12, {1, 12, 24, 36, 48, 60, 72, 84, 96, 108}},
    {"1200 months: ten years",
     1,
     1200,
     10,
     1,
     120,
     {1, 120, 240, 360, 480, 600, 720, 840, 960, 1080, 1200}},
    {"1200 months in one interval", 1, 1200, 1, 1, 1200, {1, 1200}},
    {"1200 months with no room asked for", 1, 1200, 0, 1, 1200, {1, 1200}},
    {"from a later month", 30, 100, 5, 30, 24, {30, 48, 72, 96}},
};

TEST(monthScale, TicksAtRoundMonthsWithinTwoYearsAndAtWholeYearsBeyond)
{
    for (const MonthCase &c : kMonthCases) {
        const MonthScale scale = monthScale(c.first, c.last, c.maxIntervals);
        EXPECT_EQ(scale.first, c.axisFirst) << c.what;
        // The axis ends at the last month itself, round or not: 114 months stop at 114 though the
        // last tick is 108.
        EXPECT_EQ(scale.last, c.last) << c.what;
        EXPECT_EQ(scale.step, c.step) << c.what;
        EXPECT_EQ(scale.ticks, c.ticks) << c.what;
    }
}

struct TickTextCase {
    const char *what;
    SumScale scale;
    std::int64_t k;
    char separator;
    std::string text;
};

// The value is k steps: 9 times 2·10^307 reads 1,8·10^308. The notation is chosen for the whole
// axis: 9·10^11 is written in full when the last tick is number 9, as a power when it is number 10
// and reaches a trillion. Decimals follow the step, so 0.1 on an axis of 0.05 reads 0,10.
const TickTextCase kTickTexts[] = {
    {"zero", {5, 4, 0, 10}, 0, ',', "0"},
    {"four digits stay together", {1, 3, 0, 10}, 2, ',', "2000"},
    {"five digits in groups", {1, 3, 0, 10}, 10, ',', "10\u00a0000"},
    {"half a million", {5, 4, 0, 10}, 10, ',', "500\u00a0000"},
    {"below zero", {1, 3, -5, -1}, -5, ',', "\u22125000"},
    {"kopecks", {5, -2, 0, 5}, 1, ',', "0,05"},
    {"every tick with the step's decimals", {5, -2, 0, 5}, 2, ',', "0,10"},
    {"the decimal point in use", {5, -2, 0, 5}, 3, '.', "0.15"},
    {"below zero with decimals", {2, -1, -5, 5}, -1, ',', "\u22120,2"},
    {"just below a trillion", {1, 11, 0, 9}, 9, ',', "900\u00a0000\u00a0000\u00a0000"},
    {"a trillion on the axis: powers of ten", {1, 11, 0, 10}, 9, ',', "9\u00b710\u00b9\u00b9"},
    {"a trillion itself", {1, 11, 0, 10}, 10, ',', "1\u00b710\u00b9\u00b2"},
    {"beyond the largest double", {2, 307, 0, 9}, 9, ',', "1,8\u00b710\u00b3\u2070\u2078"},
    {"a round power", {2, 307, 0, 9}, 5, ',', "1\u00b710\u00b3\u2070\u2078"},
    {"zero among powers", {2, 307, 0, 9}, 0, ',', "0"},
    {"tiny sums", {5, -6, 0, 4}, 1, ',', "5\u00b710\u207b\u2076"},
    {"tiny sums with a mantissa", {5, -6, 0, 4}, 3, '.', "1.5\u00b710\u207b\u2075"},
};

TEST(sumTickText, ReadsLikeASumOrAPowerOfTen)
{
    for (const TickTextCase &c : kTickTexts)
        EXPECT_EQ(sumTickText(c.scale, c.k, c.separator), c.text) << c.what;
}

} // namespace
