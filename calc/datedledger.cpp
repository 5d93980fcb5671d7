#include "calc/datedledger.h"

#include "calc/projection.h"
#include "numeric/exactsum.h"

#include <algorithm>

namespace
{

// Every crediting day before the end, or on or before it for an account: each period from
// the opening, the last day of each calendar month that closes a period of the year, or the
// first day of the month after it.
std::vector<Date> creditingDays(const DatedDeposit &deposit, Date end, bool onTheEnd)
{
    std::vector<Date> days;
    const std::int32_t period = capitalisationPeriod(deposit.capitalisation);
    if (period == 0)
        return days;
    const auto within = [&](Date day) { return onTheEnd ? day <= end : day < end; };
    if (deposit.creditDay == CreditDay::Opening) {
        for (std::int32_t k = 1;; ++k) {
            const Date day = addMonths(deposit.opening, k * period);
            if (!within(day))
                break;
            days.push_back(day);
        }
        return days;
    }
    const std::int32_t after = deposit.creditDay == CreditDay::NextMonthFirst ? 1 : 0;
    const YearMonthDay opening = yearMonthDay(deposit.opening);
    for (std::int32_t year = opening.year, month = opening.month;; ++month) {
        if (month > 12) {
            month = 1;
            ++year;
        }
        const Date day = addDays(lastDayOfMonth(year, month), after);
        if (!within(day))
            break;
        if (month % period == 0 && day > deposit.opening)
            days.push_back(day);
    }
    return days;
}

// The monthly top-ups' days before the end: the opening's day of each month after it, or the
// top-up day of each month (its last day where it is shorter), from the first after the
// opening.
std::vector<Date> topUpDays(const DatedDeposit &deposit, Date end)
{
    std::vector<Date> days;
    if (deposit.monthlyTopUp == 0)
        return days;
    if (deposit.topUpDay == 0) {
        for (std::int32_t k = 1;; ++k) {
            const Date day = addMonths(deposit.opening, k);
            if (day >= end)
                break;
            days.push_back(day);
        }
        return days;
    }
    const YearMonthDay opening = yearMonthDay(deposit.opening);
    for (std::int32_t year = opening.year, month = opening.month;; ++month) {
        if (month > 12) {
            month = 1;
            ++year;
        }
        const Date day =
            *calendarDate(year, month, std::min(deposit.topUpDay, daysInMonth(year, month)));
        if (day >= end)
            break;
        if (day > deposit.opening)
            days.push_back(day);
    }
    return days;
}

PeriodAccrual merged(const PeriodAccrual &a, const PeriodAccrual &b)
{
    if (!a.started)
        return b;
    if (!b.started)
        return a;
    return {true, addChecked(a.accrued, b.accrued), std::min(a.minimum, b.minimum),
            a.days + b.days};
}

} // namespace

Ledger::Ledger(const DatedDeposit &deposit, Date end, Ending ending,
               std::vector<InsuredStretch> *stretches)
    : m_deposit(deposit), m_end(end), m_ending(ending), m_stretches(stretches)
{
    m_credits = creditingDays(deposit, end, ending == Ending::AccountClosing);
    m_topUps = topUpDays(deposit, end);
    for (const Operation &operation : deposit.operations) {
        if (operation.date < end)
            m_operations.push_back(operation);
    }
    std::stable_sort(m_operations.begin(), m_operations.end(),
                     [](const Operation &a, const Operation &b) { return a.date < b.date; });
    // Of two steps on one date the one given last holds: after a stable sort it comes
    // last, and is the one applied last.
    m_steps = deposit.rateSteps;
    std::stable_sort(m_steps.begin(), m_steps.end(),
                     [](const RateStep &a, const RateStep &b) { return a.date < b.date; });
    if (ending == Ending::EarlyClosing) {
        const auto &closing = *std::get<TermDeposit>(deposit.kind).earlyClosing;
        m_earlyRate = earlyRateFor(closing, end.days - deposit.opening.days);
    }

    m_run.maturity = end;
    m_day = deposit.opening;
    m_rate = deposit.rate;
    payIn(deposit.opening, deposit.deposit, DatedEventKind::Opening);
    recordStretch(deposit.opening, deposit.opening, 0, 0);
}

std::vector<Date> Ledger::eventDays(const std::vector<Date> &more) const
{
    std::vector<Date> days = m_credits;
    days.insert(days.end(), m_topUps.begin(), m_topUps.end());
    for (const Operation &operation : m_operations)
        days.push_back(operation.date);
    days.insert(days.end(), more.begin(), more.end());
    days.push_back(m_end);
    std::sort(days.begin(), days.end());
    days.erase(std::unique(days.begin(), days.end()), days.end());
    return days;
}

