#include "calc/depositinsurance.h"

#include "calc/incometaxlaw.h"
#include "calc/taxrule.h"

std::optional<UninsuredSavings> uninsuredSavings(const DepositTerms &terms, double savings)
{
    const Extended limit = Extended(kDepositInsuranceLimitRoubles);
    if (!tellsDepositInsurance(terms) || !(savings > limit))
        return std::nullopt;
    return UninsuredSavings{limit, savings - limit};
}

std::optional<double> passedInsuranceLimit(const Schedule &schedule)
{
    const double limit = double(kDepositInsuranceLimitRoubles);
    if (!tellsDepositInsurance(schedule.terms()))
        return std::nullopt;
    for (std::int32_t month = 1; month <= schedule.months(); ++month)
        if (schedule.savings(month) > limit)
            return limit;
    return std::nullopt;
}
