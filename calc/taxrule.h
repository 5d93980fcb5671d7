#pragma once

#include "calc/terms.h"

#include <cstdint>
#include <optional>

// What each tax rule makes of a deposit, decided here once. The report, the schedule, the
// comparison and the console tool take the figures and the inputs these functions name; none
// of them asks which rule is in force.

// The inputs a tax rule may read besides the deposit's own terms.
enum class RuleInput : std::uint8_t {
    TaxRate,
    RefinancingRate,
    DepositStart,
    KeyRate,
    OtherInterest,
};

// Whether the rule reads the input: the refinancing rule its tax rate and the refinancing rate,
// the income-tax rule the month the deposit opens, the key rate and the other deposits'
// interest.
bool readsInput(TaxRule rule, RuleInput input);

// The terms a projection is made on: under the income-tax rule the same terms with no tax
// taken from the deposit (a tax rate of 0, and a refinancing rate equal to the deposit's, so
// that nothing is taxable); under the refinancing rule the terms themselves.
DepositTerms projectedTerms(const DepositTerms &terms);

// Whether the tax is the saver's to pay after the term, year by year, rather than taken from
// the deposit as it grows: the savings are then untaxed.
bool taxPaidAfterTerm(const DepositTerms &terms);

// The calendar month that month `month` of the term ends in, where the terms say when the
// deposit opens: a count from January of year 0 (see numtext/monthtext.h).
std::optional<std::int32_t> calendarMonthOf(const DepositTerms &terms, std::int32_t month);

// Whether the saver is told what of the savings lies above the deposit-insurance limit: where
// the rule is today's law, which the limit belongs to.
bool tellsDepositInsurance(const DepositTerms &terms);
