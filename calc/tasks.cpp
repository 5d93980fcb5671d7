#include "calc/tasks.h"

#include "calc/schedules.h"

bool HasGrowthSource(const TDepositTerms &terms)
{
    return terms.Profit > 0 || terms.RenewalSize > 0 ||
           terms.BeginSavingsSize > terms.EndSavingSize;
}

TSavingsResult SavingsFigures(const TDepositTerms &terms, std::int32_t months)
{
    TSavingsResult result;
    result.FinalSum = ProjectSavings(terms, months, result.AccruedInterest, terms.Profit);
    if (terms.Profit > terms.RefinRate)
        result.TaxableIncome = roundToDouble(divide(
            (Extended(terms.Profit) - terms.RefinRate) * result.AccruedInterest, terms.Profit));
    result.Tax = roundToDouble(Extended(result.TaxableIncome) * terms.TaxRate);
    result.NetProfit = Extended(result.AccruedInterest) - result.Tax;
    result.Months = months;
    return result;
}

TTaskOutcome SolveTaskTime(const TDepositTerms &terms)
{
    if (!HasGrowthSource(terms))
        return TTaskNotice::NoGrowth;
    // Every candidate is projected from the opening, and all its figures are computed:
    // a figure that overflows ends the search as a fault.
    for (std::int32_t m = 0; m <= kMaxTermMonths; ++m) {
        const TSavingsResult figures = SavingsFigures(terms, m);
        if (figures.FinalSum > terms.EndSavingSize)
            return figures;
    }
    return TTaskNotice::TargetNotReached;
}

TTaskOutcome SolveTaskSize(const TDepositTerms &terms)
{
    if (terms.DepositTime > kMaxTermMonths)
        return TTaskNotice::TermTooLong;
    return SavingsFigures(terms, terms.DepositTime);
}
