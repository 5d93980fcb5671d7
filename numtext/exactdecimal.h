#pragma once

#include <cstdint>
#include <string>
#include <string_view>
#include <variant>

// A decimal text read exactly, for the figures that are exact: kopecks, rates in millionths of
// a percent. Blanks around it, an optional sign, digits with at most one decimal separator
// (digits on at least one side of it); no exponent. The digits before the separator may be
// grouped by threes, "1 500 000,50", parted by spaces, no-break spaces or narrow no-break
// spaces.

enum class DecimalRefusal : std::uint8_t {
    NotANumber,
    TooFine,  // a non-zero digit past the decimals the figure has: a fraction of a kopeck
    TooLarge, // its magnitude reaches the limit
};

// The value in units of 10^-decimals (decimals ≤ 9), below limit (at most 10^17) in magnitude.
std::variant<std::int64_t, DecimalRefusal> parseExactDecimal(std::string_view text, char separator,
                                                             int decimals, std::int64_t limit);

// A figure in units of 10^-decimals as text: "-1234,5" with the decimals it needs, at least
// minDecimals of them.
std::string exactDecimalText(std::int64_t units, int decimals, int minDecimals, char separator);
