#pragma once

#include "calc/yield.h"
#include "numeric/numeric.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// One offer's row in a comparison over a horizon: what every model fills in (each model's own
// way in compare/monthoffer.h, compare/datedoffer.h), which the table, its CSV and the chart
// read without asking which model it was.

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
    EffectiveYield yield;
    // Each column's value in roubles (the yield as a fraction), which the best marks compare
    // across the models; none without figures, and for the yield where it has none.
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
    // What the horizon leaves out of the offer, for a tooltip: a dated deposit's "Операции и
    // смены ставки с 16.12.2028 не учтены: 2", the operations and rate steps dated on or after
    // its maturity over the horizon. Empty where nothing is left out.
    std::string leftOutNote;
    // The savings of months 1 … the horizon, as far as they reach: the chart's line. Empty
    // where the texts do not convert.
    std::vector<double> savings;
};

// The row's figures faulted: the outcome, and its note for the user.
void markFault(ComparisonRow &row, FaultKind kind);

// The yield's column as the row shows it: the after-tax yield as a percentage, "—" without one.
void setYieldColumn(ComparisonRow &row, const EffectiveYield &yield, char separator);
