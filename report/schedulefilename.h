#pragma once

#include "calc/terms.h"

#include <cstdint>
#include <string>

// The name a saved schedule is offered under, without its suffix: the deposit, the rate and
// the months it holds, as "График 50000 руб. 10 % 114 мес" (the suffix makes "мес.csv"), numbers as
// the steppers write them. A rate too large to show as a percentage is left out.
std::string scheduleFileName(const DepositTerms &terms, std::int32_t months, char separator);
