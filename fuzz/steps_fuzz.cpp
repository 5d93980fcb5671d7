// A step of any quantity from any text: never a crash, and the text written back is a
// number of the quantity's own form; a step down gives 0 or a value at or above the quantity's
// threshold.
#include "fuzz/require.h"
#include "fuzz/textgrammar.h"
#include "numtext/realtext.h"
#include "numtext/steps.h"
#include "numtext/wholetext.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the quantity (bits 0-2 and 5), the direction and the separator; the
    // rest is the text.
    const int quantityIndex = (data[0] & 0x07) | (data[0] & 0x20) >> 2;
    if (quantityIndex > int(StepQuantity::Count))
        return 0;
    const auto quantity = static_cast<StepQuantity>(quantityIndex);
    const StepDirection button = data[0] & 0x08 ? StepDirection::Down : StepDirection::Up;
    const char separator = data[0] & 0x10 ? '.' : ',';
    const std::string_view text(reinterpret_cast<const char *>(data) + 1, size - 1);

    const std::string stepped = steppedText(quantity, text, button, separator);
    if (quantity == StepQuantity::Count) {
        const std::optional<std::int32_t> term = readWholeTextPlainly(stepped);
        require(term.has_value(), "a stepped term is a whole number", stepped);
        require(button == StepDirection::Up || *term >= 0, "a step down never ends below 0",
                stepped);
        const std::optional<std::int32_t> before = parseWholeText(text);
        if (before && *before < 2147483647) {
            const std::int64_t from = *before;
            require(*term == (button == StepDirection::Up ? from + 1
                                                          : std::max<std::int64_t>(from - 1, 0)),
                    "a term steps by one", text);
        }
        return 0;
    }

    require(readRealTextPlainly(stepped, separator).verdict == Verdict::Accept,
            "a stepped text is a real number", stepped);
    const Extended value = *parseRealText(stepped, separator);
    const Extended threshold = quantity == StepQuantity::Rate ? 0.1L : 1;
    // The text carries 15 digits, so a value at the threshold may read back a hair below.
    require(button == StepDirection::Up || value == 0 || value >= threshold * (1 - 1e-14L),
            "a step down ends at 0 or at the threshold", stepped);
    return 0;
}
