// A savings account: closed on a day, with its partial period paid or forfeited, and the time
// task's closing month.
#include "calc/datedrun.h"
#include "datedcases.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{

// 800 000 from 19.12.2026 at 18 %, 15 % from 19.02.2027, 30 000 in on the 5th of each month,
// 200 000 out on 01.04.2027, interest credited at each month's end, closed on 15.04.2027.
DatedDeposit springAccount(PartialPeriod partial)
{
    DatedDeposit deposit =
        account(day(2026, 12, 19), day(2027, 4, 15), 800'000'00, 18 * kOnePercent, partial);
    deposit.creditDay = CreditDay::MonthEnd;
    deposit.monthlyTopUp = 30'000'00;
    deposit.topUpDay = 5;
    deposit.rateSteps = {{day(2027, 2, 19), 15 * kOnePercent}};
    deposit.operations = {{day(2027, 4, 1), -200'000'00}};
    return deposit;
}

std::vector<std::int64_t> amountsOf(const DatedRun &run, DatedEventKind kind)
{
    std::vector<std::int64_t> amounts;
    for (const DatedEvent &event : run.statement) {
        if (event.kind == kind)
            amounts.push_back(event.amount);
    }
    return amounts;
}

} // namespace

TEST(SavingsAccount, ClosedMidMonthItPaysNothingForThePartOfTheMonthWhenItForfeits)
{
    // By hand, a day earning B × r / 365 (2026 and 2027 are common years); a top-up of the
    // 5th earns from the 6th, the withdrawal of 01.04 from 02.04:
    //   Dec 20…31  12 d × 800 000,00 at 18 %                                 = 4 734,2466 → 4
    //   734,25 Jan  1…5   5 d × 804 734,25 at 18 % = 1 984,2762; 6…31 26 d × 834 734,25 = 10
    //   702,8939
    //                                                                        → 12 687,17
    //   Feb  1…5   5 d × 847 421,42 at 18 % = 2 089,5323; 6…18 13 d × 877 421,42 = 5 625,1127;
    //        19…28 10 d × 877 421,42 at 15 % = 3 605,8415                    → 11 320,49
    //   Mar  1…5   5 d × 888 741,91 at 15 % = 1 826,1820; 6…31 26 d × 918 741,91 = 9 816,6944
    //                                                                        → 11 642,88
    //   balance on 31.03: 930 384,79; less 200 000 on 01.04, plus 30 000 on 05.04: 760 384,79
    //   Apr  1     930 384,79 = 382,3499; 2…5 4 d × 730 384,79 = 1 200,6325;
    //        6…15 10 d × 760 384,79 = 3 124,8690, at 15 %                    → 4 707,85
    const DatedFigures forfeited = figuresOf(solveDated(springAccount(PartialPeriod::Forfeited), kCircumstances));
    EXPECT_EQ(forfeited.run.maturity, day(2027, 4, 15));
    EXPECT_EQ(amountsOf(forfeited.run, DatedEventKind::Interest),
              (std::vector<std::int64_t>{4'734'25, 12'687'17, 11'320'49, 11'642'88}));
    EXPECT_EQ(amountsOf(forfeited.run, DatedEventKind::InterestForfeited),
              std::vector<std::int64_t>{4'707'85});
    EXPECT_EQ(forfeited.run.forfeited, 4'707'85);
    EXPECT_EQ(forfeited.run.interest, 40'384'79);
    EXPECT_EQ(forfeited.run.balance, 760'384'79);
    EXPECT_EQ(forfeited.run.statement.back().interestSoFar, 40'384'79);
    EXPECT_EQ(forfeited.run.statement.back().balance, 760'384'79);
    // The forfeited interest is neither paid nor taxed: 2027 has only its four creditings.
    ASSERT_EQ(forfeited.run.years.size(), 2u);
    EXPECT_EQ(forfeited.run.years.at(2027).interest, 35'650'54);
    EXPECT_EQ(forfeited.months, 0);

    const DatedFigures paid = figuresOf(solveDated(springAccount(PartialPeriod::Paid), kCircumstances));
    EXPECT_EQ(paid.run.forfeited, 0);
    EXPECT_EQ(amountsOf(paid.run, DatedEventKind::Interest).back(), 4'707'85);
    EXPECT_EQ(paid.run.balance, 765'092'64);
}

