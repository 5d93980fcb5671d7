/*
 * Fills the terms of a deposit from typed texts and reports only whether the needed ones
 * converted, not which one failed. Small readers parse, scale and range-check single texts and
 * return an empty optional on refusal; readTerms calls them in order and stores each result as it
 * arrives. The tax rule selects one of two groups of texts, and the task selects the last one.
 */
#include "numtext/termtexts.h"

#include "numeric/numeric.h"
#include "numtext/monthtext.h"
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
    // For a percentage, 10 is divided by 100 and gives 0.1; a divisor or factor of 1 skips its
    // step.
    if (divisor != 1)
        scaled = scaled / divisor; // a true division: the figures depend on its last bit
    if (factor != 1)
        scaled = scaled * factor;
    return tryRoundToDouble(scaled);
}

std::optional<double> readAmount(const std::string &text, char separator)
{
    return readScaledReal(text, separator, 1, 1);
}

std::optional<double> readPercentage(const std::string &text, char separator)
{
    return readScaledReal(text, separator, 100, 1);
}

std::optional<double> readThousands(const std::string &text, char separator)
{
    return readScaledReal(text, separator, 1, 1000);
}

} // namespace

std::optional<double> readKeyRate(const std::string &text, char separator)
{
    const std::optional<double> rate = readPercentage(text, separator);
    // The bounds apply to the fraction, so 100 as typed is still accepted and 101 is not.
    if (!rate || *rate < 0 || *rate > 1)
        return std::nullopt;
    return rate;
}

std::optional<double> readOtherInterest(const std::string &text, char separator)
{
    const std::optional<double> amount = readAmount(text, separator);
    if (!amount || *amount < 0)
        return std::nullopt;
    return amount;
}

std::optional<std::int32_t> readDepositStart(const std::string &text)
{
    const std::optional<std::int32_t> month = parseMonthText(text);
    // Both bounds are themselves valid months.
    if (!month || *month < kEarliestDepositStart || *month > kLatestDepositStart)
        return std::nullopt;
    return month;
}

// On false the terms can hold a mix of new and former values, so they are not a complete set.
bool readTerms(const TermTexts &texts, DepositTerms &terms)
{
    const char sep = texts.separator;
    // Each field is stored as soon as it converts: a failure keeps the ones before it.
    const auto store = [](std::optional<double> value, double &field) {
        if (value)
            field = *value;
        return value.has_value();
    };
    // The chain stops at the first refusal: a bad top-up leaves the new initial deposit stored and
    // the interest rate unread.
    if (!store(readAmount(texts.initialDeposit, sep), terms.initialDeposit) ||
        !store(readAmount(texts.monthlyTopUp, sep), terms.monthlyTopUp) ||
        !store(readPercentage(texts.interestRate, sep), terms.interestRate))
        return false;
    terms.taxRule = texts.taxRule;
    if (texts.taxRule == TaxRule::Refinancing) {
        if (!store(readPercentage(texts.taxRate, sep), terms.taxRate) ||
            !store(readPercentage(texts.refinancingRate, sep), terms.refinancingRate))
            return false;
    } else {
        // The income-tax rule reads neither the tax rate nor the refinancing rate.
        const std::optional<std::int32_t> start = readDepositStart(texts.depositStart);
        // The start is an integer month, which store does not take, so it is checked and assigned
        // here.
        if (!start)
            return false;
        terms.startMonth = *start;
        if (!store(readKeyRate(texts.keyRate, sep), terms.keyRate) ||
            !store(readOtherInterest(texts.otherInterest, sep), terms.otherInterest))
            return false;
    }

    // No selected item (typed text) keeps the capitalisation of the last calculation.
    if (texts.capitalisationIndex >= int(Capitalisation::None) &&
        texts.capitalisationIndex <= int(Capitalisation::Yearly))
        terms.capitalisation = static_cast<Capitalisation>(texts.capitalisationIndex);

    // The task is switched before its text is read, so it stays switched even when that text is
    // refused.
    if (texts.timeTaskChosen) {
        terms.task = Task::Time;
        return store(readThousands(texts.targetSavings, sep), terms.targetSavings);
    }
    terms.task = Task::Size;
    const std::optional<std::int32_t> term = parseWholeText(texts.termMonths);
    // A refused term leaves the former termMonths in place.
    if (term)
        terms.termMonths = *term;
    return term.has_value();
}
