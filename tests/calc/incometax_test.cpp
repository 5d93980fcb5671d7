/*
 * Checks the income tax on deposit interest, from the law's yearly amounts up to the solved tasks,
 * the schedule and the yield. Interest is first credited to calendar years, and the tax is then
 * worked out year by year and summed. Most solver tests build their input with incomeTaxTerms and
 * circumstancesWith and hand the result to expectYears; some also compare it with a slower
 * reference projection. Units differ between types: TaskFigures holds the tax in roubles,
 * IncomeTaxYear in kopecks.
 */
#include "calc/incometax.h"
#include "calc/incometaxlaw.h"
#include "calc/monthincometax.h"
#include "calc/schedule.h"
#include "calc/tasks.h"
#include "calc/taxrule.h"
#include "calc/yield.h"
#include "figurebits.h"
#include "terms.h"

#include <gtest/gtest.h>

#include <vector>

namespace
{

// Months are numbered in one running count, so a term can cross a year end by plain addition.
// November 2026 is 2026 × 12 + 10 = 24322; five months later is 24327, and 24327 / 12 = 2027 gives
// the year back.
constexpr std::int32_t month(std::int32_t year, std::int32_t monthOfYear)
{
    return year * 12 + monthOfYear - 1;
}

const char *capitalisationName(Capitalisation mode)
{
    // The enum's value is the index, so the names must stay in the order of the enumerators, and a
    // new mode needs a name here or the read runs past the array.
    constexpr const char *names[] = {"none", "monthly", "quarterly", "half-yearly", "yearly"};
    return names[int(mode)];
}

// Under the income-tax rule, with tax fields that the rule must not read.
DepositTerms incomeTaxTerms(Capitalisation mode, double deposit, double rate, std::int32_t start)
{
    DepositTerms terms;
    terms.taxRule = TaxRule::IncomeTax;
    terms.capitalisation = mode;
    terms.initialDeposit = deposit;
    terms.interestRate = rate;
    terms.startMonth = start;
    // Neither value is neutral: a refinancing rate of −1 lies below the deposit's rate, so reading
    // these two by mistake would show up as a wrong tax.
    terms.taxRate = 0.35;
    terms.refinancingRate = -1;
    return terms;
}

// The saver's circumstances: a key rate of 16 % and the other interest given.
MonthCircumstances circumstancesWith(double otherInterest = 0)
{
    // The key rate here is a fraction; the exact circumstances used by incomeTax count it in units
    // of which 1 000 000 make one percent.
    return {0.16, otherInterest};
}

// A year's figures in kopecks (the tax in roubles).
struct Year {
    std::int32_t year;
    std::int64_t interest, taxFree, taxable, tax;
};

// An ASSERT that fails here leaves only this helper, and the calling test goes on with its next
// case. The name is added to each message because one test runs many cases through this function.
void expectYears(const TaskFigures &figures, const std::vector<Year> &expected, const char *name)
{
    // The years must be present before they are dereferenced on the next line, and the sizes must
    // agree before the loop indexes both vectors together.
    ASSERT_TRUE(figures.incomeTaxYears) << name;
    const std::vector<IncomeTaxYear> &years = *figures.incomeTaxYears;
    ASSERT_EQ(years.size(), expected.size()) << name;
    // The expected totals are summed from the rows, so the deposit's overall taxable income and
    // tax are held to the sum of its years.
    std::int64_t taxable = 0, tax = 0;
    for (std::size_t i = 0; i < years.size(); ++i) {
        EXPECT_EQ(years[i].year, expected[i].year) << name;
        EXPECT_EQ(years[i].interest, expected[i].interest) << name << " " << years[i].year;
        EXPECT_EQ(years[i].taxFree, expected[i].taxFree) << name << " " << years[i].year;
        EXPECT_EQ(years[i].taxableIncome, expected[i].taxable) << name << " " << years[i].year;
        // The expected tax is in roubles and the year's in kopecks, hence the factor of 100; it
        // also requires each year's tax to be a whole number of roubles.
        EXPECT_EQ(years[i].tax, expected[i].tax * 100) << name << " " << years[i].year;
        taxable += expected[i].taxable;
        tax += expected[i].tax;
    }
    EXPECT_EQ(cents(figures.taxableIncome), taxable) << name;
    EXPECT_EQ(figures.tax, tax) << name;
    // Widening the interest before subtracting keeps the expected value in Extended precision; a
    // difference rounded to double could fail this exact comparison.
    EXPECT_EQ(figures.netProfit, Extended(figures.accruedInterest) - figures.tax) << name;
}

} // namespace

