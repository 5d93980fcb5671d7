#pragma once

#include <cfloat>
#include <cmath>
#include <optional>
#include <stdexcept>

// Every arithmetic step runs in the x87 extended format; a value is rounded to double
// only where a stored, passed or returned figure is made. Both the rounding and the
// detection of floating-point faults happen in the two helpers below, nowhere else.
using Extended = long double;

static_assert(LDBL_MANT_DIG == 64,
              "long double must be the 80-bit extended format with a 64-bit significand; "
              "build for x86-64 with g++ or clang++ without -mlong-double-64/-128");

enum class FaultKind { Overflow, DivisionByZero, InvalidOperation };

// A floating-point fault ends the whole calculation at the step that raised it. How it is
// told to the user is the report's (report/faulttexts.h).
class ArithmeticFault : public std::runtime_error
{
public:
    explicit ArithmeticFault(FaultKind kind);
    FaultKind kind() const { return m_kind; }

private:
    FaultKind m_kind;
};

[[noreturn]] void raiseFault(FaultKind kind);

// The one place where an extended value becomes a double: round to nearest, and an
// overflow fault when the value does not fit a double. Inline: the savings tasks round
// hundreds of thousands of sums per search.
inline double roundToDouble(Extended value)
{
    if (std::isnan(value))
        raiseFault(FaultKind::InvalidOperation);
    const double rounded = static_cast<double>(value);
    if (std::isinf(rounded) && !std::isinf(value))
        raiseFault(FaultKind::Overflow);
    return rounded;
}

// The same rounding for values read from the user: nothing when the value does not fit.
std::optional<double> tryRoundToDouble(Extended value);

// Extended division that raises the fault IEEE 754 would signal: x / 0 is a division
// by zero, 0 / 0 an invalid operation.
Extended divide(Extended numerator, Extended denominator);
