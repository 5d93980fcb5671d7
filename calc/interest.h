#pragma once

#include <cstdint>

// The interest that an amount earns in a number of months at an annual rate.
double simpleInterest(std::int32_t months, double amount, double rate);

// The amount together with its simple interest.
double accruedAmount(std::int32_t months, double amount, double rate);
