#include "calc/tasks.h"

#include "calc/fastprojection.h"
#include "calc/monthincometax.h"
#include "calc/projection.h"
#include "calc/taxrule.h"
#include "numeric/kopecks.h"
#include "numeric/x87mode.h"

namespace
{

// The figures of a projection from its balance and interest total, as the refinancing rule
// taxes them: under the income-tax rule, whose projection is untaxed, with no tax. A search
// needs no more of a candidate that is not its answer.
TaskFigures projectionFigures(const DepositTerms &terms, std::int32_t months, Projection projection)
{
    TaskFigures figures;
    figures.finalSavings = projection.balance;
    figures.accruedInterest = projection.interest;
    const InterestTax tax = taxOnInterest(projectedTerms(terms), figures.accruedInterest);
    figures.taxableIncome = tax.taxableIncome;
    figures.tax = tax.tax;
    figures.netProfit = Extended(figures.accruedInterest) - figures.tax;
    figures.months = months;
    return figures;
}

// The figures as the terms' rule taxes them; the years' interest from the cache when there is
// one.
TaskFigures figuresOf(const DepositTerms &terms, const MonthCircumstances &circumstances,
                      std::int32_t months, Projection projection, ProjectionCache *cache = nullptr)
{
    TaskFigures figures = projectionFigures(terms, months, projection);
    if (taxPaidAfterTerm(terms)) {
        IncomeTax tax = cache ? incomeTax(terms, circumstances, *cache, months)
                              : incomeTax(terms, circumstances, months);
        figures.taxableIncome = kopecksToRoubles(tax.taxableIncome);
        figures.tax = kopecksToRoubles(tax.tax);
        figures.netProfit = Extended(figures.accruedInterest) - figures.tax;
        figures.incomeTaxYears = std::move(tax.years);
    }
    return figures;
}

} // namespace

bool hasGrowthSource(const DepositTerms &terms)
{
    return terms.interestRate > 0 || terms.monthlyTopUp > 0 ||
           terms.initialDeposit > terms.targetSavings;
}

TaskFigures reference::savingsFigures(const DepositTerms &terms,
                                      const MonthCircumstances &circumstances, std::int32_t months)
{
    ensureX87Mode();
    return figuresOf(terms, circumstances, months, projectSavings(projectedTerms(terms), months));
}

TaskFigures savingsFigures(const DepositTerms &terms, const MonthCircumstances &circumstances,
                           std::int32_t months)
{
    ensureX87Mode();
    // Negative terms cost a call at most; longer ones than the tasks look at are left alone.
    if (months < 0 || months > kMaxTermMonths || !ProjectionCache::serves(terms))
        return reference::savingsFigures(terms, circumstances, months);
    ProjectionCache cache(terms, circumstances);
    return savingsFigures(terms, circumstances, cache, months);
}

TaskFigures savingsFigures(const DepositTerms &terms, const MonthCircumstances &circumstances,
                           ProjectionCache &cache, std::int32_t months)
{
    return figuresOf(terms, circumstances, months, cache.project(months), &cache);
}

TaskOutcome reference::solveTimeTask(const DepositTerms &terms,
                                     const MonthCircumstances &circumstances)
{
    ensureX87Mode();
    if (!hasGrowthSource(terms))
        return TaskNotice::NoGrowth;
    // Every candidate is projected from the opening, and all its figures are computed:
    // a figure that overflows ends the search as a fault. The income tax, which only the
    // answer shows, is computed for the answer alone.
    const DepositTerms projected = projectedTerms(terms);
    for (std::int32_t m = 0; m <= kMaxTermMonths; ++m) {
        const Projection projection = projectSavings(projected, m);
        const TaskFigures figures = projectionFigures(terms, m, projection);
        if (figures.finalSavings > terms.targetSavings)
            return figuresOf(terms, circumstances, m, projection);
    }
    return TaskNotice::TargetNotReached;
}

TaskOutcome solveTimeTask(const DepositTerms &terms, const MonthCircumstances &circumstances)
{
    ensureX87Mode();
    if (!hasGrowthSource(terms))
        return TaskNotice::NoGrowth;
    if (!ProjectionCache::serves(terms))
        return reference::solveTimeTask(terms, circumstances);

    // The search stops on the balance alone. A candidate's interest total and figures are
    // computed only for the answer, and for a candidate that the cache cannot prove free of
    // faults, since a fault there ends the search as it would in the straightforward one.
    ProjectionCache cache(terms, circumstances);
    for (std::int32_t m = 0; m <= kMaxTermMonths; ++m) {
        ProjectionCache::CachedBalance candidate;
        try {
            candidate = cache.balance(m);
        } catch (const ArithmeticFault &) {
            // Some step of this candidate faults: project it straight to raise the first one.
            const Projection projection = projectSavings(projectedTerms(terms), m);
            if (projectionFigures(terms, m, projection).finalSavings > terms.targetSavings)
                return figuresOf(terms, circumstances, m, projection);
            continue;
        }
        if (candidate.balance > terms.targetSavings)
            return savingsFigures(terms, circumstances, cache, m);
        if (!candidate.figuresSafe)
            projectionFigures(terms, m, cache.project(m));
    }
    return TaskNotice::TargetNotReached;
}

TaskOutcome reference::solveSizeTask(const DepositTerms &terms,
                                     const MonthCircumstances &circumstances)
{
    ensureX87Mode();
    if (terms.termMonths > kMaxTermMonths)
        return TaskNotice::TermTooLong;
    return reference::savingsFigures(terms, circumstances, terms.termMonths);
}

TaskOutcome solveSizeTask(const DepositTerms &terms, const MonthCircumstances &circumstances)
{
    ensureX87Mode();
    if (terms.termMonths > kMaxTermMonths)
        return TaskNotice::TermTooLong;
    return savingsFigures(terms, circumstances, terms.termMonths);
}
