#pragma once

#include "calc/datedrun.h"
#include "calc/schedule.h"
#include "calc/tasks.h"
#include "calc/terms.h"
#include "numeric/numeric.h"

#include <cstdint>
#include <optional>

// The part of the savings that the deposit insurance would not pay back: the limit, what lies
// above it, and the calendar month the savings first passed it, where the terms say when the
// deposit opened (a count from January of year 0, numtext/monthtext.h).
struct UninsuredSavings {
    Extended limit = 0;
    Extended above = 0;
    std::optional<std::int32_t> sinceMonth;
};

// What of a task's savings lies above the deposit-insurance limit, where the saver is told of
// it (calc/taxrule.h); nothing for savings within the limit. Puts the x87 mode right first.
std::optional<UninsuredSavings> uninsuredSavings(const DepositTerms &terms,
                                                 const TaskFigures &figures);

// What of a dated deposit's balance at maturity lies above the limit, since the month of the
// first event that took it there.
std::optional<UninsuredSavings> uninsuredBalance(const DatedRun &run);

// What of a dated deposit's insured sum, judged on every day from the opening to the last day
// (calc/insuredsum.h), lies above the limit at its highest: that excess, the first day the
// highest sum is reached and the first day the sum exceeds the limit.
struct UninsuredPeak {
    std::int64_t above = 0; // kopecks
    Date reached;
    Date since;

    friend bool operator==(const UninsuredPeak &, const UninsuredPeak &) = default;
};

// None when no day's insured sum exceeds the limit. Raises an overflow (ArithmeticFault) as
// the run does.
std::optional<UninsuredPeak> uninsuredPeak(const DatedDeposit &deposit, const DatedRun &run);

// The deposit-insurance limit in roubles, where the saver is told of it and the savings of some
// month of the schedule pass it: the line a chart of the schedule draws.
std::optional<double> passedInsuranceLimit(const Schedule &schedule);
