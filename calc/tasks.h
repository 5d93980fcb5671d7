#pragma once

#include "calc/incometax.h"
#include "calc/terms.h"
#include "numeric/numeric.h"

#include <cstdint>
#include <optional>
#include <variant>
#include <vector>

class ProjectionCache;

// The figures of a solved task, in the order the report prints them.
struct TaskFigures {
    std::int32_t months = 0;
    double accruedInterest = 0;
    double taxableIncome = 0;
    double tax = 0;
    Extended netProfit = 0; // kept extended: the report writes it unrounded
    double finalSavings = 0;
    // Under the income-tax rule only: each calendar year that receives interest, in order.
    // The taxable income and the tax above are then their sums, and the savings are untaxed.
    std::optional<std::vector<IncomeTaxYear>> incomeTaxYears;
};

// Outcomes that carry no figures.
enum class TaskNotice {
    NoGrowth,         // nothing makes the savings grow
    TargetNotReached, // the time search passed kMaxTermMonths
    TermTooLong,      // the size task's term exceeds kMaxTermMonths
};

using TaskOutcome = std::variant<TaskFigures, TaskNotice>;

// The longest horizon either task looks at: 100 years.
inline constexpr std::int32_t kMaxTermMonths = 1200;

// Whether anything makes the savings grow: interest, top-ups, or a deposit already past
// the target.
bool hasGrowthSource(const DepositTerms &terms);

// The tasks run on the deposit's terms and the saver's circumstances beside them, which only
// the income-tax rule reads.
//
// The tasks reuse the work that does not change between month counts (calc/fastprojection.h);
// their outcome, faults included, is bit for bit that of the straightforward versions below.
// These and the straightforward versions put the x87 mode right on entry (numeric/x87mode.h),
// except savingsFigures with a cache: the caller keeping the cache does that.
TaskFigures savingsFigures(const DepositTerms &terms, const MonthCircumstances &circumstances,
                           std::int32_t months);
// The same figures from a cache kept for these terms and circumstances across many month
// counts; the cache must serve the terms, and months lie in 0 … kMaxTermMonths.
TaskFigures savingsFigures(const DepositTerms &terms, const MonthCircumstances &circumstances,
                           ProjectionCache &cache, std::int32_t months);
TaskOutcome solveTimeTask(const DepositTerms &terms, const MonthCircumstances &circumstances);
TaskOutcome solveSizeTask(const DepositTerms &terms, const MonthCircumstances &circumstances);

// Straightforward: every month count projected from the opening, all figures of every
// candidate computed. The reference the fast tasks are checked against.
namespace reference
{
TaskFigures savingsFigures(const DepositTerms &terms, const MonthCircumstances &circumstances,
                           std::int32_t months);
TaskOutcome solveTimeTask(const DepositTerms &terms, const MonthCircumstances &circumstances);
TaskOutcome solveSizeTask(const DepositTerms &terms, const MonthCircumstances &circumstances);
} // namespace reference
