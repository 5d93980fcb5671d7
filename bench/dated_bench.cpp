// The dated deposit at its largest: 100 years (1200 months) with monthly capitalisation, a
// monthly top-up, 100 operations and 10 rate steps. Its size task, its time task run to the
// 1200-month bound (a target never reached), and its statement written as CSV.
#include "calc/calendar.h"
#include "calc/dateddeposit.h"
#include "calc/datedtasks.h"
#include "report/datedreport.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <string>
#include <variant>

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

} // namespace

BENCHMARK(datedSize)->Unit(benchmark::kMillisecond);
BENCHMARK(datedTime)->Unit(benchmark::kMillisecond);
BENCHMARK(datedStatement)->Unit(benchmark::kMillisecond);
