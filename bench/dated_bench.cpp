// The dated deposit at its largest: 100 years (1200 months) with monthly capitalisation, a
// monthly top-up, 100 operations and 10 rate steps. Its size task, its time task run to the
// 1200-month bound (a target never reached), and its statement written as CSV. The same as a
// savings account on the minimum balance with three rates by balance, its time task and its
// insured sums; the deposit closed early; and a bank's insured sums over ten years of 50
// deposits, with the room for one more deposit searched for ten candidates.
#include "calc/calendar.h"
#include "calc/dateddeposit.h"
#include "calc/datedtasks.h"
#include "calc/insuredsum.h"
#include "report/datedreport.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <variant>
#include <vector>

namespace
{

Date day(std::int32_t year, std::int32_t month, std::int32_t dayOfMonth)
{
    return *calendarDate(year, month, dayOfMonth);
}

DatedDeposit centuryDeposit(Task task)
{
    DatedDeposit deposit;
    deposit.opening = day(2026, 12, 16);
    deposit.term = {kMaxDatedMonths, TermUnit::Months};
    deposit.deposit = 1'000'000'00;
    deposit.monthlyTopUp = 10'000'00;
    deposit.rate = 16 * kOnePercent;
    deposit.capitalisation = Capitalisation::Monthly;
    deposit.task = task;
    deposit.target = 999'999'999'999'999; // never reached: the search runs to the bound
    // A top-up in the spring and a smaller withdrawal in the autumn of each of 50 years.
    for (std::int32_t year = 2027; year < 2077; ++year) {
        deposit.operations.push_back({day(year, 4, 10), 50'000'00});
        deposit.operations.push_back({day(year, 10, 31), -20'000'00});
    }
    // The rate changes every ten years, between 4 % and 12 %.
    const std::int32_t steps[] = {12, 10, 8, 7, 6, 8, 9, 5, 4, 6};
    for (std::int32_t i = 0; i < 10; ++i)
        deposit.rateSteps.push_back({day(2032 + 10 * i, 1, 1), steps[i] * kOnePercent});
    return deposit;
}

// A key rate of 16 % for the tax-free amount, no other interest.
constexpr TaxCircumstances kCircumstances{16 * kOnePercent, 0};

void datedSize(benchmark::State &state)
{
    const DatedDeposit deposit = centuryDeposit(Task::Size);
    if (!std::holds_alternative<DatedFigures>(solveDated(deposit, kCircumstances)))
        state.SkipWithError("the century deposit has no figures");
    for (auto _ : state) {
        DatedOutcome outcome = solveDated(deposit, kCircumstances);
        benchmark::DoNotOptimize(outcome);
    }
}

void datedTime(benchmark::State &state)
{
    const DatedDeposit deposit = centuryDeposit(Task::Time);
    if (!std::holds_alternative<TaskNotice>(solveDated(deposit, kCircumstances)))
        state.SkipWithError("the search stopped before the bound");
    for (auto _ : state) {
        DatedOutcome outcome = solveDated(deposit, kCircumstances);
        benchmark::DoNotOptimize(outcome);
    }
}

void datedStatement(benchmark::State &state)
{
    const DatedDeposit deposit = centuryDeposit(Task::Size);
    const DatedOutcome outcome = solveDated(deposit, kCircumstances);
    for (auto _ : state) {
        std::string csv = statementCsv(*statementRun(deposit, outcome), ',');
        benchmark::DoNotOptimize(csv);
    }
}

// The century deposit as a savings account closed after 100 years, credited monthly at each
// month's end on its minimum balance, with three rates by balance.
DatedDeposit centuryAccount(Task task)
{
    DatedDeposit account = centuryDeposit(task);
    account.kind =
        SavingsAccount{addMonths(account.opening, kMaxDatedMonths), PartialPeriod::Forfeited};
    account.creditDay = CreditDay::MonthEnd;
    account.topUpDay = 5;
    account.accrual = Accrual::MinimumBalance;
    account.balanceRates = {
        {1'500'000'00, 10 * kOnePercent}, {5'000'000'00, 5 * kOnePercent}, {10'000'000'00, 10'000}};
    return account;
}

void datedAccountSize(benchmark::State &state)
{
    const DatedDeposit account = centuryAccount(Task::Size);
    if (!std::holds_alternative<DatedFigures>(solveDated(account, kCircumstances)))
        state.SkipWithError("the century account has no figures");
    for (auto _ : state) {
        DatedOutcome outcome = solveDated(account, kCircumstances);
        benchmark::DoNotOptimize(outcome);
    }
}

void datedAccountTime(benchmark::State &state)
{
    const DatedDeposit account = centuryAccount(Task::Time);
    if (!std::holds_alternative<TaskNotice>(solveDated(account, kCircumstances)))
        state.SkipWithError("the search stopped before the bound");
    for (auto _ : state) {
        DatedOutcome outcome = solveDated(account, kCircumstances);
        benchmark::DoNotOptimize(outcome);
    }
}

// The century deposit closed early a month before its maturity, at 60 % of its rate.
void datedEarlyClosing(benchmark::State &state)
{
    DatedDeposit deposit = centuryDeposit(Task::Size);
    deposit.kind = TermDeposit{EarlyClosing{
        addMonths(deposit.opening, kMaxDatedMonths - 1),
        {{1, EarlyRateKind::AYear, 10'000}, {181, EarlyRateKind::ShareOfRate, 60 * kOnePercent}}}};
    if (!std::holds_alternative<DatedFigures>(solveDated(deposit, kCircumstances)))
        state.SkipWithError("the early closing has no figures");
    for (auto _ : state) {
        DatedOutcome outcome = solveDated(deposit, kCircumstances);
        benchmark::DoNotOptimize(outcome);
    }
}

// The century account's insured sums on each of its 36 525 days: the stretches, the highest
// day and the first above the limit.
void datedInsuredScan(benchmark::State &state)
{
    const DatedDeposit account = centuryAccount(Task::Size);
    const DatedRun run = std::get<DatedFigures>(solveDated(account, kCircumstances)).run;
    for (auto _ : state) {
        const InsuredSums sums = insuredSums(account, run);
        benchmark::DoNotOptimize(highestInsuredSum(sums));
        benchmark::DoNotOptimize(firstDayAbove(sums, 1'400'000'00));
    }
}

// One of a saver's deposits for ten years: terms that vary with its number.
DatedDeposit holding(std::int32_t i)
{
    DatedDeposit deposit;
    deposit.opening = addDays(day(2026, 1, 10), 37 * i);
    deposit.deposit = (200'000 + 10'000 * i) * std::int64_t(100);
    deposit.rate = (12 + i % 9) * kOnePercent;
    deposit.capitalisation = i % 3 == 0 ? Capitalisation::Quarterly : Capitalisation::Monthly;
    deposit.creditDay = CreditDay(i % 3);
    deposit.interestTo = i % 4 == 0 ? InterestTo::Card : InterestTo::Deposit;
    deposit.monthlyTopUp = i % 2 == 0 ? 5'000'00 : 0;
    const Date end = addMonths(day(2026, 1, 10), 120);
    if (i % 5 == 0) {
        deposit.kind = SavingsAccount{end, PartialPeriod::Forfeited};
        deposit.accrual = Accrual::MinimumBalance;
        deposit.balanceRates = {{1'500'000'00, 8 * kOnePercent}};
    } else {
        deposit.term = {end.days - deposit.opening.days, TermUnit::Days};
    }
    for (std::int32_t k = 1; k <= 4; ++k)
        deposit.operations.push_back(
            {addMonths(deposit.opening, 7 * k), 10'000'00 * (k % 2 ? 1 : -1)});
    deposit.rateSteps = {{addMonths(deposit.opening, 24), (8 + i % 5) * kOnePercent}};
    return deposit;
}

InsuredSums holdingSums(const DatedDeposit &deposit)
{
    return insuredSums(deposit, std::get<DatedFigures>(solveDated(deposit, kCircumstances)).run);
}

// A bank's report over ten years for 50 deposits: each deposit's figures and insured sums,
// summed by day, the highest day and the first above the limit.
void bankInsuredSums(benchmark::State &state)
{
    std::vector<DatedDeposit> deposits;
    for (std::int32_t i = 0; i < 50; ++i)
        deposits.push_back(holding(i));
    for (auto _ : state) {
        DailyInsuredSums bank(day(2026, 1, 10), addMonths(day(2026, 1, 10), 120));
        for (const DatedDeposit &deposit : deposits)
            bank.add(holdingSums(deposit));
        benchmark::DoNotOptimize(highestInsuredSum(bank));
        benchmark::DoNotOptimize(firstDayAbove(bank, 1'400'000'00));
    }
}

// The room for one more deposit in a bank that holds five: for each of ten candidates, the
// most whole roubles it may take, up to 10 000 000, before the bank's highest insured sum
// passes the limit, by halving (each try runs the candidate and sums it with the bank).
void bankRoomSearch(benchmark::State &state)
{
    const Date from = day(2026, 12, 20);
    DailyInsuredSums bank(from, addMonths(from, 120));
    for (std::int32_t i = 0; i < 5; ++i) {
        DatedDeposit deposit = holding(i + 1);
        deposit.deposit /= 4;
        bank.add(holdingSums(deposit));
    }
    std::vector<DatedDeposit> candidates;
    for (std::int32_t i = 0; i < 10; ++i) {
        DatedDeposit candidate = holding(10 + i);
        candidate.opening = from;
        candidate.operations.clear();
        candidate.kind = TermDeposit{};
        candidate.term = {12 + 6 * i, TermUnit::Months};
        candidates.push_back(candidate);
    }
    for (auto _ : state) {
        for (DatedDeposit candidate : candidates) {
            std::int64_t fits = 0, fitsNot = 10'000'001;
            while (fitsNot - fits > 1) {
                const std::int64_t roubles = fits + (fitsNot - fits) / 2;
                candidate.deposit = roubles * 100;
                if (highestWith(bank, holdingSums(candidate)).kopecks <= 1'400'000'00)
                    fits = roubles;
                else
                    fitsNot = roubles;
            }
            benchmark::DoNotOptimize(fits);
        }
    }
}

} // namespace

BENCHMARK(datedSize)->Unit(benchmark::kMillisecond);
BENCHMARK(datedTime)->Unit(benchmark::kMillisecond);
BENCHMARK(datedStatement)->Unit(benchmark::kMillisecond);
BENCHMARK(datedAccountSize)->Unit(benchmark::kMillisecond);
BENCHMARK(datedAccountTime)->Unit(benchmark::kMillisecond);
BENCHMARK(datedEarlyClosing)->Unit(benchmark::kMillisecond);
BENCHMARK(datedInsuredScan)->Unit(benchmark::kMillisecond);
BENCHMARK(bankInsuredSums)->Unit(benchmark::kMillisecond);
BENCHMARK(bankRoomSearch)->Unit(benchmark::kMillisecond);
