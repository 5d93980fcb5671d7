#include "compare/comparison.h"

#include "calc/tasks.h"
#include "numeric/x87mode.h"
#include "numtext/fixedfield.h"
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

// The month an offer's own task looks at: its term, or the month its time task finds.
std::optional<std::int32_t> ownMonths(const Offer &offer)
{
    DepositTerms terms;
    if (!readTerms(offer.texts, terms))
        return std::nullopt;
    if (terms.task == Task::Size)
        return clampedMonths(terms.termMonths);
    try {
        const TaskOutcome outcome = solveTimeTask(terms);
        if (const auto *figures = std::get_if<TaskFigures>(&outcome))
            return clampedMonths(figures->months);
    } catch (const ArithmeticFault &) {
    }
    return std::nullopt;
}

std::string faultNote(FaultKind kind)
{
    return std::string("Вычисление прерывается ошибкой (") + faultName(kind) + ").";
}

// A column's value of a row, for the best marks; none where the row has no such value.
std::optional<Extended> columnValue(const ComparisonRow &row, ComparisonColumn column)
{
    if (row.outcome != OfferOutcome::Figures)
        return std::nullopt;
    const TaskFigures &figures = row.row.figures;
    switch (column) {
    case ComparisonColumn::Savings:
        return figures.finalSavings;
    case ComparisonColumn::Interest:
        return figures.accruedInterest;
    case ComparisonColumn::Tax:
        return figures.tax;
    case ComparisonColumn::NetProfit:
        return figures.netProfit;
    case ComparisonColumn::PaidIn:
        return row.row.paidIn;
    case ComparisonColumn::Yield:
        return row.yield.afterTax;
    }
    return std::nullopt;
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
            const std::optional<Extended> value = columnValue(row, column);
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
        // What the user compares is the text: values that read alike are ties.
        for (ComparisonRow &row : rows)
            row.best[c] = columnValue(row, column) && row.texts[c] == best->texts[c];
    }
}

} // namespace

std::int32_t defaultHorizon(const std::vector<Offer> &offers)
{
    std::optional<std::int32_t> longest;
    for (const Offer &offer : offers) {
        const std::optional<std::int32_t> months = ownMonths(offer);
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

std::string termsInShort(const TermTexts &texts, char separator)
{
    const TermTexts shown = withSeparator(texts, separator);
    const std::string common = trimmedText(shown.initialDeposit) + " руб. + " +
                               trimmedText(shown.monthlyTopUp) + " руб./мес., " +
                               trimmedText(shown.interestRate) + " %, " +
                               capitalisationItemText(shown.capitalisationIndex);
    if (shown.taxRule == TaxRule::IncomeTax)
        return common + ", НДФЛ с " + trimmedText(shown.depositStart) + ", ключевая ставка " +
               trimmedText(shown.keyRate) + " %, проценты по другим вкладам " +
               trimmedText(shown.otherInterest) + " руб.";
    return common + ", налог " + trimmedText(shown.taxRate) + " %";
}

ComparisonTable compareOffers(const Comparison &comparison, char separator)
{
    ensureX87Mode();
    ComparisonTable table;
    table.horizonMonths = comparisonHorizon(comparison);
    table.separator = separator;
    table.rows.reserve(comparison.offers.size());
    for (const Offer &offer : comparison.offers) {
        ComparisonRow &row = table.rows.emplace_back();
        row.name = offer.name;
        row.termsText = termsInShort(offer.texts, separator);

        // Exactly the size task the window would run on these texts with the horizon as
        // its term: the target is not read, so its text cannot spoil the row.
        TermTexts texts = offer.texts;
        texts.timeTaskChosen = false;
        texts.termMonths = std::to_string(table.horizonMonths);
        if (!readTerms(texts, row.terms)) {
            row.outcome = OfferOutcome::InputError;
            row.note = kErrorBoxMessage;
            continue;
        }
        try {
            const TaskFigures figures = savingsFigures(row.terms, table.horizonMonths);
            row.row = ScheduleRow{figures, paidInBy(row.terms, table.horizonMonths)};
        } catch (const ArithmeticFault &fault) {
            row.outcome = OfferOutcome::Fault;
            row.fault = fault.kind();
            row.note = faultNote(fault.kind());
            continue;
        }
        row.yield = effectiveYield(row.terms, row.row);
        const TaskFigures &figures = row.row.figures;
        row.texts = {
            fixedNumberText(figures.finalSavings, separator),
            fixedNumberText(figures.accruedInterest, separator),
            fixedNumberText(figures.tax, separator),
            fixedNumberText(figures.netProfit, separator),
            fixedNumberText(row.row.paidIn, separator),
            row.yield.afterTax ? fixedNumberText(*row.yield.afterTax * 100, separator) : "—",
        };
    }
    markBest(table.rows);
    return table;
}