void Ledger::advanceTo(Date day)
{
    m_spanLast = addDays(day, -1);
    if (m_deposit.creditDay == CreditDay::NextMonthFirst && isCreditingDay(day)) {
        accrueThrough(addDays(day, -1));
        closePeriod();
    }
    accrueThrough(day);
}

void Ledger::accrueThrough(Date day)
{
    const bool minimum = m_deposit.accrual == Accrual::MinimumBalance;
    while (m_day < day) {
        const Date from = addDays(m_day, 1);
        while (m_nextStep < m_steps.size() && m_steps[m_nextStep].date <= from)
            m_rate = m_steps[m_nextStep++].rate;
        Date to = day;
        if (m_nextStep < m_steps.size() && m_steps[m_nextStep].date <= day)
            to = std::min(to, addDays(m_steps[m_nextStep].date, -1));
        const std::int32_t year = yearOf(from);
        to = std::min(to, lastDayOfMonth(year, 12));
        const std::int32_t count = to.days - from.days + 1;
        const Wide share = dayShare(m_deposit.basis, year);

        // Each day of the stretch earns the same: on the balance, or on the period's minimum,
        // which the stretch's balance may lower from its first day on.
        if (minimum) {
            m_period.minimum =
                m_period.started ? std::min(m_period.minimum, m_run.balance) : m_run.balance;
            m_period.days = m_period.days + ratedDays(m_rate, share, count);
        }
        const Wide perDay = interestOn(minimum ? m_period.minimum : m_run.balance,
                                       ratedDays(m_rate, share, 1), m_deposit);
        if (!minimum)
            m_period.accrued = addChecked(m_period.accrued, multiplyChecked(perDay, count));
        m_period.started = true;
        if (rateAboveOnePercent(m_rate, m_deposit))
            m_rateAbove.insert(year);

        if (m_ending == Ending::EarlyClosing) {
            // On the balance without interest: what was paid in less what was withdrawn, which
            // earns nothing where withdrawals took capitalised interest too.
            const std::int64_t principal =
                std::max<std::int64_t>(0, kopecksChecked(Wide(m_run.paidIn) - m_run.withdrawn));
            const Wide rate = m_earlyRate.kind == EarlyRateKind::AYear
                                  ? multiplyChecked(m_earlyRate.value, kRateScale)
                                  : multiplyChecked(m_earlyRate.value, m_rate);
            m_earlyAccrued =
                addChecked(m_earlyAccrued, multiplyChecked(multiplyChecked(principal, rate),
                                                           multiplyChecked(share, count)));
        }
        const Date spanLast = std::min(to, m_spanLast);
        if (m_stretches && from <= spanLast) {
            const Wide accruedOnFirst = subtractChecked(
                accruedSinceCrediting(), multiplyChecked(perDay, to.days - from.days));
            recordStretch(from, spanLast, accruedOnFirst, perDay);
        }
        m_day = to;
    }
}

void Ledger::closePeriod()
{
    m_pending = m_period;
    m_period = {};
}

bool Ledger::isCreditingDay(Date day) const
{
    return std::binary_search(m_credits.begin(), m_credits.end(), day);
}

Wide Ledger::interestOf(const PeriodAccrual &period) const
{
    if (m_deposit.accrual == Accrual::DailyBalance)
        return period.accrued;
    return period.started ? interestOn(period.minimum, period.days, m_deposit) : 0;
}

std::int64_t Ledger::toTheKopeck(const PeriodAccrual &period) const
{
    return kopecksChecked(roundedHalfUp(interestOf(period), kAccrualDenominator));
}

Wide Ledger::accruedSinceCrediting() const
{
    return addChecked(interestOf(m_pending), interestOf(m_period));
}

std::int64_t Ledger::savingsClosedOn(Date day) const
{
    Wide savings = Wide(m_run.balance) + m_run.paidToCard;
    const auto *account = accountOf(m_deposit);
    if (m_ending != Ending::AccountClosing || !account) {
        // A term deposit maturing that day credits everything since its last crediting as one
        // period: under crediting on the first, the period closed the day before too.
        return kopecksChecked(savings + toTheKopeck(merged(m_pending, m_period)));
    }
    if (isCreditingDay(day) && m_deposit.creditDay != CreditDay::NextMonthFirst)
        return kopecksChecked(savings + toTheKopeck(m_period));
    savings += toTheKopeck(m_pending);
    if (account->partialPeriod == PartialPeriod::Paid)
        savings += toTheKopeck(m_period);
    return kopecksChecked(savings);
}

