#pragma once

#include "calc/schedule.h"
#include "calc/terms.h"
#include "numeric/numeric.h"

#include <cstdint>
#include <optional>

// The effective annual yield of a term: the annual rate that, compounded monthly on the same
// payments on the same dates, gives the same final sum. The payments are those the
// projection makes: the deposit at the start and the top-up at the end of each month 1 …
// m - 1 (the one at the end of month m earns nothing and is not paid in, as in the sum paid
// in). The monthly rate is their internal rate of return; the annual one is
// (1 + monthly)^12 - 1, as a fraction (0.1047 is 10.47 %).
struct EffectiveYield {
    std::optional<Extended> beforeTax; // from the sum paid in plus the accrued interest
    std::optional<Extended> afterTax;  // from the final savings, less the income tax when
                                       // that rule's tax is still to be paid
};

// How close a found yield lies to the exact one: |found - exact| ≤ kYieldPrecision ×
// (1 + exact), that is, the annual growth factor to a relative 10^-12. A yield of about 10 %
// is thus exact to about 10^-10 of a percentage point.
inline constexpr Extended kYieldPrecision = 1e-12L;

// The annual yield that grows deposit at the start and topUp at the end of months 1 … m - 1
// into finalSum at the end of month m. None for m < 1, for payments that are all zero, and
// where no rate with a monthly growth factor between 2^-64 and 2^64 gives finalSum (the
// search brackets a root within those bounds first, then halves the bracket; it always ends).
// With several roots (payments of both signs) the one nearest to a zero rate.
std::optional<Extended> annualYield(double deposit, double topUp, std::int32_t months,
                                    Extended finalSum);

// Both yields of a schedule row of these terms.
EffectiveYield effectiveYield(const DepositTerms &terms, const ScheduleRow &row);

// Both yields of the size task's figures for these terms and circumstances over months; none
// when the figures or the sum paid in fault, and for months outside 1 … kMaxTermMonths. Puts
// the x87 mode right first.
EffectiveYield effectiveYield(const DepositTerms &terms, const MonthCircumstances &circumstances,
                              std::int32_t months);
