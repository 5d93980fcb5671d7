#include "compare/comparison.h"

#include "calc/tasks.h"
#include "calc/taxrule.h"
#include "compare/datedoffer.h"
#include "numeric/x87mode.h"
#include "numtext/fixedfield.h"
#include "report/faulttexts.h"
#include "report/report.h"

#include <algorithm>
#include <string>
#include <variant>

namespace
{

// Without any offer's own month: the window's initial term.
constexpr std::int32_t kFallbackHorizon = 12;

std::int32_t clampedMonths(std::int32_t months)
{
    return std::clamp<std::int32_t>(months, 1, kMaxTermMonths);
}

// An offer's texts, read once: as typed, for its own task, and as the size task the table
// runs, which reads the same texts but the target and the term; with the saver's
// circumstances, which both read alike.
struct OfferTerms {
    std::optional<DepositTerms> own;
    std::optional<DepositTerms> sized; // its term still to be set to the horizon
    MonthCircumstances circumstances;
};

OfferTerms readOffer(const MonthTexts &texts)
{
    OfferTerms read;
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

// The month a month-model offer's own task looks at: its term, or the month its time task
// finds.
std::optional<std::int32_t> ownMonths(const OfferTerms &offer)
{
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

void setFault(ComparisonRow &row, FaultKind kind)
{
    row.outcome = OfferOutcome::Fault;
    row.fault = kind;
    row.note = std::string("Вычисление прерывается ошибкой (") + faultTexts(kind).name + ").";
}

bool lessIsBetter(ComparisonColumn column)
{
    return column == ComparisonColumn::Tax || column == ComparisonColumn::PaidIn;
}

void markBest(std::vector<ComparisonRow> &rows)
{
    for (std::size_t c = 0; c < kComparisonColumnCount; ++c) {
        const auto column = ComparisonColumn(c);
        const ComparisonRow *best = nullptr;
        Extended bestValue = 0;
        int withValue = 0;
        for (const ComparisonRow &row : rows) {
            const std::optional<Extended> &value = row.values[c];
            if (!value)
                continue;
            ++withValue;
            if (!best || (lessIsBetter(column) ? *value < bestValue : *value > bestValue)) {
                best = &row;
                bestValue = *value;
            }
        }
        if (withValue < 2)
            continue;
        // What the user compares is the text: values that read alike are ties. Where every
        // value reads alike there is no choice, and nothing is marked.
        const auto tiesBest = [&](const ComparisonRow &row) {
            return row.values[c] && row.texts[c] == best->texts[c];
        };
        if (std::count_if(rows.begin(), rows.end(), tiesBest) == withValue)
            continue;
        for (ComparisonRow &row : rows)
            row.best[c] = tiesBest(row);
    }
}

// One projection serves the chart and the table: the schedule's savings month by month, and
// its row for the horizon, which is the size task's bit for bit.
void fillFigures(ComparisonRow &row, const MonthCircumstances &circumstances, std::int32_t horizon,
                 char separator)
{
    Schedule schedule(row.terms, circumstances, horizon);
    row.savings.reserve(std::size_t(schedule.months()));
    for (std::int32_t month = 1; month <= schedule.months(); ++month)
        row.savings.push_back(schedule.savings(month));
    try {
        // Where the schedule stops short, the size task's own figures raise the fault that
        // counts for the horizon.
        row.row = schedule.months() == horizon
                      ? schedule.row(horizon)
                      : ScheduleRow{savingsFigures(row.terms, circumstances, horizon),
                                    paidInBy(row.terms, horizon)};
    } catch (const ArithmeticFault &fault) {
        setFault(row, fault.kind());
        return;
    }
    row.yield = effectiveYield(row.terms, row.row);
    const TaskFigures &figures = row.row.figures;
    row.values = {
        figures.finalSavings, figures.accruedInterest, figures.tax,
        figures.netProfit,    row.row.paidIn,          row.yield.afterTax,
    };
    row.texts = {
        fixedNumberText(figures.finalSavings, separator),
        fixedNumberText(figures.accruedInterest, separator),
        fixedNumberText(figures.tax, separator),
        fixedNumberText(figures.netProfit, separator),
        fixedNumberText(row.row.paidIn, separator),
        row.yield.afterTax ? fixedNumberText(*row.yield.afterTax * 100, separator) : "—",
    };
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

std::optional<std::int32_t> offerMonths(const Offer &offer)
{
    ensureX87Mode();
    return offer.dated ? datedOwnMonths(*offer.dated) : ownMonths(readOffer(offer.texts));
}

std::int32_t defaultHorizon(const std::vector<Offer> &offers)
{
    std::optional<std::int32_t> longest;
    for (const Offer &offer : offers) {
        const std::optional<std::int32_t> months = offerMonths(offer);
        if (months && (!longest || *months > *longest))
            longest = months;
    }
    return longest.value_or(kFallbackHorizon);
}

std::int32_t comparisonHorizon(const Comparison &comparison)
{
    return comparison.horizonMonths ? clampedMonths(*comparison.horizonMonths)
                                    : defaultHorizon(comparison.offers);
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

std::string termsInShort(const Offer &offer, char separator)
{
    return offer.dated ? termsInShort(*offer.dated, separator)
                       : termsInShort(offer.texts, separator);
}

ComparisonRow offerRow(const Offer &offer, std::int32_t horizonMonths, char separator)
{
    ensureX87Mode();
    ComparisonRow row;
    row.name = offer.name;
    row.termsText = termsInShort(offer, separator);
    if (offer.dated) {
        try {
            fillDatedRow(row, *offer.dated, horizonMonths, separator);
        } catch (const ArithmeticFault &fault) {
            setFault(row, fault.kind());
        }
        return row;
    }
    // Exactly the size task the window would run on these texts with the horizon as its term:
    // the target is not read, so its text cannot spoil the row.
    const OfferTerms read = readOffer(offer.texts);
    if (!read.sized) {
        row.outcome = OfferOutcome::InputError;
        row.note = kErrorBoxMessage;
        return row;
    }
    row.terms = *read.sized;
    row.terms.termMonths = horizonMonths;
    fillFigures(row, read.circumstances, horizonMonths, separator);
    return row;
}

ComparisonTable compareOffers(const Comparison &comparison, char separator)
{
    ensureX87Mode();
    ComparisonTable table;
    table.horizonMonths = comparisonHorizon(comparison);
    table.separator = separator;
    table.rows.reserve(comparison.offers.size());
    for (const Offer &offer : comparison.offers)
        table.rows.push_back(offerRow(offer, table.horizonMonths, separator));
    markBest(table.rows);
    return table;
}
