/*
 * Gives a year's tax-free amount and other interest, both in kopecks.
 */
#include "calc/taxcircumstances.h"

#include "calc/incometaxlaw.h"

std::int64_t taxFreeKopecks(const TaxCircumstances &circumstances, std::int32_t year)
{
    const IncomeTaxYearLaw &law = incomeTaxLaw(year);
    if (law.taxFreeRoubles)
        return *law.taxFreeRoubles * 100;
    // Only with this base does the stored rate equal kopecks: 16 % is 16 000 000, or 160 000
    // roubles.
    static_assert(kTaxFreeKeyRateBaseRoubles == 1'000'000);
    return circumstances.keyRate;
}

std::int64_t otherInterestKopecks(const TaxCircumstances &circumstances, std::int32_t)
{
    return circumstances.otherInterest;
}
