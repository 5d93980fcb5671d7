#pragma once

#include "numeric/numeric.h"

#include <cstdint>

// Sums of money taken to whole kopecks exactly as the report prints them with two decimals:
// the value's 18 significant digits, then the hundredths with a 5 rounding away from zero.
//
// Only below 10^13 roubles: a double holds every sum of whole kopecks only below about
// 7 x 10^13 (its spacing there passes 0.01), so a figure of whole kopecks stored back as a
// double would print other kopecks. Beyond the bound both conversions raise an overflow.
inline constexpr std::int64_t kKopeckLimit = 1'000'000'000'000'000; // 10^13 roubles

// A value in roubles as whole kopecks. Raises an overflow from 10^13 roubles in magnitude (also
// for an infinity) and an invalid operation for a NaN.
std::int64_t wholeKopecks(Extended roubles);

// Whole kopecks as roubles: the double nearest to kopecks / 100, which the report prints back
// as the same kopecks. Raises an overflow from 10^13 roubles in magnitude.
double kopecksToRoubles(std::int64_t kopecks);
