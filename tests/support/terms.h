#pragma once

#include "calc/terms.h"

#include <cmath>
#include <cstdint>

// Every capitalisation mode, in the list's order.
inline constexpr Capitalisation kAllModes[] = {Capitalisation::None, Capitalisation::Monthly,
                                               Capitalisation::Quarterly,
                                               Capitalisation::HalfYearly, Capitalisation::Yearly};

// The window's initial terms: 50000 roubles, no top-up, 10 %, tax 35 %, refinancing 11 %,
// target 100 thousand.
inline DepositTerms initialTerms(Capitalisation mode = Capitalisation::None)
{
    DepositTerms terms;
    terms.initialDeposit = 50000;
    terms.interestRate = 0.1;
    terms.taxRate = 0.35;
    terms.refinancingRate = 0.11;
    terms.targetSavings = 100000;
    terms.capitalisation = mode;
    return terms;
}

// Terms of a deposit with the rates of the worked examples: 12 % a year, a refinancing
// rate of 11 %, a tax of 35 %, each the nearest double.
inline DepositTerms depositTerms(Capitalisation mode = Capitalisation::None, double begin = 0,
                                 double renewal = 0)
{
    DepositTerms terms;
    terms.interestRate = 0.12;
    terms.refinancingRate = 0.11;
    terms.taxRate = 0.35;
    terms.capitalisation = mode;
    terms.initialDeposit = begin;
    terms.monthlyTopUp = renewal;
    return terms;
}

// The saver's circumstances where the refinancing rule, which does not read them, is in force.
inline constexpr MonthCircumstances kUnreadCircumstances{};

// A sum of money to the cent, for figures that lie well away from half a cent.
inline std::int64_t cents(double roubles)
{
    return std::llround(static_cast<long double>(roubles) * 100);
}
