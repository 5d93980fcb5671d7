#pragma once

// What the dated deposit's tests share: days, a deposit of the size task, its figures.
#include "calc/calendar.h"
#include "calc/dateddeposit.h"
#include "calc/datedtasks.h"

#include <cstdint>
#include <variant>

inline Date day(std::int32_t year, std::int32_t month, std::int32_t dayOfMonth)
{
    return *calendarDate(year, month, dayOfMonth);
}

inline DatedDeposit sizedDeposit(Date opening, DatedTerm term, std::int64_t kopecks,
                                 RateMillionths rate)
{
    DatedDeposit deposit;
    deposit.opening = opening;
    deposit.term = term;
    deposit.deposit = kopecks;
    deposit.rate = rate;
    deposit.task = Task::Size;
    return deposit;
}

// A savings account closed on a day.
inline DatedDeposit account(Date opening, Date closing, std::int64_t kopecks, RateMillionths rate,
                            PartialPeriod partial)
{
    DatedDeposit deposit = sizedDeposit(opening, {}, kopecks, rate);
    deposit.kind = SavingsAccount{closing, partial};
    deposit.capitalisation = Capitalisation::Monthly;
    return deposit;
}

// The saver's circumstances: a key rate of 16 % for the tax-free amount, no other interest.
inline constexpr TaxCircumstances kCircumstances{16 * kOnePercent, 0};

inline const DatedFigures &figuresOf(const DatedOutcome &outcome)
{
    return std::get<DatedFigures>(outcome);
}
