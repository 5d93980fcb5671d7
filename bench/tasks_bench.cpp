// The time task on the window's initial terms and, for each capitalisation mode, on its worst
// case: a top-up and a target that is never reached, so that the search runs to the bound.
// Each once fast and once straightforward, so that one run gives the ratio.
#include "bench/benchterms.h"
#include "calc/tasks.h"

#include <benchmark/benchmark.h>

namespace
{

void timeTask(benchmark::State &state, DepositTerms terms,
              TaskOutcome (*solve)(const DepositTerms &, const MonthCircumstances &))
{
    for (auto _ : state) {
        TaskOutcome outcome = solve(terms, kUnreadCircumstances);
        benchmark::DoNotOptimize(outcome);
    }
}

} // namespace

BENCHMARK_CAPTURE(timeTask, initial_fast, initialTerms(), solveTimeTask)
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(timeTask, initial_straight, initialTerms(), reference::solveTimeTask)
    ->Unit(benchmark::kMicrosecond);

BENCHMARK_CAPTURE(timeTask, worst_none_fast, worstTerms(Capitalisation::None), solveTimeTask)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(timeTask, worst_none_straight, worstTerms(Capitalisation::None),
                  reference::solveTimeTask)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(timeTask, worst_monthly_fast, worstTerms(Capitalisation::Monthly), solveTimeTask)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(timeTask, worst_monthly_straight, worstTerms(Capitalisation::Monthly),
                  reference::solveTimeTask)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(timeTask, worst_quarterly_fast, worstTerms(Capitalisation::Quarterly),
                  solveTimeTask)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(timeTask, worst_quarterly_straight, worstTerms(Capitalisation::Quarterly),
                  reference::solveTimeTask)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(timeTask, worst_halfyearly_fast, worstTerms(Capitalisation::HalfYearly),
                  solveTimeTask)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(timeTask, worst_halfyearly_straight, worstTerms(Capitalisation::HalfYearly),
                  reference::solveTimeTask)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
BENCHMARK_CAPTURE(timeTask, worst_yearly_fast, worstTerms(Capitalisation::Yearly), solveTimeTask)
    ->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(timeTask, worst_yearly_straight, worstTerms(Capitalisation::Yearly),
                  reference::solveTimeTask)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(1);
