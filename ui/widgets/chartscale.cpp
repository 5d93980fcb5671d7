#include "ui/widgets/chartscale.h"

#include "report/roundnumber.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstdlib>
#include <utility>

namespace
{

constexpr std::int32_t kTwoYears = 24;
// More ticks than this help no reader, and fewer keep a tick's index well inside 64 bits.
constexpr int kMostIntervals = 1000;

// Ticks and their multiples land on the data's own round sums, which division by an inexact
// step may put a hair off a whole number: that hair counts as nothing.
constexpr Extended kWholeTolerance = 1e-9L;

Extended roundedDown(Extended x)
{
    const Extended nearest = std::round(x);
    return std::fabs(x - nearest) < kWholeTolerance ? nearest : std::floor(x);
}

Extended roundedUp(Extended x)
{
    const Extended nearest = std::round(x);
    return std::fabs(x - nearest) < kWholeTolerance ? nearest : std::ceil(x);
}

std::int32_t intervals(std::int32_t span, std::int32_t step)
{
    return (span + step - 1) / step;
}

// The month steps in order: quarters and halves of a year within two years, whole years
// (1, 2, 5, 10, 20, 50 … years) beyond.
std::int32_t monthStep(std::int32_t last, std::int32_t span, int maxIntervals)
{
    if (last <= kTwoYears)
        for (const std::int32_t step : {1, 2, 3, 6})
            if (intervals(span, step) <= maxIntervals)
                return step;
    for (std::int32_t years = 1;; years *= 10)
        for (const std::int32_t factor : {1, 2, 5})
            if (intervals(span, 12 * years * factor) <= maxIntervals)
                return 12 * years * factor;
}

// Whether the scale's ticks read better as powers of ten: digits beyond twelve, or beyond
// the fourth decimal place.
bool powerForm(const SumScale &scale)
{
    if (scale.exponent < -4)
        return true;
    const std::int64_t widest =
        std::max(std::llabs(scale.first), std::llabs(scale.last)) * scale.mantissa;
    return std::int64_t(std::to_string(widest).size()) + scale.exponent > 12;
}

} // namespace

MonthScale monthScale(std::int32_t first, std::int32_t last, int maxIntervals)
{
    MonthScale scale;
    scale.last = std::max(last, 1);
    scale.first = std::clamp(first, 0, scale.last - 1);
    scale.step = monthStep(scale.last, scale.last - scale.first,
                           std::clamp(maxIntervals, 1, kMostIntervals));

    const std::int32_t start = std::max(scale.first, 1);
    const std::int32_t firstMultiple = (start + scale.step - 1) / scale.step * scale.step;
    if (start < firstMultiple &&
        (firstMultiple > scale.last || 2 * (firstMultiple - start) > scale.step))
        scale.ticks.push_back(start);
    for (std::int32_t month = firstMultiple; month <= scale.last; month += scale.step)
        scale.ticks.push_back(month);
    return scale;
}

Extended SumScale::step() const
{
    return Extended(mantissa) * std::pow(10.0L, Extended(exponent));
}

Extended SumScale::tick(std::int64_t k) const
{
    return Extended(k) * step();
}

SumScale sumScale(Extended lowest, Extended highest, int maxIntervals)
{
    if (!std::isfinite(lowest))
        lowest = 0;
    if (!std::isfinite(highest))
        highest = 0;
    if (lowest > highest)
        std::swap(lowest, highest);
    if (lowest == highest) {
        if (lowest > 0)
            lowest = 0;
        else if (highest < 0)
            highest = 0;
        else
            highest = 1;
    }
    maxIntervals = std::clamp(maxIntervals, 1, kMostIntervals);

    const Extended magnitude = std::max(std::fabs(lowest), std::fabs(highest));
    const Extended span = std::max(highest - lowest, magnitude * 1e-12L);
    SumScale scale;
    // One power below the estimate: the logarithm of an exact power may fall just short.
    scale.exponent = int(std::floor(std::log10(span / Extended(maxIntervals)))) - 1;
    for (;; ++scale.exponent) {
        for (const int mantissa : {1, 2, 5}) {
            scale.mantissa = mantissa;
            const Extended step = scale.step();
            scale.first = std::int64_t(roundedDown(lowest / step));
            scale.last = std::int64_t(roundedUp(highest / step));
            if (scale.last - scale.first <= maxIntervals)
                return scale;
        }
    }
}

std::string sumTickText(const SumScale &scale, std::int64_t k, char separator)
{
    return roundNumberText(k * scale.mantissa, scale.exponent, powerForm(scale), separator);
}
