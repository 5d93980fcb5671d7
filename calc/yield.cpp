#include "calc/yield.h"

#include "calc/growthroot.h"
#include "calc/tasks.h"
#include "calc/taxrule.h"
#include "numeric/x87mode.h"

#include <cmath>

namespace
{

// The payments' value at the end of month m when money grows by the factor g a month:
// deposit g^m + topUp (g^(m-1) + … + g), by Horner's rule. An overflow gives an infinity of
// the right sign, which still compares; nothing here gives a NaN for finite payments and
// 0 < g < ∞.
Extended futureValue(Extended deposit, Extended topUp, std::int32_t months, Extended g)
{
    Extended value = deposit;
    for (std::int32_t k = 1; k < months; ++k)
        value = value * g + topUp;
    return value * g;
}

Extended annualFromMonthly(Extended g)
{
    const Extended g2 = g * g;
    const Extended g4 = g2 * g2;
    return g4 * g4 * g4 - 1;
}

} // namespace

std::optional<Extended> annualYield(double deposit, double topUp, std::int32_t months,
                                    Extended finalSum)
{
    if (months < 1 || !std::isfinite(deposit) || !std::isfinite(topUp) || !std::isfinite(finalSum))
        return std::nullopt;
    // No payment that earns anything: every rate or none gives the final sum.
    if (deposit == 0 && (topUp == 0 || months == 1))
        return std::nullopt;

    const std::optional<Extended> monthly = growthRoot([&](Extended g) {
        const Extended gap = futureValue(deposit, topUp, months, g) - finalSum;
        return (gap > 0) - (gap < 0);
    });
    if (!monthly)
        return std::nullopt;
    return annualFromMonthly(*monthly);
}

EffectiveYield effectiveYield(const DepositTerms &terms, const ScheduleRow &row)
{
    const std::int32_t months = row.figures.months;
    // Under the income-tax rule the savings are untaxed: the tax counts as paid at the end of
    // the term. Under the refinancing rule it has left the savings already.
    Extended afterTax = row.figures.finalSavings;
    if (taxPaidAfterTerm(terms))
        afterTax -= row.figures.tax;
    return {
        annualYield(terms.initialDeposit, terms.monthlyTopUp, months,
                    Extended(row.paidIn) + Extended(row.figures.accruedInterest)),
        annualYield(terms.initialDeposit, terms.monthlyTopUp, months, afterTax),
    };
}

EffectiveYield effectiveYield(const DepositTerms &terms, const MonthCircumstances &circumstances,
                              std::int32_t months)
{
    ensureX87Mode();
    // As the size task: no figures beyond its longest term.
    if (months < 1 || months > kMaxTermMonths)
        return {};
    try {
        const TaskFigures figures = savingsFigures(terms, circumstances, months);
        return effectiveYield(terms, ScheduleRow{figures, paidInBy(terms, months)});
    } catch (const ArithmeticFault &) {
        return {};
    }
}
