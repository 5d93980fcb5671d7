#pragma once

// The chart's axes as plain numbers: where each axis starts and ends and where its ticks
// stand, chosen round for a reader, and the texts of the sum axis' ticks.
#include "numeric/numeric.h"

#include <cstdint>
#include <string>
#include <vector>

// The month axis runs from first to last; the last month of the data ends it exactly.
struct MonthScale {
    std::int32_t first = 0;
    std::int32_t last = 1;
    std::int32_t step = 1;           // months between ticks
    std::vector<std::int32_t> ticks; // ascending, months 1 and later only
};

// The axis for months first … last (first ≤ last, neither below 0). A single month gets the
// month before it as the axis' start, so that the axis has a length. Once the horizon passes
// two years the ticks stand at whole years (multiples of 12: 1, 2, 5, 10 … years), before
// that at 1, 2, 3 or 6 months; the step is the smallest that makes at most maxIntervals
// intervals (at least one). The axis' first month from 1 on is labelled too when the first
// round tick is well past it.
MonthScale monthScale(std::int32_t first, std::int32_t last, int maxIntervals);

// The sum axis: ticks at k × step for first ≤ k ≤ last, step = mantissa × 10^exponent with a
// mantissa of 1, 2 or 5; the axis runs from the first tick to the last. Extended, as a range
// widened to whole ticks can pass the largest double.
struct SumScale {
    int mantissa = 1;
    int exponent = 0;
    std::int64_t first = 0;
    std::int64_t last = 1;

    Extended step() const;
    Extended tick(std::int64_t k) const;
    Extended low() const { return tick(first); }
    Extended high() const { return tick(last); }
};

// The roundest scale that holds lowest … highest in at most maxIntervals intervals (at least
// one). A range of no width widens to reach 0 (0 … 1 for 0 alone); a range narrower than a
// trillionth of its magnitude counts as that, so that the ticks stay countable.
SumScale sumScale(Extended lowest, Extended highest, int maxIntervals);

// The text of tick k, UTF-8: digits in groups of three (a no-break space between them) from
// five digits on, "2500", "12 000", "0,25" with the given decimal separator; from 10^12 up,
// or for ticks closer than 10^-4, a power of ten: "2,5·10¹⁵".
std::string sumTickText(const SumScale &scale, std::int64_t k, char separator);
