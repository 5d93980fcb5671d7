// The time task on the window's initial terms and, for each capitalisation mode, on its worst
// case: a top-up and a target that is never reached, so that the search runs to the bound.
// Each once fast and once straightforward, so that one run gives the ratio.
#include "calc/tasks.h"

#include <benchmark/benchmark.h>

namespace
{

TDepositTerms initialTerms()
{
    TDepositTerms terms;
    terms.BeginSavingsSize = 50000;
    terms.Profit = 0.1;
    terms.TaxRate = 0.35;
    terms.RefinRate = 0.11;
    terms.EndSavingSize = 100000;
    return terms;
}

TDepositTerms worstTerms(TCapitalization mode)
{
    TDepositTerms terms = initialTerms();
    terms.RenewalSize = 100;
    terms.EndSavingSize = 1e12;
    terms.Capitalization = mode;
    return terms;
}

void timeTask(benchmark::State &state, TDepositTerms terms,
              TTaskOutcome (*solve)(const TDepositTerms &))
{
    for (auto _ : state) {
        TTaskOutcome outcome = solve(terms);
        benchmark::DoNotOptimize(outcome);
    }
}

} // namespace

BENCHMARK_CAPTURE(timeTask, initial_fast, initialTerms(), SolveTaskTime)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(timeTask, initial_straight, initialTerms(), SolveTaskTimeStraight)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(timeTask, worst_none_fast, worstTerms(capNone), SolveTaskTime)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(timeTask, worst_none_straight, worstTerms(capNone), SolveTaskTimeStraight)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(timeTask, worst_monthly_fast, worstTerms(capMonthly), SolveTaskTime)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(timeTask, worst_monthly_straight, worstTerms(capMonthly), SolveTaskTimeStraight)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(timeTask, worst_quarterly_fast, worstTerms(capQuarterly), SolveTaskTime)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(timeTask, worst_quarterly_straight, worstTerms(capQuarterly),
                  SolveTaskTimeStraight)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(timeTask, worst_halfyearly_fast, worstTerms(capHalfYearly), SolveTaskTime)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(timeTask, worst_halfyearly_straight, worstTerms(capHalfYearly),
                  SolveTaskTimeStraight)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(timeTask, worst_yearly_fast, worstTerms(capYearly), SolveTaskTime)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(timeTask, worst_yearly_straight, worstTerms(capYearly), SolveTaskTimeStraight)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
