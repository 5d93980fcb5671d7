#include "calc/tasks.h"

#include "calc/fastprojection.h"
#include "calc/schedules.h"

namespace
{

// The figures of a projection from its balance and interest total.
TSavingsResult figuresOf(const TDepositTerms &terms, std::int32_t months, double finalSum,
                         double interest)
{
    TSavingsResult result;
    result.FinalSum = finalSum;
    result.AccruedInterest = interest;
    if (terms.Profit > terms.RefinRate)
        result.TaxableIncome = roundToDouble(divide(
            (Extended(terms.Profit) - terms.RefinRate) * result.AccruedInterest, terms.Profit));
    result.Tax = roundToDouble(Extended(result.TaxableIncome) * terms.TaxRate);
    result.NetProfit = Extended(result.AccruedInterest) - result.Tax;
    result.Months = months;
    return result;
}

TSavingsResult cachedFigures(const TDepositTerms &terms, TProjectionCache &cache,
                             std::int32_t months)
{
    double interest = 0;
    const double balance = cache.Project(months, interest);
    return figuresOf(terms, months, balance, interest);
}

} // namespace

bool HasGrowthSource(const TDepositTerms &terms)
{
    return terms.Profit > 0 || terms.RenewalSize > 0 ||
           terms.BeginSavingsSize > terms.EndSavingSize;
}

TSavingsResult SavingsFiguresStraight(const TDepositTerms &terms, std::int32_t months)
{
    double interest = 0;
    const double balance = ProjectSavings(terms, months, interest, terms.Profit);
    return figuresOf(terms, months, balance, interest);
}

TSavingsResult SavingsFigures(const TDepositTerms &terms, std::int32_t months)
{
    // Negative terms cost a call at most; longer ones than the tasks look at are left alone.
    if (months < 0 || months > kMaxTermMonths || !TProjectionCache::Serves(terms))
        return SavingsFiguresStraight(terms, months);
    TProjectionCache cache(terms);
    return cachedFigures(terms, cache, months);
}

TTaskOutcome SolveTaskTimeStraight(const TDepositTerms &terms)
{
    if (!HasGrowthSource(terms))
        return TTaskNotice::NoGrowth;
    // Every candidate is projected from the opening, and all its figures are computed:
    // a figure that overflows ends the search as a fault.
    for (std::int32_t m = 0; m <= kMaxTermMonths; ++m) {
        const TSavingsResult figures = SavingsFiguresStraight(terms, m);
        if (figures.FinalSum > terms.EndSavingSize)
            return figures;
    }
    return TTaskNotice::TargetNotReached;
}

TTaskOutcome SolveTaskTime(const TDepositTerms &terms)
{
    if (!HasGrowthSource(terms))
        return TTaskNotice::NoGrowth;
    if (!TProjectionCache::Serves(terms))
        return SolveTaskTimeStraight(terms);

    // The search stops on the balance alone. A candidate's interest total and figures are
    // computed only for the answer, and for a candidate that the cache cannot prove free of
    // faults, since a fault there ends the search as it would in the straightforward one.
    TProjectionCache cache(terms);
    for (std::int32_t m = 0; m <= kMaxTermMonths; ++m) {
        bool figuresSafe = false;
        double balance = 0;
        try {
            balance = cache.Balance(m, figuresSafe);
        } catch (const ArithmeticFault &) {
            // Some step of this candidate faults: project it straight to raise the first one.
            const TSavingsResult figures = SavingsFiguresStraight(terms, m);
            if (figures.FinalSum > terms.EndSavingSize)
                return figures;
            continue;
        }
        if (balance > terms.EndSavingSize)
            return cachedFigures(terms, cache, m);
        if (!figuresSafe)
            cachedFigures(terms, cache, m);
    }
    return TTaskNotice::TargetNotReached;
}

TTaskOutcome SolveTaskSizeStraight(const TDepositTerms &terms)
{
    if (terms.DepositTime > kMaxTermMonths)
        return TTaskNotice::TermTooLong;
    return SavingsFiguresStraight(terms, terms.DepositTime);
}

TTaskOutcome SolveTaskSize(const TDepositTerms &terms)
{
    if (terms.DepositTime > kMaxTermMonths)
        return TTaskNotice::TermTooLong;
    return SavingsFigures(terms, terms.DepositTime);
}
