#include "datedcases.h"

#include <gtest/gtest.h>

#include <cstdint>

TEST(Calendar, MonthsAreAddedFromTheDayItselfAndClampedToTheMonthsEnd)
{
    struct Case {
        Date from;
        std::int32_t months;
        Date expected;
    };
    const Case cases[] = {
        {day(2027, 1, 31), 1, day(2027, 2, 28)},  {day(2028, 1, 31), 1, day(2028, 2, 29)},
        {day(2027, 1, 31), 2, day(2027, 3, 31)},  {day(2027, 1, 31), 13, day(2028, 2, 29)},
        {day(2028, 2, 29), 12, day(2029, 2, 28)}, {day(2028, 2, 29), 48, day(2032, 2, 29)},
        {day(2026, 12, 16), 1, day(2027, 1, 16)}, {day(2100, 12, 31), 1200, day(2200, 12, 31)},
    };
    for (const Case &c : cases)
        EXPECT_EQ(addMonths(c.from, c.months), c.expected)
            << isLeapYear(yearOf(c.from)) << " +" << c.months;
    EXPECT_FALSE(calendarDate(2027, 2, 29));
    EXPECT_FALSE(calendarDate(2027, 4, 31));
    EXPECT_TRUE(calendarDate(2028, 2, 29));
    EXPECT_EQ(kFirstOpening, day(2021, 1, 1));
    EXPECT_EQ(kLastOpening, day(2100, 12, 31));
}

TEST(DatedDeposit, WorkedFiguresOfTheBanks)
{
    // 100 000 at 11 % from 1 November to 1 December: 30 days of 365.
    EXPECT_EQ(figuresOf(solveDated(sizedDeposit(day(2027, 11, 1), {1, TermUnit::Months}, 100'000'00,
                                                11 * kOnePercent), kCircumstances))
                  .run.interest,
              904'11);
    // 100 000 at 8 % for 180 days.
    EXPECT_EQ(figuresOf(solveDated(sizedDeposit(day(2027, 3, 1), {180, TermUnit::Days}, 100'000'00,
                                                8 * kOnePercent), kCircumstances))
                  .run.interest,
              3'945'21);

    // 1 000 000 at 16 % from 16.12.2026, credited monthly at each month's end: the first
    // interest falls in 2026, which leaves 2027 with less of it to tax.
    DatedDeposit million =
        sizedDeposit(day(2026, 12, 16), {12, TermUnit::Months}, 1'000'000'00, 16 * kOnePercent);
    million.capitalisation = Capitalisation::Monthly;
    million.creditDay = CreditDay::MonthEnd;
    const DatedFigures figures = figuresOf(solveDated(million, kCircumstances));
    ASSERT_GE(figures.run.statement.size(), 2u);
    EXPECT_EQ(figures.run.statement[1].date, day(2026, 12, 31));
    EXPECT_EQ(figures.run.statement[1].amount, 6'575'34);
    ASSERT_EQ(figures.years.size(), 2u);
    EXPECT_EQ(figures.years[0].tax, 0);
    EXPECT_EQ(figures.years[1].tax, 747'00);

    // The same paid to a card: each month's interest on the same million, nothing compounded.
    million.interestTo = InterestTo::Card;
    const DatedFigures toCard = figuresOf(solveDated(million, kCircumstances));
    EXPECT_EQ(toCard.run.interest, 159'999'97);
    EXPECT_EQ(toCard.run.paidToCard, 159'999'97);
    EXPECT_EQ(toCard.run.balance, 1'000'000'00);
}

TEST(DatedDeposit, MoneyEarnsFromTheDayAfterItArrivesToTheDayItLeaves)
{
    // 365 000 at 10 % in a common year earns 100 roubles a day.
    DatedDeposit deposit =
        sizedDeposit(day(2027, 1, 1), {10, TermUnit::Days}, 365'000'00, 10 * kOnePercent);
    deposit.operations = {{day(2027, 1, 4), 365'000'00}, {day(2027, 1, 8), -365'000'00}};
    // Days 2 … 11 at the deposit, 5 … 8 at twice it: 10 + 4 days' worth.
    EXPECT_EQ(figuresOf(solveDated(deposit, kCircumstances)).run.interest, 1'400'00);
}

TEST(DatedDeposit, TheTimeTaskFindsTheLeastMonthAtOrAboveTheTarget)
{
    DatedDeposit deposit = sizedDeposit(day(2027, 1, 1), {}, 1'000'000'00, 12 * kOnePercent);
    deposit.task = Task::Time;
    // Simple interest on a million at 12 %: 1 030 000 is first held after three months,
    // whose days are 90 of 365 (29 589,04).
    deposit.target = 1'029'589'04;
    EXPECT_EQ(figuresOf(solveDated(deposit, kCircumstances)).months, 3);
    deposit.target = 1'029'589'05;
    EXPECT_EQ(figuresOf(solveDated(deposit, kCircumstances)).months, 4);
    deposit.target = 100'000'000'00;
    EXPECT_EQ(std::get<TaskNotice>(solveDated(deposit, kCircumstances)), TaskNotice::TargetNotReached);

    // A withdrawal below the minimum refuses the search only if met before the answer.
    deposit.target = 1'029'589'04;
    deposit.minimumBalance = 1'000'000'00;
    deposit.operations = {{day(2027, 5, 1), -1'00}};
    EXPECT_EQ(figuresOf(solveDated(deposit, kCircumstances)).months, 3);
    deposit.operations = {{day(2027, 3, 1), -1'00}};
    EXPECT_EQ(std::get<BelowMinimumBalance>(solveDated(deposit, kCircumstances)),
              (BelowMinimumBalance{day(2027, 3, 1), 999'999'00}));
}

TEST(DatedDeposit, FiguresBeyondTheKopecksRangeAreAnOverflow)
{
    DatedDeposit deposit = sizedDeposit(day(2027, 1, 1), {1200, TermUnit::Months},
                                        9'000'000'000'000'00, 100 * kOnePercent);
    deposit.capitalisation = Capitalisation::Monthly;
    try {
        solveDated(deposit, kCircumstances);
        FAIL() << "no fault";
    } catch (const ArithmeticFault &fault) {
        EXPECT_EQ(fault.kind(), FaultKind::Overflow);
    }
}
