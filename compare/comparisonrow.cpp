/*
 * Fills the parts of a comparison row that do not depend on the offer's model.
 */
#include "compare/comparisonrow.h"

#include "numtext/fixedfield.h"
#include "report/faulttexts.h"

void markFault(ComparisonRow &row, FaultKind kind)
{
    row.outcome = OfferOutcome::Fault;
    row.fault = kind;
    row.note = std::string("Вычисление прерывается ошибкой (") + faultTexts(kind).name + ").";
}

void setYieldColumn(ComparisonRow &row, const EffectiveYield &yield, char separator)
{
    const auto column = std::size_t(ComparisonColumn::Yield);
    row.yield = yield;
    row.values[column] = yield.afterTax;
    // The value stays a fraction and only its text is scaled: 0.085 is written as 8.5 percent.
    row.texts[column] = yield.afterTax ? fixedNumberText(*yield.afterTax * 100, separator) : "—";
}
