#include "calc/tasks.h"

#include "calc/fastprojection.h"
#include "calc/projection.h"
#include "numeric/x87mode.h"

namespace
{

// The figures of a projection from its balance and interest total.
TaskFigures figuresOf(const DepositTerms &terms, std::int32_t months, Projection projection)
{
    TaskFigures figures;
    figures.finalSavings = projection.balance;
    figures.accruedInterest = projection.interest;
    const InterestTax tax = taxOnInterest(terms, figures.accruedInterest);
    figures.taxableIncome = tax.taxableIncome;
    figures.tax = tax.tax;
    figures.netProfit = Extended(figures.accruedInterest) - figures.tax;
    figures.months = months;
    return figures;
}

} // namespace

bool hasGrowthSource(const DepositTerms &terms)
{
    return terms.interestRate > 0 || terms.monthlyTopUp > 0 ||
           terms.initialDeposit > terms.targetSavings;
}

TaskFigures reference::savingsFigures(const DepositTerms &terms, std::int32_t months)
{
    ensureX87Mode();
    return figuresOf(terms, months, projectSavings(terms, months));
}

TaskFigures savingsFigures(const DepositTerms &terms, std::int32_t months)
{
    ensureX87Mode();
    // Negative terms cost a call at most; longer ones than the tasks look at are left alone.
    if (months < 0 || months > kMaxTermMonths || !ProjectionCache::serves(terms))
        return reference::savingsFigures(terms, months);
    ProjectionCache cache(terms);
    return savingsFigures(terms, cache, months);
}

TaskFigures savingsFigures(const DepositTerms &terms, ProjectionCache &cache, std::int32_t months)
{
    return figuresOf(terms, months, cache.project(months));
}

TaskOutcome reference::solveTimeTask(const DepositTerms &terms)
{
    ensureX87Mode();
    if (!hasGrowthSource(terms))
        return TaskNotice::NoGrowth;
    // Every candidate is projected from the opening, and all its figures are computed:
    // a figure that overflows ends the search as a fault.
    for (std::int32_t m = 0; m <= kMaxTermMonths; ++m) {
        const TaskFigures figures = reference::savingsFigures(terms, m);
        if (figures.finalSavings > terms.targetSavings)
            return figures;
    }
    return TaskNotice::TargetNotReached;
}

TaskOutcome solveTimeTask(const DepositTerms &terms)
{
    ensureX87Mode();
    if (!hasGrowthSource(terms))
        return TaskNotice::NoGrowth;
    if (!ProjectionCache::serves(terms))
        return reference::solveTimeTask(terms);

    // The search stops on the balance alone. A candidate's interest total and figures are
    // computed only for the answer, and for a candidate that the cache cannot prove free of
    // faults, since a fault there ends the search as it would in the straightforward one.
    ProjectionCache cache(terms);
    for (std::int32_t m = 0; m <= kMaxTermMonths; ++m) {
        ProjectionCache::CachedBalance candidate;
        try {
            candidate = cache.balance(m);
        } catch (const ArithmeticFault &) {
            // Some step of this candidate faults: project it straight to raise the first one.
            const TaskFigures figures = reference::savingsFigures(terms, m);
            if (figures.finalSavings > terms.targetSavings)
                return figures;
            continue;
        }
        if (candidate.balance > terms.targetSavings)
            return savingsFigures(terms, cache, m);
        if (!candidate.figuresSafe)
            savingsFigures(terms, cache, m);
    }
    return TaskNotice::TargetNotReached;
}

TaskOutcome reference::solveSizeTask(const DepositTerms &terms)
{
    ensureX87Mode();
    if (terms.termMonths > kMaxTermMonths)
        return TaskNotice::TermTooLong;
    return reference::savingsFigures(terms, terms.termMonths);
}

TaskOutcome solveSizeTask(const DepositTerms &terms)
{
    ensureX87Mode();
    if (terms.termMonths > kMaxTermMonths)
        return TaskNotice::TermTooLong;
    return savingsFigures(terms, terms.termMonths);
}
