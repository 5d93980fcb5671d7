/*
 * Scans the ascending table to its end, keeping the last row begun: 2030 takes 2026's.
 */
#include "calc/incometaxlaw.h"

#include <iterator>

const IncomeTaxYearLaw &incomeTaxLaw(std::int32_t year)
{
    const IncomeTaxYearLaw *law = std::begin(kIncomeTaxYears);
    for (const IncomeTaxYearLaw &row : kIncomeTaxYears) {
        if (row.firstYear <= year)
            law = &row;
    }
    return *law;
}
