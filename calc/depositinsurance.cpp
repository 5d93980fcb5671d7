#include "calc/depositinsurance.h"

#include "calc/fastprojection.h"
#include "calc/incometaxlaw.h"
#include "calc/insuredsum.h"
#include "calc/projection.h"
#include "calc/taxrule.h"
#include "numeric/x87mode.h"

namespace
{

// The first month of the term whose savings pass the limit: 0, the opening month, when the
// deposit alone passes it. The months' balances come from the fast projection where it serves
// the terms; a month whose balance faults is passed over, as it has no savings to pass
// anything.
std::optional<std::int32_t> firstMonthAbove(const DepositTerms &terms, std::int32_t months,
                                            double limit)
{
    if (terms.initialDeposit > limit)
        return 0;
    // Only balances are asked of the cache, which the saver's circumstances do not touch.
    std::optional<ProjectionCache> cache;
    if (ProjectionCache::serves(terms))
        cache.emplace(terms, MonthCircumstances{});
    for (std::int32_t month = 1; month <= months; ++month) {
        try {
            const double savings = cache ? cache->balance(month).balance
                                         : projectSavings(projectedTerms(terms), month).balance;
            if (savings > limit)
                return month;
        } catch (const ArithmeticFault &) {
        }
    }
    return std::nullopt;
}

} // namespace

std::optional<UninsuredSavings> uninsuredSavings(const DepositTerms &terms,
                                                 const TaskFigures &figures)
{
    ensureX87Mode();
    const double limit = double(kDepositInsuranceLimitRoubles);
    if (!tellsDepositInsurance(terms) || !(figures.finalSavings > limit))
        return std::nullopt;
    UninsuredSavings uninsured{limit, Extended(figures.finalSavings) - limit, std::nullopt};
    if (const std::optional<std::int32_t> month = firstMonthAbove(terms, figures.months, limit))
        uninsured.sinceMonth = calendarMonthOf(terms, *month);
    return uninsured;
}

std::optional<UninsuredSavings> uninsuredBalance(const DatedRun &run)
{
    constexpr std::int64_t limit = kDepositInsuranceLimitRoubles * 100;
    if (run.balance <= limit)
        return std::nullopt;
    UninsuredSavings uninsured{Extended(kDepositInsuranceLimitRoubles),
                               Extended(run.balance - limit) / 100, std::nullopt};
    for (const DatedEvent &event : run.statement) {
        if (event.balance > limit) {
            const YearMonthDay day = yearMonthDay(event.date);
            uninsured.sinceMonth = day.year * 12 + day.month - 1;
            break;
        }
    }
    return uninsured;
}

std::optional<UninsuredPeak> uninsuredPeak(const DatedDeposit &deposit, const DatedRun &run)
{
    constexpr std::int64_t limit = kDepositInsuranceLimitRoubles * 100;
    const InsuredSums sums = insuredSums(deposit, run);
    const std::optional<Date> since = firstDayAbove(sums, limit);
    if (!since)
        return std::nullopt;
    const InsuredPeak peak = highestInsuredSum(sums);
    return UninsuredPeak{peak.kopecks - limit, peak.reached, *since};
}

std::optional<double> passedInsuranceLimit(const Schedule &schedule)
{
    const double limit = double(kDepositInsuranceLimitRoubles);
    if (!tellsDepositInsurance(schedule.terms()))
        return std::nullopt;
    for (std::int32_t month = 1; month <= schedule.months(); ++month)
        if (schedule.savings(month) > limit)
            return limit;
    return std::nullopt;
}
