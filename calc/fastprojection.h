#pragma once

#include "calc/numeric.h"
#include "calc/terms.h"

#include <cstdint>
#include <vector>

// Projections of one set of terms over many month counts, each bit for bit what
// ProjectSavings gives with the rate Profit, faults included, without its repeated work.
//
// A projection is a chain of AccruePeriod calls per amount, and most of those calls are the
// same from one month count to the next. Under no capitalisation top-up b is one call of b
// months. Under monthly capitalisation every amount walks one of two chains of one-month
// periods, from the deposit or from a top-up. Under the periodic modes an amount's balance at
// the capitalisation dates it has passed depends only on its start: the deposit, or a top-up
// paid r months after a date (r < P), which gives P + 1 chains; only its last, shorter period
// depends on the term, and that too is one of few. Each distinct call is made once and kept
// with its balance and its interest increment.
//
// A balance is then an O(m) fold of kept balances, and an interest total a replay of the
// kept increments: both sums are rounded once per addition, in the order ProjectSavings adds.
// A month search needs only balances; the interest total of a month that is not the answer
// matters only for its faults, and an upper bound on every partial sum (the sum of the
// increments' magnitudes) proves most months free of them.
class TProjectionCache
{
public:
    explicit TProjectionCache(const TDepositTerms &terms);

    // Whether the cache serves these terms: every amount and rate finite.
    static bool Serves(const TDepositTerms &terms);

    // The balance of a projection over Months (0 or more), bit for bit as ProjectSavings gives
    // it. FiguresSafe is set when no interest sum of that projection, and no figure derived
    // from its total, can fault. Throws ArithmeticFault when a period or a sum of the balance
    // faults: not necessarily the fault ProjectSavings raises first, which is the caller's to
    // learn by projecting straight.
    double Balance(std::int32_t Months, bool &FiguresSafe);

    // The balance and the interest total over Months (0 or more), bit for bit and fault for
    // fault as ProjectSavings gives them.
    double Project(std::int32_t Months, double &Interest);

private:
    struct TKeptCall {
        double Balance = 0;
        double Increment = 0;
        bool Kept = false;
    };

    // An amount's states at successive capitalisation dates, and the shorter last periods
    // that start from them.
    struct TChain {
        std::int32_t First = 0;          // months of the first period
        std::vector<double> Balance;     // after j periods; [0] is the amount paid in
        std::vector<double> Increment;   // interest of period j; [0] unused
        std::vector<Extended> Magnitude; // sum of |Increment| over periods 1 … j
        std::vector<TKeptCall> Tails;    // by tailSlot
    };

    void reach(TChain &chain, std::int32_t periods);
    const TKeptCall &tail(TChain &chain, std::int32_t periods, std::int32_t months);
    std::size_t tailSlot(std::int32_t periods, std::int32_t months) const;
    TChain startChain(double amount, std::int32_t first) const;
    bool figuresSafe(Extended magnitude) const;

    // Calls visit(chain, periods, tail) for every amount of a projection over Months, in the
    // order ProjectSavings adds them; tail is null when the amount ends on a capitalisation date.
    template <typename Visit> void visitAmounts(std::int32_t Months, Visit &&visit);

    TDepositTerms m_terms;
    std::int32_t m_period;          // 0 without capitalisation
    Extended m_taxableShare = 0;    // |(Profit - RefinRate) / Profit| when interest is taxed
    TChain m_begin;                 // the initial deposit
    std::vector<TChain> m_renewals; // top-ups: one chain, or one per phase in the periodic modes
};
