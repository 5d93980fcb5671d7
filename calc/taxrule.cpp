/*
 * Answers questions about a tax rule from the arguments alone, with no state kept between calls.
 */
#include "calc/taxrule.h"

bool readsInput(TaxRule rule, RuleInput input)
{
    const bool refinancingInput =
        input == RuleInput::TaxRate || input == RuleInput::RefinancingRate;
    // KeyRate is outside that pair, so the right side is false and matches only under IncomeTax.
    return (rule == TaxRule::Refinancing) == refinancingInput;
}

DepositTerms projectedTerms(const DepositTerms &terms)
{
    if (!taxPaidAfterTerm(terms))
        return terms;
    DepositTerms untaxed = terms;
    untaxed.taxRate = 0;
    untaxed.refinancingRate = terms.interestRate;
    return untaxed;
}

bool taxPaidAfterTerm(const DepositTerms &terms)
{
    return terms.taxRule == TaxRule::IncomeTax;
}

std::optional<std::int32_t> calendarMonthOf(const DepositTerms &terms, std::int32_t month)
{
    if (!readsInput(terms.taxRule, RuleInput::DepositStart))
        return std::nullopt;
    // A deposit opened in March 2026 has startMonth 24314, so month 12 gives 24326, March 2027.
    return terms.startMonth + month;
}

bool tellsDepositInsurance(const DepositTerms &terms)
{
    return terms.taxRule == TaxRule::IncomeTax;
}
