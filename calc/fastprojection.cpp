#include "calc/fastprojection.h"

#include "calc/projection.h"
#include "calc/taxrule.h"
#include "numeric/kopecks.h"

#include <algorithm>
#include <cfloat>
#include <cmath>

namespace
{

// Far below the double range: a partial interest sum exceeds the magnitude bound by a factor
// of at most about 1 + 2^-30 (one rounding per addition, fewer than 2^20 additions), and
// the taxable share and the tax by a few roundings more.
constexpr Extended kSafeInterest = Extended(DBL_MAX) / 2;
constexpr Extended kSafeFigure = Extended(DBL_MAX) / 4;
// Under the income tax every year's interest and every sum of kopecks stays below the bound
// of whole kopecks (numeric/kopecks.h) when the interest's magnitude and the other deposits'
// interest stay below this.
constexpr Extended kSafeKopeckRoubles = Extended(kKopeckLimit) / 100 / 2;

} // namespace

ProjectionCache::ProjectionCache(const DepositTerms &terms, const MonthCircumstances &circumstances)
    : m_terms(projectedTerms(terms)), m_otherInterest(circumstances.otherInterest),
      m_period(capitalisationPeriod(terms.capitalisation))
{
    if (m_terms.interestRate > m_terms.refinancingRate && m_terms.interestRate != 0)
        m_taxableShare = std::fabs((Extended(m_terms.interestRate) - m_terms.refinancingRate) /
                                   m_terms.interestRate);

    m_deposit = startChain(terms.initialDeposit, m_period);
    if (m_period <= 1)
        m_topUps.push_back(startChain(terms.monthlyTopUp, m_period));
    else
        // A top-up paid r months after a capitalisation date first runs to the next one.
        for (std::int32_t r = 0; r < m_period; ++r)
            m_topUps.push_back(startChain(terms.monthlyTopUp, r == 0 ? m_period : m_period - r));
}

bool ProjectionCache::serves(const DepositTerms &terms)
{
    const DepositTerms projected = projectedTerms(terms);
    return std::isfinite(projected.initialDeposit) && std::isfinite(projected.monthlyTopUp) &&
           std::isfinite(projected.interestRate) && std::isfinite(projected.refinancingRate) &&
           std::isfinite(projected.taxRate);
}

ProjectionCache::Chain ProjectionCache::startChain(double amount, std::int32_t firstMonths)
{
    Chain chain;
    chain.firstMonths = firstMonths;
    chain.balance.push_back(amount);
    chain.increment.push_back(0);
    chain.magnitude.push_back(0);
    return chain;
}

void ProjectionCache::reach(Chain &chain, std::int32_t periods)
{
    while (std::int32_t(chain.balance.size()) <= periods) {
        const std::int32_t months = chain.balance.size() == 1 ? chain.firstMonths : m_period;
        // The total starts at -0 so that it comes back as the increment itself, the sign of a
        // zero included; the interest sums are replayed in their own order later.
        const Projection end = accruePeriod(m_terms, months, {chain.balance.back(), -0.0});
        chain.magnitude.push_back(chain.magnitude.back() + std::fabs(Extended(end.interest)));
        chain.increment.push_back(end.interest);
        chain.balance.push_back(end.balance);
    }
}

std::size_t ProjectionCache::tailSlot(std::int32_t periods, std::int32_t months) const
{
    // Without capitalisation every call starts from the amount paid in, months long.
    if (m_period == 0)
        return std::size_t(months);
    return std::size_t(periods) * std::size_t(m_period - 1) + std::size_t(months - 1);
}

const ProjectionCache::KeptCall &ProjectionCache::tail(Chain &chain, std::int32_t periods,
                                                       std::int32_t months)
{
    const std::size_t slot = tailSlot(periods, months);
    if (slot >= chain.tails.size())
        chain.tails.resize(slot + 1);
    KeptCall &call = chain.tails[slot];
    if (!call.kept) {
        const Projection end =
            accruePeriod(m_terms, months, {chain.balance[std::size_t(periods)], -0.0});
        call.balance = end.balance;
        call.increment = end.interest;
        call.kept = true;
    }
    return call;
}

