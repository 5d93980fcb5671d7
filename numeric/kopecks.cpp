/*
 * Turns roubles into whole kopecks from their 18 rounded decimal digits, and kopecks back by one
 * division, both refusing figures outside the bound.
 */
#include "numeric/kopecks.h"

#include "numeric/decimaldigits.h"

#include <cmath>

std::int64_t wholeKopecks(Extended roubles)
{
    if (std::isnan(roubles))
        raiseFault(FaultKind::InvalidOperation);
    if (!std::isfinite(roubles))
        raiseFault(FaultKind::Overflow);
    const DecimalDigits decimal = roundToDecimalDigits(roubles, 18);
    // Holds kept to 17 at most, so the digit tested for rounding lies within the 18.
    if (decimal.exponent >= 15)
        raiseFault(FaultKind::Overflow);
    // The digits down to the hundredths are the first exponent + 3 of the 18, as the report
    // keeps them.
    const int kept = decimal.exponent + 3;
    std::int64_t kopecks = 0;
    for (int i = 0; i < kept; ++i)
        kopecks = kopecks * 10 + (decimal.digits[std::size_t(i)] - '0');
    // 0.005 has exponent -3, so kept is 0 and its first digit, 5, makes one kopeck.
    if (kept >= 0 && decimal.digits[std::size_t(kept)] >= '5')
        ++kopecks;
    if (kopecks >= kKopeckLimit)
        raiseFault(FaultKind::Overflow);
    return decimal.negative ? -kopecks : kopecks;
}

double kopecksToRoubles(std::int64_t kopecks)
{
    if (kopecks >= kKopeckLimit || kopecks <= -kKopeckLimit)
        raiseFault(FaultKind::Overflow);
    return roundToDouble(Extended(kopecks) / 100);
}
