#pragma once

#include "calc/terms.h"

#include <cstdint>

// A balance carried forward, after all tax, and the interest accrued before tax on the
// way to it.
struct Projection {
    double balance = 0;
    double interest = 0;
};

// What of an interest sum is taxed, and the tax on it.
struct InterestTax {
    double taxableIncome = 0;
    double tax = 0;
};

// Only the interest above what the refinancing rate would earn is taxable; the tax is the
// tax rate's share of that. One formula for a period's increment and for a whole total.
InterestTax taxOnInterest(const DepositTerms &terms, double interest);

// One capitalisation period at the deposit's rate, starting from `start`: the balance at
// its end less the period's tax, and start's interest total plus the period's interest
// before tax. The total is added before the tax is taken, so a fault in that sum comes
// first.
Projection accruePeriod(const DepositTerms &terms, std::int32_t months, Projection start);
