#pragma once

#include "numeric/numeric.h"

#include <optional>
#include <string_view>

// The real-number text a user types: blanks, a sign, digits with the regional decimal
// separator, an exponent, blanks. Gives the correctly rounded extended value, or nothing
// when the text is not such a number or its value lies beyond the extended range.
std::optional<Extended> parseRealText(std::string_view text, char separator);