TEST(SavingsAccount, ClosedOnACreditingDayItCreditsThatPeriodWhole)
{
    // Closed on 31.03, a crediting day, the account that forfeits still credits March whole.
    DatedDeposit deposit = springAccount(PartialPeriod::Forfeited);
    std::get<SavingsAccount>(deposit.kind).closing = day(2027, 3, 31);
    const DatedRun run = figuresOf(solveDated(deposit, kCircumstances)).run;
    EXPECT_EQ(amountsOf(run, DatedEventKind::Interest).back(), 11'642'88);
    EXPECT_EQ(run.balance, 930'384'79);
    EXPECT_EQ(run.forfeited, 0);
    EXPECT_TRUE(amountsOf(run, DatedEventKind::InterestForfeited).empty());

    // Crediting on the first of the next month and closed on 01.04: March up to the day before
    // is credited; 01.04's own day, earning on the balance before that crediting, is the
    // partial period: 918 733,29 at 15 % for a day, 377,56, forfeited. December's interest,
    // credited on 01.01.2027, is 2027's.
    deposit.creditDay = CreditDay::NextMonthFirst;
    std::get<SavingsAccount>(deposit.kind).closing = day(2027, 4, 1);
    const DatedFigures first = figuresOf(solveDated(deposit, kCircumstances));
    EXPECT_EQ(first.run.statement[1].date, day(2027, 1, 1));
    EXPECT_EQ(first.run.statement[1].amount, 4'734'25);
    EXPECT_EQ(amountsOf(first.run, DatedEventKind::Interest).back(), 11'638'12);
    EXPECT_EQ(first.run.forfeited, 377'56);
    EXPECT_EQ(first.run.balance, 930'371'41);
    ASSERT_EQ(first.run.years.size(), 1u);
    EXPECT_EQ(first.run.years.at(2027).interest, first.run.interest);
}

TEST(SavingsAccount, TheTimeTaskClosesOnTheLeastMonthAndHonoursTheForfeiting)
{
    // 1 000 000 at 12 % from 15.01.2027, credited at each month's end: closed on 15.03 it has
    // credited 31.01 (16 d: 5 260,27) and 28.02 (28 d on 1 005 260,27: 9 253,90), 1 014 514,17,
    // and has 15 days of March accrued (5 003,08). A target of 1 015 000 is met on 15.03 when
    // the partial period is paid, and only on 15.04 when it is forfeited.
    DatedDeposit deposit =
        account(day(2027, 1, 15), {}, 1'000'000'00, 12 * kOnePercent, PartialPeriod::Paid);
    deposit.creditDay = CreditDay::MonthEnd;
    deposit.task = Task::Time;
    deposit.target = 1'015'000'00;
    const DatedFigures paid = figuresOf(solveDated(deposit, kCircumstances));
    EXPECT_EQ(paid.months, 2);
    EXPECT_EQ(paid.run.maturity, day(2027, 3, 15));
    EXPECT_EQ(paid.run.savings(), 1'019'517'25);

    std::get<SavingsAccount>(deposit.kind).partialPeriod = PartialPeriod::Forfeited;
    EXPECT_EQ(figuresOf(solveDated(deposit, kCircumstances)).months, 3);
    // Credited on the opening's day, every month's closing is a crediting day and credits
    // its month whole: forfeiting changes nothing.
    deposit.creditDay = CreditDay::Opening;
    EXPECT_EQ(figuresOf(solveDated(deposit, kCircumstances)).months, 2);
}

TEST(SavingsAccount, EachCandidateClosingOfTheSearchHoldsWhatTheAccountClosedThenHolds)
{
    // The time task's search runs once to its horizon and reads each month's closing on the
    // way; each must be what the account closed on that day would hold, whatever the crediting
    // day, partial period and accrual. Term deposits too, whose maturity on a crediting first
    // takes the month and the day as one period.
    struct Case {
        CreditDay creditDay;
        PartialPeriod partial;
        Accrual accrual;
        bool isAccount;
    };
    std::vector<Case> cases;
    for (const CreditDay creditDay :
         {CreditDay::Opening, CreditDay::MonthEnd, CreditDay::NextMonthFirst})
        for (const PartialPeriod partial : {PartialPeriod::Paid, PartialPeriod::Forfeited})
            for (const Accrual accrual : {Accrual::DailyBalance, Accrual::MinimumBalance})
                for (const bool isAccount : {true, false})
                    cases.push_back({creditDay, partial, accrual, isAccount});
    for (const Case &c : cases) {
        for (const Date opening : {day(2027, 1, 31), day(2027, 3, 1)}) {
            DatedDeposit deposit = account(opening, {}, 700'000'00, 17 * kOnePercent, c.partial);
            if (!c.isAccount)
                deposit.kind = TermDeposit{};
            deposit.capitalisation = Capitalisation::Quarterly;
            deposit.creditDay = c.creditDay;
            deposit.accrual = c.accrual;
            deposit.monthlyTopUp = 20'000'00;
            deposit.topUpDay = 31;
            deposit.balanceRates = {{800'000'00, 9 * kOnePercent}};
            deposit.operations = {{day(2027, 6, 30), -150'000'00}, {day(2027, 9, 1), 5'00}};
            std::vector<Date> closings;
            for (std::int32_t months = 1; months <= 24; ++months)
                closings.push_back(addMonths(opening, months));
            std::vector<std::int64_t> read;
            searchMaturities(deposit, closings.back(), closings, [&](Date, std::int64_t savings) {
                read.push_back(savings);
                return false;
            });
            ASSERT_EQ(read.size(), closings.size());
            for (std::size_t i = 0; i < closings.size(); ++i) {
                if (c.isAccount)
                    std::get<SavingsAccount>(deposit.kind).closing = closings[i];
                const auto run = runDeposit(deposit, closings[i]);
                EXPECT_EQ(read[i], std::get<DatedRun>(run).savings())
                    << int(c.creditDay) << int(c.partial) << int(c.accrual) << c.isAccount
                    << " opened " << opening.days << " closed after " << i + 1 << " months";
            }
        }
    }
}
