#pragma once

#include "calc/creditedyears.h"
#include "calc/taxcircumstances.h"

#include <cstdint>
#include <vector>

// Personal income tax on deposit interest: the interest credited in a calendar year, above that
// year's tax-free amount, at 13 % up to a threshold and 15 % above it, in whole roubles. The
// bank withholds nothing, so the deposit grows untaxed and the saver pays the next year; the
// figures of law are in calc/incometaxlaw.h. One tax for both models, over the one record of
// each year's interest (calc/creditedyears.h), exact throughout.

// One calendar year of the deposit's interest and its tax, in kopecks (the tax whole roubles).
struct IncomeTaxYear {
    std::int32_t year = 0;
    std::int64_t interest = 0;      // credited in the year
    std::int64_t taxFree = 0;       // the year's tax-free amount
    std::int64_t taxableIncome = 0; // what of this deposit's interest lies above it
    std::int64_t tax = 0;           // what this deposit adds to the saver's tax for the year

    friend bool operator==(const IncomeTaxYear &, const IncomeTaxYear &) = default;
};

// A deposit's income tax: each year's figures and the totals over the years, in kopecks.
struct IncomeTax {
    std::vector<IncomeTaxYear> years;
    std::int64_t taxableIncome = 0;
    std::int64_t tax = 0; // whole roubles

    friend bool operator==(const IncomeTax &, const IncomeTax &) = default;
};

// The tax on each year of the record, the saver's other deposits' interest using up the
// tax-free amount first. A total of 10^13 roubles or more raises an overflow (ArithmeticFault).
IncomeTax incomeTax(const CreditedYears &years, const TaxCircumstances &circumstances);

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

// The tax on a year's interest income x (kopecks) in whole roubles: 13 % of its part above the
// tax-free amount up to the threshold, 15 % of the rest, 50 kopecks and more rounding up.
std::int64_t incomeTaxRoubles(std::int32_t year, std::int64_t incomeKopecks,
                              std::int64_t taxFreeKopecks);