TEST(IncomeTaxLaw, TaxFreeAmountAndThresholdByYear)
{
    struct Case {
        std::int32_t year;
        double keyRate;
        std::int64_t taxFreeKopecks, thresholdRoubles;
    };
    // For 2023 to 2025 the expected amount is fixed: 16 % would give 160 000 roubles, yet 150 000
    // and 210 000 are expected. From 2026 it is 1 000 000 roubles times the key rate, rounded to
    // the kopeck: 0.123456789 gives 12 345 678,9 kopecks, so 12 345 679. The threshold drops from
    // 5 000 000 to 2 400 000 roubles in 2025.
    const Case cases[] = {
        {2023, 0.16, 15'000'000, 5'000'000}, {2024, 0.16, 21'000'000, 5'000'000},
        {2025, 0.16, 21'000'000, 2'400'000}, {2026, 0.16, 16'000'000, 2'400'000},
        {2030, 0.21, 21'000'000, 2'400'000}, {2026, 0.165, 16'500'000, 2'400'000},
        {2100, 0.0, 0, 2'400'000},           {2027, 0.123456789, 12'345'679, 2'400'000},
    };
    for (const Case &c : cases) {
        // The month model's key rate, a fraction, taken to the exact one.
        const TaxCircumstances circumstances = exactCircumstances({c.keyRate, 0});
        EXPECT_EQ(taxFreeKopecks(circumstances, c.year), c.taxFreeKopecks)
            << c.year << " " << c.keyRate;
        EXPECT_EQ(incomeTaxLaw(c.year).thresholdRoubles, c.thresholdRoubles) << c.year;
    }
}

