#include "calc/projection.h"
#include "calc/schedule.h"
#include "figurebits.h"
#include "terms.h"

#include <gtest/gtest.h>

#include <bit>
#include <cfloat>
#include <cstdint>
#include <cstring>
#include <optional>
#include <sstream>
#include <stdexcept>
#include <string>
#include <vector>

namespace
{

struct Fault {
    std::int32_t month;
    FaultKind kind;
};

// The first month from 1 whose straightforward size task faults, and its fault.
std::optional<Fault> firstFault(const DepositTerms &terms, std::int32_t lastMonth)
{
    for (std::int32_t m = 1; m <= lastMonth; ++m) {
        try {
            reference::savingsFigures(terms, kUnreadCircumstances, m);
        } catch (const ArithmeticFault &fault) {
            return Fault{m, fault.kind()};
        }
    }
    return std::nullopt;
}

// Rows 1 … schedule.months() against the straightforward size task, and the cheap values
// against the rows.
void expectRowsOfTheSizeTask(Schedule &schedule, const std::string &name)
{
    const DepositTerms &terms = schedule.terms();
    for (std::int32_t m = 1; m <= schedule.months(); ++m) {
        const ScheduleRow &row = schedule.row(m);
        EXPECT_EQ(figureDifferences(row.figures,
                                    reference::savingsFigures(terms, kUnreadCircumstances, m)),
                  "")
            << name << ", month " << m;
        EXPECT_EQ(bits(schedule.savings(m)), bits(row.figures.finalSavings))
            << name << ", month " << m;
        EXPECT_EQ(bits(schedule.paidIn(m)), bits(row.paidIn)) << name << ", month " << m;
    }
}

} // namespace

// Terms of up to 40 months end on and beside every capitalisation date of the periodic
// modes within three years.
TEST(Schedule, RowsAreTheSizeTaskBitForBitInEveryMode)
{
    struct Base {
        const char *name;
        double begin, renewal, profit, refin, tax;
    };
    const Base bases[] = {
        {"taxed, top-ups", 10000, 1000, 0.12, 0.11, 0.35},
        {"odd figures", 123456.78, 3333.33, 0.37, 0.08, 0.13},
        {"untaxed, no top-up", 50000, 0, 0.10, 0.11, 0.35},
        {"negative rate and top-up", 10000, -300, -0.05, 0.11, 0.35},
    };
    for (const Base &base : bases) {
        for (Capitalisation mode : kAllModes) {
            DepositTerms terms = depositTerms(mode, base.begin, base.renewal);
            terms.interestRate = base.profit;
            terms.refinancingRate = base.refin;
            terms.taxRate = base.tax;
            Schedule schedule(terms, kUnreadCircumstances, 40);
            const std::string name = std::string(base.name) + ", mode " + std::to_string(int(mode));
            ASSERT_EQ(schedule.months(), 40) << name;
            EXPECT_FALSE(schedule.fault()) << name;
            expectRowsOfTheSizeTask(schedule, name);
        }
    }
}

// Up to the bound the straightforward task is too slow to follow; the fast size task is held
// to it elsewhere (tests/fastpath). Every month would take seconds under monthly
// capitalisation: the first two years, then every 97th month and the last two.
TEST(Schedule, TheCheapSavingsMatchTheSizeTaskToTheBound)
{
    std::vector<std::int32_t> months;
    for (std::int32_t m = 1; m <= 24; ++m)
        months.push_back(m);
    for (std::int32_t m = 25; m < kMaxTermMonths - 1; m += 97)
        months.push_back(m);
    months.insert(months.end(), {kMaxTermMonths - 1, kMaxTermMonths});
    for (Capitalisation mode : kAllModes) {
        const DepositTerms terms = depositTerms(mode, 50000, 100);
        Schedule schedule(terms, kUnreadCircumstances, kMaxTermMonths);
        ASSERT_EQ(schedule.months(), kMaxTermMonths);
        for (std::int32_t m : months)
            EXPECT_EQ(bits(schedule.savings(m)),
                      bits(savingsFigures(terms, kUnreadCircumstances, m).finalSavings))
                << "mode " << int(mode) << ", month " << m;
        EXPECT_EQ(figureDifferences(schedule.row(kMaxTermMonths).figures,
                                    savingsFigures(terms, kUnreadCircumstances, kMaxTermMonths)),
                  "");
    }
}

