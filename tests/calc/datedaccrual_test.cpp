// How a dated deposit's days earn and are credited: the minimum balance, rates by balance,
// crediting on the first of the next month and the top-ups' day of the month.
#include "calc/dayinterest.h"
#include "datedcases.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{

std::vector<Date> datesOf(const DatedRun &run, DatedEventKind kind)
{
    std::vector<Date> dates;
    for (const DatedEvent &event : run.statement) {
        if (event.kind == kind)
            dates.push_back(event.date);
    }
    return dates;
}

std::vector<std::int64_t> creditsOf(const DatedRun &run)
{
    std::vector<std::int64_t> amounts;
    for (const DatedEvent &event : run.statement) {
        if (event.kind == DatedEventKind::Interest || event.kind == DatedEventKind::InterestToCard)
            amounts.push_back(event.amount);
    }
    return amounts;
}

} // namespace

TEST(DatedAccrual, EachDayOfAPeriodEarnsOnThePeriodsLowestBalance)
{
    // 100 000 at 10 % from 01.03.2027 for 45 days, credited at each month's end: 40 000 out on
    // 10.03, 100 000 in on 20.03, 60 000 out on 14.04. March's days 2…31 hold 100 000, then
    // 60 000 from the 11th, then 160 000 from the 21st: all 30 earn on 60 000, 493,15
    // (the daily balance would earn 893,15). The last period, 1…15 April, holds 160 493,15 to
    // the 14th and 100 493,15 on the 15th: its lowest counts though it falls on the maturity,
    // 15 d × 100 493,15 at 10 % = 412,99 (the daily balance, from 160 893,15: 644,77).
    DatedDeposit deposit =
        sizedDeposit(day(2027, 3, 1), {45, TermUnit::Days}, 100'000'00, 10 * kOnePercent);
    deposit.capitalisation = Capitalisation::Monthly;
    deposit.creditDay = CreditDay::MonthEnd;
    deposit.operations = {{day(2027, 3, 10), -40'000'00},
                          {day(2027, 3, 20), 100'000'00},
                          {day(2027, 4, 14), -60'000'00}};
    deposit.accrual = Accrual::MinimumBalance;
    const DatedRun minimum = figuresOf(solveDated(deposit, kCircumstances)).run;
    EXPECT_EQ(creditsOf(minimum), (std::vector<std::int64_t>{493'15, 412'99}));
    EXPECT_EQ(minimum.balance, 100'906'14);

    deposit.accrual = Accrual::DailyBalance;
    EXPECT_EQ(creditsOf(figuresOf(solveDated(deposit, kCircumstances)).run),
              (std::vector<std::int64_t>{893'15, 644'77}));
}

