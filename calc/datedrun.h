#pragma once

#include "calc/calendar.h"
#include "calc/creditedyears.h"
#include "calc/dateddeposit.h"

#include <cstdint>
#include <functional>
#include <map>
#include <optional>
#include <variant>
#include <vector>

// One dated deposit run day by day to its maturity, as a bank keeps its account: the events of
// its statement and the sums they add up to.

enum class DatedEventKind : std::uint8_t {
    Opening,        // the deposit paid in
    Interest,       // interest credited to the deposit
    InterestToCard, // interest credited and paid out to the card
    TopUp,          // a monthly or a one-off top-up
    Withdrawal,     // a one-off withdrawal: its amount is negative
    // An account's partial period not paid on its closing: the amount is the interest it had
    // accrued; the interest so far and the balance stay.
    InterestForfeited,
    // An early closing: the interest of the days held counted again at the early rate joins
    // the balance, then everything credited before the closing is taken back out of it (a
    // negative amount), leaving the payout.
    ClosedEarly,
    InterestWithheld,
};

// A line of the statement: the event's amount, the interest credited by then (paid out
// included) and the balance on the deposit after it.
struct DatedEvent {
    Date date;
    DatedEventKind kind = DatedEventKind::Opening;
    std::int64_t amount = 0;
    std::int64_t interestSoFar = 0;
    std::int64_t balance = 0;

    friend bool operator==(const DatedEvent &, const DatedEvent &) = default;
};

struct DatedRun {
    Date maturity; // the last day: the maturity, an account's closing, an early closing
    std::vector<DatedEvent> statement;
    std::int64_t interest = 0;   // all credited interest
    std::int64_t paidToCard = 0; // the part paid out
    std::int64_t paidIn = 0;     // the deposit and every top-up
    std::int64_t withdrawn = 0;  // every withdrawal, as a positive sum
    std::int64_t balance = 0;    // on the deposit after the final crediting: the payout
    std::int64_t forfeited = 0;  // an account's partial period, neither paid nor taxed
    std::int64_t takenBack = 0;  // an early closing's: all the interest credited before it
    // By calendar year, every year in which a crediting falls: what the income tax reads.
    CreditedYears years;

    // What the saver holds from the deposit: the balance and what was paid to the card.
    std::int64_t savings() const { return balance + paidToCard; }
    // What an early closing takes out of the principal: the interest paid to the card beyond
    // the interest counted again; 0 otherwise.
    std::int64_t withheldFromDeposit() const
    {
        return paidToCard > interest ? paidToCard - interest : 0;
    }
};

// A withdrawal that would take the balance below the minimum: nothing is computed.
struct BelowMinimumBalance {
    Date date;
    std::int64_t balanceLeft = 0;

    friend bool operator==(const BelowMinimumBalance &, const BelowMinimumBalance &) = default;
};

// An early closing whose payout, the principal with the interest counted again less what was
// paid to the card, would be below zero: refused.
struct PayoutBelowZero {
    Date closing;
    std::int64_t payout = 0;

    friend bool operator==(const PayoutBelowZero &, const PayoutBelowZero &) = default;
};

// The deposit run to `end`, its last day, with the monthly top-ups and the operations dated
// before it: a term deposit's maturity (its early closing aside), or the day an account is
// closed. Raises an overflow (ArithmeticFault) where a sum would reach 10^13 roubles.
std::variant<DatedRun, BelowMinimumBalance> runDeposit(const DatedDeposit &deposit, Date end);

// A term deposit run to its early closing (earlyClosingOf): everything dated before the
// closing day happens, nothing on or after it. The interest R of the days held, from the day
// after the opening to the closing day, is counted again on the balance without interest (the
// deposit, top-ups and operations dated before each day) at the early rate, with neither the
// rates by balance nor the minimum balance, summed exactly and rounded once, half up; all the
// interest credited before the closing, K capitalised and P paid to the card, is taken back.
// The run's interest is R, its balance the payout principal + R − P, its savings principal + R.
// Each year before the closing keeps its credits; the closing's year has its own credits and
// R − K − P, counted as zero where that is less.
std::variant<DatedRun, BelowMinimumBalance, PayoutBelowZero>
runToEarlyClosing(const DatedDeposit &deposit);

// The deposit run towards the horizon, told at the end of each of the days given (ascending,
// after the opening, not past the horizon) what the saver would hold were the deposit to
// mature that day, or an account to be closed that day: the balance, the interest credited
// then (an account's partial period as it is paid or forfeited, its crediting day's period
// whole) and what was paid to the card.
// The run stops when the observer says so (returns true); the day it stopped, if any.
struct TimeSearch {
    std::optional<Date> stoppedAt;
    std::optional<BelowMinimumBalance> refused;
};
TimeSearch searchMaturities(const DatedDeposit &deposit, Date horizon,
                            const std::vector<Date> &maturities,
                            const std::function<bool(Date, std::int64_t savings)> &reached);
