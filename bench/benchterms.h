#pragma once

#include "terms.h"

// A mode's worst case: the window's initial terms (tests/support) with a top-up and a target
// that is never reached, so that a search runs to the bound.
inline DepositTerms worstTerms(Capitalisation mode)
{
    DepositTerms terms = initialTerms(mode);
    terms.monthlyTopUp = 100;
    terms.targetSavings = 1e12;
    return terms;
}
