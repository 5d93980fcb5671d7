/*
 * Derives from a deposit's own fields the dates it runs to and the early rate it earns. The last
 * day is an account's closing, else an early closing that counts, else the maturity.
 */
#include "calc/dateddeposit.h"

Date maturityOf(Date opening, DatedTerm term)
{
    return term.unit == TermUnit::Days ? addDays(opening, term.count)
                                       : addMonths(opening, term.count);
}

EarlyRate earlyRateFor(const EarlyClosing &closing, std::int32_t daysHeld)
{
    const EarlyRate *found = nullptr;
    for (const EarlyRate &row : closing.rates) {
        // Rows may come in any order, and >= lets a later row with an equal fromDay win: of rows
        // from days 1, 181 and 91, 100 days held pick 91.
        if (row.fromDay <= daysHeld && (!found || row.fromDay >= found->fromDay))
            found = &row;
    }
    return found ? *found : kDemandRate;
}

const SavingsAccount *accountOf(const DatedDeposit &deposit)
{
    return std::get_if<SavingsAccount>(&deposit.kind);
}

const EarlyClosing *earlyClosingOf(const DatedDeposit &deposit)
{
    const auto *term = std::get_if<TermDeposit>(&deposit.kind);
    if (!term || !term->earlyClosing || deposit.task != Task::Size)
        return nullptr;
    const Date day = term->earlyClosing->date;
    if (day <= deposit.opening || day >= maturityOf(deposit.opening, deposit.term))
        return nullptr;
    // Points into the deposit, so it holds only while that deposit lives unchanged.
    return &*term->earlyClosing;
}

Date lastDayOf(const DatedDeposit &deposit)
{
    if (const SavingsAccount *account = accountOf(deposit))
        return account->closing;
    if (const EarlyClosing *closing = earlyClosingOf(deposit))
        return closing->date;
    return maturityOf(deposit.opening, deposit.term);
}
