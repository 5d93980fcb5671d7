#include "numeric/numeric.h"

#include <cmath>

ArithmeticFault::ArithmeticFault(FaultKind kind) : std::runtime_error(faultName(kind)), m_kind(kind)
{
}

const char *faultName(FaultKind kind)
{
    switch (kind) {
    case FaultKind::Overflow:
        return "overflow";
    case FaultKind::DivisionByZero:
        return "division by zero";
    case FaultKind::InvalidOperation:
        return "invalid operation";
    }
    return "invalid operation";
}

void raiseFault(FaultKind kind)
{
    throw ArithmeticFault(kind);
}

std::optional<double> tryRoundToDouble(Extended value)
{
    const double rounded = static_cast<double>(value);
    if (!std::isfinite(rounded))
        return std::nullopt;
    return rounded;
}

Extended divide(Extended numerator, Extended denominator)
{
    if (denominator == 0) {
        if (numerator == 0 || std::isnan(numerator))
            throw ArithmeticFault(FaultKind::InvalidOperation);
        throw ArithmeticFault(FaultKind::DivisionByZero);
    }
    return numerator / denominator;
}
