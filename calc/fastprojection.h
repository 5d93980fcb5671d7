#pragma once

#include "calc/accrual.h"
#include "calc/terms.h"
#include "numeric/numeric.h"

#include <cstdint>
#include <functional>
#include <vector>

// Projections of one set of terms over many month counts, each bit for bit what
// projectSavings gives, faults included, without its repeated work. Under the income-tax rule
// the projection is that of the untaxed terms (projectedTerms, calc/taxrule.h).
//
// A projection is a chain of accruePeriod calls per amount, and most of those calls are the
// same from one month count to the next. Under no capitalisation top-up b is one call of b
// months. Under monthly capitalisation every amount walks one of two chains of one-month
// periods, from the deposit or from a top-up. Under the periodic modes an amount's balance at
// the capitalisation dates it has passed depends only on its start: the deposit, or a top-up
// paid r months after a date (r < P), which gives P + 1 chains; only its last, shorter period
// depends on the term, and that too is one of few. Each distinct call is made once and kept
// with its balance and its interest increment.
//
// A balance is then an O(m) fold of kept balances, and an interest total a replay of the
// kept increments: both sums are rounded once per addition, in the order projectSavings adds.
// A month search needs only balances; the interest total of a month that is not the answer
// matters only for its faults, and an upper bound on every partial sum (the sum of the
// increments' magnitudes) proves most months free of them.
class ProjectionCache
{
public:
    // The circumstances tell only which figures are safe: under the income-tax rule, the other
    // deposits' interest joins every year's sum of kopecks.
    ProjectionCache(const DepositTerms &terms, const MonthCircumstances &circumstances);

    // Whether the cache serves these terms: every amount and rate finite.
    static bool serves(const DepositTerms &terms);

    struct CachedBalance {
        double balance = 0;
        // No interest sum of the projection, and no figure derived from its total, can fault.
        bool figuresSafe = false;
    };

    // The balance of a projection over a number of months (0 or more), bit for bit as
    // projectSavings gives it. Throws ArithmeticFault when a period or a sum of the balance
    // faults: not necessarily the fault projectSavings raises first, which is the caller's
    // to learn by projecting straight.
    CachedBalance balance(std::int32_t months);

    // The balance and the interest total over a number of months (0 or more), bit for bit
    // and fault for fault as projectSavings gives them.
    Projection project(std::int32_t months);

    // Every period of a projection over a number of months (0 or more) that project has
    // made without a fault: the month of the term it ends in and its interest, in the order
    // projectSavings makes them (its PeriodObserver sees the same).
    using PeriodCredit = std::function<void(std::int32_t endMonth, double interest)>;
    void creditPeriods(std::int32_t months, const PeriodCredit &credit);

private:
    struct KeptCall {
        double balance = 0;
        double increment = 0;
        bool kept = false;
    };

    // An amount's states at successive capitalisation dates, and the shorter last periods
    // that start from them.
    struct Chain {
        std::int32_t firstMonths = 0;    // months of the first period
        std::vector<double> balance;     // after j periods; [0] is the amount paid in
        std::vector<double> increment;   // interest of period j; [0] unused
        std::vector<Extended> magnitude; // sum of |increment| over periods 1 … j
        std::vector<KeptCall> tails;     // by tailSlot
    };

    void reach(Chain &chain, std::int32_t periods);
    const KeptCall &tail(Chain &chain, std::int32_t periods, std::int32_t months);
    std::size_t tailSlot(std::int32_t periods, std::int32_t months) const;
    static Chain startChain(double amount, std::int32_t firstMonths);
    bool figuresSafe(Extended magnitude) const;

    // Calls visit(chain, periods, tail, paidIn) for every amount of a projection over a number
    // of months, in the order projectSavings adds them; tail is null when the amount ends on
    // a capitalisation date, paidIn is the month the amount is paid in at the end of (0 for
    // the deposit).
    template <typename Visit> void visitAmounts(std::int32_t months, Visit &&visit);

    DepositTerms m_terms;
    double m_otherInterest;      // the saver's other deposits', a year
    std::int32_t m_period;       // 0 without capitalisation
    Extended m_taxableShare = 0; // |(rate - refinancing rate) / rate| when interest is taxed
    Chain m_deposit;             // the initial deposit
    std::vector<Chain> m_topUps; // one chain, or one per phase in the periodic modes
};
