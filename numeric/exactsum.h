#pragma once

#include "numeric/kopecks.h"
#include "numeric/numeric.h"

#include <cstdint>

// Exact money for the dated deposit: whole kopecks in 64 bits, products and sums of interest in
// 128. Every step is checked: a figure that would leave its range raises an overflow
// (ArithmeticFault), never a wrong figure.
using Wide = __int128;

// a + b, a - b and a × b, or an overflow past 128 bits.
Wide addChecked(Wide a, Wide b);
Wide subtractChecked(Wide a, Wide b);
Wide multiplyChecked(Wide a, Wide b);

// A sum of kopecks that must stay a figure the report can print: below 10^13 roubles in
// magnitude (numeric/kopecks.h), or an overflow.
std::int64_t kopecksChecked(Wide kopecks);

// numerator / denominator rounded to the nearest whole, a half rounding up (towards +∞);
// denominator > 0.
Wide roundedHalfUp(Wide numerator, Wide denominator);
