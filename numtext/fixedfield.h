#pragma once

#include "numeric/numeric.h"

#include <cstdint>
#include <string>

// The report's money and percentage field: two decimals, right-aligned in 10 characters,
// exponent form from 10^18 up.
std::string formatFixedField(Extended value, char separator);

// The same number without the padding: "-1234,50", "1,5E20".
std::string fixedNumberText(Extended value, char separator);

// The report's month field: decimal digits right-aligned in 10 characters.
std::string formatIntegerField(std::int32_t value);
