#include "calc/incometax.h"

#include "calc/incometaxlaw.h"
#include "calc/projection.h"
#include "numeric/kopecks.h"
#include "numeric/numeric.h"

#include <algorithm>

DepositTerms projectedTerms(const DepositTerms &terms)
{
    if (terms.taxRule == TaxRule::Refinancing)
        return terms;
    DepositTerms untaxed = terms;
    untaxed.taxRate = 0;
    untaxed.refinancingRate = terms.interestRate;
    return untaxed;
}

std::vector<YearInterest> interestByYear(const DepositTerms &untaxed, std::int32_t months)
{
    std::vector<YearInterest> years;
    if (months < 1)
        return years;
    const std::int64_t firstYear = (std::int64_t(untaxed.startMonth) + 1) / 12;
    const std::int64_t lastYear = (std::int64_t(untaxed.startMonth) + months) / 12;
    years.resize(std::size_t(lastYear - firstYear + 1));
    std::vector<bool> credited(years.size(), false);
    for (std::size_t i = 0; i < years.size(); ++i)
        years[i].year = std::int32_t(firstYear + std::int64_t(i));

    projectSavings(untaxed, months,
                   [&](std::int32_t endMonth, const Projection &before, const Projection &after) {
                       // Only a term of 0 months or less has a period end before month 1.
                       if (endMonth < 1)
                           return;
                       // Untaxed, the balance grows by exactly the period's interest.
                       const double increment =
                           roundToDouble(Extended(after.balance) - before.balance);
                       const auto i = std::size_t(
                           (std::int64_t(untaxed.startMonth) + endMonth) / 12 - firstYear);
                       years[i].interest = roundToDouble(Extended(years[i].interest) + increment);
                       credited[i] = true;
                   });

    std::vector<YearInterest> listed;
    for (std::size_t i = 0; i < years.size(); ++i) {
        if (credited[i])
            listed.push_back(years[i]);
    }
    return listed;
}

std::int64_t taxFreeKopecks(std::int32_t year, double keyRate)
{
    const IncomeTaxYearLaw &law = incomeTaxLaw(year);
    if (law.taxFreeRoubles)
        return *law.taxFreeRoubles * 100;
    return wholeKopecks(Extended(kTaxFreeKeyRateBaseRoubles) * keyRate);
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
    IncomeTax result;
    const std::int64_t other = wholeKopecks(terms.otherInterest);
    std::int64_t taxableKopecks = 0;
    std::int64_t taxRoubles = 0;
    for (const YearInterest &credited : interestByYear(projectedTerms(terms), months)) {
        const std::int64_t interest = wholeKopecks(credited.interest);
        const std::int64_t taxFree = taxFreeKopecks(credited.year, terms.keyRate);
        const auto base = [taxFree](std::int64_t x) {
            return std::max<std::int64_t>(0, x - taxFree);
        };
        const std::int64_t taxable = base(interest + other) - base(other);
        const std::int64_t tax = incomeTaxRoubles(credited.year, interest + other, taxFree) -
                                 incomeTaxRoubles(credited.year, other, taxFree);
        taxableKopecks += taxable;
        taxRoubles += tax;
        result.years.push_back({credited.year, credited.interest, kopecksToRoubles(taxFree),
                                kopecksToRoubles(taxable), double(tax)});
    }
    result.taxableIncome = kopecksToRoubles(taxableKopecks);
    result.tax = kopecksToRoubles(taxRoubles * 100);
    return result;
}
