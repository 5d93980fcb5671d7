/*
 * Drives a Ledger over its event days, to a fixed end, to an early closing, or until a candidate
 * maturity satisfies the caller. Each day is first accrued through, then its events run, so a
 * day's interest is counted on the balance before them. A refused withdrawal stops the run.
 */
#include "calc/datedrun.h"

#include "calc/datedledger.h"

#include <algorithm>

namespace
{

Ending endingOf(const DatedDeposit &deposit)
{
    return accountOf(deposit) ? Ending::AccountClosing : Ending::Maturity;
}

} // namespace

std::variant<DatedRun, BelowMinimumBalance> runDeposit(const DatedDeposit &deposit, Date end)
{
    Ledger ledger(deposit, end, endingOf(deposit));
    for (const Date day : ledger.eventDays({})) {
        ledger.advanceTo(day);
        if (const std::optional<BelowMinimumBalance> refused = ledger.runEvents(day))
            return *refused;
    }
    return ledger.finished();
}

std::variant<DatedRun, BelowMinimumBalance, PayoutBelowZero>
runToEarlyClosing(const DatedDeposit &deposit)
{
    // The caller must make sure that earlyClosingOf finds a closing, as its result is dereferenced
    // unchecked.
    const Date closing = earlyClosingOf(deposit)->date;
    Ledger ledger(deposit, closing, Ending::EarlyClosing);
    for (const Date day : ledger.eventDays({})) {
        ledger.advanceTo(day);
        if (const std::optional<BelowMinimumBalance> refused = ledger.runEvents(day))
            return *refused;
    }
    DatedRun run = ledger.finished();
    // Taking back credited interest can exceed what is left: 1 000 kopecks plus 500 recounted less
    // 3 000 credited is -1 500.
    if (run.balance < 0)
        return PayoutBelowZero{closing, run.balance};
    return run;
}

// The maturities must be ascending for the binary search.
TimeSearch searchMaturities(const DatedDeposit &deposit, Date horizon,
                            const std::vector<Date> &maturities,
                            const std::function<bool(Date, std::int64_t savings)> &reached)
{
    Ledger ledger(deposit, horizon, endingOf(deposit));
    for (const Date day : ledger.eventDays(maturities)) {
        ledger.advanceTo(day);
        // Ended that day, the deposit would credit what has accrued and end there, before
        // anything else dated that day.
        if (std::binary_search(maturities.begin(), maturities.end(), day) &&
            reached(day, ledger.savingsClosedOn(day)))
            return {day, std::nullopt};
        // Checked after the goal, so a day that reaches it wins over a withdrawal refused that
        // same day.
        if (std::optional<BelowMinimumBalance> refused = ledger.runEvents(day))
            return {std::nullopt, refused};
    }
    return {};
}
