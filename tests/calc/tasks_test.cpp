/*
 * Checks the two tasks built on savingsFigures: the time task looks for the first month whose
 * balance exceeds the target, and the size task takes the term as given. Either returns a
 * TaskOutcome holding figures or a notice, and expectFigures unpacks the figures and compares them
 * in whole cents. Arithmetic that has no result is thrown as an ArithmeticFault instead.
 */
#include "calc/tasks.h"
#include "terms.h"

#include <gtest/gtest.h>

#include <variant>

namespace
{

struct Figures {
    std::int32_t months;
    std::int64_t interest, taxable, tax, netProfit, finalSum; // cents
};

void expectFigures(const TaskOutcome &outcome, const Figures &expected, const char *name)
{
    const auto *result = std::get_if<TaskFigures>(&outcome);
    // A notice makes the pointer null. The assertion then leaves this helper only; the calling
    // test goes on with its next check.
    ASSERT_NE(result, nullptr) << name;
    EXPECT_EQ(result->months, expected.months) << name;
    EXPECT_EQ(cents(result->accruedInterest), expected.interest) << name;
    EXPECT_EQ(cents(result->taxableIncome), expected.taxable) << name;
    EXPECT_EQ(cents(result->tax), expected.tax) << name;
    EXPECT_EQ(std::llround(result->netProfit * 100), expected.netProfit) << name;
    EXPECT_EQ(cents(result->finalSavings), expected.finalSum) << name;
}

} // namespace

TEST(SolveTimeTask, SearchesPastABalanceEqualToTheTarget)
{
    // After 120 months the balance is exactly 100000: not more than the target.
    EXPECT_EQ(savingsFigures(initialTerms(), kUnreadCircumstances, 120).finalSavings, 100000);
    // Each month adds 416.67 to 50000, so month 121 is the first above 100000, with 100416.67.
    expectFigures(solveTimeTask(initialTerms(), kUnreadCircumstances),
                  {121, 5041667, 0, 0, 5041667, 10041667}, "initial terms");
}

TEST(SolveTask, FiguresOfTheWorkedExamples)
{
    DepositTerms size12 = initialTerms();
    size12.termMonths = 12;
    expectFigures(solveSizeTask(size12, kUnreadCircumstances), {12, 500000, 0, 0, 500000, 5500000},
                  "size, 12 months");

    expectFigures(solveTimeTask(initialTerms(Capitalisation::Monthly), kUnreadCircumstances),
                  {84, 5039601, 0, 0, 5039601, 10039601}, "time, monthly");
    // Giving the size task the 84 months found by the time task must reproduce the same figures.
    DepositTerms monthly84 = initialTerms(Capitalisation::Monthly);
    monthly84.termMonths = 84;
    expectFigures(solveSizeTask(monthly84, kUnreadCircumstances),
                  {84, 5039601, 0, 0, 5039601, 10039601}, "size, monthly, 84 months");

    DepositTerms taxed = depositTerms(Capitalisation::None, 12000);
    taxed.termMonths = 12;
    expectFigures(solveSizeTask(taxed, kUnreadCircumstances),
                  {12, 144000, 12000, 4200, 139800, 1339800}, "12 % over 11 %");

    // The limit itself is untaxed: a rate equal to the refinancing rate leaves no taxable income.
    DepositTerms equalRates = taxed;
    equalRates.interestRate = 0.11;
    const auto equal = std::get<TaskFigures>(solveSizeTask(equalRates, kUnreadCircumstances));
    EXPECT_EQ(equal.taxableIncome, 0);
    EXPECT_EQ(equal.tax, 0);
}

TEST(SolveTimeTask, GrowthGuard)
{
    DepositTerms already = initialTerms();
    // A target below the deposit is met at month 0, and this has to be noticed before the zero
    // rate is reported as no growth.
    already.interestRate = 0;
    already.targetSavings = 40000;
    expectFigures(solveTimeTask(already, kUnreadCircumstances), {0, 0, 0, 0, 0, 5000000},
                  "target already passed");

    DepositTerms stuck = initialTerms();
    stuck.interestRate = 0;
    EXPECT_EQ(std::get<TaskNotice>(solveTimeTask(stuck, kUnreadCircumstances)),
              TaskNotice::NoGrowth);

    DepositTerms topUps = stuck;
    topUps.monthlyTopUp = 1000;
    // The last month's top-up is not counted, so month 51 holds 50000 + 50 × 1000 = 100000, only
    // equal to the target, and month 52 holds 101000.
    expectFigures(solveTimeTask(topUps, kUnreadCircumstances), {52, 0, 0, 0, 0, 10100000},
                  "top-ups only");
}

TEST(SolveTask, BoundedHorizon)
{
    // Growth cancelled by a full tax: the search ends at the bound instead of running on.
    DepositTerms cancelled = depositTerms(Capitalisation::None, 1000);
    // All interest is taxable and the tax takes all of it, so the balance stays at 1000. The rate
    // is not zero, so the growth guard lets the search start.
    cancelled.refinancingRate = 0;
    cancelled.taxRate = 1;
    cancelled.targetSavings = 2000;
    EXPECT_EQ(std::get<TaskNotice>(solveTimeTask(cancelled, kUnreadCircumstances)),
              TaskNotice::TargetNotReached);

    DepositTerms longTerm = initialTerms();
    longTerm.termMonths = kMaxTermMonths;
    EXPECT_EQ(std::get<TaskFigures>(solveSizeTask(longTerm, kUnreadCircumstances)).months,
              kMaxTermMonths);
    longTerm.termMonths = kMaxTermMonths + 1;
    EXPECT_EQ(std::get<TaskNotice>(solveSizeTask(longTerm, kUnreadCircumstances)),
              TaskNotice::TermTooLong);
    // The size task limits the term only from above; a negative term is computed and returned
    // unchanged.
    longTerm.termMonths = INT32_MIN;
    EXPECT_EQ(std::get<TaskFigures>(solveSizeTask(longTerm, kUnreadCircumstances)).months,
              INT32_MIN);
}

TEST(SavingsFigures, ZeroRateWithNegativeRefinancingIsAnInvalidOperation)
{
    DepositTerms terms = initialTerms();
    terms.interestRate = 0;
    terms.refinancingRate = -0.01;
    for (std::int32_t months : {0, 12}) {
        try {
            savingsFigures(terms, kUnreadCircumstances, months);
            // FAIL returns from the test without throwing, so the handler below cannot swallow it.
            FAIL() << months << " months: no fault";
        } catch (const ArithmeticFault &fault) {
            EXPECT_EQ(fault.kind(), FaultKind::InvalidOperation) << months;
        }
    }
}
