#pragma once

#include <cstdint>

// The interest that Amount earns in Months months at the annual Rate.
double SimpleInterest(std::int32_t Months, double Amount, double Rate);

// Amount together with its simple interest.
double AccruedAmount(std::int32_t Months, double Amount, double Rate);
