/*
 * Finds the wordings of a fault by using its kind as the index into a constant table, with no
 * search.
 */
#include "report/faulttexts.h"

#include <array>
#include <cstddef>

namespace
{

constexpr std::array<FaultTexts, 3> kFaultTexts = {{
    {FaultKind::Overflow, "overflow", "переполнение",
     "Переполнение при вычислении с плавающей точкой."},
    {FaultKind::DivisionByZero, "division by zero", "деление на ноль",
     "Деление на ноль при вычислении с плавающей точкой."},
    {FaultKind::InvalidOperation, "invalid operation", "недопустимая операция",
     "Недопустимая операция при вычислении с плавающей точкой."},
}};

static_assert(
    [] {
        for (std::size_t i = 0; i < kFaultTexts.size(); ++i)
            if (kFaultTexts[i].kind != FaultKind(i))
                return false;
        return true;
    }(),
    "the texts stand in the order of the kinds");

} // namespace

const FaultTexts &faultTexts(FaultKind kind)
{
    // A kind added to the enumeration needs a row in the table too: the assertion checks the rows
    // present, not that a kind has one.
    return kFaultTexts[std::size_t(kind)];
}
