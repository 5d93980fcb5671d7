#pragma once

#include "calc/tasks.h"
#include "numeric/numeric.h"

#include <array>
#include <bit>
#include <cfloat>
#include <cstdint>
#include <cstring>
#include <sstream>
#include <string>

static_assert(LDBL_MANT_DIG == 64, "the figures are x87 extended values");

// The bits of a double, for comparisons that tell -0 from 0 and one NaN from another.
inline std::uint64_t bits(double value)
{
    return std::bit_cast<std::uint64_t>(value);
}

// The 80 bits of an extended value; the padding after them carries nothing.
inline std::array<unsigned char, 10> bits(Extended value)
{
    std::array<unsigned char, 10> bytes;
    std::memcpy(bytes.data(), &value, bytes.size());
    return bytes;
}

// Empty when the figures agree in every bit, else what differs.
inline std::string figureDifferences(const TaskFigures &figures, const TaskFigures &expected)
{
    std::ostringstream out;
    out.precision(17);
    if (figures.months != expected.months)
        out << " months " << figures.months << " vs " << expected.months;
    if (bits(figures.accruedInterest) != bits(expected.accruedInterest))
        out << " interest " << figures.accruedInterest << " vs " << expected.accruedInterest;
    if (bits(figures.taxableIncome) != bits(expected.taxableIncome))
        out << " taxable " << figures.taxableIncome << " vs " << expected.taxableIncome;
    if (bits(figures.tax) != bits(expected.tax))
        out << " tax " << figures.tax << " vs " << expected.tax;
    if (bits(figures.netProfit) != bits(expected.netProfit))
        out << " net profit " << double(figures.netProfit) << " vs " << double(expected.netProfit);
    if (bits(figures.finalSavings) != bits(expected.finalSavings))
        out << " savings " << figures.finalSavings << " vs " << expected.finalSavings;
    return out.str();
}
