/*
 * Builds a table that sets several deposit offers side by side over one horizon. The horizon is
 * settled first, because every row is computed for it; each offer then fills its row through a
 * visit on its own kind of texts. The best marks come last, since they need all the rows' values
 * and texts. An arithmetic fault while a row is filled stays within that row.
 */
#include "compare/comparison.h"

#include "calc/tasks.h"
#include "compare/datedoffer.h"
#include "compare/monthoffer.h"
#include "numeric/x87mode.h"

#include <algorithm>
#include <variant>

namespace
{

// Without any offer's own month: the window's initial term.
constexpr std::int32_t kFallbackHorizon = 12;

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
            // The strict comparison keeps the first of equal values; the others are found
            // afterwards by their text.
            if (!best || (lessIsBetter(column) ? *value < bestValue : *value > bestValue)) {
                best = &row;
                bestValue = *value;
            }
        }
        // A single value has nothing to be compared with, so the column stays unmarked; past this
        // point best is not null.
        if (withValue < 2)
            continue;
        // What the user compares is the text: values that read alike are ties. Where every
        // value reads alike there is no choice, and nothing is marked.
        const auto tiesBest = [&](const ComparisonRow &row) {
            return row.values[c] && row.texts[c] == best->texts[c];
        };
        // With three values of which two read alike as the best, the count is 2, not 3, and both
        // rows are marked.
        if (std::count_if(rows.begin(), rows.end(), tiesBest) == withValue)
            continue;
        for (ComparisonRow &row : rows)
            row.best[c] = tiesBest(row);
    }
}

} // namespace

const DatedTexts *loneDatedDeposit(const Comparison &comparison)
{
    if (comparison.offers.size() != 1)
        return nullptr;
    return std::get_if<DatedTexts>(&comparison.offers.front().terms);
}

std::optional<std::int32_t> offerMonths(const Offer &offer)
{
    ensureX87Mode();
    return std::visit([](const auto &texts) { return ownMonths(texts); }, offer.terms);
}

std::int32_t defaultHorizon(const std::vector<Offer> &offers)
{
    std::optional<std::int32_t> longest;
    for (const Offer &offer : offers) {
        const std::optional<std::int32_t> months = offerMonths(offer);
        // Offers without a month of their own are passed over: 6, none and 24 give 24.
        if (months && (!longest || *months > *longest))
            longest = months;
    }
    return longest.value_or(kFallbackHorizon);
}

std::int32_t comparisonHorizon(const Comparison &comparison)
{
    // A horizon set to 0 becomes 1.
    return comparison.horizonMonths
               ? std::clamp<std::int32_t>(*comparison.horizonMonths, 1, kMaxTermMonths)
               : defaultHorizon(comparison.offers);
}

ComparisonRow offerRow(const Offer &offer, std::int32_t horizonMonths, char separator)
{
    ensureX87Mode();
    ComparisonRow row;
    row.name = offer.name;
    row.termsText = termsInShort(offer.terms, separator);
    try {
        std::visit([&](const auto &texts) { fillRow(row, texts, horizonMonths, separator); },
                   offer.terms);
    } catch (const ArithmeticFault &fault) {
        // The name and the short terms were set before the try block, so a row that faults still
        // tells which offer it belongs to.
        markFault(row, fault.kind());
    }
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
    // Marking holds pointers into the rows, so it runs once the vector has stopped growing.
    markBest(table.rows);
    return table;
}
