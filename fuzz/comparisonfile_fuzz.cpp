// The comparison file's reader: never a crash or a hang whatever the bytes; a refusal always
// has its reason; what it accepts, the writer writes in the oldest version that holds it, so
// that it reads back the same, and writes again to the same bytes. An accepted comparison's table
// and CSV are made too.
#include "compare/comparisoncsv.h"
#include "compare/comparisonfile.h"
#include "fuzz/require.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t *data, std::size_t size)
{
    const std::string_view bytes(reinterpret_cast<const char *>(data), size);
    const ComparisonFileResult read = readComparisonFile(bytes);
    if (!read.comparison) {
        require(read.refusal.has_value() && !read.error.empty(), "refused without a reason", bytes);
        return 0;
    }
    require(!read.refusal && read.error.empty(), "accepted with a refusal", bytes);

    const std::string written = writeComparisonFile(*read.comparison);
    // The oldest version that holds the comparison: 3 once an offer is a dated deposit's, 2
    // once an offer is under the income-tax rule, else 1. A text's quote is escaped, so only the
    // version member reads so.
    const std::vector<Offer> &offers = read.comparison->offers;
    const bool dated = std::any_of(offers.begin(), offers.end(), [](const Offer &offer) {
        return std::holds_alternative<DatedTexts>(offer.terms);
    });
    const bool incomeTax = std::any_of(offers.begin(), offers.end(), [](const Offer &offer) {
        const auto *texts = std::get_if<MonthTexts>(&offer.terms);
        return texts && texts->taxRule == TaxRule::IncomeTax;
    });
    const char *version = dated       ? "\"version\": 3,"
                          : incomeTax ? "\"version\": 2,"
                                      : "\"version\": 1,";
    require(written.find(version) != std::string::npos,
            "written in another version than the oldest that holds it", written);
    const ComparisonFileResult again = readComparisonFile(written);
    require(again.comparison.has_value(), "refused its own writing: " + again.error, written);
    require(*again.comparison == *read.comparison, "read its own writing differently", written);
    require(writeComparisonFile(*again.comparison) == written,
            "wrote the same comparison twice "
            "differently",
            written);

    const ComparisonTable table = compareOffers(*read.comparison, ',');
    require(table.rows.size() == read.comparison->offers.size(), "a row per offer", bytes);
    require(table.horizonMonths >= 1 && table.horizonMonths <= kMaxTermMonths,
            "a horizon within 1 … 1200 months", bytes);
    for (const ComparisonRow &row : table.rows) {
        // Figures in every column but perhaps the yield, or a note that says why there are none.
        const bool figures = row.outcome == OfferOutcome::Figures;
        require(figures == row.note.empty(), "a note exactly where there are no figures", bytes);
        for (std::size_t c = 0; c < kComparisonColumnCount; ++c) {
            require(row.texts[c].empty() != figures, "a column's text exactly with figures", bytes);
            require(row.values[c].has_value() ==
                        (figures && (c != std::size_t(ComparisonColumn::Yield) ||
                                     row.yield.afterTax.has_value())),
                    "a column's value exactly with its figure", bytes);
        }
        require(row.savings.size() <= std::size_t(table.horizonMonths),
                "a chart line within the horizon", bytes);
    }
    comparisonCsv(table);
    return 0;
}
