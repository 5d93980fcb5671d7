#pragma once

#include <nlohmann/json.hpp>

#include <algorithm>
#include <cstdint>
#include <limits>
#include <optional>
#include <string>

// The JSON of the program's files, read and written through nlohmann/json: objects keep their
// members in the order read or written, the file's order.
using FileJson = nlohmann::ordered_json;

inline const FileJson *member(const FileJson &object, const char *key)
{
    const auto found = object.find(key);
    return found == object.end() ? nullptr : &*found;
}

// The member's text; none when it is missing or no string.
inline const std::string *textMember(const FileJson &object, const char *key)
{
    const FileJson *value = member(object, key);
    return value && value->is_string() ? &value->get_ref<const std::string &>() : nullptr;
}

// A whole number written as one (no fraction, no exponent); one past the int64 range reads
// as its greatest value.
inline std::optional<std::int64_t> wholeNumber(const FileJson &value)
{
    if (value.is_number_unsigned()) {
        return std::int64_t(std::min<std::uint64_t>(value.get<std::uint64_t>(),
                                                    std::numeric_limits<std::int64_t>::max()));
    }
    if (value.is_number_integer())
        return value.get<std::int64_t>();
    return std::nullopt;
}
