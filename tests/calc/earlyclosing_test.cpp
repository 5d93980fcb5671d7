// A term deposit closed before its maturity: the interest of the days held counted again at
// the early rate, what was credited taken back, and the closing's tax year.
#include "calc/datedrun.h"
#include "datedcases.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{

DatedDeposit closedEarly(DatedDeposit deposit, Date closing, std::vector<EarlyRate> rates = {})
{
    deposit.kind = TermDeposit{EarlyClosing{closing, std::move(rates)}};
    return deposit;
}

// 1 000 000 from 01.11.2026 for a year at 20 %, 16 % from 01.01.2027, credited to the deposit
// at each month's end.
DatedDeposit autumnDeposit()
{
    DatedDeposit deposit =
        sizedDeposit(day(2026, 11, 1), {12, TermUnit::Months}, 1'000'000'00, 20 * kOnePercent);
    deposit.capitalisation = Capitalisation::Monthly;
    deposit.creditDay = CreditDay::MonthEnd;
    deposit.rateSteps = {{day(2027, 1, 1), 16 * kOnePercent}};
    return deposit;
}

} // namespace

TEST(EarlyClosing, InterestPaidToTheCardComesBackOutOfThePrincipal)
{
    // 500 000 at 16 % from 19.12.2026 for a year, interest to the card on the 19th, closed on
    // 29.03.2027, day 100, at 0,01 %. Paid to the card: 19.01 and 19.02 (31 d each) 6 794,52,
    // 19.03 (28 d) 6 136,99: 19 726,03. Counted again: 500 000 × 0,01 % × 100 / 365 = 13,70.
    // 19 712,33 of the card's interest comes out of the principal: 480 287,67 paid out.
    DatedDeposit deposit =
        sizedDeposit(day(2026, 12, 19), {12, TermUnit::Months}, 500'000'00, 16 * kOnePercent);
    deposit.capitalisation = Capitalisation::Monthly;
    deposit.interestTo = InterestTo::Card;
    const DatedFigures figures = figuresOf(solveDated(closedEarly(deposit, day(2027, 3, 29)), kCircumstances));
    const DatedRun &run = figures.run;
    EXPECT_EQ(run.maturity, day(2027, 3, 29));
    EXPECT_EQ(run.paidToCard, 19'726'03);
    EXPECT_EQ(run.interest, 13'70);
    EXPECT_EQ(run.withheldFromDeposit(), 19'712'33);
    EXPECT_EQ(run.balance, 480'287'67);
    EXPECT_EQ(run.savings(), 500'013'70);
    EXPECT_EQ(run.takenBack, 19'726'03);
    EXPECT_EQ(figures.months, 0);
    const std::vector<DatedEvent> closing(run.statement.end() - 2, run.statement.end());
    EXPECT_EQ(
        closing,
        (std::vector<DatedEvent>{
            {day(2027, 3, 29), DatedEventKind::ClosedEarly, 13'70, 19'739'73, 500'013'70},
            {day(2027, 3, 29), DatedEventKind::InterestWithheld, -19'726'03, 13'70, 480'287'67},
        }));
    // 2027 credited 19 726,03 before the closing and takes it all back: 13,70 is its interest.
    ASSERT_EQ(run.years.size(), 1u);
    EXPECT_EQ(run.years.at(2027).interest, 13'70);
}

TEST(EarlyClosing, TheRowOfTheLargestDayHeldApplies)
{
    const EarlyClosing closing{day(2027, 1, 1),
                               {{1, EarlyRateKind::AYear, 10'000},
                                {181, EarlyRateKind::ShareOfRate, 60 * kOnePercent},
                                {91, EarlyRateKind::AYear, 3 * kOnePercent},
                                {181, EarlyRateKind::ShareOfRate, 66 * kOnePercent}}};
    struct Case {
        std::int32_t daysHeld;
        EarlyRate rate;
    };
    const Case cases[] = {
        {1, {1, EarlyRateKind::AYear, 10'000}},
        {90, {1, EarlyRateKind::AYear, 10'000}},
        {91, {91, EarlyRateKind::AYear, 3 * kOnePercent}},
        {180, {91, EarlyRateKind::AYear, 3 * kOnePercent}},
        // Of two rows of one day, the one given last.
        {181, {181, EarlyRateKind::ShareOfRate, 66 * kOnePercent}},
        {400, {181, EarlyRateKind::ShareOfRate, 66 * kOnePercent}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(earlyRateFor(closing, c.daysHeld), c.rate) << c.daysHeld;
    // No row reaches the days held: the demand rate, 0,01 % a year.
    EXPECT_EQ(earlyRateFor({day(2027, 1, 1), {{91, EarlyRateKind::AYear, 3 * kOnePercent}}}, 90),
              kDemandRate);
    EXPECT_EQ(earlyRateFor({}, 1), (EarlyRate{1, EarlyRateKind::AYear, 10'000}));
}

TEST(EarlyClosing, AShareOfTheRateFollowsItsStepsAndTheClosingsYearTakesTheCreditsBack)
{
    // Closed on 15.03.2027, day 134, at 60 % of the rate from day 91: 2 … 31 Nov and Dec 2026,
    // 60 d at 12 % = 19 726,027…; 1 Jan … 15 Mar 2027, 74 d at 9,6 % = 19 463,013…, on the
    // 1 000 000 without interest: 39 189,04, rounded once. Credited before the closing:
    // 15 890,41 and 17 256,22 in 2026, 14 039,47 and 12 853,13 in 2027, all taken back; 2026
    // keeps its 33 146,63; 2027 has its own 26 892,60 + 39 189,04 − 60 039,23 = 6 042,41.
    const DatedDeposit deposit = closedEarly(autumnDeposit(), day(2027, 3, 15),
                                             {{1, EarlyRateKind::AYear, 10'000},
                                              {91, EarlyRateKind::ShareOfRate, 60 * kOnePercent},
                                              {181, EarlyRateKind::AYear, 3 * kOnePercent}});
    const DatedFigures figures = figuresOf(solveDated(deposit, kCircumstances));
    EXPECT_EQ(figures.run.interest, 39'189'04);
    EXPECT_EQ(figures.run.takenBack, 60'039'23);
    EXPECT_EQ(figures.run.balance, 1'039'189'04);
    EXPECT_EQ(figures.run.withheldFromDeposit(), 0);
    EXPECT_EQ(figures.run.years.at(2026).interest, 33'146'63);
    EXPECT_EQ(figures.run.years.at(2027).interest, 6'042'41);

    // Closed on 20.01.2027 at 0,01 %: 2027 takes back more than it gets, and counts nothing.
    const DatedFigures january =
        figuresOf(solveDated(closedEarly(autumnDeposit(), day(2027, 1, 20)), kCircumstances));
    EXPECT_EQ(january.run.interest, 21'92);
    EXPECT_EQ(january.run.years.at(2026).interest, 33'146'63);
    EXPECT_EQ(january.run.years.at(2027).interest, 0);
    ASSERT_EQ(january.years.size(), 2u);
    EXPECT_EQ(january.years[1].interest, 0);
}

TEST(EarlyClosing, NothingDatedOnOrAfterTheClosingHappens)
{
    // Closed on 31.03.2027, a crediting day: March is not credited, the top-up of that day is
    // not paid in, and a withdrawal after it that the minimum balance would refuse is not met.
    DatedDeposit deposit = autumnDeposit();
    deposit.minimumBalance = 900'000'00;
    deposit.operations = {{day(2027, 3, 31), 50'000'00}, {day(2027, 4, 10), -500'000'00}};
    const DatedRun run = figuresOf(solveDated(closedEarly(deposit, day(2027, 3, 31)), kCircumstances)).run;
    EXPECT_EQ(run.paidIn, 1'000'000'00);
    EXPECT_EQ(run.withdrawn, 0);
    EXPECT_EQ(run.takenBack, 60'039'23);
    for (const DatedEvent &event : run.statement) {
        if (event.date == day(2027, 3, 31)) {
            EXPECT_TRUE(event.kind == DatedEventKind::ClosedEarly ||
                        event.kind == DatedEventKind::InterestWithheld);
        }
    }
    // 2 Nov 2026 … 31 Mar 2027, 150 d at 0,01 % on 1 000 000: 41,10.
    EXPECT_EQ(run.interest, 41'10);
}

TEST(EarlyClosing, TheInterestCountedAgainIgnoresRatesByBalanceAndTheMinimumBalance)
{
    // The balance without interest: 1 000 000, 300 000 more from 11.01.2027 (a top-up on the
    // 10th), day by day at 3 % a year; neither the row above 1 200 000 nor the minimum balance
    // changes it, though they change what was credited and is taken back.
    DatedDeposit deposit = autumnDeposit();
    deposit.operations = {{day(2027, 1, 10), 300'000'00}};
    const std::vector<EarlyRate> rates{{1, EarlyRateKind::AYear, 3 * kOnePercent}};
    const DatedRun plain = figuresOf(solveDated(closedEarly(deposit, day(2027, 2, 15), rates), kCircumstances)).run;
    deposit.balanceRates = {{1'200'000'00, 2 * kOnePercent}};
    deposit.accrual = Accrual::MinimumBalance;
    const DatedRun rows = figuresOf(solveDated(closedEarly(deposit, day(2027, 2, 15), rates), kCircumstances)).run;
    // 106 d × 1 000 000 + 36 d × 300 000, at 3 % / 365: 8 712,33 + 887,67 = 9 600,00.
    EXPECT_EQ(plain.interest, 9'600'00);
    EXPECT_EQ(rows.interest, 9'600'00);
    EXPECT_NE(plain.takenBack, rows.takenBack);
    EXPECT_EQ(rows.balance, 1'309'600'00);
}

TEST(EarlyClosing, APayoutBelowZeroIsRefusedAndTheRateRuleReadsTheDepositsRate)
{
    // 100 000 at 20 % from 01.02.2027, interest to the card on the 1st; 99 000 out on 10.04;
    // closed on 01.06.2027. The card had 3 737,54 … more than the 1 000 left and its 0,01 %.
    DatedDeposit deposit =
        sizedDeposit(day(2027, 2, 1), {12, TermUnit::Months}, 100'000'00, 20 * kOnePercent);
    deposit.capitalisation = Capitalisation::Monthly;
    deposit.interestTo = InterestTo::Card;
    deposit.operations = {{day(2027, 4, 10), -99'000'00}};
    EXPECT_EQ(std::get<PayoutBelowZero>(solveDated(closedEarly(deposit, day(2027, 6, 1)), kCircumstances)),
              (PayoutBelowZero{day(2027, 6, 1), -2'735'66}));

    // The year counts as earning above 1 % by the deposit's own 20 %, not the early 0,01 %.
    deposit.operations.clear();
    const DatedRun run = figuresOf(solveDated(closedEarly(deposit, day(2027, 6, 1)), kCircumstances)).run;
    EXPECT_TRUE(run.years.at(2027).rateAboveOnePercent);
    deposit.rate = 900'000;
    const DatedRun low =
        figuresOf(solveDated(closedEarly(deposit, day(2027, 6, 1),
                                         {{1, EarlyRateKind::AYear, 5 * kOnePercent}}), kCircumstances))
            .run;
    EXPECT_FALSE(low.years.at(2027).rateAboveOnePercent);
}

TEST(EarlyClosing, AClosingOutsideTheTermOrOfTheTimeTaskIsNone)
{
    // The reader refuses such closings; the model runs such a deposit to its maturity.
    const DatedDeposit plain = autumnDeposit();
    const std::int64_t toMaturity = figuresOf(solveDated(plain, kCircumstances)).run.balance;
    for (const Date closing : {day(2026, 11, 1), day(2027, 11, 1), day(2028, 1, 1)})
        EXPECT_EQ(figuresOf(solveDated(closedEarly(plain, closing), kCircumstances)).run.balance, toMaturity);
    DatedDeposit timed = closedEarly(plain, day(2027, 3, 1));
    timed.task = Task::Time;
    timed.target = 1'100'000'00;
    EXPECT_EQ(figuresOf(solveDated(timed, kCircumstances)).run.takenBack, 0);
}
