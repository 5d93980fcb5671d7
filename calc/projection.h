#pragma once

#include "calc/accrual.h"
#include "calc/terms.h"

#include <cstdint>
#include <functional>

// Months between capitalisation dates; 0 when interest is never capitalised.
std::int32_t capitalisationPeriod(Capitalisation mode);

// The balance after a number of months of the deposit and its top-ups, after all tax,
// and the interest accrued before tax. Straightforward: every amount is rolled through
// its capitalisation periods from scratch; the reference for calc/fastprojection.h.
Projection projectSavings(const DepositTerms &terms, std::int32_t months);

// Told of every capitalisation period of a projection, in the order the projection makes
// them: the month of the term it ends in (its interest is credited then), and the amount's
// balance and the running interest total before and after it.
using PeriodObserver =
    std::function<void(std::int32_t endMonth, const Projection &before, const Projection &after)>;

// The same projection, bit for bit, telling the observer of each period.
Projection projectSavings(const DepositTerms &terms, std::int32_t months,
                          const PeriodObserver &observer);

// An amount rolled through one-month periods.
Projection rollMonthly(const DepositTerms &terms, std::int32_t months, Projection start);

// An amount paid in at the end of month `phase`, capitalised at the end of every
// period-th month from the opening: a short first period up to the next capitalisation
// date when it was paid in between two, then whole periods, then what is left of the term.
Projection rollPeriodic(const DepositTerms &terms, std::int32_t period, std::int32_t months,
                        std::int32_t phase, Projection start);
