/*
 * Builds a savings line for each offer, compares the lines at a chosen month, and puts the results
 * into words for a chart. Names, lines and standings are matched by the offer's index, so an offer
 * without savings still keeps its place. Within a line, month m lies at index m - 1.
 * monthStandingLines only words what monthStandings works out.
 */
#include "compare/savingslines.h"

#include "compare/datedoffer.h"
#include "compare/monthoffer.h"
#include "numeric/x87mode.h"
#include "report/report.h"

#include <algorithm>

std::vector<std::vector<double>> savingsLines(const std::vector<Offer> &offers,
                                              std::int32_t horizonMonths)
{
    ensureX87Mode();
    std::vector<std::vector<double>> lines;
    // The generic lambda lets overload resolution pick the savingsLine that fits the kind of terms
    // held. An empty result is pushed too, which keeps later lines at their offers' indexes.
    for (const Offer &offer : offers)
        lines.push_back(std::visit(
            [horizonMonths](const auto &texts) { return savingsLine(texts, horizonMonths); },
            offer.terms));
    return lines;
}

std::vector<MonthStanding> monthStandings(const std::vector<std::vector<double>> &lines,
                                          std::int32_t month)
{
    ensureX87Mode();
    std::vector<MonthStanding> standings(lines.size());
    std::optional<double> best;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        // The lower bound needs its own test: month 0 would pass the size test and then index
        // before the line's start.
        if (month < 1 || std::size_t(month) > lines[i].size())
            continue;
        const double savings = lines[i][std::size_t(month - 1)];
        standings[i].savings = savings;
        best = best ? std::max(*best, savings) : savings;
    }
    // A second pass, because the best is known only after all lines are seen. With savings of 100,
    // 120 and none, the best is 120, the first offer is 20 behind, the second 0, and the third
    // keeps its defaults.
    for (MonthStanding &standing : standings) {
        if (!standing.savings)
            continue;
        // Exact comparison works here because the best is a copy of one of these values. Offers
        // that tie are all marked best.
        standing.best = *standing.savings == *best;
        standing.behindBest = Extended(*best) - Extended(*standing.savings);
    }
    return standings;
}

std::vector<std::string> monthStandingLines(const std::vector<std::string> &names,
                                            const std::vector<std::vector<double>> &lines,
                                            std::int32_t month, char separator)
{
    const std::vector<MonthStanding> standings = monthStandings(lines, month);
    std::vector<std::string> text{"Месяц " + std::to_string(month)};
    for (std::size_t i = 0; i < names.size() && i < standings.size(); ++i) {
        const MonthStanding &standing = standings[i];
        if (!standing.savings)
            text.push_back(names[i] + ": нет расчета");
        else if (standing.best)
            text.push_back(names[i] + ": " + roublesText(*standing.savings, separator) +
                           " — лучшее");
        else
            text.push_back(names[i] + ": " + roublesText(*standing.savings, separator) + ", на " +
                           roublesText(standing.behindBest, separator) + " меньше лучшего");
    }
    return text;
}

std::string savingsLinesDescription(const std::vector<std::string> &names,
                                    const std::vector<std::vector<double>> &lines,
                                    std::int32_t horizonMonths, char separator)
{
    if (names.empty())
        return "В сравнении нет ни одного вклада.";
    std::string text = "По горизонтали месяцы с 1 по " + std::to_string(horizonMonths) +
                       ", по вертикали сбережения в рублях, по линии на вклад.";
    for (std::size_t i = 0; i < names.size() && i < lines.size(); ++i) {
        const std::vector<double> &savings = lines[i];
        // back() needs a line that is not empty. The line's length is also its last month's
        // number: 12 values end in month 12.
        if (savings.empty())
            text += " «" + names[i] + "» — без линии.";
        else
            text += " «" + names[i] + "» доходит до " + roublesText(savings.back(), separator) +
                    " в месяце " + std::to_string(savings.size()) + ".";
    }
    return text;
}
