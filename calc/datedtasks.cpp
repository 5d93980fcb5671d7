/*
 * Answers a dated deposit's task in two steps: a last day is chosen and the deposit run to it,
 * then taxedFigures adds the income tax to the finished run. solveDated picks the way to that day,
 * and a refusal from the run becomes the outcome before any tax is counted. The outcome then feeds
 * statementRun, which takes a statement from it, and its figures feed datedYield, which turns the
 * run and the yearly taxes into dated flows.
 */
#include "calc/datedtasks.h"

#include "calc/growthroot.h"
#include "numeric/x87mode.h"

#include <algorithm>
#include <cmath>

namespace
{

// The maturity of each month count the time task looks at.
std::vector<Date> monthlyMaturities(Date opening)
{
    std::vector<Date> days;
    // Month n lands at index n − 1, which solveTime relies on. Each date is counted from the
    // opening, not from the date before it, so a short month does not shift later ones.
    for (std::int32_t months = 1; months <= kMaxDatedMonths; ++months)
        days.push_back(addMonths(opening, months));
    return days;
}

DatedOutcome runFor(const DatedDeposit &deposit, const TaxCircumstances &circumstances,
                    Date maturity, std::int32_t months)
{
    std::variant<DatedRun, BelowMinimumBalance> run = runDeposit(deposit, maturity);
    if (const auto *refused = std::get_if<BelowMinimumBalance>(&run))
        return *refused;
    return taxedFigures(std::move(std::get<DatedRun>(run)), months, circumstances);
}

DatedOutcome closeEarly(const DatedDeposit &deposit, const TaxCircumstances &circumstances)
{
    std::variant<DatedRun, BelowMinimumBalance, PayoutBelowZero> run = runToEarlyClosing(deposit);
    if (const auto *refused = std::get_if<BelowMinimumBalance>(&run))
        return *refused;
    if (const auto *refused = std::get_if<PayoutBelowZero>(&run))
        return *refused;
    return taxedFigures(std::move(std::get<DatedRun>(run)), 0, circumstances);
}

// The whole months from the opening to an account's closing, where it is such a day; else 0.
std::int32_t monthsTo(Date opening, Date closing)
{
    // No month has more than 31 days, so this start cannot pass the answer. From 1 January 2023 to
    // 1 January 2024 is 365 days: 365 / 31 gives 11, and the loop steps once to 12.
    std::int32_t months = std::max(1, (closing.days - opening.days) / 31);
    while (addMonths(opening, months) < closing)
        ++months;
    return addMonths(opening, months) == closing ? months : 0;
}

DatedOutcome solveTime(const DatedDeposit &deposit, const TaxCircumstances &circumstances)
{
    const std::vector<Date> maturities = monthlyMaturities(deposit.opening);
    // The dates are ascending, so stopping at the first one that meets the target gives the fewest
    // months.
    const TimeSearch search =
        searchMaturities(deposit, maturities.back(), maturities,
                         [&](Date, std::int64_t savings) { return savings >= deposit.target; });
    if (search.refused)
        return *search.refused;
    if (!search.stoppedAt)
        return TaskNotice::TargetNotReached;
    // The stop day is one of the maturities, so its index plus one is the month count: the third
    // date has index 2 and gives 3. The search returns no statement, so the deposit is run again
    // to that day.
    const auto found = std::lower_bound(maturities.begin(), maturities.end(), *search.stoppedAt);
    return runFor(deposit, circumstances, *search.stoppedAt,
                  std::int32_t(found - maturities.begin()) + 1);
}

// One of the saver's flows: kopecks at a number of days from the opening.
struct Flow {
    std::int32_t days = 0;
    Extended kopecks = 0;
};

std::vector<Flow> savingsFlows(const DatedDeposit &deposit, const DatedRun &run)
{
    std::vector<Flow> flows;
    const auto add = [&](Date date, Extended kopecks) {
        flows.push_back({date.days - deposit.opening.days, kopecks});
    };
    for (const DatedEvent &event : run.statement) {
        switch (event.kind) {
        case DatedEventKind::Opening:
        case DatedEventKind::TopUp:
        case DatedEventKind::Withdrawal:
            // Paid in is the saver's money out; a withdrawal's negative amount comes back.
            add(event.date, -Extended(event.amount));
            break;
        case DatedEventKind::InterestToCard:
            add(event.date, Extended(event.amount));
            break;
        // Interest left on the deposit reaches the saver inside the final balance; a flow here
        // would count it twice.
        case DatedEventKind::Interest:
        case DatedEventKind::InterestForfeited:
        case DatedEventKind::ClosedEarly:
        case DatedEventKind::InterestWithheld:
            break;
        }
    }
    add(run.maturity, Extended(run.balance));
    return flows;
}

// The annual rate at which the flows' present value at the opening is 0, the one nearest to 0
// where there are several; none when every flow is 0 or no rate is found.
std::optional<Extended> yieldOf(const std::vector<Flow> &flows)
{
    // Zero flows sum to 0 at every rate, so no single rate could be picked.
    if (std::all_of(flows.begin(), flows.end(), [](const Flow &f) { return f.kopecks == 0; }))
        return std::nullopt;
    // The root search sees only the sign of the sum. For −100 on day 0 and 110 on day 365 the sum
    // is 0 at g = 1.1, a yield of 0.1.
    const std::optional<Extended> growth = growthRoot([&](Extended g) {
        Extended value = 0;
        for (const Flow &flow : flows)
            value += flow.kopecks * std::pow(g, -Extended(flow.days) / 365);
        return (value > 0) - (value < 0);
    });
    if (!growth)
        return std::nullopt;
    return *growth - 1;
}

} // namespace

