/*
 * Turns the texts of a calculation's input fields into numbers in the terms and the circumstances.
 * Each text goes through a parser, a scaling where the unit differs and, for some fields, a range
 * check; an empty optional carries a refusal upwards. readMonthTerms runs these in a fixed order
 * and writes each result at once, so after a refusal its outputs are partly updated. The tax rule
 * and the task decide which texts are looked at.
 */
#include "numtext/monthtexts.h"

#include "calc/taxrule.h"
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
    // Multiplying by 0.01 instead would bring in a factor that binary cannot hold exactly, and
    // with it a second rounding error.
    if (divisor != 1)
        scaled = scaled / divisor; // a true division: the figures depend on its last bit
    if (factor != 1)
        scaled = scaled * factor;
    // A value that does not fit a double comes back empty, so callers treat it just like a text
    // that does not parse.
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
    // A target typed as 100 becomes 100000.
    return readScaledReal(text, separator, 1, 1000);
}

} // namespace

std::optional<double> readKeyRate(const std::string &text, char separator)
{
    const std::optional<double> rate = readPercentage(text, separator);
    // The range is tested after the division by 100, so 0 to 1 here means 0 to 100 as typed, both
    // ends included. The emptiness test must come first, since the others dereference the
    // optional.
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
    // Months compare as plain counts: 01.2021 is 24252 and 12.2100 is 25211, and both are
    // accepted.
    if (!month || *month < kEarliestDepositStart || *month > kLatestDepositStart)
        return std::nullopt;
    return month;
}

namespace
{

// Reads one of the tax rule's texts into the terms or the circumstances; false when it does
// not convert.
bool readRuleInput(RuleInput input, const MonthTexts &texts, DepositTerms &terms,
                   MonthCircumstances &circumstances)
{
    const char sep = texts.separator;
    // Stays empty when a text is refused, and the target then keeps its former value.
    std::optional<double> value;
    switch (input) {
    case RuleInput::TaxRate:
        value = readPercentage(texts.taxRate, sep);
        if (value)
            terms.taxRate = *value;
        break;
    case RuleInput::RefinancingRate:
        value = readPercentage(texts.refinancingRate, sep);
        if (value)
            terms.refinancingRate = *value;
        break;
    case RuleInput::DepositStart: {
        const std::optional<std::int32_t> start = readDepositStart(texts.depositStart);
        if (start)
            terms.startMonth = *start;
        // The month is an integer and does not pass through value, so this case reports its own
        // result.
        return start.has_value();
    }
    case RuleInput::KeyRate:
        value = readKeyRate(texts.keyRate, sep);
        if (value)
            circumstances.keyRate = *value;
        break;
    case RuleInput::OtherInterest:
        value = readOtherInterest(texts.otherInterest, sep);
        if (value)
            circumstances.otherInterest = *value;
        break;
    }
    return value.has_value();
}

// The rule's inputs in the order they are read, with the field each is typed in.
struct RuleField {
    RuleInput input;
    MonthField field;
};
// readMonthTerms walks this table from the top, so its order decides which of several bad texts is
// reported and has to follow MonthField. A rule input without a row would be skipped with no
// refusal.
constexpr RuleField kRuleFields[] = {
    {RuleInput::TaxRate, MonthField::TaxRate},
    {RuleInput::RefinancingRate, MonthField::RefinancingRate},
    {RuleInput::DepositStart, MonthField::DepositStart},
    {RuleInput::KeyRate, MonthField::KeyRate},
    {RuleInput::OtherInterest, MonthField::OtherInterest},
};

} // namespace

std::optional<MonthField> readMonthTerms(const MonthTexts &texts, DepositTerms &terms,
                                         MonthCircumstances &circumstances)
{
    const char sep = texts.separator;
    // Each field is stored as soon as it converts: a failure keeps the ones before it.
    const auto store = [](std::optional<double> value, double &field) {
        if (value)
            field = *value;
        return value.has_value();
    };
    if (!store(readAmount(texts.initialDeposit, sep), terms.initialDeposit))
        return MonthField::InitialDeposit;
    if (!store(readAmount(texts.monthlyTopUp, sep), terms.monthlyTopUp))
        return MonthField::MonthlyTopUp;
    if (!store(readPercentage(texts.interestRate, sep), terms.interestRate))
        return MonthField::InterestRate;
    // Set before the rule's own texts are read, so a refusal among them still leaves the new rule
    // in the terms.
    terms.taxRule = texts.taxRule;
    for (const RuleField &rule : kRuleFields) {
        // readsInput is asked first: a bad text that the chosen rule does not use is not converted
        // and cannot stop the calculation.
        if (readsInput(texts.taxRule, rule.input) &&
            !readRuleInput(rule.input, texts, terms, circumstances))
            return rule.field;
    }

    // No selected item (typed text) keeps the capitalisation of the last calculation.
    if (texts.capitalisationIndex >= int(Capitalisation::None) &&
        texts.capitalisationIndex <= int(Capitalisation::Yearly))
        terms.capitalisation = static_cast<Capitalisation>(texts.capitalisationIndex);

    // The field of the task not chosen is left unread, and its quantity in the terms keeps what it
    // held before.
    if (texts.timeTaskChosen) {
        terms.task = Task::Time;
        if (!store(readThousands(texts.targetSavings, sep), terms.targetSavings))
            return MonthField::TargetSavings;
        return std::nullopt;
    }
    terms.task = Task::Size;
    const std::optional<std::int32_t> term = parseWholeText(texts.termMonths);
    if (!term)
        return MonthField::TermMonths;
    terms.termMonths = *term;
    return std::nullopt;
}
