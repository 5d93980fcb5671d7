// The 1200-month schedule in each capitalisation mode, on the worst terms of the task
// benchmarks: the cheap pass that the construction makes (every month's savings and sum
// paid in, the faults), the full row of the last month, and every full row.
#include "bench/benchterms.h"
#include "calc/schedule.h"

#include <benchmark/benchmark.h>

#include <vector>

namespace
{

// DoNotOptimize is given a variable: newer Google Benchmark deprecates its overload for
// constant values.

void cheapPass(benchmark::State &state, Capitalisation mode)
{
    const DepositTerms terms = worstTerms(mode);
    for (auto _ : state) {
        Schedule schedule(terms, kUnreadCircumstances, kMaxTermMonths);
        double savings = schedule.savings(kMaxTermMonths);
        benchmark::DoNotOptimize(savings);
    }
}

// The costliest row alone, as a table asks for it on demand.
void lastRow(benchmark::State &state, Capitalisation mode)
{
    const DepositTerms terms = worstTerms(mode);
    for (auto _ : state) {
        state.PauseTiming();
        Schedule schedule(terms, kUnreadCircumstances, kMaxTermMonths);
        state.ResumeTiming();
        double interest = schedule.row(kMaxTermMonths).figures.accruedInterest;
        benchmark::DoNotOptimize(interest);
    }
}

void allRows(benchmark::State &state, Capitalisation mode)
{
    const DepositTerms terms = worstTerms(mode);
    for (auto _ : state) {
        Schedule schedule(terms, kUnreadCircumstances, kMaxTermMonths);
        std::vector<ScheduleRow> rows = schedule.rows();
        ScheduleRow *first = rows.data();
        benchmark::DoNotOptimize(first);
    }
}

} // namespace

BENCHMARK_CAPTURE(cheapPass, none, Capitalisation::None)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cheapPass, monthly, Capitalisation::Monthly)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cheapPass, quarterly, Capitalisation::Quarterly)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cheapPass, halfyearly, Capitalisation::HalfYearly)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(cheapPass, yearly, Capitalisation::Yearly)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(lastRow, none, Capitalisation::None)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lastRow, monthly, Capitalisation::Monthly)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lastRow, quarterly, Capitalisation::Quarterly)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lastRow, halfyearly, Capitalisation::HalfYearly)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(lastRow, yearly, Capitalisation::Yearly)->Unit(benchmark::kMillisecond);

BENCHMARK_CAPTURE(allRows, none, Capitalisation::None)->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(allRows, monthly, Capitalisation::Monthly)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(allRows, quarterly, Capitalisation::Quarterly)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(allRows, halfyearly, Capitalisation::HalfYearly)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
BENCHMARK_CAPTURE(allRows, yearly, Capitalisation::Yearly)
    ->Unit(benchmark::kMillisecond)
    ->Iterations(3);
