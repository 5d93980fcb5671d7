#include "calc/datedrun.h"

#include "calc/projection.h"
#include "numeric/exactsum.h"

#include <algorithm>
#include <optional>
#include <set>

namespace
{

// A day earns B × R / (10^8 × Y) kopecks for a balance B in kopecks, a rate R in millionths of
// a percent and a year of Y = 365 or 366 days. Every day's interest is then a whole multiple of
// one kAccrualDenominator-th of a kopeck, and interest is summed exactly as such.
constexpr Wide kRateScale = 100'000'000; // 100 % in millionths of a percent, times the 100
constexpr Wide kCommonYear = Wide(365) * 366;
constexpr Wide kAccrualDenominator = kRateScale * kCommonYear;

// The days of the year a day's interest is a share of.
std::int32_t yearLength(DayBasis basis, std::int32_t year)
{
    return basis == DayBasis::Actual ? daysInYear(year) : 365;
}

// Every crediting day before the end: each period from the opening, or the last day of each
// calendar month that closes a period of the year.
std::vector<Date> creditingDays(const DatedDeposit &deposit, Date end)
{
    std::vector<Date> days;
    const std::int32_t period = capitalisationPeriod(deposit.capitalisation);
    if (period == 0)
        return days;
    if (deposit.creditDay == CreditDay::Opening) {
        for (std::int32_t k = 1;; ++k) {
            const Date day = addMonths(deposit.opening, k * period);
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
        const Date day = lastDayOfMonth(year, month);
        if (day >= end)
            break;
        if (month % period == 0 && day > deposit.opening)
            days.push_back(day);
    }
    return days;
}

// The monthly top-ups' days before the end.
std::vector<Date> topUpDays(const DatedDeposit &deposit, Date end)
{
    std::vector<Date> days;
    if (deposit.monthlyTopUp == 0)
        return days;
    for (std::int32_t k = 1;; ++k) {
        const Date day = addMonths(deposit.opening, k);
        if (day >= end)
            break;
        days.push_back(day);
    }
    return days;
}

// The account between the opening and the end: the balance, the interest accrued since the
// last crediting as an exact count of kAccrualDenominator-ths of a kopeck, and the sums.
class Ledger
{
public:
    Ledger(const DatedDeposit &deposit, Date end) : m_deposit(deposit), m_end(end)
    {
        m_credits = creditingDays(deposit, end);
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

        m_run.maturity = end;
        m_day = deposit.opening;
        m_rate = deposit.rate;
        payIn(deposit.opening, deposit.deposit, DatedEventKind::Opening);
    }

    // The days at which something happens after the opening and up to the end, ascending.
    std::vector<Date> eventDays(const std::vector<Date> &more) const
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

    // Every day after the last one accrued, through `day`, earns on the balance.
    void accrueThrough(Date day)
    {
        while (m_day < day) {
            const Date from = addDays(m_day, 1);
            while (m_nextStep < m_steps.size() && m_steps[m_nextStep].date <= from)
                m_rate = m_steps[m_nextStep++].rate;
            Date to = day;
            if (m_nextStep < m_steps.size() && m_steps[m_nextStep].date <= day)
                to = std::min(to, addDays(m_steps[m_nextStep].date, -1));
            const std::int32_t year = yearOf(from);
            to = std::min(to, lastDayOfMonth(year, 12));
            const Wide days = to.days - from.days + 1;
            const Wide shareOfYear = kCommonYear / yearLength(m_deposit.basis, year);
            m_accrued =
                addChecked(m_accrued, multiplyChecked(multiplyChecked(Wide(m_run.balance), m_rate),
                                                      multiplyChecked(days, shareOfYear)));
            if (m_rate > kOnePercent)
                m_rateAbove.insert(year);
            m_day = to;
        }
    }

    // The interest accrued since the last crediting, to the kopeck.
    std::int64_t accruedToTheKopeck() const
    {
        return kopecksChecked(roundedHalfUp(m_accrued, kAccrualDenominator));
    }

    // The events dated `day`, which take effect from the next day: the crediting, the monthly
    // top-up and the operations in their order. Nothing when a withdrawal is refused.
    std::optional<BelowMinimumBalance> runEvents(Date day)
    {
        if (day == m_end || std::binary_search(m_credits.begin(), m_credits.end(), day))
            credit(day);
        if (day == m_end)
            return std::nullopt;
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
        return std::nullopt;
    }

    std::int64_t balance() const { return m_run.balance; }
    std::int64_t paidToCard() const { return m_run.paidToCard; }

    DatedRun finished()
    {
        for (auto &[year, credited] : m_run.years)
            credited.rateAboveOnePercent = m_rateAbove.contains(year);
        return std::move(m_run);
    }

private:
    void credit(Date day)
    {
        const std::int64_t interest = accruedToTheKopeck();
        m_accrued = 0;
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

    void payIn(Date day, std::int64_t amount, DatedEventKind kind)
    {
        m_run.balance = kopecksChecked(Wide(m_run.balance) + amount);
        m_run.paidIn = kopecksChecked(Wide(m_run.paidIn) + amount);
        record(day, kind, amount);
    }

    void record(Date day, DatedEventKind kind, std::int64_t amount)
    {
        m_run.statement.push_back({day, kind, amount, m_run.interest, m_run.balance});
    }

    const DatedDeposit &m_deposit;
    const Date m_end;
    std::vector<Date> m_credits;
    std::vector<Date> m_topUps;
    std::vector<Operation> m_operations;
    std::vector<RateStep> m_steps;
    std::size_t m_nextOperation = 0;
    std::size_t m_nextStep = 0;
    Date m_day;                // the last day accrued
    RateMillionths m_rate = 0; // in force on the day after it
    Wide m_accrued = 0;
    std::set<std::int32_t> m_rateAbove;
    DatedRun m_run;
};

} // namespace

std::variant<DatedRun, BelowMinimumBalance> runDeposit(const DatedDeposit &deposit, Date maturity)
{
    Ledger ledger(deposit, maturity);
    for (const Date day : ledger.eventDays({})) {
        ledger.accrueThrough(day);
        if (const std::optional<BelowMinimumBalance> refused = ledger.runEvents(day))
            return *refused;
    }
    return ledger.finished();
}

TimeSearch searchMaturities(const DatedDeposit &deposit, Date horizon,
                            const std::vector<Date> &maturities,
                            const std::function<bool(Date, std::int64_t savings)> &reached)
{
    Ledger ledger(deposit, horizon);
    for (const Date day : ledger.eventDays(maturities)) {
        ledger.accrueThrough(day);
        // Matured that day, the deposit would credit what has accrued and end there, before
        // anything else dated that day.
        if (std::binary_search(maturities.begin(), maturities.end(), day)) {
            const std::int64_t savings = kopecksChecked(
                Wide(ledger.balance()) + ledger.paidToCard() + ledger.accruedToTheKopeck());
            if (reached(day, savings))
                return {day, std::nullopt};
        }
        if (std::optional<BelowMinimumBalance> refused = ledger.runEvents(day))
            return {std::nullopt, refused};
    }
    return {};
}
