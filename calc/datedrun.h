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
    Date maturity;
    std::vector<DatedEvent> statement;
    std::int64_t interest = 0;   // all credited interest
    std::int64_t paidToCard = 0; // the part paid out
    std::int64_t paidIn = 0;     // the deposit and every top-up
    std::int64_t withdrawn = 0;  // every withdrawal, as a positive sum
    std::int64_t balance = 0;    // on the deposit after the final crediting
    // By calendar year, every year in which a crediting falls: what the income tax reads.
    CreditedYears years;

    // What the saver holds from the deposit: the balance and what was paid to the card.
    std::int64_t savings() const { return balance + paidToCard; }
};

// A withdrawal that would take the balance below the minimum: nothing is computed.
struct BelowMinimumBalance {
    Date date;
    std::int64_t balanceLeft = 0;

    friend bool operator==(const BelowMinimumBalance &, const BelowMinimumBalance &) = default;
};

// The deposit run to the maturity, with the monthly top-ups and the operations dated before
// it. Raises an overflow (ArithmeticFault) where a sum would reach 10^13 roubles.
std::variant<DatedRun, BelowMinimumBalance> runDeposit(const DatedDeposit &deposit, Date maturity);

// The deposit run towards the horizon, told at the end of each of the days given (ascending,
// after the opening, not past the horizon) what the saver would hold were the deposit to
// mature that day: the balance, the interest credited then and what was paid to the card.
// The run stops when the observer says so (returns true); the day it stopped, if any.
struct TimeSearch {
    std::optional<Date> stoppedAt;
    std::optional<BelowMinimumBalance> refused;
};
TimeSearch searchMaturities(const DatedDeposit &deposit, Date horizon,
                            const std::vector<Date> &maturities,
                            const std::function<bool(Date, std::int64_t savings)> &reached);
