#include "calc/schedule.h"

#include "calc/fastprojection.h"
#include "numeric/x87mode.h"

#include <algorithm>
#include <stdexcept>
#include <string>

double paidInBy(const DepositTerms &terms, std::int32_t month)
{
    return roundToDouble(Extended(terms.initialDeposit) +
                         Extended(terms.monthlyTopUp) * Extended(month - 1));
}

std::optional<std::int32_t> scheduleMonths(const TaskOutcome &outcome)
{
    if (const auto *figures = std::get_if<TaskFigures>(&outcome))
        return std::max<std::int32_t>(figures->months, 0);
    if (std::get<TaskNotice>(outcome) == TaskNotice::TargetNotReached)
        return kMaxTermMonths;
    return std::nullopt;
}

Schedule::Schedule(const DepositTerms &terms, const MonthCircumstances &circumstances,
                   std::int32_t lastMonth)
    : m_terms(terms), m_circumstances(circumstances)
{
    ensureX87Mode();
    lastMonth = std::clamp<std::int32_t>(lastMonth, 0, kMaxTermMonths);
    m_savings.reserve(std::size_t(lastMonth));
    m_paidIn.reserve(std::size_t(lastMonth));
    m_rows.reserve(std::size_t(lastMonth));

    // Terms the cache does not serve (an amount or a rate not finite, which readMonthTerms never
    // gives) have every month's figures computed, which is slow but exact.
    if (ProjectionCache::serves(terms))
        m_cache.emplace(terms, circumstances);
    for (std::int32_t m = 1; m <= lastMonth; ++m) {
        try {
            std::optional<ProjectionCache::CachedBalance> balance;
            if (m_cache) {
                try {
                    balance = m_cache->balance(m);
                } catch (const ArithmeticFault &) {
                    // The cache may meet a different fault first; the size task's own
                    // figures below raise the one that counts.
                }
            }
            std::optional<TaskFigures> computed;
            if (!balance || !balance->figuresSafe)
                computed = figures(m);
            // A sum paid in beyond the double range ends the schedule like any figure.
            const double paidIn = paidInBy(terms, m);
            m_savings.push_back(computed ? computed->finalSavings : balance->balance);
            m_paidIn.push_back(paidIn);
            if (computed)
                m_rows.push_back(ScheduleRow{*computed, paidIn});
            else
                m_rows.emplace_back();
        } catch (const ArithmeticFault &fault) {
            m_fault = fault.kind();
            break;
        }
    }
}

std::size_t Schedule::index(std::int32_t month) const
{
    if (month < 1 || month > months())
        throw std::out_of_range("no schedule row for month " + std::to_string(month));
    return std::size_t(month - 1);
}

// The size task's figures, raising its fault.
TaskFigures Schedule::figures(std::int32_t month)
{
    return m_cache ? savingsFigures(m_terms, m_circumstances, *m_cache, month)
                   : savingsFigures(m_terms, m_circumstances, month);
}

double Schedule::savings(std::int32_t month) const
{
    return m_savings[index(month)];
}

double Schedule::paidIn(std::int32_t month) const
{
    return m_paidIn[index(month)];
}

const ScheduleRow &Schedule::row(std::int32_t month)
{
    std::optional<ScheduleRow> &row = m_rows[index(month)];
    if (!row) {
        // Rows are asked for long after the construction, by whatever shows them.
        ensureX87Mode();
        // The construction has proved this month free of faults.
        row = ScheduleRow{figures(month), paidIn(month)};
    }
    return *row;
}

std::vector<ScheduleRow> Schedule::rows()
{
    std::vector<ScheduleRow> all;
    all.reserve(m_rows.size());
    for (std::int32_t m = 1; m <= months(); ++m)
        all.push_back(row(m));
    return all;
}
