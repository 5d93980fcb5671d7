/*
 * Turns the texts of a deposit's inputs into the numbers of its terms. Each real-number text is
 * parsed in extended precision, scaled to the unit of its field and rounded, and ReadTerms stores
 * the results one by one until a text fails. The chosen task then decides which text is read last.
 */
#include "calc/terms.h"

#include "calc/numeric.h"
#include "numtext/realtext.h"
#include "numtext/wholetext.h"

#include <optional>

namespace
{

// A real-number text, scaled in extended precision and rounded to double once when stored.
std::optional<double> readScaledReal(const std::string &text, char separator, Extended divisor,
                                     Extended factor)
{
    const std::optional<Extended> value = parseRealText(text, separator);
    if (!value)
        return std::nullopt;
    Extended scaled = *value;
    if (divisor != 1)
        scaled = scaled / divisor; // a true division: the figures depend on its last bit
    if (factor != 1)
        scaled = scaled * factor;
    // An empty result here counts as a failed field, just as an unreadable text does.
    return tryRoundToDouble(scaled);
}

std::optional<double> readAmount(const std::string &text, char separator)
{
    return readScaledReal(text, separator, 1, 1);
}

std::optional<double> readPercentage(const std::string &text, char separator)
{
    // With ',' as the separator, "12,5" becomes the fraction 0.125.
    return readScaledReal(text, separator, 100, 1);
}

std::optional<double> readThousands(const std::string &text, char separator)
{
    return readScaledReal(text, separator, 1, 1000);
}

} // namespace

bool ReadTerms(const TTermTexts &texts, TDepositTerms &terms)
{
    const char sep = texts.Separator;
    // Each field is stored as soon as it converts: a failure keeps the ones before it.
    const auto store = [](std::optional<double> value, double &field) {
        if (value)
            field = *value;
        return value.has_value();
    };
    // The chain stops at the first failure: a bad Profit leaves the new BeginSavingsSize and
    // RenewalSize stored and the later texts unread.
    if (!store(readAmount(texts.BeginSavingsSize, sep), terms.BeginSavingsSize) ||
        !store(readAmount(texts.RenewalSize, sep), terms.RenewalSize) ||
        !store(readPercentage(texts.Profit, sep), terms.Profit) ||
        !store(readPercentage(texts.TaxRate, sep), terms.TaxRate) ||
        !store(readPercentage(texts.RefinRate, sep), terms.RefinRate))
        return false;

    // The check keeps the cast within the enumeration; another index is no failure and leaves
    // Capitalization unchanged.
    if (texts.CapIndex >= capNone && texts.CapIndex <= capYearly)
        terms.Capitalization = static_cast<TCapitalization>(texts.CapIndex);

    // Task is set before the last text is read, so it changes even if that text fails; the other
    // task's field keeps its earlier value.
    if (texts.TaskTimeChecked) {
        terms.Task = tkTime;
        return store(readThousands(texts.EndSavingSize, sep), terms.EndSavingSize);
    }
    terms.Task = tkSize;
    const std::optional<std::int32_t> term = parseWholeText(texts.DepositTime);
    if (term)
        terms.DepositTime = *term;
    return term.has_value();
}
