// The insured sum of a dated deposit on each day it is open, and of several in one bank.
#include "calc/datedrun.h"
#include "calc/insuredsum.h"
#include "datedcases.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace
{

constexpr std::int64_t kLimit = 1'400'000'00;

InsuredSums sumsOf(const DatedDeposit &deposit)
{
    return insuredSums(deposit, figuresOf(solveDated(deposit, kCircumstances)).run);
}

// 1 350 000 at 18 % from 19.12.2026 for 6 months, credited monthly at each month's end,
// 30 000 in on 05.01, 05.02 and 05.03.2027, 300 000 out on 01.04.2027.
DatedDeposit springDeposit()
{
    DatedDeposit deposit =
        sizedDeposit(day(2026, 12, 19), {6, TermUnit::Months}, 1'350'000'00, 18 * kOnePercent);
    deposit.capitalisation = Capitalisation::Monthly;
    deposit.creditDay = CreditDay::MonthEnd;
    deposit.operations = {{day(2027, 1, 5), 30'000'00},
                          {day(2027, 2, 5), 30'000'00},
                          {day(2027, 3, 5), 30'000'00},
                          {day(2027, 4, 1), -300'000'00}};
    return deposit;
}

// 100 000 at 10 % from 01.03.2027 for 45 days on the minimum balance, credited at each
// month's end: 40 000 out on 10.03, 100 000 in on 20.03, 60 000 out on 14.04.
DatedDeposit minimumDeposit()
{
    DatedDeposit deposit =
        sizedDeposit(day(2027, 3, 1), {45, TermUnit::Days}, 100'000'00, 10 * kOnePercent);
    deposit.capitalisation = Capitalisation::Monthly;
    deposit.creditDay = CreditDay::MonthEnd;
    deposit.accrual = Accrual::MinimumBalance;
    deposit.operations = {{day(2027, 3, 10), -40'000'00},
                          {day(2027, 3, 20), 100'000'00},
                          {day(2027, 4, 14), -60'000'00}};
    return deposit;
}

} // namespace

TEST(InsuredSum, TheHighestDayAndTheFirstDayAboveTheLimitAreFoundAmongAllDays)
{
    // The balance is 1 511 620,43 on 31.03.2027 after March's crediting and falls by 300 000
    // the next day: the highest. January: 1 357 989,04 to the 5th, 1 387 989,04 from the 6th,
    // each day adding 1 357 989,04 × 18 % / 365 = 669,69 (1…5 January: 3 348,46) or
    // 1 387 989,04 × 18 % / 365 = 684,49. On 17.01 that is 1 387 989,04 + 3 348,46 + 12 ×
    // 684,49 = 1 399 551,36; on 18.01, 1 400 235,85: the first day above 1 400 000.
    const InsuredSums sums = sumsOf(springDeposit());
    EXPECT_EQ(sums.firstDay(), day(2026, 12, 19));
    EXPECT_EQ(sums.lastDay(), day(2027, 6, 19));
    EXPECT_EQ(highestInsuredSum(sums), (InsuredPeak{1'511'620'43, day(2027, 3, 31)}));
    EXPECT_EQ(firstDayAbove(sums, kLimit), day(2027, 1, 18));
    EXPECT_EQ(sums.on(day(2027, 1, 17)), 1'399'551'36);
    EXPECT_EQ(sums.on(day(2027, 1, 18)), 1'400'235'85);
    EXPECT_EQ(sums.on(day(2026, 12, 19)), 1'350'000'00);
    EXPECT_EQ(sums.on(day(2027, 6, 19)), 1'260'191'08);
    EXPECT_EQ(sums.on(day(2026, 12, 18)), 0);
    EXPECT_EQ(sums.on(day(2027, 6, 20)), 0);
    EXPECT_EQ(firstDayAbove(sums, 1'511'620'43), std::nullopt);
}

TEST(InsuredSum, OnTheMinimumBalanceTheInterestSoFarIsTakenOnTheMinimumSoFar)
{
    // 10.03, after the withdrawal: 60 000 and 9 days on 100 000 (246,58). 11.03: the day holds
    // 60 000, the lowest so far, and all 10 days are taken on it: 164,38. 21.03: 20 days on
    // 60 000, 328,77. The last day pays out the balance after the final crediting, 100 906,14,
    // below the day before: 14.04 held 100 493,15 and 14 days on 160 493,15 (615,58).
    const InsuredSums sums = sumsOf(minimumDeposit());
    struct Case {
        Date date;
        std::int64_t kopecks;
    };
    const Case cases[] = {
        {day(2027, 3, 10), 60'246'58},  {day(2027, 3, 11), 60'164'38},
        {day(2027, 3, 21), 160'328'77}, {day(2027, 4, 14), 101'108'74},
        {day(2027, 4, 15), 100'906'14},
    };
    for (const Case &c : cases)
        EXPECT_EQ(sums.on(c.date), c.kopecks) << c.date.days;
    EXPECT_EQ(highestInsuredSum(sums), (InsuredPeak{161'064'77, day(2027, 4, 13)}));
}

TEST(InsuredSum, OnTheLastDayOnlyWhatTheDepositPaysOutCounts)
{
    // Interest paid to the card is the saver's already; a forfeiting account's partial period
    // is paid by the insurer; an early closing pays principal + R − P.
    DatedDeposit card = springDeposit();
    card.interestTo = InterestTo::Card;
    DatedDeposit forfeiting = account(day(2026, 12, 19), day(2027, 4, 15), 800'000'00,
                                      18 * kOnePercent, PartialPeriod::Forfeited);
    forfeiting.creditDay = CreditDay::MonthEnd;
    DatedDeposit early =
        sizedDeposit(day(2026, 12, 19), {12, TermUnit::Months}, 500'000'00, 16 * kOnePercent);
    early.capitalisation = Capitalisation::Monthly;
    early.interestTo = InterestTo::Card;
    early.kind = TermDeposit{EarlyClosing{day(2027, 3, 29), {}}};
    for (const DatedDeposit &deposit : {card, forfeiting, early}) {
        const DatedRun run = figuresOf(solveDated(deposit, kCircumstances)).run;
        const InsuredSums sums = insuredSums(deposit, run);
        EXPECT_EQ(sums.lastDay(), run.maturity);
        EXPECT_EQ(sums.on(run.maturity), run.balance + run.forfeited);
    }
    EXPECT_EQ(sumsOf(card).on(day(2027, 6, 19)), 1'140'000'00);
    EXPECT_EQ(sumsOf(early).on(day(2027, 3, 29)), 480'287'67);
    EXPECT_GT(figuresOf(solveDated(forfeiting, kCircumstances)).run.forfeited, 0);
}

TEST(InsuredSum, OnEachDayWithoutEventsItIsWhatAMaturityThatDayWouldLeave)
{
    // A maturity on a day that has no event credits what has accrued since the last crediting,
    // on the minimum so far where the minimum counts: the insured sum of that day, found by
    // the search's own path, not the stretches'.
    std::vector<DatedDeposit> deposits;
    for (const Accrual accrual : {Accrual::DailyBalance, Accrual::MinimumBalance})
        for (const CreditDay creditDay :
             {CreditDay::Opening, CreditDay::MonthEnd, CreditDay::NextMonthFirst}) {
            DatedDeposit deposit = springDeposit();
            deposit.term = {14, TermUnit::Months};
            deposit.accrual = accrual;
            deposit.creditDay = creditDay;
            deposit.basis = DayBasis::Actual;
            deposit.monthlyTopUp = 7'777'77;
            deposit.topUpDay = 28;
            deposit.rateSteps = {{day(2027, 2, 14), 21 * kOnePercent},
                                 {day(2028, 1, 1), 9 * kOnePercent}};
            deposit.balanceRates = {{1'400'000'00, 11 * kOnePercent}};
            deposits.push_back(deposit);
        }
    for (const DatedDeposit &deposit : deposits) {
        const DatedRun run = figuresOf(solveDated(deposit, kCircumstances)).run;
        const InsuredSums sums = insuredSums(deposit, run);
        std::vector<Date> eventDays;
        for (const DatedEvent &event : run.statement)
            eventDays.push_back(event.date);
        std::vector<Date> quiet;
        for (Date d = addDays(sums.firstDay(), 1); d < sums.lastDay(); d = addDays(d, 1)) {
            if (std::find(eventDays.begin(), eventDays.end(), d) == eventDays.end())
                quiet.push_back(d);
        }
        std::size_t next = 0;
        searchMaturities(deposit, quiet.back(), quiet, [&](Date d, std::int64_t savings) {
            EXPECT_EQ(sums.on(d), savings)
                << int(deposit.accrual) << int(deposit.creditDay) << " on day " << d.days;
            ++next;
            return false;
        });
        EXPECT_EQ(next, quiet.size());
    }
}

TEST(InsuredSum, ABanksDepositsAreSummedDayByDay)
{
    // Two deposits in one bank: the spring deposit and the minimum-balance one, summed over a
    // span wider than both.
    const InsuredSums spring = sumsOf(springDeposit());
    const InsuredSums minimum = sumsOf(minimumDeposit());
    DailyInsuredSums bank(day(2026, 12, 1), day(2027, 7, 31));
    bank.add(spring);
    DailyInsuredSums alone = bank;
    bank.add(minimum);
    InsuredPeak expected{};
    std::optional<Date> above;
    for (Date d = bank.from(); d <= bank.to(); d = addDays(d, 1)) {
        const std::int64_t sum = spring.on(d) + minimum.on(d);
        ASSERT_EQ(bank.on(d), sum) << d.days;
        if (sum > expected.kopecks)
            expected = {sum, d};
        if (!above && sum > 1'600'000'00)
            above = d;
    }
    // The spring deposit's highest day, 31.03, has 160 493,15 of the other beside it.
    EXPECT_EQ(expected, (InsuredPeak{1'672'113'58, day(2027, 3, 31)}));
    EXPECT_EQ(highestInsuredSum(bank), expected);
    EXPECT_EQ(firstDayAbove(bank, 1'600'000'00), above);
    EXPECT_EQ(highestWith(alone, minimum), expected);
    EXPECT_EQ(highestInsuredSum(alone),
              highestWith(DailyInsuredSums(bank.from(), bank.to()), spring));
    // A deposit outside the span adds nothing.
    DailyInsuredSums before(day(2026, 1, 1), day(2026, 12, 18));
    EXPECT_EQ(highestWith(before, spring), (InsuredPeak{0, day(2026, 1, 1)}));
}
