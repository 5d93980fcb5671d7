#pragma once

#include "calc/schedule.h"
#include "calc/yield.h"
#include "compare/offer.h"
#include "numeric/numeric.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Several offers compared over one horizon.
struct Comparison {
    std::vector<Offer> offers;
    std::optional<std::int32_t> horizonMonths; // none: defaultHorizon(offers)

    friend bool operator==(const Comparison &, const Comparison &) = default;
};

// The horizon a comparison starts with: the longest of the offers' own months (offerMonths).
// Without any, 12 months, the window's initial term.
std::int32_t defaultHorizon(const std::vector<Offer> &offers);

// The horizon a comparison is computed for: its own, taken into 1 … kMaxTermMonths, or the
// default.
std::int32_t comparisonHorizon(const Comparison &comparison);

enum class ComparisonColumn : std::uint8_t { Savings, Interest, Tax, NetProfit, PaidIn, Yield };

inline constexpr std::size_t kComparisonColumnCount = 6;

// Column titles, in the order of ComparisonColumn.
inline constexpr std::array<const char *, kComparisonColumnCount> kComparisonColumnTitles = {
    "Сбережения, руб.", "Начислено процентов, руб.",          "Налог, руб.", "Чистая прибыль, руб.",
    "Внесено, руб.",    "Доходность после налога, % годовых",
};

// What the size task for the horizon gave an offer.
enum class OfferOutcome : std::uint8_t {
    Figures,    // the row has figures
    InputError, // a text the size task reads does not convert
    Fault,      // the figures or the sum paid in fault: fault names it
    Refused,    // a dated deposit's withdrawal below its minimum balance
};

struct ComparisonRow {
    std::string name;
    // The terms in short, from the texts as typed (re-typed with the table's separator):
    // "50000 руб. + 1000 руб./мес., 10 %, ежемесячная, налог 35 %"; under the income-tax
    // rule "…, ежемесячная, НДФЛ с 12.2026, ключевая ставка 16 %, проценты по другим вкладам
    // 0 руб."; a dated deposit's "с 16.12.2026, 16 %, ежемесячно в конце месяца, на карту,
    // 2 операции".
    std::string termsText;
    OfferOutcome outcome = OfferOutcome::Figures;
    FaultKind fault = FaultKind::InvalidOperation;
    // A month-model offer's terms as read for the size task over the horizon, and
    // savingsFigures(terms, horizon) bit for bit with the sum paid in by then (Figures only;
    // a dated deposit's row leaves both as they are).
    DepositTerms terms;
    ScheduleRow row;
    EffectiveYield yield;
    // Each column's value in roubles (the yield as a fraction), which the best marks compare
    // across both models; none without figures, and for the yield where it has none.
    std::array<std::optional<Extended>, kComparisonColumnCount> values;
    // Each column as the size report writes that figure (two decimals, the table's
    // separator, no padding); the yield as a percentage the same way, "—" when it has none.
    // All empty without figures.
    std::array<std::string, kComparisonColumnCount> texts;
    // Whether this row holds the column's best value: the greatest savings, interest, net
    // profit and yield, the least tax and sum paid in. Values that read alike in the column
    // are ties, all marked; nothing is marked where fewer than two offers have the value, or
    // where every offer that has it has the same.
    std::array<bool, kComparisonColumnCount> best{};
    // Why a row has no figures, for the user: empty with figures.
    std::string note;
    // What a dated deposit's row leaves out, for a tooltip: "Операции и смены ставки с
    // 16.12.2028 не учтены: 2", the operations and rate steps dated on or after its maturity
    // over the horizon. Empty where nothing is left out.
    std::string leftOutNote;
    // The savings of months 1 … the horizon, as the schedule of the row's terms has them, as
    // far as they reach: the chart's line. A dated deposit's are its savings were it to mature
    // at the end of each month from its opening. Empty where the texts do not convert.
    std::vector<double> savings;
};

struct ComparisonTable {
    std::int32_t horizonMonths = 0;
    char separator = ',';
    std::vector<ComparisonRow> rows; // one per offer, in the comparison's order
};

// The terms in short, as a row shows them.
std::string termsInShort(const MonthTexts &texts, char separator);
std::string termsInShort(const Offer &offer, char separator);

// The month an offer's own task looks at, which the default horizon is the longest of: its
// term, or the month its time task finds; a dated deposit's term in days as the least number
// of months whose maturity is not before the days'. None for an offer whose texts do not
// read, whose time task faults, has no growth, never reaches the target or is refused; a
// month is taken into 1 … kMaxTermMonths.
std::optional<std::int32_t> offerMonths(const Offer &offer);

// One offer's row over a horizon, whichever model it is of, read with the offer's own
// separator and written with the given one; the best marks are the table's. A month-model
// offer's is its size task for the horizon; a dated deposit's is its deposit maturing the
// horizon's months after its opening, without its operations and rate steps dated on or after
// that maturity. Puts the x87 mode right first.
ComparisonRow offerRow(const Offer &offer, std::int32_t horizonMonths, char separator);

// Every offer's row over the comparison's horizon, with the best of each column marked. Puts
// the x87 mode right first.
ComparisonTable compareOffers(const Comparison &comparison, char separator);
