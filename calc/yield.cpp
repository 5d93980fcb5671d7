#include "calc/yield.h"

#include "calc/tasks.h"
#include "calc/taxrule.h"
#include "numeric/x87mode.h"

#include <cmath>

namespace
{

// The search looks for a monthly growth factor between 2^-kMaxDoublings and 2^kMaxDoublings.
constexpr int kMaxDoublings = 64;
// It halves the bracket until its width is this fraction of its lower end: 12 times this is
// the annual factor's relative error, well inside kYieldPrecision. From a bracket of one
// doubling that takes 47 halvings; the count is capped all the same.
constexpr Extended kBracketWidth = 1e-14L;
constexpr int kMaxHalvings = 200;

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

    // -1, 0 or 1 as the payments grown by g fall short of, meet or pass the final sum.
    const auto side = [&](Extended g) {
        const Extended gap = futureValue(deposit, topUp, months, g) - finalSum;
        return (gap > 0) - (gap < 0);
    };

    // Outward from a zero rate, a doubling up and a halving down in turn, to the first
    // change of side: the root nearest to a zero rate when there are several.
    const int atOne = side(1);
    if (atOne == 0)
        return Extended(0);
    Extended up = 1;
    Extended down = 1;
    std::optional<Extended> low, high;
    for (int k = 0; k < kMaxDoublings && !low; ++k) {
        const int atUp = side(up * 2);
        if (atUp == 0)
            return annualFromMonthly(up * 2);
        if (atUp != atOne) {
            low = up;
            high = up * 2;
            break;
        }
        up *= 2;
        const int atDown = side(down / 2);
        if (atDown == 0)
            return annualFromMonthly(down / 2);
        if (atDown != atOne) {
            low = down / 2;
            high = down;
        }
        down /= 2;
    }
    if (!low)
        return std::nullopt;

    Extended lo = *low;
    Extended hi = *high;
    const int atLo = side(lo);
    for (int k = 0; k < kMaxHalvings && hi - lo > lo * kBracketWidth; ++k) {
        const Extended mid = lo + (hi - lo) / 2;
        if (mid <= lo || mid >= hi)
            break;
        const int atMid = side(mid);
        if (atMid == 0)
            return annualFromMonthly(mid);
        if (atMid == atLo)
            lo = mid;
        else
            hi = mid;
    }
    return annualFromMonthly(lo + (hi - lo) / 2);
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

EffectiveYield effectiveYield(const DepositTerms &terms, std::int32_t months)
{
    ensureX87Mode();
    // As the size task: no figures beyond its longest term.
    if (months < 1 || months > kMaxTermMonths)
        return {};
    try {
        const TaskFigures figures = savingsFigures(terms, months);
        return effectiveYield(terms, ScheduleRow{figures, paidInBy(terms, months)});
    } catch (const ArithmeticFault &) {
        return {};
    }
}
