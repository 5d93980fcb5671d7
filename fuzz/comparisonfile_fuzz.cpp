// The comparison file's reader: never a crash or a hang whatever the bytes; a refusal always
// has its reason; what it accepts, the writer writes in the oldest version that holds it, so
// that it reads back the same, and writes again to the same bytes. An accepted comparison's table
// and CSV are made too, the CSV holding a row for each offer that begins with its name whole,
// whatever bytes the name holds.
#include "compare/comparisoncsv.h"
#include "compare/comparisonfile.h"
#include "fuzz/require.h"

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <variant>
#include <vector>

namespace
{

// The CSV's records, each a list of fields: ";" between fields, a line end after each record,
// a quoted field's quotes doubled. None when the text is not such a CSV.
std::optional<std::vector<std::vector<std::string>>> csvRecords(std::string_view csv)
{
    std::vector<std::vector<std::string>> records;
    std::vector<std::string> fields(1);
    std::size_t i = 0;
    while (i < csv.size()) {
        std::string &field = fields.back();
        if (csv[i] == '"' && field.empty()) {
            // Up to the quote that is not doubled.
            for (++i;; ++i) {
                if (i >= csv.size())
                    return std::nullopt;
                if (csv[i] == '"' && (i + 1 >= csv.size() || csv[i + 1] != '"'))
                    break;
                if (csv[i] == '"')
                    ++i;
                field += csv[i];
            }
            ++i;
            if (i < csv.size() && csv[i] != ';' && csv[i] != '\n')
                return std::nullopt;
            continue;
        }
        if (csv[i] == ';') {
            fields.emplace_back();
        } else if (csv[i] == '\n') {
            records.push_back(std::move(fields));
            fields.assign(1, std::string());
        } else {
            field += csv[i];
        }
        ++i;
    }
    if (fields.size() != 1 || !fields.front().empty())
        return std::nullopt; // a last record without its line end
    return records;
}

} // namespace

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
    // The oldest version that holds the comparison: 4 once a dated deposit's offer uses a text
    // or choice of an account, the minimum-balance accrual, rates by balance, crediting on the
    // 1st, the top-up's day or an early closing, 3 once an offer is a dated deposit's, 2 once an
    // offer is under the income-tax rule, else 1. A text's quote is escaped, so only the
    // version member reads so.
    const std::vector<Offer> &offers = read.comparison->offers;
    const bool dated = std::any_of(offers.begin(), offers.end(), [](const Offer &offer) {
        return std::holds_alternative<DatedTexts>(offer.terms);
    });
    const bool newer = std::any_of(offers.begin(), offers.end(), [](const Offer &offer) {
        const auto *texts = std::get_if<DatedTexts>(&offer.terms);
        if (!texts)
            return false;
        const DatedTexts initial;
        return texts->kind != initial.kind || texts->closing != initial.closing ||
               texts->partialPeriod != initial.partialPeriod || texts->accrual != initial.accrual ||
               !texts->balanceRates.empty() || texts->balanceReading != initial.balanceReading ||
               texts->topUpDay != initial.topUpDay || texts->earlyClosing != initial.earlyClosing ||
               !texts->earlyRates.empty() || texts->creditDay == CreditDay::NextMonthFirst;
    });
    const bool incomeTax = std::any_of(offers.begin(), offers.end(), [](const Offer &offer) {
        const auto *texts = std::get_if<MonthTexts>(&offer.terms);
        return texts && texts->taxRule == TaxRule::IncomeTax;
    });
    const char *version = newer       ? "\"version\": 4,"
                          : dated     ? "\"version\": 3,"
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
    const std::string csv = comparisonCsv(table);
    const auto records = csvRecords(csv);
    require(records.has_value(), "the CSV reads as records", csv);
    require(records->size() == offers.size() + 1, "a header and a record per offer", csv);
    for (std::size_t r = 0; r < offers.size(); ++r)
        require((*records)[r + 1].front() == offers[r].name, "the offer's name whole in the CSV",
                csv);
    return 0;
}
