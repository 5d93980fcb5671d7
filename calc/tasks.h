#pragma once

#include "calc/numeric.h"
#include "calc/terms.h"

#include <cstdint>
#include <variant>

// The figures of a solved task, in the order the report prints them.
struct TSavingsResult {
    std::int32_t Months = 0;
    double AccruedInterest = 0;
    double TaxableIncome = 0;
    double Tax = 0;
    Extended NetProfit = 0; // kept extended: the report writes it unrounded
    double FinalSum = 0;
};

// Outcomes that carry no figures.
enum class TTaskNotice {
    NoGrowth,         // nothing makes the savings grow
    TargetNotReached, // the time search passed kMaxTermMonths
    TermTooLong,      // the size task's term exceeds kMaxTermMonths
};

using TTaskOutcome = std::variant<TSavingsResult, TTaskNotice>;

// The longest horizon either task looks at: 100 years.
inline constexpr std::int32_t kMaxTermMonths = 1200;

bool HasGrowthSource(const TDepositTerms &terms);

// The tasks reuse the work that does not change between month counts (calc/fastprojection.h);
// their outcome, faults included, is bit for bit that of the straightforward versions below.
TSavingsResult SavingsFigures(const TDepositTerms &terms, std::int32_t months);
TTaskOutcome SolveTaskTime(const TDepositTerms &terms);
TTaskOutcome SolveTaskSize(const TDepositTerms &terms);

// Straightforward: every month count projected from the opening, all figures of every
// candidate computed. The reference the fast tasks are checked against.
TSavingsResult SavingsFiguresStraight(const TDepositTerms &terms, std::int32_t months);
TTaskOutcome SolveTaskTimeStraight(const TDepositTerms &terms);
TTaskOutcome SolveTaskSizeStraight(const TDepositTerms &terms);
