// The real-number text: never a crash, exactly the grammar, and the stepper's general
// number text reads back as the same double.
#include "fuzz/require.h"
#include "fuzz/textgrammar.h"
#include "numeric/numeric.h"
#include "numtext/generalnumber.h"
#include "numtext/realtext.h"

#include <cfloat>
#include <cmath>
#include <cstddef>
#include <cstdint>

namespace
{

// The value must lie in [10^e, 10^(e+1)) up to the last bits of the rounding.
bool magnitudeFits(Extended value, std::int64_t power)
{
    const Extended magnitude = std::fabs(value);
    const Extended low = std::pow(10.0L, static_cast<Extended>(power));
    return magnitude >= low * (1 - 1e-15L) && magnitude <= low * 10 * (1 + 1e-15L);
}

void checkRoundTrip(double value, char separator, std::string_view text)
{
    const std::string general = formatGeneralNumber(value, separator);
    const RealTextReading reading = readRealTextPlainly(general, separator);
    require(reading.verdict == Verdict::Accept, "the general number text is a real-number text",
            general);
    require(reading.significant.size() <= 15, "the general number text has at most 15 digits",
            general);
    const std::optional<Extended> again = parseRealText(general, separator);
    require(again.has_value(), "the general number text reads back", general);
    require(roundToDouble(*again) == value, "the general number text reads back as the same double",
            text);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    if (size == 0)
        return 0;
    // The first byte picks the regional separator; the rest is the field's text.
    const char separator = data[0] & 1 ? '.' : ',';
    const std::string_view text(reinterpret_cast<const char *>(data) + 1, size - 1);

    const std::optional<Extended> value = parseRealText(text, separator);
    const RealTextReading reading = readRealTextPlainly(text, separator);
    if (reading.verdict == Verdict::Undecided)
        return 0;
    require(value.has_value() == (reading.verdict == Verdict::Accept),
            value ? "accepted a text outside the grammar or range"
                  : "rejected a text of the grammar within range",
            text);
    if (!value)
        return 0;

    require(!std::isnan(*value) && !std::isinf(*value), "a finite value", text);
    if (reading.significant.empty()) {
        require(*value == 0, "a text without a non-zero digit reads as 0", text);
        return 0;
    }
    require(*value == 0 || std::signbit(*value) == reading.negative, "the sign as written", text);
    // Away from the ends of the extended range the value stands at the written power.
    if (reading.leadingPower > -4930 && reading.leadingPower < 4931)
        require(magnitudeFits(*value, reading.leadingPower), "the magnitude as written", text);

    const std::optional<double> stored = tryRoundToDouble(*value);
    if (!stored)
        return 0;
    if (reading.significant.size() <= 15 && std::fpclassify(*stored) == FP_NORMAL)
        checkRoundTrip(*stored, separator, text);
    else if (std::isfinite(*stored) && *stored != 0)
        // Any other double still gives a text of the grammar.
        require(readRealTextPlainly(formatGeneralNumber(*stored, separator), separator).verdict ==
                    Verdict::Accept,
                "the general number text is a real-number text", text);
    return 0;
}
