#include "calc/insuredsum.h"

#include "calc/datedledger.h"
#include "calc/dayinterest.h"

#include <algorithm>

namespace
{

// The first day of a stretch on which its sum, which never falls along it, passes the test;
// the stretch's last day passes it.
template <typename Passes> Date firstPassing(const InsuredStretch &stretch, Passes passes)
{
    std::int32_t low = stretch.first.days, high = stretch.last.days;
    while (low < high) {
        const std::int32_t middle = low + (high - low) / 2;
        if (passes(stretch.on(Date{middle})))
            high = middle;
        else
            low = middle + 1;
    }
    return Date{low};
}

// Each day's sum of a stretch in turn, from its first day, without a division a day: the
// rounded accrual is kept as a quotient and a remainder of 2 × kAccrualDenominator, and each
// day adds the per-day's own.
class StretchDays
{
public:
    explicit StretchDays(const InsuredStretch &stretch) : m_balance(stretch.balance)
    {
        constexpr Wide twice = 2 * kAccrualDenominator;
        // roundedHalfUp(a, d) = floor((2a + d) / 2d); a ≥ 0 along a stretch.
        const Wide shifted = addChecked(multiplyChecked(stretch.accrued, 2), kAccrualDenominator);
        m_quotient = shifted / twice;
        m_remainder = shifted % twice;
        const Wide step = multiplyChecked(stretch.perDay, 2);
        m_stepQuotient = step / twice;
        m_stepRemainder = step % twice;
    }

    std::int64_t today() const { return kopecksChecked(Wide(m_balance) + m_quotient); }

    void next()
    {
        m_quotient += m_stepQuotient;
        m_remainder += m_stepRemainder;
        if (m_remainder >= 2 * kAccrualDenominator) {
            m_remainder -= 2 * kAccrualDenominator;
            ++m_quotient;
        }
    }

private:
    std::int64_t m_balance;
    Wide m_quotient, m_remainder, m_stepQuotient, m_stepRemainder;
};

// Calls `day(index, kopecks)` for each day of the deposit's sums within [from, to], index the
// day's count from `from`.
template <typename Day> void forEachDay(const InsuredSums &sums, Date from, Date to, Day day)
{
    for (const InsuredStretch &stretch : sums.stretches()) {
        if (stretch.last < from)
            continue;
        if (stretch.first > to)
            break;
        const Date first = std::max(stretch.first, from);
        InsuredStretch shifted = stretch;
        if (first != stretch.first) {
            shifted.first = first;
            shifted.accrued = addChecked(
                stretch.accrued, multiplyChecked(stretch.perDay, first.days - stretch.first.days));
        }
        StretchDays days(shifted);
        const Date last = std::min(stretch.last, to);
        for (std::int32_t d = first.days;; ++d) {
            day(std::size_t(d - from.days), days.today());
            if (d == last.days)
                break;
            days.next();
        }
    }
}

} // namespace

std::int64_t InsuredStretch::on(Date day) const
{
    const Wide accrual = addChecked(accrued, multiplyChecked(perDay, day.days - first.days));
    return kopecksChecked(Wide(balance) + roundedHalfUp(accrual, kAccrualDenominator));
}

InsuredSums::InsuredSums(std::vector<InsuredStretch> stretches) : m_stretches(std::move(stretches))
{
}

std::int64_t InsuredSums::on(Date day) const
{
    if (empty() || day < firstDay() || day > lastDay())
        return 0;
    const auto after =
        std::upper_bound(m_stretches.begin(), m_stretches.end(), day,
                         [](Date d, const InsuredStretch &stretch) { return d < stretch.first; });
    return std::prev(after)->on(day);
}

InsuredPeak highestInsuredSum(const InsuredSums &sums)
{
    if (sums.empty())
        return {};
    // The highest of each stretch is on its last day; the first stretch whose last day holds
    // the highest of all reaches it first, somewhere along it.
    const InsuredStretch *peak = nullptr;
    std::int64_t highest = 0;
    for (const InsuredStretch &stretch : sums.stretches()) {
        const std::int64_t last = stretch.on(stretch.last);
        if (!peak || last > highest) {
            peak = &stretch;
            highest = last;
        }
    }
    return {highest, firstPassing(*peak, [&](std::int64_t sum) { return sum >= highest; })};
}

