#include "numtext/steps.h"

#include "numeric/numeric.h"
#include "numeric/x87mode.h"
#include "numtext/generalnumber.h"
#include "numtext/realtext.h"
#include "numtext/wholetext.h"

#include <cstdint>
#include <limits>
#include <optional>

namespace
{

struct StepRule {
    Extended step;
    Extended threshold; // a step down that ends below it gives 0
};

// The 0.1 step is the extended value nearest to 0.1, not the double.
StepRule stepRule(StepQuantity quantity)
{
    switch (quantity) {
    case StepQuantity::Amount:
        return {1000, 1};
    case StepQuantity::MonthlyAmount:
        return {100, 1};
    case StepQuantity::Rate:
        return {0.1L, 0.1L};
    case StepQuantity::Percentage:
    case StepQuantity::Thousands:
    case StepQuantity::Count:
        return {1, 1};
    }
    return {1, 1};
}

// The field's number as a double; a text that does not convert counts as 0. The target
// is read as a whole number here, though the calculation reads it as a real one.
double fieldValue(StepQuantity quantity, std::string_view text, char separator)
{
    if (quantity == StepQuantity::Thousands)
        return parseWholeText(text).value_or(0);
    const std::optional<Extended> value = parseRealText(text, separator);
    if (!value)
        return 0;
    return tryRoundToDouble(*value).value_or(0);
}

std::string steppedTerm(std::string_view text, StepDirection direction)
{
    // Widened so that neither end of the 32-bit range wraps; a step up from the largest
    // term stays there.
    std::int64_t value = parseWholeText(text).value_or(0);
    value += direction == StepDirection::Up ? 1 : -1;
    if (direction == StepDirection::Down && value < 1)
        value = 0;
    if (value > std::numeric_limits<std::int32_t>::max())
        value = std::numeric_limits<std::int32_t>::max();
    return std::to_string(value);
}

} // namespace

std::string steppedText(StepQuantity quantity, std::string_view text, StepDirection direction,
                        char separator)
{
    if (quantity == StepQuantity::Count)
        return steppedTerm(text, direction);

    ensureX87Mode();
    const StepRule rule = stepRule(quantity);
    const double value = fieldValue(quantity, text, separator);
    double stepped =
        roundToDouble(direction == StepDirection::Up ? value + rule.step : value - rule.step);
    if (direction == StepDirection::Down && stepped < rule.threshold)
        stepped = 0;
    return formatGeneralNumber(stepped, separator);
}
