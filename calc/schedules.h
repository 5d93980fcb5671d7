#pragma once

#include "calc/terms.h"

#include <cstdint>

// Months between capitalisation dates; 0 when interest is never capitalised.
std::int32_t CapitalisationPeriod(TCapitalization mode);

// The balance after Months months of the deposit and its top-ups, after all tax; Interest
// is set to the interest accrued before tax. Straightforward: every amount is rolled
// through its capitalisation periods from scratch.
double ProjectSavings(const TDepositTerms &terms, std::int32_t Months, double &Interest,
                      double Rate);

double RollMonthly(const TDepositTerms &terms, std::int32_t Months, double &Interest,
                   double Balance, double Rate);
double RollQuarterly(const TDepositTerms &terms, std::int32_t Months, std::int32_t Phase,
                     double &Interest, double Balance, double Rate);
double RollHalfYearly(const TDepositTerms &terms, std::int32_t Months, std::int32_t Phase,
                      double &Interest, double Balance, double Rate);
double RollYearly(const TDepositTerms &terms, std::int32_t Months, std::int32_t Phase,
                  double &Interest, double Balance, double Rate);