TEST(IncomeTaxLaw, TaxIsInWholeRoublesHalfRoundingUp)
{
    const std::int64_t taxFree = 16'000'000; // 2026
    // The threshold is 2 400 000 roubles in kopecks and is measured on the income above the
    // tax-free amount, not on the whole income. That is why the cases add it to taxFree: 13 % of
    // exactly 2 400 000 is 312 000.
    const std::int64_t threshold = 240'000'000;
    struct Case {
        const char *name;
        std::int64_t incomeKopecks;
        std::int64_t taxRoubles;
    };
    // Each rounding case sits close to a half rouble, so truncating or always rounding up would
    // fail one of them. The last case makes sure that income below the tax-free amount gives zero
    // and not a negative tax.
    const Case cases[] = {
        {"within the tax-free amount", taxFree, 0},
        {"13 % of 50 roubles is 6,50: up", taxFree + 5'000, 7},
        {"13 % of 19,23 roubles is 2,4999: down", taxFree + 1'923, 2},
        {"13 % up to the threshold", taxFree + threshold, 312'000},
        {"15 % of 10 roubles above it is 1,50: up", taxFree + threshold + 1'000, 312'002},
        {"below the tax-free amount", -100, 0},
    };
    for (const Case &c : cases)
        EXPECT_EQ(incomeTaxRoubles(2026, c.incomeKopecks, taxFree), c.taxRoubles) << c.name;
}

TEST(IncomeTax, TheTaxRunsOverEachYearOfTheRecord)
{
    // Either model's record: 2022 exempt by law, 2026 taxed above the 160 000 of a 16 % key
    // rate, 2027 at a rate that never passed 1 %.
    const CreditedYears years = {
        {2022, {1'000'000'00, true}},
        {2026, {200'000'00, true}},
        {2027, {200'000'00, false}},
    };
    // Year 2026 gives 200 000 − 160 000 = 40 000 taxable, and 13 % of that is 5 200. For the two
    // untaxed years the tax-free figure is expected to equal the interest itself, not the amount
    // set by the key rate.
    const IncomeTax tax = incomeTax(years, {16 * 1'000'000, 0});
    const std::vector<IncomeTaxYear> expected = {
        {2022, 1'000'000'00, 1'000'000'00, 0, 0},
        {2026, 200'000'00, 160'000'00, 40'000'00, 5'200'00},
        {2027, 200'000'00, 200'000'00, 0, 0},
    };
    EXPECT_EQ(tax.years, expected);
    EXPECT_EQ(tax.taxableIncome, 40'000'00);
    EXPECT_EQ(tax.tax, 5'200'00);

    // Other interest of 150 000 leaves 10 000 of the amount; totals of 10^13 roubles overflow.
    EXPECT_EQ(incomeTax(years, {16 * 1'000'000, 150'000'00}).years[1].taxableIncome, 190'000'00);
    // Each year holds 9 × 10^12 roubles, still below the limit named above, while the two together
    // make 1.8 × 10^13. The fault therefore has to come from adding up the years as well as from
    // checking them singly.
    const CreditedYears huge = {{2026, {900'000'000'000'000, true}},
                                {2027, {900'000'000'000'000, true}}};
    EXPECT_THROW(incomeTax(huge, {}), ArithmeticFault);
}

TEST(IncomeTax, InterestIsCreditedAtTheEndOfEachPeriod)
{
    // 120 000 at 12 %: 1 200 a month of simple interest.
    struct Case {
        const char *name;
        Capitalisation mode;
        std::int32_t start;
        CreditedYears years; // interest in kopecks, and every rate above 1 %
    };
    // The interest of month k is credited in the calendar month start + k. Monthly from November,
    // 1 200 falls in December 2026, and the other four months earn 121 200 × (1.01^4 − 1) = 4
    // 921,21 in 2027. Quarterly from November, month 3 brings 3 600 in February and the short
    // period 2 % of 123 600 = 2 472 in April, together 6 072.
    const Case cases[] = {
        {"none: all at the term's end",
         Capitalisation::None,
         month(2026, 11),
         {{2027, {600000, true}}}},
        {"monthly: the first month's in December",
         Capitalisation::Monthly,
         month(2026, 11),
         {{2026, {120000, true}}, {2027, {492121, true}}}},
        {"quarterly from November: months 3 and 5 fall in 2027",
         Capitalisation::Quarterly,
         month(2026, 11),
         {{2027, {607200, true}}}},
        {"quarterly from September: month 3 is December",
         Capitalisation::Quarterly,
         month(2026, 9),
         {{2026, {360000, true}}, {2027, {247200, true}}}},
        {"half-yearly: one short period",
         Capitalisation::HalfYearly,
         month(2026, 11),
         {{2027, {600000, true}}}},
        {"yearly: one short period",
         Capitalisation::Yearly,
         month(2026, 8),
         {{2027, {600000, true}}}},
    };
    for (const Case &c : cases) {
        // The term's length is the second argument of creditedYears, so termMonths is left unset
        // here.
        DepositTerms terms = incomeTaxTerms(c.mode, 120000, 0.12, c.start);
        EXPECT_EQ(creditedYears(projectedTerms(terms), 5), c.years) << c.name;
    }

    // Top-ups credit on the deposit's dates: a 5-month quarterly term opened in November,
    // whose top-up paid in December earns in 2027 only.
    DepositTerms withTopUps = incomeTaxTerms(Capitalisation::Quarterly, 0, 0.12, month(2026, 11));
    // With no initial deposit only the top-ups earn. The one paid at month 1 earns 2 × 100 up to
    // the capitalisation at month 3, then 2 % of 10 200 = 204; the one at month 3 starts on that
    // date and earns 200 in a single piece.
    withTopUps.monthlyTopUp = 10000;
    // The top-ups of months 1 to 4: 200 + 204, 100 + 202, 200, 100.
    EXPECT_EQ(creditedYears(projectedTerms(withTopUps), 5),
              (CreditedYears{{2027, {100600, true}}}));
    // A rate of 1 % never passes it.
    withTopUps.interestRate = 0.01;
    const CreditedYears atOnePercent = creditedYears(projectedTerms(withTopUps), 5);
    // The year is still recorded when its rate is too low to be taxed; only its flag differs. The
    // size must hold first, since at() throws on a missing year.
    ASSERT_EQ(atOnePercent.size(), 1u);
    EXPECT_FALSE(atOnePercent.at(2027).rateAboveOnePercent);

    // A term of zero or negative months credits nothing and must give an empty record, not a year
    // with zero interest.
    EXPECT_TRUE(creditedYears(projectedTerms(withTopUps), 0).empty());
    EXPECT_TRUE(creditedYears(projectedTerms(withTopUps), -3).empty());
}

TEST(IncomeTax, ADepositOverThreeCalendarYearsInEveryMode)
{
    MonthCircumstances circumstances = circumstancesWith();
    // 2 000 000 at 12 % opened in September 2025 for 27 months, to December 2027: 2025 has
    // the tax-free 210 000, 2026 and 2027 the 160 000 of a 16 % key rate.
    struct Case {
        Capitalisation mode;
        std::int64_t interest, savings;
        std::vector<Year> years;
    };
    // Half-yearly, the credits fall in March and September: 120 000 + 127 200 = 247 200 in 2026,
    // less 160 000 leaves 87 200, and 13 % is 11 336. No interest is credited in 2025 in that
    // mode, so the year has no row at all, whereas the monthly and quarterly modes show 2025 with
    // zero tax.
    const Case cases[] = {
        {Capitalisation::None, 54000000, 254000000, {{2027, 54000000, 16000000, 38000000, 49400}}},
        {Capitalisation::Monthly,
         61641776,
         261641776,
         {{2025, 6060200, 21000000, 0, 0},
          {2026, 26133591, 16000000, 10133591, 13174},
          {2027, 29447985, 16000000, 13447985, 17482}}},
        {Capitalisation::Quarterly,
         60954637,
         260954637,
         {{2025, 6000000, 21000000, 0, 0},
          {2026, 25854815, 16000000, 9854815, 12811},
          {2027, 29099822, 16000000, 13099822, 17030}}},
        {Capitalisation::HalfYearly,
         60070254,
         260070254,
         {{2026, 24720000, 16000000, 8720000, 11336}, {2027, 35350254, 16000000, 19350254, 25155}}},
        {Capitalisation::Yearly,
         58406400,
         258406400,
         {{2026, 24000000, 16000000, 8000000, 10400}, {2027, 34406400, 16000000, 18406400, 23928}}},
    };
    for (const Case &c : cases) {
        DepositTerms terms = incomeTaxTerms(c.mode, 2'000'000, 0.12, month(2025, 9));
        terms.termMonths = 27;
        const TaskFigures figures = std::get<TaskFigures>(solveSizeTask(terms, circumstances));
        const char *name = capitalisationName(c.mode);
        EXPECT_EQ(cents(figures.accruedInterest), c.interest) << name;
        // The savings are the deposit plus the full interest: the tax is reported beside the
        // balance and not taken out of it.
        EXPECT_EQ(cents(figures.finalSavings), c.savings) << name;
        expectYears(figures, c.years, name);
        // The straightforward projection gives the same figures, years and all.
        const TaskFigures reference = reference::savingsFigures(terms, circumstances, 27);
        EXPECT_EQ(figureDifferences(figures, reference), "") << name;
        EXPECT_EQ(figures.incomeTaxYears, reference.incomeTaxYears) << name;
    }
}

TEST(IncomeTax, OtherInterestUsesUpTheTaxFreeAmountFirst)
{
    MonthCircumstances circumstances = circumstancesWith();
    // 1 000 000 at 12 %, no capitalisation, opened in December 2026: 120 000 of interest,
    // all in 2027, against a tax-free 160 000 and a threshold of 2 400 000.
    struct Case {
        const char *name;
        double otherInterest;
        std::int64_t taxable, tax; // kopecks, roubles
    };
    // The deposit's interest is taxed as the part on top of the other interest. With 2 500 000 of
    // other interest, 2 340 000 of the threshold is already used, so 60 000 is taxed at 13 % (7
    // 800) and 60 000 at 15 % (9 000), 16 800 in all. With 40 000 the sum is exactly 160 000 and
    // still untaxed.
    const Case cases[] = {
        {"no other interest: within the amount", 0, 0, 0},
        {"together still within it", 40000, 0, 0},
        {"together across it", 100000, 6000000, 7800},
        {"other interest past it already", 200000, 12000000, 15600},
        {"together across the threshold", 2500000, 12000000, 16800},
        {"other interest past the threshold", 3000000, 12000000, 18000},
        {"other interest taken to the kopeck", 100000.004, 6000000, 7800},
    };
    for (const Case &c : cases) {
        DepositTerms terms = incomeTaxTerms(Capitalisation::None, 1'000'000, 0.12, month(2026, 12));
        circumstances.otherInterest = c.otherInterest;
        terms.termMonths = 12;
        const TaskFigures figures = std::get<TaskFigures>(solveSizeTask(terms, circumstances));
        // The year reports the full tax-free amount of 160 000 even when other interest has used
        // it up; only the taxable figure shows the effect.
        expectYears(figures, {{2027, 12000000, 16000000, c.taxable, c.tax}}, c.name);
        EXPECT_EQ(cents(figures.finalSavings), 112000000) << c.name;
    }
}

TEST(IncomeTax, YearsTheLawExemptsAndRatesOfAtMostOnePercentAreNotTaxed)
{
    MonthCircumstances circumstances = circumstancesWith();
    // No capitalisation: the interest of the whole term is credited in its last month's year,
    // with other interest that alone would use up the tax-free amount.
    struct Case {
        const char *name;
        double rate;
        std::int32_t start;
        std::int32_t year;
        std::int64_t interest, taxFree, taxable, tax; // kopecks, roubles
    };
    const Case cases[] = {
        {"credited in 2021", 0.12, month(2020, 12), 2021, 12000000, 12000000, 0, 0},
        {"credited in 2022", 0.12, month(2021, 12), 2022, 12000000, 12000000, 0, 0},
        {"credited in 2023", 0.12, month(2022, 12), 2023, 12000000, 15000000, 12000000, 15600},
        {"a rate of 1 %", 0.01, month(2026, 12), 2027, 1000000, 1000000, 0, 0},
        {"a rate just above 1 %", 0.0101, month(2026, 12), 2027, 1010000, 16000000, 1010000, 1313},
    };
    for (const Case &c : cases) {
        DepositTerms terms = incomeTaxTerms(Capitalisation::None, 1'000'000, c.rate, c.start);
        // Other interest of 200 000 exceeds both 150 000 and 160 000, so a zero tax can come only
        // from the exemption and not from the tax-free amount.
        circumstances.otherInterest = 200000;
        terms.termMonths = 12;
        expectYears(std::get<TaskFigures>(solveSizeTask(terms, circumstances)),
                    {{c.year, c.interest, c.taxFree, c.taxable, c.tax}}, c.name);
    }
}

TEST(IncomeTax, AMillionAtSixteenPercentMonthlyForAYear)
{
    MonthCircumstances circumstances = circumstancesWith();
    // 1 000 000 at 16 %, monthly, 12 months.
    DepositTerms december =
        incomeTaxTerms(Capitalisation::Monthly, 1'000'000, 0.16, month(2026, 12));
    december.termMonths = 12;
    const TaskFigures taxed = std::get<TaskFigures>(solveSizeTask(december, circumstances));
    EXPECT_EQ(cents(taxed.accruedInterest), 17227080);
    EXPECT_EQ(cents(taxed.finalSavings), 117227080);
    // The excess over the tax-free amount is 12 270,80; 13 % of it is 1 595,20, which rounds to 1
    // 595 roubles.
    expectYears(taxed, {{2027, 17227080, 16000000, 1227080, 1595}}, "opened in December 2026");

    DepositTerms june = december;
    // The same twelve credits now split into July to December 2026 and January to June 2027. Each
    // half stays below its own 160 000, so the tax vanishes while the balance is unchanged.
    june.startMonth = month(2026, 6);
    const TaskFigures untaxed = std::get<TaskFigures>(solveSizeTask(june, circumstances));
    EXPECT_EQ(cents(untaxed.finalSavings), 117227080);
    ASSERT_EQ(untaxed.incomeTaxYears->size(), 2u);
    EXPECT_EQ(untaxed.tax, 0);
    EXPECT_EQ(untaxed.taxableIncome, 0);
}

TEST(IncomeTax, TheTimeTaskSearchesTheUntaxedBalance)
{
    MonthCircumstances circumstances = circumstancesWith();
    for (const Capitalisation mode : kAllModes) {
        DepositTerms terms = incomeTaxTerms(mode, 1'000'000, 0.16, month(2026, 3));
        terms.monthlyTopUp = 20000;
        terms.targetSavings = 2'000'000;
        DepositTerms untaxed = terms;
        // A refinancing rule with a tax rate of zero takes nothing, which gives the plain balance
        // to search by. The income-tax run must reach the target in the same month with the same
        // savings.
        untaxed.taxRule = TaxRule::Refinancing;
        untaxed.taxRate = 0;
        const TaskFigures expected = std::get<TaskFigures>(solveTimeTask(untaxed, circumstances));

        const TaskFigures figures = std::get<TaskFigures>(solveTimeTask(terms, circumstances));
        const char *name = capitalisationName(mode);
        EXPECT_EQ(figures.months, expected.months) << name;
        EXPECT_EQ(figures.finalSavings, expected.finalSavings) << name;
        EXPECT_EQ(figures.accruedInterest, expected.accruedInterest) << name;
        // A positive tax shows that the equalities above hold although tax is due, and not merely
        // because there was none.
        EXPECT_GT(figures.tax, 0) << name;
        // The figures of the month found must match those computed directly for that number of
        // months, so the search cannot report values of its own.
        const TaskFigures sized = savingsFigures(terms, circumstances, figures.months);
        EXPECT_EQ(figureDifferences(figures, sized), "") << name;
        EXPECT_EQ(figures.incomeTaxYears, sized.incomeTaxYears) << name;
        EXPECT_EQ(figureDifferences(figures, std::get<TaskFigures>(
                                                 reference::solveTimeTask(terms, circumstances))),
                  "")
            << name;
    }
}

TEST(IncomeTax, ScheduleRowsAreTheStraightforwardFigures)
{
    MonthCircumstances circumstances = circumstancesWith();
    // The schedule takes the years' interest from the projection cache: the same sums, in the
    // same order, as the straightforward projection's.
    for (const Capitalisation mode : kAllModes) {
        DepositTerms terms = incomeTaxTerms(mode, 3'000'000, 0.2, month(2026, 7));
        terms.monthlyTopUp = 50000;
        Schedule schedule(terms, circumstances, 40);
        // A schedule can end early on a fault, so the length is checked before the loop asks for
        // rows up to 40.
        ASSERT_EQ(schedule.months(), 40);
        for (std::int32_t m = 1; m <= 40; ++m) {
            // Each month m is treated as a term of its own: interest not yet capitalised is
            // credited at m, so the last year's figures can change from row to row.
            const TaskFigures expected = reference::savingsFigures(terms, circumstances, m);
            const ScheduleRow &row = schedule.row(m);
            EXPECT_EQ(figureDifferences(row.figures, expected), "")
                << capitalisationName(mode) << " " << m;
            EXPECT_EQ(row.figures.incomeTaxYears, expected.incomeTaxYears)
                << capitalisationName(mode) << " " << m;
        }
    }
}

TEST(IncomeTax, TheAfterTaxYieldPaysTheTaxAtTheTermsEnd)
{
    MonthCircumstances circumstances = circumstancesWith();
    DepositTerms terms = incomeTaxTerms(Capitalisation::Monthly, 1'000'000, 0.16, month(2026, 12));
    const EffectiveYield yield = effectiveYield(terms, circumstances, 12);
    ASSERT_TRUE(yield.beforeTax && yield.afterTax);
    // One deposit for a year: the yield is the year's growth, of the interest before tax and
    // of the interest less the 1 595 roubles paid after the term.
    const double interest = savingsFigures(terms, circumstances, 12).accruedInterest;
    EXPECT_NEAR(double(*yield.beforeTax), interest / 1e6, 1e-12);
    // The interest is 172 270,80, so the yields are about 0.172271 before tax and 0.170676 after
    // it. The tolerance allows for the yield being found by a different calculation.
    EXPECT_NEAR(double(*yield.afterTax), (interest - 1595) / 1e6, 1e-12);
}

TEST(IncomeTax, FiguresBeyondWholeKopecksFault)
{
    MonthCircumstances circumstances = circumstancesWith();
    // The schedule ends at the first month whose figures fault, and every row before it
    // can be shown.
    DepositTerms growing = incomeTaxTerms(Capitalisation::Monthly, 5e12, 1, month(2026, 1));
    Schedule schedule(growing, circumstances, 40);
    EXPECT_EQ(schedule.fault(), FaultKind::Overflow);
    // The fault has to fall inside the 40 months: with no rows, or with all of them, the checks
    // below would not test where the schedule breaks off.
    ASSERT_GT(schedule.months(), 0);
    ASSERT_LT(schedule.months(), 40);
    for (std::int32_t m = 1; m <= schedule.months(); ++m)
        EXPECT_NO_THROW(schedule.row(m)) << m;
    // The first month left out must itself fault, so the schedule has not stopped too early.
    EXPECT_THROW(savingsFigures(growing, circumstances, schedule.months() + 1), ArithmeticFault);

    DepositTerms terms = incomeTaxTerms(Capitalisation::None, 1e14, 0.12, month(2026, 12));
    EXPECT_THROW(savingsFigures(terms, circumstances, 12), ArithmeticFault);
    // The deposit returns to an ordinary size, so that the next fault can come only from the other
    // interest.
    terms.initialDeposit = 1'000'000;
    circumstances.otherInterest = 1e13;
    EXPECT_THROW(savingsFigures(terms, circumstances, 12), ArithmeticFault);
}
