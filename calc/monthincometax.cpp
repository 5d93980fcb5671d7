/*
 * Sorts a month-based projection's interest into calendar years and hands the yearly kopecks to
 * the exact tax calculation. Periods come either from a fresh projection or from a cache that has
 * already projected the same months; both routes feed one accumulator in the same order.
 */
#include "calc/monthincometax.h"

#include "calc/fastprojection.h"
#include "calc/incometaxlaw.h"
#include "calc/projection.h"
#include "calc/taxrule.h"
#include "numeric/kopecks.h"
#include "numeric/numeric.h"

#include <vector>

namespace
{

// The interest of the periods of a projection summed by the calendar year they end in.
class YearSums
{
public:
    // Months are counted so that multiples of 12 begin a year: start 24299 with 13 months spans
    // 24300 / 12 = 2025 to 24312 / 12 = 2026, two slots. A rate of exactly 1 % does not count as
    // above it.
    YearSums(const DepositTerms &terms, std::int32_t months)
        : m_startMonth(terms.startMonth), m_firstYear((std::int64_t(terms.startMonth) + 1) / 12),
          m_rateAboveOnePercent(terms.interestRate > 0.01)
    {
        if (months < 1)
            return;
        const std::int64_t lastYear = (std::int64_t(terms.startMonth) + months) / 12;
        m_interest.resize(std::size_t(lastYear - m_firstYear + 1));
        m_credited.resize(m_interest.size(), false);
    }

    void credit(std::int32_t endMonth, double interest)
    {
        // Only a term of 0 months or less has a period end before month 1.
        if (endMonth < 1)
            return;
        const auto i = std::size_t((std::int64_t(m_startMonth) + endMonth) / 12 - m_firstYear);
        // Rounded at each addition, so the sum depends on the order of the credits.
        m_interest[i] = roundToDouble(Extended(m_interest[i]) + interest);
        m_credited[i] = true;
    }

    CreditedYears years() const
    {
        CreditedYears listed;
        for (std::size_t i = 0; i < m_interest.size(); ++i) {
            // A year in which no period ends gets no entry, while one credited with zero interest
            // does.
            if (m_credited[i])
                listed[std::int32_t(m_firstYear + std::int64_t(i))] = {wholeKopecks(m_interest[i]),
                                                                       m_rateAboveOnePercent};
        }
        return listed;
    }

private:
    std::int32_t m_startMonth;
    std::int64_t m_firstYear;
    bool m_rateAboveOnePercent;
    std::vector<double> m_interest;
    std::vector<bool> m_credited;
};

} // namespace

CreditedYears creditedYears(const DepositTerms &untaxed, std::int32_t months)
{
    YearSums sums(untaxed, months);
    projectSavings(
        untaxed, months,
        [&sums](std::int32_t endMonth, const Projection &before, const Projection &after) {
            // Untaxed, the balance grows by exactly the period's interest.
            sums.credit(endMonth, roundToDouble(Extended(after.balance) - before.balance));
        });
    return sums.years();
}

// Needs a fault-free cache.project(months) beforehand, since creditPeriods replays the periods
// that call made.
CreditedYears creditedYears(const DepositTerms &terms, ProjectionCache &cache, std::int32_t months)
{
    YearSums sums(terms, months);
    cache.creditPeriods(months, [&sums](std::int32_t endMonth, double interest) {
        sums.credit(endMonth, interest);
    });
    return sums.years();
}

// A key rate of 0.16 gives 160 000 roubles, that is 16 000 000 kopecks.
TaxCircumstances exactCircumstances(const MonthCircumstances &circumstances)
{
    // 1 000 000 roubles at K millionths of a percent are K kopecks.
    return {wholeKopecks(Extended(kTaxFreeKeyRateBaseRoubles) * circumstances.keyRate),
            wholeKopecks(circumstances.otherInterest)};
}

IncomeTax incomeTax(const DepositTerms &terms, const MonthCircumstances &circumstances,
                    std::int32_t months)
{
    // The projected terms are untaxed, which the balance differences in creditedYears rely on to
    // equal the interest.
    const CreditedYears years = creditedYears(projectedTerms(terms), months);
    return incomeTax(years, exactCircumstances(circumstances));
}

IncomeTax incomeTax(const DepositTerms &terms, const MonthCircumstances &circumstances,
                    ProjectionCache &cache, std::int32_t months)
{
    // The terms supply just the start month and the rate here, so they must be those the cache was
    // built from.
    const CreditedYears years = creditedYears(terms, cache, months);
    return incomeTax(years, exactCircumstances(circumstances));
}
