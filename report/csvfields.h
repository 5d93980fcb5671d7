#pragma once

#include <cstddef>
#include <string>
#include <string_view>

// The program's CSV: fields separated by ";", every line ended by "\n". A field that holds
// ";", a quote or a line end is quoted, its quotes doubled.
std::string csvField(std::string_view text);

// One line of fields (strings or C strings), with its line end.
template <typename Fields> std::string csvLine(const Fields &fields)
{
    std::string line;
    bool first = true;
    for (const auto &field : fields) {
        if (!first)
            line += ';';
        first = false;
        line += csvField(field);
    }
    return line + '\n';
}
