#pragma once

#include "calc/terms.h"

#include <cstdint>
#include <vector>

class ProjectionCache;

// Personal income tax on deposit interest (TaxRule::IncomeTax): the interest credited in a
// calendar year, above that year's tax-free amount, at 13 % up to a threshold and 15 % above
// it, in whole roubles. The bank withholds nothing, so the deposit grows untaxed; the figures
// of law are in calc/incometaxlaw.h.

// One calendar year of the deposit's interest and its tax. Amounts in roubles: the interest as
// the projection sums it, the others whole kopecks (the tax whole roubles).
struct IncomeTaxYear {
    std::int32_t year = 0;
    double interest = 0;      // credited in the year
    double taxFree = 0;       // the year's tax-free amount
    double taxableIncome = 0; // what of this deposit's interest lies above it
    double tax = 0;           // what this deposit adds to the saver's tax for the year

    friend bool operator==(const IncomeTaxYear &, const IncomeTaxYear &) = default;
};

// The interest credited in each calendar year of a projection of untaxed terms over a number
// of months, years in order. Each capitalisation period credits its interest at the end of
// its last month t (1 … months), which falls in the year (startMonth + t) / 12; a year's
// interest is the sum of its periods' interest in the order the projection makes them, each
// addition rounded to double. Only years in which some period ends are listed: none for a
// term of 0 months or less.
struct YearInterest {
    std::int32_t year = 0;
    double interest = 0;
};
std::vector<YearInterest> interestByYear(const DepositTerms &untaxed, std::int32_t months);
// The same from a cache kept for the terms, which has projected these months without a fault.
std::vector<YearInterest> interestByYear(const DepositTerms &terms, ProjectionCache &cache,
                                         std::int32_t months);

// What a deposit's interest credited in one calendar year adds to the saver's income tax, in
// exact figures: the tax-free amount the year's line shows, what of the interest is taxable,
// and the tax in whole roubles, the other deposits' interest using up the tax-free amount first
// (taxable = base(I + O) - base(O), tax = tax(I + O) - tax(O)). A year the law exempts, or in
// which the deposit's rate never passed 1 % a year, adds nothing and shows all its interest as
// tax-free.
struct YearTax {
    std::int64_t taxFreeKopecks = 0;
    std::int64_t taxableKopecks = 0;
    std::int64_t taxRoubles = 0;
};
YearTax yearTax(std::int32_t year, std::int64_t interestKopecks, std::int64_t otherKopecks,
                std::int64_t taxFreeKopecks, bool rateAboveOnePercent);

// A year's tax-free amount in kopecks: the law's, or from 2026 1 000 000 x the key rate (a
// fraction) in extended precision, taken to the kopeck.
std::int64_t taxFreeKopecks(std::int32_t year, double keyRate);

// The same exactly, for a key rate in millionths of a percent: 1 000 000 roubles x K / 100 %
// is K kopecks.
std::int64_t taxFreeKopecksAtKeyRate(std::int32_t year, std::int64_t keyRateMillionths);

// The tax on a year's interest income x (kopecks) in whole roubles: 13 % of its part above the
// tax-free amount up to the threshold, 15 % of the rest, 50 kopecks and more rounding up.
std::int64_t incomeTaxRoubles(std::int32_t year, std::int64_t incomeKopecks,
                              std::int64_t taxFreeKopecks);

// A deposit's income tax over a projection of months: each year's figures with the other
// deposits' interest using up the tax-free amount first (taxable = base(I + O) - base(O), tax
// = tax(I + O) - tax(O)), and the totals over the years. A figure of 10^13 roubles or more
// raises an overflow (numeric/kopecks.h).
struct IncomeTax {
    std::vector<IncomeTaxYear> years;
    double taxableIncome = 0;
    double tax = 0;
};
IncomeTax incomeTax(const DepositTerms &terms, std::int32_t months);
// The same with the years' interest from a cache kept for the terms (as above).
IncomeTax incomeTax(const DepositTerms &terms, ProjectionCache &cache, std::int32_t months);
