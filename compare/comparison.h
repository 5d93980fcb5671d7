#pragma once

#include "compare/comparisonrow.h"
#include "compare/offer.h"

#include <cstdint>
#include <optional>
#include <vector>

// Several offers compared over one horizon.
struct Comparison {
    std::vector<Offer> offers;
    std::optional<std::int32_t> horizonMonths; // none: defaultHorizon(offers)

    friend bool operator==(const Comparison &, const Comparison &) = default;
};

// The dated deposit a comparison holds alone, as the dated window saves one; none for offers to
// compare.
const DatedTexts *loneDatedDeposit(const Comparison &comparison);

// The horizon a comparison starts with: the longest of the offers' own months (offerMonths).
// Without any, 12 months, the window's initial term.
std::int32_t defaultHorizon(const std::vector<Offer> &offers);

// The horizon a comparison is computed for: its own, taken into 1 … kMaxTermMonths, or the
// default.
std::int32_t comparisonHorizon(const Comparison &comparison);

struct ComparisonTable {
    std::int32_t horizonMonths = 0;
    char separator = ',';
    std::vector<ComparisonRow> rows; // one per offer, in the comparison's order
};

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
