#pragma once

#include "compare/offer.h"
#include "numeric/numeric.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// Each offer's savings month by month over a horizon, each model's own way (savingsLine in
// compare/monthoffer.h, compare/datedoffer.h): a month-model offer's as its schedule has them,
// a dated deposit's were it to mature at the end of each month from its opening; empty for an
// offer whose texts do not convert.
std::vector<std::vector<double>> savingsLines(const std::vector<Offer> &offers,
                                              std::int32_t horizonMonths);

// One offer's savings in a month beside the best of all offers that month.
struct MonthStanding {
    std::optional<double> savings; // none where the offer's line ends before the month
    bool best = false;             // no other offer has more that month
    Extended behindBest = 0;       // the best savings less this offer's
};

// Every line's standing in a month (1 … the longest line).
std::vector<MonthStanding> monthStandings(const std::vector<std::vector<double>> &lines,
                                          std::int32_t month);

// What a chart of the lines tells of a month, a line each: "Месяц 5", then for each offer
// (named as given) its savings and how far behind the best it is, "лучшее", or "нет расчета".
std::vector<std::string> monthStandingLines(const std::vector<std::string> &names,
                                            const std::vector<std::vector<double>> &lines,
                                            std::int32_t month, char separator);

// What a chart of the lines over the horizon says of itself to assistive technologies: its
// axes, and where each offer's line ends.
std::string savingsLinesDescription(const std::vector<std::string> &names,
                                    const std::vector<std::vector<double>> &lines,
                                    std::int32_t horizonMonths, char separator);