std::optional<Date> firstDayAbove(const InsuredSums &sums, std::int64_t limitKopecks)
{
    for (const InsuredStretch &stretch : sums.stretches()) {
        if (stretch.on(stretch.last) > limitKopecks)
            return firstPassing(stretch, [&](std::int64_t sum) { return sum > limitKopecks; });
    }
    return std::nullopt;
}

InsuredSums insuredSums(const DatedDeposit &deposit, const DatedRun &run)
{
    Ending ending = Ending::Maturity;
    if (accountOf(deposit))
        ending = Ending::AccountClosing;
    else if (const EarlyClosing *closing = earlyClosingOf(deposit);
             closing && closing->date == run.maturity)
        ending = Ending::EarlyClosing;
    std::vector<InsuredStretch> stretches;
    Ledger ledger(deposit, run.maturity, ending, &stretches);
    const std::vector<Date> days = ledger.eventDays({});
    // An event day's own stretch and the days after it, split at each new year and rate step.
    stretches.reserve(2 * (days.size() + deposit.rateSteps.size()) +
                      std::size_t(yearOf(run.maturity) - yearOf(deposit.opening)) + 2);
    for (const Date day : days) {
        ledger.advanceTo(day);
        if (ledger.runEvents(day))
            break;
    }
    return InsuredSums(std::move(stretches));
}

DailyInsuredSums::DailyInsuredSums(Date from, Date to)
    : m_from(from), m_kopecks(std::size_t(std::max(0, to.days - from.days + 1)))
{
}

void DailyInsuredSums::add(const InsuredSums &sums)
{
    if (m_kopecks.empty())
        return;
    forEachDay(sums, m_from, to(), [&](std::size_t index, std::int64_t kopecks) {
        m_kopecks[index] = kopecksChecked(Wide(m_kopecks[index]) + kopecks);
    });
}

std::int64_t DailyInsuredSums::on(Date day) const
{
    if (day < m_from || day.days - m_from.days >= std::int32_t(m_kopecks.size()))
        return 0;
    return m_kopecks[std::size_t(day.days - m_from.days)];
}

InsuredPeak highestInsuredSum(const DailyInsuredSums &sums)
{
    const auto highest = std::max_element(sums.m_kopecks.begin(), sums.m_kopecks.end());
    if (highest == sums.m_kopecks.end())
        return {0, sums.m_from};
    return {*highest, addDays(sums.m_from, std::int32_t(highest - sums.m_kopecks.begin()))};
}

std::optional<Date> firstDayAbove(const DailyInsuredSums &sums, std::int64_t limitKopecks)
{
    const auto above = std::find_if(sums.m_kopecks.begin(), sums.m_kopecks.end(),
                                    [&](std::int64_t kopecks) { return kopecks > limitKopecks; });
    if (above == sums.m_kopecks.end())
        return std::nullopt;
    return addDays(sums.m_from, std::int32_t(above - sums.m_kopecks.begin()));
}

InsuredPeak highestWith(const DailyInsuredSums &sums, const InsuredSums &more)
{
    std::optional<InsuredPeak> peak;
    const auto consider = [&](std::size_t index, std::int64_t kopecks) {
        if (!peak || kopecks > peak->kopecks)
            peak = InsuredPeak{kopecks, addDays(sums.m_from, std::int32_t(index))};
    };
    // The days in order: those before the deposit's first, its own with its sum added, the
    // rest.
    std::size_t next = 0;
    forEachDay(more, sums.m_from, sums.to(), [&](std::size_t index, std::int64_t kopecks) {
        for (; next < index; ++next)
            consider(next, sums.m_kopecks[next]);
        consider(index, kopecksChecked(Wide(sums.m_kopecks[index]) + kopecks));
        next = index + 1;
    });
    for (; next < sums.m_kopecks.size(); ++next)
        consider(next, sums.m_kopecks[next]);
    return peak ? *peak : InsuredPeak{0, sums.m_from};
}
