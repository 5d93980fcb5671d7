#pragma once

#include "calc/calendar.h"
#include "calc/terms.h"

#include <cstddef>
#include <cstdint>
#include <optional>
#include <variant>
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
    // The first day of the month after the one that ends a period of the calendar year: it
    // credits what accrued up to the day before, and its own day belongs to the next period.
    NextMonthFirst,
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

// What a day's interest is counted on: the day's own balance, or the lowest balance of the
// crediting period the day belongs to.
enum class Accrual : std::uint8_t { DailyBalance, MinimumBalance };

// A row of rates by balance: the part of the balance above the amount earns the rate, which
// does not step.
struct BalanceRate {
    std::int64_t amount = 0; // kopecks
    RateMillionths rate = 0;

    friend bool operator==(const BalanceRate &, const BalanceRate &) = default;
};

// How the rows of rates by balance read: each part of the balance between two amounts earns
// its own row's rate (below the first amount the deposit's rate), or the whole balance earns
// the rate of the highest row whose amount it exceeds.
enum class BalanceReading : std::uint8_t { Parts, Whole };

// The most rows of rates by balance a deposit has.
inline constexpr std::size_t kMaxBalanceRates = 3;

// What a savings account does with the interest accrued since its last crediting when it is
// closed: credits it, or pays nothing for the part of the period.
enum class PartialPeriod : std::uint8_t { Paid, Forfeited };

// A row of a term deposit's early rates: from the N-th day held, a rate a year or a share of
// the deposit's rate on each day.
enum class EarlyRateKind : std::uint8_t { AYear, ShareOfRate };
struct EarlyRate {
    std::int32_t fromDay = 1; // N ≥ 1, in days held
    EarlyRateKind kind = EarlyRateKind::AYear;
    // A rate a year; or the share of the rate, in millionths of a percent as well (60 % is
    // 60 000 000).
    RateMillionths value = 0;

    friend bool operator==(const EarlyRate &, const EarlyRate &) = default;
};

// The rate of a closing with no row that applies: 0,01 % a year, the demand rate.
inline constexpr EarlyRate kDemandRate{1, EarlyRateKind::AYear, 10'000};

// A term deposit closed before its maturity, on a day strictly between the opening and the
// maturity: the interest for the days held is counted again at the early rate.
struct EarlyClosing {
    Date date;
    std::vector<EarlyRate> rates; // none: the demand rate

    friend bool operator==(const EarlyClosing &, const EarlyClosing &) = default;
};

// The row that applies to a closing after `daysHeld` days: the one with the largest N at most
// the days held (of two with one N, the one given last), or the demand rate.
EarlyRate earlyRateFor(const EarlyClosing &closing, std::int32_t daysHeld);

// A term deposit: it runs to the maturity its term sets, or to its early closing.
struct TermDeposit {
    std::optional<EarlyClosing> earlyClosing; // the size task's only

    friend bool operator==(const TermDeposit &, const TermDeposit &) = default;
};

// A savings account: no term; it is closed on a day, after the opening and at most 36 525
// days later, on which everything on it is paid out. The time task looks for that day instead.
// Its crediting days are those on or before the closing; its top-ups and operations fall
// strictly between the opening and the closing. An account always credits (the reader refuses
// one without capitalisation; run so, it would have its whole time as its partial period).
struct SavingsAccount {
    Date closing;
    PartialPeriod partialPeriod = PartialPeriod::Paid;

    friend bool operator==(const SavingsAccount &, const SavingsAccount &) = default;
};

using DatedKind = std::variant<TermDeposit, SavingsAccount>;

struct DatedDeposit {
    Date opening;
    DatedKind kind;
    DatedTerm term;                // a term deposit's, for the size task
    std::int64_t deposit = 0;      // kopecks, paid in on the opening day
    std::int64_t monthlyTopUp = 0; // kopecks, on the top-up day of every month after the opening
    // The top-ups' day of the month, 1 … 31 (the month's last day where it is shorter), or 0
    // for the opening's day.
    std::int32_t topUpDay = 0;
    RateMillionths rate = 0;
    Capitalisation capitalisation = Capitalisation::None;
    CreditDay creditDay = CreditDay::Opening;
    InterestTo interestTo = InterestTo::Deposit;
    DayBasis basis = DayBasis::Actual;
    Accrual accrual = Accrual::DailyBalance;
    std::vector<BalanceRate> balanceRates; // up to three, amounts strictly increasing
    BalanceReading balanceReading = BalanceReading::Parts;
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

// The savings account the deposit is, if it is one.
const SavingsAccount *accountOf(const DatedDeposit &deposit);

// The early closing the size task runs to: the term deposit's, when its day lies strictly
// between the opening and the maturity. None for an account or the time task.
const EarlyClosing *earlyClosingOf(const DatedDeposit &deposit);

// The last day of the size task's deposit: the maturity, an account's closing day or an early
// closing's day.
Date lastDayOf(const DatedDeposit &deposit);
