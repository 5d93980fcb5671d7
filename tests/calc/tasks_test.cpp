#include "calc/tasks.h"
#include "terms_fixture.h"

#include <gtest/gtest.h>

#include <variant>

namespace
{

// The window's initial terms: 50000 roubles, no top-up, 10 %, tax 35 %, refinancing 11 %,
// target 100 thousand.
TDepositTerms initialTerms(TCapitalization mode = capNone)
{
    TDepositTerms terms;
    terms.BeginSavingsSize = 50000;
    terms.Profit = 0.1;
    terms.TaxRate = 0.35;
    terms.RefinRate = 0.11;
    terms.EndSavingSize = 100000;
    terms.Capitalization = mode;
    return terms;
}

struct Figures {
    std::int32_t months;
    std::int64_t interest, taxable, tax, netProfit, finalSum; // cents
};

void expectFigures(const TTaskOutcome &outcome, const Figures &expected, const char *name)
{
    const auto *result = std::get_if<TSavingsResult>(&outcome);
    ASSERT_NE(result, nullptr) << name;
    EXPECT_EQ(result->Months, expected.months) << name;
    EXPECT_EQ(cents(result->AccruedInterest), expected.interest) << name;
    EXPECT_EQ(cents(result->TaxableIncome), expected.taxable) << name;
    EXPECT_EQ(cents(result->Tax), expected.tax) << name;
    EXPECT_EQ(std::llround(result->NetProfit * 100), expected.netProfit) << name;
    EXPECT_EQ(cents(result->FinalSum), expected.finalSum) << name;
}

} // namespace

TEST(SolveTaskTime, SearchesPastABalanceEqualToTheTarget)
{
    // After 120 months the balance is exactly 100000: not more than the target.
    EXPECT_EQ(SavingsFigures(initialTerms(), 120).FinalSum, 100000);
    expectFigures(SolveTaskTime(initialTerms()), {121, 5041667, 0, 0, 5041667, 10041667},
                  "initial terms");
}

TEST(SolveTask, FiguresOfTheWorkedExamples)
{
    TDepositTerms size12 = initialTerms();
    size12.DepositTime = 12;
    expectFigures(SolveTaskSize(size12), {12, 500000, 0, 0, 500000, 5500000}, "size, 12 months");

    expectFigures(SolveTaskTime(initialTerms(capMonthly)), {84, 5039601, 0, 0, 5039601, 10039601},
                  "time, monthly");
    TDepositTerms monthly84 = initialTerms(capMonthly);
    monthly84.DepositTime = 84;
    expectFigures(SolveTaskSize(monthly84), {84, 5039601, 0, 0, 5039601, 10039601},
                  "size, monthly, 84 months");

    TDepositTerms taxed = depositTerms(capNone, 12000);
    taxed.DepositTime = 12;
    expectFigures(SolveTaskSize(taxed), {12, 144000, 12000, 4200, 139800, 1339800},
                  "12 % over 11 %");

    TDepositTerms equalRates = taxed;
    equalRates.Profit = 0.11;
    const auto equal = std::get<TSavingsResult>(SolveTaskSize(equalRates));
    EXPECT_EQ(equal.TaxableIncome, 0);
    EXPECT_EQ(equal.Tax, 0);
}

TEST(SolveTaskTime, GrowthGuard)
{
    TDepositTerms already = initialTerms();
    already.Profit = 0;
    already.EndSavingSize = 40000;
    expectFigures(SolveTaskTime(already), {0, 0, 0, 0, 0, 5000000}, "target already passed");

    TDepositTerms stuck = initialTerms();
    stuck.Profit = 0;
    EXPECT_EQ(std::get<TTaskNotice>(SolveTaskTime(stuck)), TTaskNotice::NoGrowth);

    TDepositTerms topUps = stuck;
    topUps.RenewalSize = 1000;
    expectFigures(SolveTaskTime(topUps), {52, 0, 0, 0, 0, 10100000}, "top-ups only");
}

TEST(SolveTask, BoundedHorizon)
{
    // Growth cancelled by a full tax: the search ends at the bound instead of running on.
    TDepositTerms cancelled = depositTerms(capNone, 1000);
    cancelled.RefinRate = 0;
    cancelled.TaxRate = 1;
    cancelled.EndSavingSize = 2000;
    EXPECT_EQ(std::get<TTaskNotice>(SolveTaskTime(cancelled)), TTaskNotice::TargetNotReached);

    TDepositTerms longTerm = initialTerms();
    longTerm.DepositTime = kMaxTermMonths;
    EXPECT_EQ(std::get<TSavingsResult>(SolveTaskSize(longTerm)).Months, kMaxTermMonths);
    longTerm.DepositTime = kMaxTermMonths + 1;
    EXPECT_EQ(std::get<TTaskNotice>(SolveTaskSize(longTerm)), TTaskNotice::TermTooLong);
    longTerm.DepositTime = INT32_MIN;
    EXPECT_EQ(std::get<TSavingsResult>(SolveTaskSize(longTerm)).Months, INT32_MIN);
}

TEST(SavingsFigures, ZeroRateWithNegativeRefinancingIsAnInvalidOperation)
{
    TDepositTerms terms = initialTerms();
    terms.Profit = 0;
    terms.RefinRate = -0.01;
    for (std::int32_t months : {0, 12}) {
        try {
            SavingsFigures(terms, months);
            FAIL() << months << " months: no fault";
        } catch (const ArithmeticFault &fault) {
            EXPECT_EQ(fault.kind(), FaultKind::InvalidOperation) << months;
        }
    }
}
