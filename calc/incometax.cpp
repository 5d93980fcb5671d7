#include "calc/incometax.h"

#include "calc/fastprojection.h"
#include "calc/incometaxlaw.h"
#include "calc/projection.h"
#include "calc/taxrule.h"
#include "numeric/kopecks.h"
#include "numeric/numeric.h"

#include <algorithm>

namespace
{

// The interest of the periods of a projection summed by the calendar year they end in.
class YearSums
{
public:
    YearSums(std::int32_t startMonth, std::int32_t months)
        : m_startMonth(startMonth), m_firstYear((std::int64_t(startMonth) + 1) / 12)
    {
        if (months < 1)
            return;
        const std::int64_t lastYear = (std::int64_t(startMonth) + months) / 12;
        m_years.resize(std::size_t(lastYear - m_firstYear + 1));
        m_credited.resize(m_years.size(), false);
        for (std::size_t i = 0; i < m_years.size(); ++i)
            m_years[i].year = std::int32_t(m_firstYear + std::int64_t(i));
    }

    void credit(std::int32_t endMonth, double interest)
    {
        // Only a term of 0 months or less has a period end before month 1.
        if (endMonth < 1)
            return;
        const auto i = std::size_t((std::int64_t(m_startMonth) + endMonth) / 12 - m_firstYear);
        m_years[i].interest = roundToDouble(Extended(m_years[i].interest) + interest);
        m_credited[i] = true;
    }

    std::vector<YearInterest> years() const
    {
        std::vector<YearInterest> listed;
        for (std::size_t i = 0; i < m_years.size(); ++i) {
            if (m_credited[i])
                listed.push_back(m_years[i]);
        }
        return listed;
    }

private:
    std::int32_t m_startMonth;
    std::int64_t m_firstYear;
    std::vector<YearInterest> m_years;
    std::vector<bool> m_credited;
};

IncomeTax taxOnYears(const DepositTerms &terms, const std::vector<YearInterest> &years)
{
    IncomeTax result;
    const std::int64_t other = wholeKopecks(terms.otherInterest);
    // The rate never changes: above 1 % in every year or in none.
    const bool rateAboveOnePercent = terms.interestRate > 0.01;
    std::int64_t taxableKopecks = 0;
    std::int64_t taxRoubles = 0;
    for (const YearInterest &credited : years) {
        const YearTax tax =
            yearTax(credited.year, wholeKopecks(credited.interest), other,
                    taxFreeKopecks(credited.year, terms.keyRate), rateAboveOnePercent);
        taxableKopecks += tax.taxableKopecks;
        taxRoubles += tax.taxRoubles;
        result.years.push_back({credited.year, credited.interest,
                                kopecksToRoubles(tax.taxFreeKopecks),
                                kopecksToRoubles(tax.taxableKopecks), double(tax.taxRoubles)});
    }
    result.taxableIncome = kopecksToRoubles(taxableKopecks);
    result.tax = kopecksToRoubles(taxRoubles * 100);
    return result;
}

} // namespace

std::vector<YearInterest> interestByYear(const DepositTerms &untaxed, std::int32_t months)
{
    YearSums sums(untaxed.startMonth, months);
    projectSavings(
        untaxed, months,
        [&sums](std::int32_t endMonth, const Projection &before, const Projection &after) {
            // Untaxed, the balance grows by exactly the period's interest.
            sums.credit(endMonth, roundToDouble(Extended(after.balance) - before.balance));
        });
    return sums.years();
}

std::vector<YearInterest> interestByYear(const DepositTerms &terms, ProjectionCache &cache,
                                         std::int32_t months)
{
    YearSums sums(terms.startMonth, months);
    cache.creditPeriods(months, [&sums](std::int32_t endMonth, double interest) {
        sums.credit(endMonth, interest);
    });
    return sums.years();
}

YearTax yearTax(std::int32_t year, std::int64_t interestKopecks, std::int64_t otherKopecks,
                std::int64_t taxFreeKopecks, bool rateAboveOnePercent)
{
    if (incomeTaxLaw(year).exempt || !rateAboveOnePercent)
        return {interestKopecks, 0, 0};
    const auto base = [taxFreeKopecks](std::int64_t x) {
        return std::max<std::int64_t>(0, x - taxFreeKopecks);
    };
    // Each below 10^13 roubles, as whole kopecks are: the sum fits.
    const std::int64_t all = interestKopecks + otherKopecks;
    return {taxFreeKopecks, base(all) - base(otherKopecks),
            incomeTaxRoubles(year, all, taxFreeKopecks) -
                incomeTaxRoubles(year, otherKopecks, taxFreeKopecks)};
}

std::int64_t taxFreeKopecks(std::int32_t year, double keyRate)
{
    const IncomeTaxYearLaw &law = incomeTaxLaw(year);
    if (law.taxFreeRoubles)
        return *law.taxFreeRoubles * 100;
    return wholeKopecks(Extended(kTaxFreeKeyRateBaseRoubles) * keyRate);
}

std::int64_t taxFreeKopecksAtKeyRate(std::int32_t year, std::int64_t keyRateMillionths)
{
    const IncomeTaxYearLaw &law = incomeTaxLaw(year);
    if (law.taxFreeRoubles)
        return *law.taxFreeRoubles * 100;
    static_assert(kTaxFreeKeyRateBaseRoubles == 1'000'000);
    return keyRateMillionths;
}

std::int64_t incomeTaxRoubles(std::int32_t year, std::int64_t incomeKopecks,
                              std::int64_t taxFreeKopecks)
{
    const std::int64_t base = std::max<std::int64_t>(0, incomeKopecks - taxFreeKopecks);
    const std::int64_t lower = std::min(base, incomeTaxLaw(year).thresholdRoubles * 100);
    // In ten-thousandths of a rouble: kopecks times whole percents.
    const std::int64_t tax =
        kLowerIncomeTaxPercent * lower + kHigherIncomeTaxPercent * (base - lower);
    return (tax + 5000) / 10000;
}

IncomeTax incomeTax(const DepositTerms &terms, std::int32_t months)
{
    return taxOnYears(terms, interestByYear(projectedTerms(terms), months));
}

IncomeTax incomeTax(const DepositTerms &terms, ProjectionCache &cache, std::int32_t months)
{
    return taxOnYears(terms, interestByYear(terms, cache, months));
}
