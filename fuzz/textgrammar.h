#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

// A second reading of the two text forms that the user types, written as a plain state
// machine over the characters, independent of numtext/. The fuzz targets hold the
// parsers to it.

enum class Verdict { Accept, Reject, Undecided };

struct RealTextReading {
    Verdict verdict = Verdict::Reject;
    bool negative = false;
    // Significant digits of the mantissa, leading and trailing zeros dropped; empty for 0.
    std::string significant;
    // The power of ten of the first significant digit: the value lies in [10^e, 10^(e+1)).
    std::int64_t leadingPower = 0;
};

// Acceptance of a real-number text. Undecided only for values whose first significant
// digit stands at 10^4932, where the text may or may not lie beyond the largest extended
// value (about 1.19 x 10^4932); that needs the exact rounding to tell.
RealTextReading readRealTextPlainly(std::string_view text, char separator);

// The value of a whole-number text, or nothing when the text is not one.
std::optional<std::int32_t> readWholeTextPlainly(std::string_view text);