DatedFigures taxedFigures(DatedRun run, std::int32_t months, const TaxCircumstances &circumstances)
{
    // The tax reads run.years, so it is counted before the run is moved into the figures.
    IncomeTax tax = incomeTax(run.years, circumstances);
    DatedFigures figures;
    figures.months = months;
    figures.years = std::move(tax.years);
    figures.taxableIncome = tax.taxableIncome;
    figures.tax = tax.tax;
    figures.run = std::move(run);
    return figures;
}

DatedOutcome solveDated(const DatedDeposit &deposit, const TaxCircumstances &circumstances)
{
    if (deposit.task == Task::Time)
        return solveTime(deposit, circumstances);
    if (const SavingsAccount *account = accountOf(deposit))
        return runFor(deposit, circumstances, account->closing,
                      monthsTo(deposit.opening, account->closing));
    if (earlyClosingOf(deposit))
        return closeEarly(deposit, circumstances);
    const std::int32_t months = deposit.term.unit == TermUnit::Months ? deposit.term.count : 0;
    return runFor(deposit, circumstances, maturityOf(deposit.opening, deposit.term), months);
}

std::optional<DatedRun> statementRun(const DatedDeposit &deposit, const DatedOutcome &outcome)
{
    if (const auto *figures = std::get_if<DatedFigures>(&outcome))
        return figures->run;
    if (!std::holds_alternative<TaskNotice>(outcome))
        return std::nullopt;
    // Only a notice gets this far, and the run goes to the same horizon that solveTime searched.
    std::variant<DatedRun, BelowMinimumBalance> run =
        runDeposit(deposit, addMonths(deposit.opening, kMaxDatedMonths));
    if (auto *whole = std::get_if<DatedRun>(&run))
        return std::move(*whole);
    return std::nullopt;
}

EffectiveYield datedYield(const DatedDeposit &deposit, const DatedFigures &figures)
{
    ensureX87Mode();
    std::vector<Flow> flows = savingsFlows(deposit, figures.run);
    EffectiveYield yield;
    yield.beforeTax = yieldOf(flows);
    // The taxes join the same flows, so beforeTax has to be computed first. A tax date may fall
    // after the maturity.
    for (const IncomeTaxYear &year : figures.years) {
        if (year.tax != 0)
            flows.push_back({calendarDate(year.year + 1, 12, 1)->days - deposit.opening.days,
                             -Extended(year.tax)});
    }
    yield.afterTax = yieldOf(flows);
    return yield;
}
