#include "calc/accrual.h"

#include "calc/formuls.h"
#include "calc/numeric.h"

double AccruePeriod(const TDepositTerms &terms, std::int32_t Months, double &Interest,
                    double Balance, double Rate)
{
    const double gross = AccruedAmount(Months, Balance, Rate);
    const double increment = roundToDouble(Extended(gross) - Balance);
    // The total collects interest before tax, whatever happens to the tax below.
    Interest = roundToDouble(Extended(Interest) + increment);

    // Only the interest above what the refinancing rate would earn is taxed.
    double taxable = 0;
    if (terms.Profit > terms.RefinRate)
        taxable = roundToDouble(
            divide((Extended(terms.Profit) - terms.RefinRate) * increment, terms.Profit));
    const double tax = roundToDouble(Extended(taxable) * terms.TaxRate);
    return roundToDouble(Extended(gross) - tax);
}
