/*
 * Turns each year's credited interest into taxable income and tax, in integers throughout. For
 * each year the deposit's share is the saver's figure with its interest less the figure without
 * it, and whole-rouble rounding happens per year, before the totals are summed.
 */
#include "calc/incometax.h"

#include "calc/incometaxlaw.h"
#include "numeric/exactsum.h"

#include <algorithm>

IncomeTax incomeTax(const CreditedYears &years, const TaxCircumstances &circumstances)
{
    IncomeTax result;
    // Each year's figures lie below 10^13 roubles: no sum of them overflows 128 bits.
    Wide taxable = 0;
    Wide tax = 0;
    for (const auto &[year, credited] : years) {
        const YearTax yearly =
            yearTax(year, credited.interest, otherInterestKopecks(circumstances, year),
                    taxFreeKopecks(circumstances, year), credited.rateAboveOnePercent);
        taxable += yearly.taxableKopecks;
        tax += Wide(yearly.taxRoubles) * 100;
        result.years.push_back({year, credited.interest, yearly.taxFreeKopecks,
                                yearly.taxableKopecks, yearly.taxRoubles * 100});
    }
    result.taxableIncome = kopecksChecked(taxable);
    result.tax = kopecksChecked(tax);
    return result;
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
    // The other interest fills the lower band first: in 2025, with 2 610 000 roubles of it and 210
    // 000 tax-free, the band is full, so 1 000 more roubles add 150 of tax.
    return {taxFreeKopecks, base(all) - base(otherKopecks),
            incomeTaxRoubles(year, all, taxFreeKopecks) -
                incomeTaxRoubles(year, otherKopecks, taxFreeKopecks)};
}

std::int64_t incomeTaxRoubles(std::int32_t year, std::int64_t incomeKopecks,
                              std::int64_t taxFreeKopecks)
{
    const std::int64_t base = std::max<std::int64_t>(0, incomeKopecks - taxFreeKopecks);
    // The threshold is measured on income after the tax-free amount, not on all of it.
    const std::int64_t lower = std::min(base, incomeTaxLaw(year).thresholdRoubles * 100);
    // In ten-thousandths of a rouble: kopecks times whole percents.
    const std::int64_t tax =
        kLowerIncomeTaxPercent * lower + kHigherIncomeTaxPercent * (base - lower);
    // The base is never negative, so adding half and truncating rounds half up: 385 kopecks at 13
    // % give 5005, hence 1 rouble; 350 give 4550, hence 0.
    return (tax + 5000) / 10000;
}
