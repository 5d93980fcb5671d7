#include "calc/accrual.h"

#include "calc/interest.h"
#include "numeric/numeric.h"

Projection accruePeriod(const DepositTerms &terms, std::int32_t months, Projection start)
{
    const double gross = accruedAmount(months, start.balance, terms.interestRate);
    const double increment = roundToDouble(Extended(gross) - start.balance);
    // The total collects interest before tax, whatever happens to the tax below.
    const double interest = roundToDouble(Extended(start.interest) + increment);

    // Only the interest above what the refinancing rate would earn is taxed.
    double taxable = 0;
    if (terms.interestRate > terms.refinancingRate)
        taxable =
            roundToDouble(divide((Extended(terms.interestRate) - terms.refinancingRate) * increment,
                                 terms.interestRate));
    const double tax = roundToDouble(Extended(taxable) * terms.taxRate);
    return {roundToDouble(Extended(gross) - tax), interest};
}
