#pragma once

#include "calc/terms.h"

#include <cstdint>
#include <optional>

// What a schedule window is made for: the terms and the saver's circumstances of a calculation
// that produced a report with a schedule, its last month, and the month the time task found,
// which the window marks.
struct ScheduleRequest {
    DepositTerms terms;
    MonthCircumstances circumstances;
    std::int32_t months = 0;
    std::optional<std::int32_t> targetMonth;
};