TEST(DatedAccrual, UnderCreditingOnTheFirstAPeriodIsTheDaysItsCreditingTakes)
{
    // 100 000 at 12 % from 15.03.2027 for two months, credited on the first of each month, on
    // the minimum balance; 50 000 out on 31.03, so 01.04 holds 50 000. The crediting of 01.04
    // takes 16…31 March (16 d × 100 000 = 526,03); 01.04 itself belongs to April, whose lowest
    // is that day's 50 000 (the 526,03 earn from the 2nd): 30 d × 50 000 = 493,15, credited
    // on 01.05. The last period, 1…15 May, holds 50 526,03 on the 1st: 15 d of it, 249,17.
    DatedDeposit deposit =
        sizedDeposit(day(2027, 3, 15), {2, TermUnit::Months}, 100'000'00, 12 * kOnePercent);
    deposit.capitalisation = Capitalisation::Monthly;
    deposit.creditDay = CreditDay::NextMonthFirst;
    deposit.accrual = Accrual::MinimumBalance;
    deposit.operations = {{day(2027, 3, 31), -50'000'00}};
    const DatedRun run = figuresOf(solveDated(deposit, kCircumstances)).run;
    EXPECT_EQ(datesOf(run, DatedEventKind::Interest),
              (std::vector<Date>{day(2027, 4, 1), day(2027, 5, 1), day(2027, 5, 15)}));
    EXPECT_EQ(creditsOf(run), (std::vector<std::int64_t>{526'03, 493'15, 249'17}));
    EXPECT_EQ(run.balance, 51'268'35);
}

TEST(DatedAccrual, CreditingOnTheFirstFallsOnTheFirstOfEachPeriodsNextMonth)
{
    // From 10.06.2026 for 18 months to 10.12.2027: the crediting days before the maturity.
    struct Case {
        Capitalisation capitalisation;
        std::vector<Date> credits;
    };
    const Case cases[] = {
        {Capitalisation::Quarterly,
         {day(2026, 7, 1), day(2026, 10, 1), day(2027, 1, 1), day(2027, 4, 1), day(2027, 7, 1),
          day(2027, 10, 1)}},
        {Capitalisation::HalfYearly, {day(2026, 7, 1), day(2027, 1, 1), day(2027, 7, 1)}},
        {Capitalisation::Yearly, {day(2027, 1, 1)}},
    };
    for (const Case &c : cases) {
        DatedDeposit deposit =
            sizedDeposit(day(2026, 6, 10), {18, TermUnit::Months}, 100'000'00, 10 * kOnePercent);
        deposit.capitalisation = c.capitalisation;
        deposit.creditDay = CreditDay::NextMonthFirst;
        deposit.interestTo = InterestTo::Card;
        const DatedFigures figures = figuresOf(solveDated(deposit, kCircumstances));
        std::vector<Date> expected = c.credits;
        expected.push_back(day(2027, 12, 10));
        EXPECT_EQ(datesOf(figures.run, DatedEventKind::InterestToCard), expected)
            << int(c.capitalisation);
        // Half a year's interest credited on 01.01.2027 is 2027's income.
        if (c.capitalisation == Capitalisation::HalfYearly) {
            // 11…30 June 2026: 20 d × 100 000 at 10 % = 547,95.
            EXPECT_EQ(figures.run.years.at(2026).interest, 547'95);
            EXPECT_EQ(figures.run.years.at(2027).interest, figures.run.interest - 547'95);
        }
    }
}

TEST(DatedAccrual, RatesByBalanceAreSummedByPartsOrTakenOnTheWhole)
{
    // 30 days of 2027 at 18 %, with rows "сверх 1 500 000 — 10 %" and "сверх 10 000 000 —
    // 0,01 %". By parts, 1 600 000 earns 1 500 000 at 18 % and 100 000 at 10 %:
    // (270 000 + 10 000) / 100 × 30 / 365 = 23 013,70; on the whole, 1 600 000 at 10 %:
    // 13 150,68. At the amount itself the balance does not exceed it: 18 % either way.
    // 12 000 000 by parts: 1 500 000 at 18 %, 8 500 000 at 10 %, 2 000 000 at 0,01 %:
    // (270 000 + 850 000 + 200) / 100 × 30 / 365 = 92 071,23; on the whole, at 0,01 %: 98,63.
    struct Case {
        std::int64_t balance;
        BalanceReading reading;
        std::int64_t interest;
    };
    const Case cases[] = {
        {1'600'000'00, BalanceReading::Parts, 23'013'70},
        {1'600'000'00, BalanceReading::Whole, 13'150'68},
        {1'500'000'00, BalanceReading::Parts, 22'191'78},
        {1'500'000'00, BalanceReading::Whole, 22'191'78},
        {1'000'000'00, BalanceReading::Whole, 14'794'52},
        {12'000'000'00, BalanceReading::Parts, 92'071'23},
        {12'000'000'00, BalanceReading::Whole, 98'63},
    };
    for (const Case &c : cases) {
        DatedDeposit deposit =
            sizedDeposit(day(2027, 3, 1), {30, TermUnit::Days}, c.balance, 18 * kOnePercent);
        deposit.balanceRates = {{1'500'000'00, 10 * kOnePercent}, {10'000'000'00, 10'000}};
        deposit.balanceReading = c.reading;
        EXPECT_EQ(figuresOf(solveDated(deposit, kCircumstances)).run.interest, c.interest)
            << c.balance << " " << int(c.reading);
    }
}

TEST(DatedAccrual, TheDepositsRateStepsBelowTheFirstRowAndTheRowsDoNot)
{
    // 2 000 000 from 01.03.2027 for 20 days at 18 %, 12 % from the 12th, 10 % above 1 500 000:
    // 10 d × (1 500 000 × 18 % + 500 000 × 10 %) + 10 d × (1 500 000 × 12 % + 500 000 × 10 %),
    // / 100 / 365: (3 200 000 + 2 300 000) / 365 = 15 068,49.
    DatedDeposit deposit =
        sizedDeposit(day(2027, 3, 1), {20, TermUnit::Days}, 2'000'000'00, 18 * kOnePercent);
    deposit.rateSteps = {{day(2027, 3, 12), 12 * kOnePercent}};
    deposit.balanceRates = {{1'500'000'00, 10 * kOnePercent}};
    EXPECT_EQ(figuresOf(solveDated(deposit, kCircumstances)).run.interest, 15'068'49);

    // The parts are summed before the rounding: 3 roubles for a day at 73 %, 36,5 % above
    // 2 roubles, earn 200 × 73 / 36 500 = 0,4 and 100 × 36,5 / 36 500 = 0,1 kopeck, 0,5 in
    // all, a kopeck; rounded apart, nothing.
    DatedDeposit tiny = sizedDeposit(day(2027, 3, 1), {1, TermUnit::Days}, 3'00, 73 * kOnePercent);
    tiny.balanceRates = {{2'00, 36'500'000}};
    EXPECT_EQ(figuresOf(solveDated(tiny, kCircumstances)).run.interest, 1);
}

TEST(DatedAccrual, TheTopUpFallsOnItsDayOfEachMonthAfterTheOpeningAndBeforeTheEnd)
{
    struct Case {
        Date opening;
        std::int32_t months;
        std::int32_t topUpDay;
        std::vector<Date> topUps;
    };
    const Case cases[] = {
        // The opening's day, as before.
        {day(2026, 12, 19), 3, 0, {day(2027, 1, 19), day(2027, 2, 19)}},
        // The 5th: the first after the opening is in January; the last before 19.03.
        {day(2026, 12, 19), 3, 5, {day(2027, 1, 5), day(2027, 2, 5), day(2027, 3, 5)}},
        // The 25th falls in the opening's own month, after the opening.
        {day(2026, 12, 19), 2, 25, {day(2026, 12, 25), day(2027, 1, 25)}},
        // The opening's own day of the month is not after the opening; the maturity's day not
        // before the maturity.
        {day(2026, 12, 19), 2, 19, {day(2027, 1, 19)}},
        // The 31st on the month's last day where it is shorter.
        {day(2028, 1, 15),
         4,
         31,
         {day(2028, 1, 31), day(2028, 2, 29), day(2028, 3, 31), day(2028, 4, 30)}},
    };
    for (const Case &c : cases) {
        DatedDeposit deposit = sizedDeposit(c.opening, {c.months, TermUnit::Months}, 1'000'00, 0);
        deposit.monthlyTopUp = 10'00;
        deposit.topUpDay = c.topUpDay;
        EXPECT_EQ(datesOf(figuresOf(solveDated(deposit, kCircumstances)).run, DatedEventKind::TopUp), c.topUps)
            << c.topUpDay;
    }
}

TEST(DatedAccrual, TheOnePercentRuleReadsTheRatesOfTheTermsWithTheirRows)
{
    // A year counts as earning above 1 % when the deposit's own rate or any row of its rates
    // by balance passes 1 % on one of its days, whatever the balance.
    DatedDeposit deposit =
        sizedDeposit(day(2026, 12, 1), {2, TermUnit::Months}, 100'000'00, 900'000);
    deposit.capitalisation = Capitalisation::Monthly;
    deposit.creditDay = CreditDay::MonthEnd;
    EXPECT_FALSE(figuresOf(solveDated(deposit, kCircumstances)).run.years.at(2026).rateAboveOnePercent);
    deposit.balanceRates = {{10'000'000'00, 5 * kOnePercent}};
    EXPECT_TRUE(figuresOf(solveDated(deposit, kCircumstances)).run.years.at(2026).rateAboveOnePercent);
    EXPECT_TRUE(rateAboveOnePercent(900'000, deposit));
    deposit.balanceRates = {{10'000'000'00, kOnePercent}};
    EXPECT_FALSE(rateAboveOnePercent(900'000, deposit));
}