template <typename Visit> void ProjectionCache::visitAmounts(std::int32_t months, Visit &&visit)
{
    switch (m_period) {
    case 0: {
        // Latest paid first: top-up b lies b months in the deposit.
        visit(m_deposit, 0, &tail(m_deposit, 0, months), 0);
        Chain &topUp = m_topUps.front();
        for (auto b = std::max<std::int32_t>(std::int32_t(topUp.tails.size()), 1); b < months; ++b)
            tail(topUp, 0, b);
        for (std::int32_t b = 1; b < months; ++b)
            visit(topUp, 0, &topUp.tails[std::size_t(b)], months - b);
        break;
    }
    case 1: {
        reach(m_deposit, months);
        visit(m_deposit, months, nullptr, 0);
        Chain &topUp = m_topUps.front();
        reach(topUp, months - 1);
        for (std::int32_t b = 1; b < months; ++b)
            visit(topUp, b, nullptr, months - b);
        break;
    }
    default: {
        // Earliest paid first: top-up b is paid at the end of month b and passes the dates
        // after it up to the last date of the term, then runs on to the end of the term.
        const std::int32_t dates = months / m_period;
        const std::int32_t rest = months % m_period;
        reach(m_deposit, dates);
        visit(m_deposit, dates, rest > 0 ? &tail(m_deposit, dates, rest) : nullptr, 0);
        std::int32_t phase = 0, datesBefore = 0; // of top-up b: b mod P and b div P
        for (std::int32_t b = 1; b < months; ++b) {
            if (++phase == m_period) {
                phase = 0;
                ++datesBefore;
            }
            Chain &chain = m_topUps[std::size_t(phase)];
            const std::int32_t periods = dates - datesBefore;
            const std::int32_t last = periods == 0 ? months - b : rest;
            reach(chain, periods);
            visit(chain, periods, last > 0 ? &tail(chain, periods, last) : nullptr, b);
        }
        break;
    }
    }
}

bool ProjectionCache::figuresSafe(Extended magnitude) const
{
    if (!(magnitude <= kSafeInterest))
        return false;
    if (taxPaidAfterTerm(m_terms) &&
        !(magnitude <= kSafeKopeckRoubles && m_otherInterest <= kSafeKopeckRoubles))
        return false;
    if (!(m_terms.interestRate > m_terms.refinancingRate))
        return true; // nothing taxable: the figures are 0
    // With a zero rate the taxable share divides by zero.
    if (m_terms.interestRate == 0)
        return false;
    const Extended taxable = magnitude * m_taxableShare;
    return taxable <= kSafeFigure && taxable * std::fabs(Extended(m_terms.taxRate)) <= kSafeFigure;
}

ProjectionCache::CachedBalance ProjectionCache::balance(std::int32_t months)
{
    double s = 0;
    Extended magnitude = 0;
    bool first = true;
    visitAmounts(months,
                 [&](const Chain &chain, std::int32_t periods, const KeptCall *last, std::int32_t) {
                     magnitude += chain.magnitude[std::size_t(periods)];
                     double v = chain.balance[std::size_t(periods)];
                     if (last) {
                         magnitude += std::fabs(Extended(last->increment));
                         v = last->balance;
                     }
                     s = first ? v : roundToDouble(v + Extended(s));
                     first = false;
                 });
    return {s, figuresSafe(magnitude)};
}

Projection ProjectionCache::project(std::int32_t months)
{
    try {
        visitAmounts(months, [](const Chain &, std::int32_t, const KeptCall *, std::int32_t) {});
    } catch (const ArithmeticFault &) {
        // A period faults; the straight projection meets the faults in their own order.
        return projectSavings(m_terms, months);
    }

    Projection total;
    bool first = true;
    visitAmounts(
        months, [&](const Chain &chain, std::int32_t periods, const KeptCall *last, std::int32_t) {
            for (std::size_t j = 1; j <= std::size_t(periods); ++j)
                total.interest = roundToDouble(Extended(total.interest) + chain.increment[j]);
            double v = chain.balance[std::size_t(periods)];
            if (last) {
                total.interest = roundToDouble(Extended(total.interest) + last->increment);
                v = last->balance;
            }
            total.balance = first ? v : roundToDouble(v + Extended(total.balance));
            first = false;
        });
    return total;
}

void ProjectionCache::creditPeriods(std::int32_t months, const PeriodCredit &credit)
{
    visitAmounts(months, [&](const Chain &chain, std::int32_t periods, const KeptCall *last,
                             std::int32_t paidIn) {
        // Capitalisation dates fall every m_period months from the opening; an amount's
        // first period ends at the first date after it is paid in.
        for (std::int32_t j = 1; j <= periods; ++j)
            credit((paidIn / m_period + j) * m_period, chain.increment[std::size_t(j)]);
        if (last)
            credit(months, last->increment);
    });
}
