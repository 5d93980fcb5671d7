#include "compare/monthoffer.h"

#include "calc/schedule.h"
#include "calc/taxrule.h"
#include "calc/yield.h"
#include "compare/typedtext.h"
#include "numtext/fixedfield.h"
#include "report/capitalisationnames.h"
#include "report/monthfields.h"
#include "report/report.h"

#include <algorithm>
#include <variant>

namespace
{

// An offer's texts, read once: as typed, for its own task, and as the size task the table
// runs, which reads the same texts but the target and the term; with the saver's
// circumstances, which both read alike.
struct MonthOfferTerms {
    std::optional<DepositTerms> own;
    std::optional<DepositTerms> sized; // its term still to be set to the horizon
    MonthCircumstances circumstances;
};

MonthOfferTerms readOffer(const MonthTexts &texts)
{
    MonthOfferTerms read;
    DepositTerms terms;
    if (!readMonthTerms(texts, terms, read.circumstances)) {
        read.own = terms;
        terms.targetSavings = 0; // as the size task leaves it: unread
    } else {
        // The text that did not convert may be one only the offer's own task reads.
        MonthTexts size = texts;
        size.timeTaskChosen = false;
        // Moved in rather than copied from a literal: MinGW's g++ 12 at -O3 takes the copy
        // for an overlapping one (-Wrestrict).
        size.termMonths = std::string(1, '1');
        terms = DepositTerms{};
        read.circumstances = MonthCircumstances{};
        if (readMonthTerms(size, terms, read.circumstances))
            return read;
    }
    terms.task = Task::Size;
    read.sized = terms;
    return read;
}

std::int32_t clampedMonths(std::int32_t months)
{
    return std::clamp<std::int32_t>(months, 1, kMaxTermMonths);
}

std::string ruleInputInShort(RuleInput input, const MonthTexts &shown)
{
    switch (input) {
    case RuleInput::TaxRate:
        return ", налог " + trimmedText(shown.taxRate) + " %";
    case RuleInput::DepositStart:
        return ", НДФЛ с " + trimmedText(shown.depositStart);
    case RuleInput::KeyRate:
        return ", ключевая ставка " + trimmedText(shown.keyRate) + " %";
    case RuleInput::OtherInterest:
        return ", проценты по другим вкладам " + trimmedText(shown.otherInterest) + " руб.";
    case RuleInput::RefinancingRate:
        break;
    }
    return {};
}

} // namespace

std::string defaultOfferName(const MonthTexts &texts)
{
    const std::string rate = trimmedText(texts.interestRate);
    const char *capitalisation = capitalisationItemText(texts.capitalisationIndex);
    return rate.empty() ? capitalisation : rate + " %, " + capitalisation;
}

MonthTexts withSeparator(MonthTexts texts, char separator)
{
    if (separator == texts.separator)
        return texts;
    // The start "MM.YYYY" and the term are no decimal texts: their points stay.
    for (const MonthFieldText &field : kMonthFieldTexts) {
        if (field.steps && isDecimalQuantity(*field.steps))
            swapSeparators(texts.*field.text, texts.separator, separator);
    }
    texts.separator = separator;
    return texts;
}

bool takenAsOffer(const MonthTexts &texts)
{
    DepositTerms terms;
    MonthCircumstances circumstances;
    return !readMonthTerms(texts, terms, circumstances);
}

MonthTexts sentBack(MonthTexts texts, char separator)
{
    texts = withSeparator(std::move(texts), separator);
    if (texts.capitalisationIndex < 0)
        texts.capitalisationIndex = int(Capitalisation::None);
    return texts;
}

std::string termsInShort(const MonthTexts &texts, char separator)
{
    const MonthTexts shown = withSeparator(texts, separator);
    std::string text = trimmedText(shown.initialDeposit) + " руб. + " +
                       trimmedText(shown.monthlyTopUp) + " руб./мес., " +
                       trimmedText(shown.interestRate) + " %, " +
                       capitalisationItemText(shown.capitalisationIndex);
    // Then the inputs of the tax rule that a saver tells offers apart by.
    for (const RuleInput input : {RuleInput::TaxRate, RuleInput::DepositStart, RuleInput::KeyRate,
                                  RuleInput::OtherInterest}) {
        if (readsInput(shown.taxRule, input))
            text += ruleInputInShort(input, shown);
    }
    return text;
}

std::optional<std::int32_t> ownMonths(const MonthTexts &texts)
{
    const MonthOfferTerms offer = readOffer(texts);
    if (!offer.own)
        return std::nullopt;
    if (offer.own->task == Task::Size)
        return clampedMonths(offer.own->termMonths);
    try {
        const TaskOutcome outcome = solveTimeTask(*offer.own, offer.circumstances);
        if (const auto *figures = std::get_if<TaskFigures>(&outcome))
            return clampedMonths(figures->months);
    } catch (const ArithmeticFault &) {
    }
    return std::nullopt;
}

void fillRow(ComparisonRow &row, const MonthTexts &texts, std::int32_t horizonMonths,
             char separator)
{
    const MonthOfferTerms read = readOffer(texts);
    if (!read.sized) {
        row.outcome = OfferOutcome::InputError;
        row.note = kErrorBoxMessage;
        return;
    }
    DepositTerms terms = *read.sized;
    terms.termMonths = horizonMonths;
    // One projection serves the chart and the table: the schedule's savings month by month,
    // and its row for the horizon, which is the size task's bit for bit.
    Schedule schedule(terms, read.circumstances, horizonMonths);
    row.savings.reserve(std::size_t(schedule.months()));
    for (std::int32_t month = 1; month <= schedule.months(); ++month)
        row.savings.push_back(schedule.savings(month));
    // Where the schedule stops short, the size task's own figures raise the fault that counts
    // for the horizon.
    const ScheduleRow figuresRow =
        schedule.months() == horizonMonths
            ? schedule.row(horizonMonths)
            : ScheduleRow{savingsFigures(terms, read.circumstances, horizonMonths),
                          paidInBy(terms, horizonMonths)};
    const TaskFigures &figures = figuresRow.figures;
    row.values = {figures.finalSavings, figures.accruedInterest, figures.tax,
                  figures.netProfit,    figuresRow.paidIn,       std::nullopt};
    for (std::size_t c = 0; c < std::size_t(ComparisonColumn::Yield); ++c)
        row.texts[c] = fixedNumberText(*row.values[c], separator);
    setYieldColumn(row, effectiveYield(terms, figuresRow), separator);
}

std::vector<double> savingsLine(const MonthTexts &texts, std::int32_t horizonMonths)
{
    std::vector<double> savings;
    DepositTerms terms;
    MonthCircumstances circumstances;
    if (readMonthTerms(texts, terms, circumstances))
        return savings;
    const Schedule schedule(terms, circumstances, horizonMonths);
    for (std::int32_t month = 1; month <= schedule.months(); ++month)
        savings.push_back(schedule.savings(month));
    return savings;
}
