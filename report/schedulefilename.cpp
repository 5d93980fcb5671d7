/*
 * Joins the deposit, the rate and the month count into one file name.
 */
#include "report/schedulefilename.h"

#include "numeric/numeric.h"
#include "numtext/generalnumber.h"

std::string scheduleFileName(const DepositTerms &terms, std::int32_t months, char separator)
{
    std::string name = "График " + formatGeneralNumber(terms.initialDeposit, separator) + " руб. ";
    // Without a double to show, the number goes together with its percent sign.
    if (const std::optional<double> percent = tryRoundToDouble(Extended(terms.interestRate) * 100))
        name += formatGeneralNumber(*percent, separator) + " % ";
    return name + std::to_string(months) + " мес";
}
