#pragma once

#include "calc/calendar.h"
#include "calc/terms.h"

#include <cstdint>
#include <vector>

// A deposit counted by dates, as a bank counts it: interest for each day the money is held,
// credited on dates, with top-ups and withdrawals on dates and rate steps. Every figure is
// exact: amounts in whole kopecks, rates in whole millionths of a percent.

// A rate in millionths of a percent a year: 16 % is 16 000 000.
using RateMillionths = std::int64_t;
inline constexpr RateMillionths kOnePercent = 1'000'000;

// The days interest is credited on before the maturity.
enum class CreditDay : std::uint8_t {
    Opening,  // the opening's day of the month, every period from the opening
    MonthEnd, // the last day of the calendar month that ends a period of the calendar year
};

// Where credited interest goes: it joins the balance, or is paid out to the saver's card.
enum class InterestTo : std::uint8_t { Deposit, Card };

// The length of the year a day's interest is a share of: its calendar year's (366 days in a
// leap year), or always 365.
enum class DayBasis : std::uint8_t { Actual, Fixed365 };

enum class TermUnit : std::uint8_t { Months, Days };

struct DatedTerm {
    std::int32_t count = 12;
    TermUnit unit = TermUnit::Months;

    friend bool operator==(const DatedTerm &, const DatedTerm &) = default;
};

// A top-up (a positive amount) or a withdrawal (a negative one) on a date.
struct Operation {
    Date date;
    std::int64_t kopecks = 0;

    friend bool operator==(const Operation &, const Operation &) = default;
};

// From its date on, the deposit earns this rate.
struct RateStep {
    Date date;
    RateMillionths rate = 0;

    friend bool operator==(const RateStep &, const RateStep &) = default;
};

struct DatedDeposit {
    Date opening;
    DatedTerm term;
    std::int64_t deposit = 0;      // kopecks, paid in on the opening day
    std::int64_t monthlyTopUp = 0; // kopecks, on the opening's day of every month after it
    RateMillionths rate = 0;
    Capitalisation capitalisation = Capitalisation::None;
    CreditDay creditDay = CreditDay::Opening;
    InterestTo interestTo = InterestTo::Deposit;
    DayBasis basis = DayBasis::Actual;
    std::int64_t minimumBalance = 0;   // kopecks; no withdrawal may take the balance below it
    std::vector<Operation> operations; // in the order given; on one date they run so
    std::vector<RateStep> rateSteps;   // of two on one date, the one given last holds
    Task task = Task::Size;
    std::int64_t target = 0; // kopecks; the time task's savings to reach

    friend bool operator==(const DatedDeposit &, const DatedDeposit &) = default;
};

// The longest a dated deposit runs: 100 years, or 36 525 days.
inline constexpr std::int32_t kMaxDatedMonths = 1200;
inline constexpr std::int32_t kMaxDatedDays = 36'525;

// The days a deposit may open on: 01.01.2021 … 31.12.2100.
inline constexpr Date kFirstOpening{18'628};
inline constexpr Date kLastOpening{47'846};

// The maturity of a term from the opening: the opening plus the days, or plus the months as
// calc/calendar.h adds them.
Date maturityOf(Date opening, DatedTerm term);
