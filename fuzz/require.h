#pragma once

#include <cstdio>
#include <cstdlib>
#include <string>
#include <string_view>

// A broken rule is a finding: name it, show the text it broke on, and stop, so that
// libFuzzer keeps the input.
inline void require(bool holds, std::string_view rule, std::string_view text = {})
{
    if (holds)
        return;
    const std::string shown(text.substr(0, 200));
    std::fprintf(stderr, "broken: %.*s\ntext (%zu bytes): \"%s\"\n", static_cast<int>(rule.size()),
                 rule.data(), text.size(), shown.c_str());
    std::abort();
}