TEST(Schedule, PaidInIsTheDepositAndTheTopUpsBeforeTheMonth)
{
    Schedule schedule(depositTerms(Capitalisation::Quarterly, 123456.78, 3333.33),
                      kUnreadCircumstances, 12);
    EXPECT_EQ(schedule.paidIn(1), 123456.78);
    EXPECT_EQ(cents(schedule.paidIn(12)), 12345678 + 11 * 333333);
    // 0.1 + 0.2 × 2 in doubles is 0.5000000000000001; rounded once it is 0.5.
    Schedule small(depositTerms(Capitalisation::None, 0.1, 0.2), kUnreadCircumstances, 3);
    EXPECT_EQ(small.paidIn(3), 0.5);
}

TEST(Schedule, AFaultEndsTheScheduleWithTheSizeTasksFault)
{
    struct Case {
        const char *name;
        Capitalisation mode;
        double begin, renewal, profit, refin, tax;
    };
    const Case cases[] = {
        // Doubling every month with nothing taxed: a period overflows in month 5.
        {"a period overflows", Capitalisation::Monthly, 1e307, 0, 12, 12, 0},
        {"simple interest overflows", Capitalisation::None, 1e307, 0, 12, 12, 0},
        {"a quarter overflows", Capitalisation::Quarterly, 1e307, 0, 12, 12, 0},
        // Each amount is fine; their sum is not.
        {"the balance sum overflows", Capitalisation::Yearly, 6e307, 6e307, 0.01, 0, 0},
        // The balance stays in range; the taxable income does not.
        {"the taxable income overflows", Capitalisation::Monthly, 1e296, 0, 0.12, -1.2e12, 0},
        {"the interest total overflows", Capitalisation::HalfYearly, 1e306, 1e306, 12, 0, 1},
    };
    for (const Case &c : cases) {
        DepositTerms terms = depositTerms(c.mode, c.begin, c.renewal);
        terms.interestRate = c.profit;
        terms.refinancingRate = c.refin;
        terms.taxRate = c.tax;
        const std::optional<Fault> expected = firstFault(terms, 40);
        ASSERT_TRUE(expected) << c.name << ": no fault within 40 months";
        ASSERT_GT(expected->month, 1) << c.name << ": the fault should come after a row";

        Schedule schedule(terms, kUnreadCircumstances, 40);
        EXPECT_EQ(schedule.months(), expected->month - 1) << c.name;
        ASSERT_TRUE(schedule.fault()) << c.name;
        EXPECT_EQ(*schedule.fault(), expected->kind) << c.name << ": " << int(*schedule.fault());
        expectRowsOfTheSizeTask(schedule, c.name);
        EXPECT_THROW(schedule.row(expected->month), std::out_of_range) << c.name;

        // A schedule that ends before the fault has all its rows.
        Schedule before(terms, kUnreadCircumstances, expected->month - 1);
        EXPECT_EQ(before.months(), expected->month - 1) << c.name;
        EXPECT_FALSE(before.fault()) << c.name;
    }
}

TEST(Schedule, APaidInSumBeyondTheDoubleRangeIsAnOverflow)
{
    // The balance shrinks under a rate of -1200 %, the sum paid in does not.
    DepositTerms terms = depositTerms(Capitalisation::Monthly, 1e308, 1e308);
    terms.interestRate = -12;
    Schedule schedule(terms, kUnreadCircumstances, 5);
    EXPECT_EQ(schedule.months(), 1);
    EXPECT_EQ(schedule.fault(), FaultKind::Overflow);
}

TEST(Schedule, OnlyMonthsWithRowsAreServed)
{
    Schedule schedule(depositTerms(Capitalisation::Monthly, 1000), kUnreadCircumstances, 3);
    for (std::int32_t month : {0, -1, 4})
        EXPECT_THROW(schedule.row(month), std::out_of_range) << month;
    EXPECT_THROW(schedule.savings(4), std::out_of_range);
    EXPECT_THROW(schedule.paidIn(0), std::out_of_range);
    EXPECT_EQ(schedule.rows().size(), 3u);

    EXPECT_EQ(Schedule(depositTerms(), kUnreadCircumstances, -5).months(), 0);
    EXPECT_EQ(Schedule(depositTerms(), kUnreadCircumstances, kMaxTermMonths + 1).months(),
              kMaxTermMonths);
}

TEST(Schedule, ItsLengthFollowsTheTasksOutcome)
{
    TaskFigures figures;
    struct Case {
        TaskOutcome outcome;
        std::optional<std::int32_t> months;
    };
    const auto at = [&](std::int32_t months) {
        figures.months = months;
        return TaskOutcome(figures);
    };
    const Case cases[] = {
        {at(36), 36},
        {at(0), 0},
        {at(-3), 0},
        {TaskNotice::TargetNotReached, kMaxTermMonths},
        {TaskNotice::NoGrowth, std::nullopt},
        {TaskNotice::TermTooLong, std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(scheduleMonths(c.outcome), c.months) << c.outcome.index();
}
