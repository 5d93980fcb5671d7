#pragma once

#include "calc/terms.h"

#include <cmath>
#include <cstdint>

// Terms of a deposit with the rates of the worked examples: 12 % a year, a refinancing
// rate of 11 %, a tax of 35 %, each the nearest double.
inline TDepositTerms depositTerms(TCapitalization mode = capNone, double begin = 0,
                                  double renewal = 0)
{
    TDepositTerms terms;
    terms.Profit = 0.12;
    terms.RefinRate = 0.11;
    terms.TaxRate = 0.35;
    terms.Capitalization = mode;
    terms.BeginSavingsSize = begin;
    terms.RenewalSize = renewal;
    return terms;
}

// A sum of money to the cent, for figures that lie well away from half a cent.
inline std::int64_t cents(double roubles)
{
    return std::llround(static_cast<long double>(roubles) * 100);
}
