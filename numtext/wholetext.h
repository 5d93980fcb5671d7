#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

// The whole-number text of the term: leading blanks, a sign, then decimal digits or a
// hexadecimal number ("$", "x", "X", "0x" or "0X" prefix). Gives nothing when the text
// is not such a number or does not fit a signed 32-bit integer.
std::optional<std::int32_t> parseWholeText(std::string_view text);
