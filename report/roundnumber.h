#pragma once

#include <cstdint>
#include <string>

// The text of the round number multiple × 10^exponent, as a chart's axis labels it, UTF-8:
// digits in groups of three (a no-break space between them) from five digits on, "2500",
// "12 000", "0,25" with the given decimal separator, a minus sign before a negative number; in
// the power form "2,5·10¹⁵".
std::string roundNumberText(std::int64_t multiple, int exponent, bool powerForm, char separator);
