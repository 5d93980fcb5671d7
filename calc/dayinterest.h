#pragma once

#include "calc/dateddeposit.h"
#include "numeric/exactsum.h"

#include <cstdint>

// A day's interest, exactly. A balance B in kopecks at a rate R in millionths of a percent
// earns B × R / (10^8 × Y) kopecks on a day of a year of Y = 365 or 366 days. With the day's
// share s = 365 × 366 / Y, that is B × R × s / kAccrualDenominator: every day's interest is a
// whole number of kAccrualDenominator-ths of a kopeck (the accrual unit), summed exactly and
// rounded only when it is credited.
inline constexpr Wide kRateScale = 100'000'000; // 100 % in millionths of a percent, times the 100
inline constexpr Wide kCommonYear = Wide(365) * 366;
inline constexpr Wide kAccrualDenominator = kRateScale * kCommonYear;

// The share s of a day of the year: 366 for a day of a 365-day year, 365 for one of 366 days.
Wide dayShare(DayBasis basis, std::int32_t year);

// Days held at the deposit's own rate, as the interest on a balance needs them: Σ r(d) × s(d)
// and Σ s(d) over the days, r(d) the rate with its steps.
struct RatedDays {
    Wide atRate = 0;
    Wide shares = 0;
};
// `count` days at one rate, each of share `share`.
RatedDays ratedDays(RateMillionths rate, Wide share, std::int32_t count);
RatedDays operator+(const RatedDays &a, const RatedDays &b);

// The interest, in accrual units, that a balance (or a period's minimum) earns over the days:
// at the deposit's own rate, or with rates by balance at each part's row (parts) or at the rate
// of the highest row the balance exceeds (whole). The parts are summed exactly, before any
// rounding. Linear in the days for a fixed balance: the interest over two sets of days is the
// sum of each one's.
Wide interestOn(std::int64_t balance, const RatedDays &days, const DatedDeposit &deposit);

// Whether the deposit's rate passes 1 % a year on a day its own rate is `rate`. With rates by
// balance, the deposit's rate is read from its terms: its own rate or any row's above 1 %
// passes, whatever the balance that day, as the deposit's own rate does today for a day that
// earned nothing.
bool rateAboveOnePercent(RateMillionths rate, const DatedDeposit &deposit);
