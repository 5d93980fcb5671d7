/*
 * Works out the tax on interest and carries a balance over one capitalisation period, rounding
 * each extended result to double.
 */
#include "calc/accrual.h"

#include "calc/interest.h"
#include "numeric/numeric.h"

InterestTax taxOnInterest(const DepositTerms &terms, double interest)
{
    InterestTax result;
    // With a rate of 10, a refinancing rate of 8 and interest of 100, (10 - 8) * 100 / 10 = 20 is
    // taxable.
    if (terms.interestRate > terms.refinancingRate)
        result.taxableIncome = roundToDouble(divide(
            (Extended(terms.interestRate) - terms.refinancingRate) * interest, terms.interestRate));
    result.tax = roundToDouble(Extended(result.taxableIncome) * terms.taxRate);
    return result;
}

Projection accruePeriod(const DepositTerms &terms, std::int32_t months, Projection start)
{
    const double gross = accruedAmount(months, start.balance, terms.interestRate);
    const double increment = roundToDouble(Extended(gross) - start.balance);
    // The total collects interest before tax, whatever happens to the tax below.
    const double interest = roundToDouble(Extended(start.interest) + increment);

    // Only this period's increment is taxed, not the running total.
    const double tax = taxOnInterest(terms, increment).tax;
    return {roundToDouble(Extended(gross) - tax), interest};
}
