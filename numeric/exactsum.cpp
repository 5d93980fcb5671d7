/*
 * Integer arithmetic on Wide amounts that raises an overflow fault where a result does not fit,
 * instead of letting it wrap.
 */
#include "numeric/exactsum.h"

Wide addChecked(Wide a, Wide b)
{
    Wide sum;
    if (__builtin_add_overflow(a, b, &sum))
        raiseFault(FaultKind::Overflow);
    return sum;
}

Wide subtractChecked(Wide a, Wide b)
{
    Wide difference;
    if (__builtin_sub_overflow(a, b, &difference))
        raiseFault(FaultKind::Overflow);
    return difference;
}

Wide multiplyChecked(Wide a, Wide b)
{
    Wide product;
    if (__builtin_mul_overflow(a, b, &product))
        raiseFault(FaultKind::Overflow);
    return product;
}

std::int64_t kopecksChecked(Wide kopecks)
{
    if (kopecks >= kKopeckLimit || kopecks <= -kKopeckLimit)
        raiseFault(FaultKind::Overflow);
    return std::int64_t(kopecks);
}

Wide roundedHalfUp(Wide numerator, Wide denominator)
{
    // floor((2n + d) / 2d), with the floor taken towards -∞.
    const Wide twice = multiplyChecked(denominator, 2);
    // The denominator must be above 0. For -7/4 this is -10 over 8: division truncates to -1, and
    // the negative remainder lowers it to -2. A half goes up: -5/2 gives -2.
    const Wide shifted = addChecked(multiplyChecked(numerator, 2), denominator);
    Wide quotient = shifted / twice;
    if (shifted % twice != 0 && shifted < 0)
        --quotient;
    return quotient;
}