std::optional<BelowMinimumBalance> Ledger::runEvents(Date day)
{
    if (day == m_end) {
        end(day);
        return std::nullopt;
    }
    if (isCreditingDay(day)) {
        PeriodAccrual &credited =
            m_deposit.creditDay == CreditDay::NextMonthFirst ? m_pending : m_period;
        credit(day, toTheKopeck(credited));
        credited = {};
    }
    if (std::binary_search(m_topUps.begin(), m_topUps.end(), day))
        payIn(day, m_deposit.monthlyTopUp, DatedEventKind::TopUp);
    for (; m_nextOperation < m_operations.size() && m_operations[m_nextOperation].date == day;
         ++m_nextOperation) {
        const std::int64_t amount = m_operations[m_nextOperation].kopecks;
        if (amount >= 0) {
            payIn(day, amount, DatedEventKind::TopUp);
            continue;
        }
        const std::int64_t left = kopecksChecked(Wide(m_run.balance) + amount);
        if (left < m_deposit.minimumBalance)
            return BelowMinimumBalance{day, left};
        m_run.balance = left;
        m_run.withdrawn = kopecksChecked(Wide(m_run.withdrawn) - amount);
        record(day, DatedEventKind::Withdrawal, amount);
    }
    if (m_stretches)
        recordStretch(day, day, accruedSinceCrediting(), 0);
    return std::nullopt;
}

void Ledger::end(Date day)
{
    switch (m_ending) {
    case Ending::Maturity:
        credit(day, toTheKopeck(merged(m_pending, m_period)));
        break;
    case Ending::AccountClosing: {
        // A closing on a crediting day credits that period whole; under crediting on the
        // first, the month up to the day before, the day itself being the partial period.
        const bool onTheFirst = m_deposit.creditDay == CreditDay::NextMonthFirst;
        if (isCreditingDay(day) && !onTheFirst) {
            credit(day, toTheKopeck(m_period));
            break;
        }
        if (isCreditingDay(day))
            credit(day, toTheKopeck(m_pending));
        const std::int64_t partial = toTheKopeck(m_period);
        if (std::get<SavingsAccount>(m_deposit.kind).partialPeriod == PartialPeriod::Paid) {
            credit(day, partial);
        } else {
            m_run.forfeited = partial;
            record(day, DatedEventKind::InterestForfeited, partial);
        }
        break;
    }
    case Ending::EarlyClosing:
        closeEarly(day);
        break;
    }
    m_pending = m_period = {};
    recordStretch(day, day, 0, 0);
    if (m_stretches)
        m_stretches->back().balance = kopecksChecked(Wide(m_run.balance) + m_run.forfeited);
}

void Ledger::closeEarly(Date day)
{
    // What was credited before the closing, capitalised or paid to the card, is taken back;
    // the interest of the days held, counted again, is paid instead.
    const std::int64_t credited = m_run.interest;
    const std::int64_t interest =
        kopecksChecked(roundedHalfUp(m_earlyAccrued, kAccrualDenominator * kRateScale));
    m_run.interest = kopecksChecked(Wide(credited) + interest);
    m_run.balance = kopecksChecked(Wide(m_run.balance) + interest);
    record(day, DatedEventKind::ClosedEarly, interest);
    m_run.interest = interest;
    m_run.balance = kopecksChecked(Wide(m_run.balance) - credited);
    m_run.takenBack = credited;
    record(day, DatedEventKind::InterestWithheld, -credited);
    // The closing's year counts the new interest less what was taken back, never below zero.
    CreditedYear &year = m_run.years[yearOf(day)];
    year.interest =
        std::max<std::int64_t>(0, kopecksChecked(Wide(year.interest) + interest - credited));
}

DatedRun Ledger::finished()
{
    for (auto &[year, credited] : m_run.years)
        credited.rateAboveOnePercent = m_rateAbove.contains(year);
    return std::move(m_run);
}

void Ledger::credit(Date day, std::int64_t interest)
{
    m_run.interest = kopecksChecked(Wide(m_run.interest) + interest);
    CreditedYear &year = m_run.years[yearOf(day)];
    year.interest = kopecksChecked(Wide(year.interest) + interest);
    if (m_deposit.interestTo == InterestTo::Card) {
        m_run.paidToCard = kopecksChecked(Wide(m_run.paidToCard) + interest);
        record(day, DatedEventKind::InterestToCard, interest);
    } else {
        m_run.balance = kopecksChecked(Wide(m_run.balance) + interest);
        record(day, DatedEventKind::Interest, interest);
    }
}

void Ledger::payIn(Date day, std::int64_t amount, DatedEventKind kind)
{
    m_run.balance = kopecksChecked(Wide(m_run.balance) + amount);
    m_run.paidIn = kopecksChecked(Wide(m_run.paidIn) + amount);
    record(day, kind, amount);
}

void Ledger::record(Date day, DatedEventKind kind, std::int64_t amount)
{
    m_run.statement.push_back({day, kind, amount, m_run.interest, m_run.balance});
}

void Ledger::recordStretch(Date first, Date last, Wide accrued, Wide perDay)
{
    if (m_stretches)
        m_stretches->push_back({first, last, m_run.balance, accrued, perDay});
}
