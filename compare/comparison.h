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

// The horizon a comparison starts with: the longest of the offers' own terms (size task) and
// found months (time task). An offer whose texts do not convert, whose time task faults,
// has no growth or never reaches the target, contributes nothing; a term is taken into
// 1 … kMaxTermMonths. Without any contribution, 12 months, the window's initial term.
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
    Figures,    // row holds the figures
    InputError, // a text the size task reads does not convert
    Fault,      // the figures or the sum paid in fault: fault names it
};

struct ComparisonRow {
    std::string name;
    // The terms in short, from the texts as typed (re-typed with the table's separator):
    // "50000 руб. + 1000 руб./мес., 10 %, ежемесячная, налог 35 %"; under the income-tax
    // rule "…, ежемесячная, НДФЛ с 12.2026, ключевая ставка 16 %, проценты по другим вкладам
    // 0 руб.".
    std::string termsText;
    OfferOutcome outcome = OfferOutcome::Figures;
    FaultKind fault = FaultKind::InvalidOperation;
    DepositTerms terms; // as read for the size task over the horizon (Figures only)
    // savingsFigures(terms, horizon) bit for bit, and the sum paid in by then (Figures only).
    ScheduleRow row;
    EffectiveYield yield;
    // Each column as the size report writes that figure (two decimals, the table's
    // separator, no padding); the yield as a percentage the same way, "—" when it has none.
    // All empty without figures.
    std::array<std::string, kComparisonColumnCount> texts;
    // Whether this row holds the column's best value: the greatest savings, interest, net
    // profit and yield, the least tax and sum paid in. Values that read alike in the column
    // are ties, all marked; nothing is marked where fewer than two offers have the value.
    std::array<bool, kComparisonColumnCount> best{};
    // Why a row has no figures, for the user: empty with figures.
    std::string note;
};

struct ComparisonTable {
    std::int32_t horizonMonths = 0;
    char separator = ',';
    std::vector<ComparisonRow> rows; // one per offer, in the comparison's order
};

// The terms in short, as a row shows them.
std::string termsInShort(const TermTexts &texts, char separator);

// Every offer's size task for the comparison's horizon, read with the offer's own separator
// and written with the given one. Puts the x87 mode right first.
ComparisonTable compareOffers(const Comparison &comparison, char separator);
