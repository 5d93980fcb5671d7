/*
 * Turns failed arithmetic into an exception, or into an empty result where a value does not fit a
 * double.
 */
#include "numeric/numeric.h"

#include <cmath>

ArithmeticFault::ArithmeticFault(FaultKind kind)
    : std::runtime_error("floating-point fault"), m_kind(kind)
{
}

void raiseFault(FaultKind kind)
{
    throw ArithmeticFault(kind);
}

std::optional<double> tryRoundToDouble(Extended value)
{
    const double rounded = static_cast<double>(value);
    // Also empty for an infinite or NaN value.
    if (!std::isfinite(rounded))
        return std::nullopt;
    return rounded;
}

Extended divide(Extended numerator, Extended denominator)
{
    if (denominator == 0) {
        // NaN over zero counts as invalid, not as division by zero.
        if (numerator == 0 || std::isnan(numerator))
            throw ArithmeticFault(FaultKind::InvalidOperation);
        throw ArithmeticFault(FaultKind::DivisionByZero);
    }
    return numerator / denominator;
}
