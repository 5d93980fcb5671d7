#pragma once

#include "calc/fastprojection.h"
#include "calc/tasks.h"
#include "calc/terms.h"
#include "numeric/numeric.h"

#include <cstdint>
#include <optional>
#include <vector>

// The savings month by month: row m holds the figures the size task gives for a term of m
// months, bit for bit, and the sum paid in by then.
struct ScheduleRow {
    TaskFigures figures; // savingsFigures(terms, circumstances, m): its month m is the row's
    double paidIn = 0;   // the deposit and the m - 1 top-ups paid by the end of month m
};

// The deposit and the top-ups of months 1 … month - 1, rounded to double once: the sum paid
// in by the end of month (month ≥ 1). Raises an overflow beyond the double range.
double paidInBy(const DepositTerms &terms, std::int32_t month);

// The last month of the schedule that goes with a task's outcome: the size task's term, the
// month the time task found, or kMaxTermMonths when the target is not reached within it.
// The other notices (no growth, a term too long) have no schedule. A size task's term of 0
// or less gives 0: a schedule without rows.
std::optional<std::int32_t> scheduleMonths(const TaskOutcome &outcome);

// The schedule of one set of terms for months 1 … a last month.
//
// Construction is the cheap pass: each month's balance from the fast projection, O(m) a
// month, which also proves most months free of faults; only a month it cannot prove safe
// has its figures computed to find out. A month whose figures fault ends the schedule there
// with the fault the size task for that term raises, and a month whose sum paid in exceeds
// the double range with an overflow; the rows before it stay.
//
// A full row costs up to about m²/2 rounded additions (monthly capitalisation): its
// interest total is summed in the projection's own order, which changes with m, so one
// month's sum cannot be reused for the next without changing its last bits. Rows are
// therefore computed on demand and kept once computed. The construction and every row
// computed put the x87 mode right first (numeric/x87mode.h). Not safe to share between
// threads.
class Schedule
{
public:
    // The rows for months 1 … lastMonth, lastMonth taken into 0 … kMaxTermMonths, of the
    // terms and the saver's circumstances beside them.
    Schedule(const DepositTerms &terms, const MonthCircumstances &circumstances,
             std::int32_t lastMonth);

    const DepositTerms &terms() const { return m_terms; }
    const MonthCircumstances &circumstances() const { return m_circumstances; }

    // The months that have rows: 1 … months(). Less than asked for when a fault ends it.
    std::int32_t months() const { return std::int32_t(m_savings.size()); }

    // The fault in month months() + 1 that ended the schedule, if one did.
    std::optional<FaultKind> fault() const { return m_fault; }

    // The savings (the row's final savings) and the sum paid in, for 1 ≤ month ≤ months():
    // cheap, kept by the construction.
    double savings(std::int32_t month) const;
    double paidIn(std::int32_t month) const;

    // The full row for 1 ≤ month ≤ months(), computed on the first request. Throws
    // std::out_of_range for any other month.
    const ScheduleRow &row(std::int32_t month);

    // Every row, in month order.
    std::vector<ScheduleRow> rows();

private:
    std::size_t index(std::int32_t month) const;
    TaskFigures figures(std::int32_t month);

    DepositTerms m_terms;
    MonthCircumstances m_circumstances;
    std::optional<ProjectionCache> m_cache; // kept for every row; none for terms it cannot serve
    std::vector<double> m_savings;          // by month - 1
    std::vector<double> m_paidIn;           // by month - 1
    std::vector<std::optional<ScheduleRow>> m_rows;
    std::optional<FaultKind> m_fault;
};
