#pragma once

#include "calc/creditedyears.h"
#include "calc/incometax.h"
#include "calc/taxcircumstances.h"
#include "calc/terms.h"

#include <cstdint>

class ProjectionCache;

// The month model's income tax (TaxRule::IncomeTax): its record of each calendar year's interest,
// and the saver's circumstances as it reads them, taken to the exact figures the income tax
// (calc/incometax.h) runs on.

// The interest credited in each calendar year of a projection of untaxed terms over a number
// of months. Each capitalisation period credits its interest at the end of its last month t
// (1 … months), which falls in the year (startMonth + t) / 12; a year's interest is the sum of
// its periods' interest in the order the projection makes them, each addition rounded to
// double, then taken to whole kopecks as the report prints it (numeric/kopecks.h). The rate
// never changes: above 1 % a year in every year or in none. Only years in which some period
// ends are listed: none for a term of 0 months or less. A year of 10^13 roubles or more raises
// an overflow.
CreditedYears creditedYears(const DepositTerms &untaxed, std::int32_t months);
// The same from a cache kept for the terms, which has projected these months without a fault.
CreditedYears creditedYears(const DepositTerms &terms, ProjectionCache &cache, std::int32_t months);

// The circumstances in exact figures: the key rate as the tax-free amount of 1 000 000 roubles
// at it in extended precision, taken to the kopeck; the other interest to the kopeck. Raises an
// overflow for other interest of 10^13 roubles or more.
TaxCircumstances exactCircumstances(const MonthCircumstances &circumstances);

// A deposit's income tax over a projection of months (calc/incometax.h).
IncomeTax incomeTax(const DepositTerms &terms, const MonthCircumstances &circumstances,
                    std::int32_t months);
// The same with the years' interest from a cache kept for the terms (as above).
IncomeTax incomeTax(const DepositTerms &terms, const MonthCircumstances &circumstances,
                    ProjectionCache &cache, std::int32_t months);
