// The whole-number text of the term: never a crash, and exactly the value that a plain
// reading of the grammar gives.
#include "fuzz/require.h"
#include "fuzz/textgrammar.h"
#include "numtext/wholetext.h"

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view text(reinterpret_cast<const char *>(data), size);
    const std::optional<std::int32_t> value = parseWholeText(text);
    const std::optional<std::int32_t> expected = readWholeTextPlainly(text);
    require(value.has_value() == expected.has_value(),
            value ? "accepted a text outside the grammar or range"
                  : "rejected a text of the grammar within range",
            text);
    if (value)
        require(*value == *expected,
                "read " + std::to_string(*value) + ", expected " + std::to_string(*expected), text);
    return 0;
}
