#pragma once

#include "calc/datedrun.h"
#include "calc/incometax.h"
#include "calc/tasks.h"
#include "calc/taxcircumstances.h"
#include "calc/yield.h"

#include <cstdint>
#include <variant>
#include <vector>

// A dated deposit's figures for the task it was given: the run to its maturity, and its income
// tax by the calendar year of each crediting, under the saver's tax circumstances. The dated
// deposit knows one tax rule, today's income tax.
struct DatedFigures {
    DatedRun run;
    // The term in months, where it is one (an account's when its closing is a whole number of
    // months from the opening); the time task's answer; 0 for an early closing.
    std::int32_t months = 0;
    std::vector<IncomeTaxYear> years;
    std::int64_t taxableIncome = 0; // kopecks
    std::int64_t tax = 0;           // kopecks, whole roubles
    std::int64_t netProfit() const { return run.interest - tax; }
};

// Figures, a notice (the time task's target not reached within 1200 months), a withdrawal
// refused, or an early closing refused for a payout below zero.
using DatedOutcome = std::variant<DatedFigures, TaskNotice, BelowMinimumBalance, PayoutBelowZero>;

// The size task: the deposit over its own term, to its early closing if it has one, or an
// account to its closing day. The time task: the least number of months, 1 … 1200, whose
// deposit (with the top-ups and operations dated before its maturity), or account closed then,
// ends with savings at or above the target. Raises an overflow (ArithmeticFault) where a sum
// would reach 10^13 roubles.
DatedOutcome solveDated(const DatedDeposit &deposit, const TaxCircumstances &circumstances);

// The tax over a run: each calendar year's line and the totals.
DatedFigures taxedFigures(DatedRun run, std::int32_t months, const TaxCircumstances &circumstances);

// The deposit that goes with an outcome's statement: the figures' own, or for a target not
// reached the deposit of 1200 months. None for a refusal.
std::optional<DatedRun> statementRun(const DatedDeposit &deposit, const DatedOutcome &outcome);

// The effective annual yield x of the saver's own flows over the run: Σ flow × (1 + x)^(−t /
// 365) = 0, t the days from the opening. Out: the deposit, the top-ups; back: the withdrawals,
// the card's payouts, the balance at maturity; after tax, each year's tax out on 1 December of
// the next year. Put the x87 mode right first.
EffectiveYield datedYield(const DatedDeposit &deposit, const DatedFigures &figures);
