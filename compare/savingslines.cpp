#include "compare/savingslines.h"

#include "calc/schedule.h"
#include "numeric/x87mode.h"
#include "numtext/termtexts.h"

#include <algorithm>

std::vector<std::vector<double>> savingsLines(const std::vector<Offer> &offers,
                                              std::int32_t horizonMonths)
{
    ensureX87Mode();
    std::vector<std::vector<double>> lines;
    for (const Offer &offer : offers) {
        std::vector<double> &savings = lines.emplace_back();
        DepositTerms terms;
        if (readTerms(offer.texts, terms))
            continue;
        const Schedule schedule(terms, horizonMonths);
        for (std::int32_t month = 1; month <= schedule.months(); ++month)
            savings.push_back(schedule.savings(month));
    }
    return lines;
}

std::vector<MonthStanding> monthStandings(const std::vector<std::vector<double>> &lines,
                                          std::int32_t month)
{
    ensureX87Mode();
    std::vector<MonthStanding> standings(lines.size());
    std::optional<double> best;
    for (std::size_t i = 0; i < lines.size(); ++i) {
        if (month < 1 || std::size_t(month) > lines[i].size())
            continue;
        const double savings = lines[i][std::size_t(month - 1)];
        standings[i].savings = savings;
        best = best ? std::max(*best, savings) : savings;
    }
    for (MonthStanding &standing : standings) {
        if (!standing.savings)
            continue;
        standing.best = *standing.savings == *best;
        standing.behindBest = Extended(*best) - Extended(*standing.savings);
    }
    return standings;
}
