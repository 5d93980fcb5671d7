#pragma once

#include "calc/schedule.h"
#include "calc/terms.h"
#include "numeric/numeric.h"

#include <optional>

// The part of the savings that the deposit insurance would not pay back: the limit and what
// lies above it.
struct UninsuredSavings {
    Extended limit = 0;
    Extended above = 0;
};

// What of these savings lies above the deposit-insurance limit, where the saver is told of it
// (calc/taxrule.h); nothing for savings within the limit.
std::optional<UninsuredSavings> uninsuredSavings(const DepositTerms &terms, double savings);

// The deposit-insurance limit in roubles, where the saver is told of it and the savings of some
// month of the schedule pass it: the line a chart of the schedule draws.
std::optional<double> passedInsuranceLimit(const Schedule &schedule);
