#pragma once

#include "calc/terms.h"

// The window's initial terms: 50000 roubles, no top-up, 10 %, tax 35 %, refinancing 11 %,
// target 100 thousand.
inline DepositTerms initialTerms()
{
    DepositTerms terms;
    terms.initialDeposit = 50000;
    terms.interestRate = 0.1;
    terms.taxRate = 0.35;
    terms.refinancingRate = 0.11;
    terms.targetSavings = 100000;
    return terms;
}

// A mode's worst case: a top-up and a target that is never reached, so that a search runs
// to the bound.
inline DepositTerms worstTerms(Capitalisation mode)
{
    DepositTerms terms = initialTerms();
    terms.monthlyTopUp = 100;
    terms.targetSavings = 1e12;
    terms.capitalisation = mode;
    return terms;
}
