/*
 * Checks the conversion between roubles and whole kopecks: halves round away from zero, an amount
 * survives the way to roubles and back, and a value out of range throws ArithmeticFault.
 */
#include "numeric/kopecks.h"

#include <gtest/gtest.h>

#include <limits>

TEST(WholeKopecks, AsTheReportPrintsTwoDecimals)
{
    struct Case {
        Extended roubles;
        std::int64_t kopecks;
    };
    const Case cases[] = {
        {0.125L, 13},
        {-0.125L, -13},
        {2.675, 267}, // the double lies just below 2,675
        {-0.001L, 0},
        {172270.798258855L, 17227080},
        {9999999999999.99L, 999999999999999},
    };
    for (const Case &c : cases) {
        EXPECT_EQ(wholeKopecks(c.roubles), c.kopecks) << double(c.roubles);
        EXPECT_EQ(wholeKopecks(kopecksToRoubles(c.kopecks)), c.kopecks) << c.kopecks;
    }
}

TEST(WholeKopecks, FaultBeyondTheirRange)
{
    // 1e13 roubles would be 1000000000000000 kopecks, one more than the largest amount in the
    // table above.
    EXPECT_THROW(wholeKopecks(1e13L), ArithmeticFault);
    EXPECT_THROW(wholeKopecks(-1e20L), ArithmeticFault);
    EXPECT_THROW(wholeKopecks(std::numeric_limits<Extended>::infinity()), ArithmeticFault);
    EXPECT_THROW(wholeKopecks(std::numeric_limits<Extended>::quiet_NaN()), ArithmeticFault);
    EXPECT_THROW(kopecksToRoubles(kKopeckLimit), ArithmeticFault);
}
