#pragma once

#include "calc/calendar.h"
#include "calc/dateddeposit.h"
#include "calc/datedrun.h"
#include "calc/dayinterest.h"
#include "calc/insuredsum.h"

#include <cstdint>
#include <optional>
#include <set>
#include <vector>

// The account of a dated deposit as its bank keeps it, from the opening to its last day: the
// balance, the interest accrued in the current crediting period, the statement and the sums.
// The runs in calc/datedrun.h, the early closing and the insured sums drive it day by day:
//
//     for (Date day : ledger.eventDays(more)) {
//         ledger.advanceTo(day);          // every day through `day` earns
//         ... ledger.savingsClosedOn(day) // what ending that day would leave the saver
//         ledger.runEvents(day);          // its crediting, top-up and operations, or the ending
//     }

// How the last day ends the deposit.
enum class Ending : std::uint8_t {
    Maturity,       // a term deposit's maturity: the rest is credited
    AccountClosing, // an account's closing day: the partial period is credited or forfeited
    EarlyClosing,   // a term deposit closed early: its interest counted again at the early rate
};

// What one crediting period has accrued so far. Interest on the daily balance is summed as the
// days pass; interest on the minimum balance keeps the lowest balance and the days, and is
// known only when asked, on the minimum so far.
struct PeriodAccrual {
    bool started = false;     // some day has accrued
    Wide accrued = 0;         // the daily balance's interest, in accrual units
    std::int64_t minimum = 0; // the minimum balance's lowest balance of the days so far
    RatedDays days;           // and those days
};

class Ledger
{
public:
    // The deposit to `end`, its last day, ended as `ending` says; the stretches of its insured
    // sums are recorded into `stretches` when it is given.
    Ledger(const DatedDeposit &deposit, Date end, Ending ending,
           std::vector<InsuredStretch> *stretches = nullptr);

    // The days at which something happens after the opening and up to the end, with `more`,
    // ascending.
    std::vector<Date> eventDays(const std::vector<Date> &more) const;

    // Every day after the last one accrued, through `day`, earns; a crediting on the first of
    // the next month closes its period the day before.
    void advanceTo(Date day);

    // What the saver would hold were the deposit to end on the day last advanced to, before
    // anything else of that day: a term deposit maturing then, or an account closed then.
    std::int64_t savingsClosedOn(Date day) const;

    // The events dated `day`, which take effect from the next day: the crediting, the monthly
    // top-up and the operations in their order; on the last day, the ending alone. Nothing
    // when a withdrawal is refused.
    std::optional<BelowMinimumBalance> runEvents(Date day);

    DatedRun finished();

private:
    void accrueThrough(Date day);
    void closePeriod();
    bool isCreditingDay(Date day) const;
    Wide interestOf(const PeriodAccrual &period) const;
    std::int64_t toTheKopeck(const PeriodAccrual &period) const;
    Wide accruedSinceCrediting() const;
    void end(Date day);
    void closeEarly(Date day);
    void credit(Date day, std::int64_t interest);
    void payIn(Date day, std::int64_t amount, DatedEventKind kind);
    void record(Date day, DatedEventKind kind, std::int64_t amount);
    void recordStretch(Date first, Date last, Wide accrued, Wide perDay);

    const DatedDeposit &m_deposit;
    const Date m_end;
    const Ending m_ending;
    std::vector<InsuredStretch> *m_stretches;
    std::vector<Date> m_credits;
    std::vector<Date> m_topUps;
    std::vector<Operation> m_operations;
    std::vector<RateStep> m_steps;
    std::size_t m_nextOperation = 0;
    std::size_t m_nextStep = 0;
    Date m_day;                // the last day accrued
    Date m_spanLast;           // the last day before the next event, for the insured sums
    RateMillionths m_rate = 0; // in force on the day after it
    PeriodAccrual m_period;    // the current crediting period
    PeriodAccrual m_pending;   // closed the day before the first of the month that credits it
    Wide m_earlyAccrued = 0;   // an early closing's interest, in accrual units × kRateScale
    EarlyRate m_earlyRate;
    std::set<std::int32_t> m_rateAbove;
    DatedRun m_run;
};
