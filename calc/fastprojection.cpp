#include "calc/fastprojection.h"

#include "calc/accrual.h"
#include "calc/schedules.h"

#include <cfloat>
#include <cmath>

namespace
{

// Far below the double range: a partial interest sum exceeds the magnitude bound by a factor
// of at most about 1 + 2^-30 (one rounding per addition, fewer than 2^20 additions), and
// the taxable share and the tax by a few roundings more.
constexpr Extended kSafeInterest = Extended(DBL_MAX) / 2;
constexpr Extended kSafeFigure = Extended(DBL_MAX) / 4;

} // namespace

TProjectionCache::TProjectionCache(const TDepositTerms &terms)
    : m_terms(terms), m_period(CapitalisationPeriod(terms.Capitalization))
{
    if (terms.Profit > terms.RefinRate && terms.Profit != 0)
        m_taxableShare = std::fabs((Extended(terms.Profit) - terms.RefinRate) / terms.Profit);

    m_begin = startChain(terms.BeginSavingsSize, m_period);
    if (m_period <= 1)
        m_renewals.push_back(startChain(terms.RenewalSize, m_period));
    else
        // A top-up paid r months after a capitalisation date first runs to the next one.
        for (std::int32_t r = 0; r < m_period; ++r)
            m_renewals.push_back(startChain(terms.RenewalSize, r == 0 ? m_period : m_period - r));
}

bool TProjectionCache::Serves(const TDepositTerms &terms)
{
    return std::isfinite(terms.BeginSavingsSize) && std::isfinite(terms.RenewalSize) &&
           std::isfinite(terms.Profit) && std::isfinite(terms.RefinRate) &&
           std::isfinite(terms.TaxRate);
}

TProjectionCache::TChain TProjectionCache::startChain(double amount, std::int32_t first) const
{
    TChain chain;
    chain.First = first;
    chain.Balance.push_back(amount);
    chain.Increment.push_back(0);
    chain.Magnitude.push_back(0);
    return chain;
}

void TProjectionCache::reach(TChain &chain, std::int32_t periods)
{
    while (std::int32_t(chain.Balance.size()) <= periods) {
        const std::int32_t months = chain.Balance.size() == 1 ? chain.First : m_period;
        // The total starts at -0 so that it comes back as the increment itself, the sign of a
        // zero included; the interest sums are replayed in their own order later.
        double increment = -0.0;
        const double balance =
            AccruePeriod(m_terms, months, increment, chain.Balance.back(), m_terms.Profit);
        chain.Magnitude.push_back(chain.Magnitude.back() + std::fabs(Extended(increment)));
        chain.Increment.push_back(increment);
        chain.Balance.push_back(balance);
    }
}

std::size_t TProjectionCache::tailSlot(std::int32_t periods, std::int32_t months) const
{
    // Without capitalisation every call starts from the amount paid in, months long.
    if (m_period == 0)
        return std::size_t(months);
    return std::size_t(periods) * std::size_t(m_period - 1) + std::size_t(months - 1);
}

const TProjectionCache::TKeptCall &TProjectionCache::tail(TChain &chain, std::int32_t periods,
                                                          std::int32_t months)
{
    const std::size_t slot = tailSlot(periods, months);
    if (slot >= chain.Tails.size())
        chain.Tails.resize(slot + 1);
    TKeptCall &call = chain.Tails[slot];
    if (!call.Kept) {
        double increment = -0.0;
        call.Balance =
            AccruePeriod(m_terms, months, increment, chain.Balance[periods], m_terms.Profit);
        call.Increment = increment;
        call.Kept = true;
    }
    return call;
}

template <typename Visit> void TProjectionCache::visitAmounts(std::int32_t Months, Visit &&visit)
{
    switch (m_period) {
    case 0: {
        // Latest paid first: top-up b lies b months in the deposit.
        visit(m_begin, 0, &tail(m_begin, 0, Months));
        TChain &renewal = m_renewals.front();
        for (auto b = std::max<std::int32_t>(std::int32_t(renewal.Tails.size()), 1); b < Months;
             ++b)
            tail(renewal, 0, b);
        for (std::int32_t b = 1; b < Months; ++b)
            visit(renewal, 0, &renewal.Tails[std::size_t(b)]);
        break;
    }
    case 1: {
        reach(m_begin, Months);
        visit(m_begin, Months, nullptr);
        TChain &renewal = m_renewals.front();
        reach(renewal, Months - 1);
        for (std::int32_t b = 1; b < Months; ++b)
            visit(renewal, b, nullptr);
        break;
    }
    default: {
        // Earliest paid first: top-up b is paid at the end of month b and passes the dates
        // after it up to the last date of the term, then runs on to the end of the term.
        const std::int32_t dates = Months / m_period;
        const std::int32_t rest = Months % m_period;
        reach(m_begin, dates);
        visit(m_begin, dates, rest > 0 ? &tail(m_begin, dates, rest) : nullptr);
        std::int32_t phase = 0, datesBefore = 0; // of top-up b: b mod P and b div P
        for (std::int32_t b = 1; b < Months; ++b) {
            if (++phase == m_period) {
                phase = 0;
                ++datesBefore;
            }
            TChain &chain = m_renewals[std::size_t(phase)];
            const std::int32_t periods = dates - datesBefore;
            const std::int32_t last = periods == 0 ? Months - b : rest;
            reach(chain, periods);
            visit(chain, periods, last > 0 ? &tail(chain, periods, last) : nullptr);
        }
        break;
    }
    }
}

bool TProjectionCache::figuresSafe(Extended magnitude) const
{
    if (!(magnitude <= kSafeInterest))
        return false;
    if (!(m_terms.Profit > m_terms.RefinRate))
        return true; // nothing taxable: the figures are 0
    // With Profit 0 the taxable share divides by zero.
    if (m_terms.Profit == 0)
        return false;
    const Extended taxable = magnitude * m_taxableShare;
    return taxable <= kSafeFigure && taxable * std::fabs(Extended(m_terms.TaxRate)) <= kSafeFigure;
}

double TProjectionCache::Balance(std::int32_t Months, bool &FiguresSafe)
{
    double s = 0;
    Extended magnitude = 0;
    bool first = true;
    visitAmounts(Months, [&](const TChain &chain, std::int32_t periods, const TKeptCall *last) {
        magnitude += chain.Magnitude[std::size_t(periods)];
        double v = chain.Balance[std::size_t(periods)];
        if (last) {
            magnitude += std::fabs(Extended(last->Increment));
            v = last->Balance;
        }
        s = first ? v : roundToDouble(v + Extended(s));
        first = false;
    });
    FiguresSafe = figuresSafe(magnitude);
    return s;
}

double TProjectionCache::Project(std::int32_t Months, double &Interest)
{
    try {
        visitAmounts(Months, [](const TChain &, std::int32_t, const TKeptCall *) {});
    } catch (const ArithmeticFault &) {
        // A period faults; the straight projection meets the faults in their own order.
        return ProjectSavings(m_terms, Months, Interest, m_terms.Profit);
    }

    Interest = 0;
    double s = 0;
    bool first = true;
    visitAmounts(Months, [&](const TChain &chain, std::int32_t periods, const TKeptCall *last) {
        for (std::size_t j = 1; j <= std::size_t(periods); ++j)
            Interest = roundToDouble(Extended(Interest) + chain.Increment[j]);
        double v = chain.Balance[std::size_t(periods)];
        if (last) {
            Interest = roundToDouble(Extended(Interest) + last->Increment);
            v = last->Balance;
        }
        s = first ? v : roundToDouble(v + Extended(s));
        first = false;
    });
    return s;
}
