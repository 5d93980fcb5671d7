/*
 * Checks the table that sets several deposit offers side by side over one horizon: its figures,
 * its marks for the best value of a column, its notes for offers that give no figures, and the
 * horizon it picks when none is given. Offers are built from typed texts by small helpers and
 * passed through compareOffers. The figures are held against the month report, the schedule and
 * the effective yield worked out from the same texts, so a change in any of these roads that the
 * others don't follow shows up here.
 */
#include "calc/schedule.h"
#include "compare/comparison.h"
#include "compare/monthoffer.h"
#include "numtext/fixedfield.h"
#include "report/monthcalculation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The terms are a variant, so the month texts given here become its active alternative, the one
// std::get<MonthTexts> finds below.
Offer offer(std::string name, MonthTexts texts)
{
    return Offer{std::move(name), std::move(texts)};
}

// Texts not given here keep their defaults, among them a tax of 35 and a refinancing rate of 11,
// on which the taxed cases below rely. The item is the capitalisation list's index: 0 none, 1
// monthly, 2 quarterly, 3 half-yearly, 4 yearly.
MonthTexts texts(const char *deposit, const char *topUp, const char *rate, int item,
                 char separator = ',')
{
    MonthTexts t;
    t.initialDeposit = deposit;
    t.monthlyTopUp = topUp;
    t.interestRate = rate;
    t.capitalisationIndex = item;
    t.separator = separator;
    return t;
}

// Works on a copy, so the texts passed in stay a time task. The term is kept as typed and may be
// empty, out of range or negative.
MonthTexts sizeTask(MonthTexts t, const char *term)
{
    t.timeTaskChosen = false;
    t.termMonths = term;
    return t;
}

// The number field of a report line, without its padding and unit.
std::string numberOf(const std::string &line)
{
    // The first cut drops the unit after the last blank, the second everything up to the blank
    // before the number: "...  5000,00 руб." gives "5000,00". With no blank left, npos + 1 is 0
    // and the whole field comes back.
    std::string field = line.substr(0, line.rfind(' '));
    return field.substr(field.rfind(' ') + 1);
}

} // namespace

TEST(CompareOffers, EachRowIsTheSizeReportForTheHorizon)
{
    MonthTexts taxed = texts("100000", "5000", "16", 1);
    taxed.taxRate = "13";
    taxed.refinancingRate = "7,5";
    MonthTexts withPoint = texts("25000.5", "1000", "17.25", 4, '.');
    withPoint.targetSavings = "not read"; // the horizon's size task reads no target
    // Its own term of 5 months must not show: the expected figures below are all taken at the
    // table's horizon.
    MonthTexts quarterly = sizeTask(texts("7000", "300", "21", 2), "5");
    const std::vector<Offer> offers = {
        offer("taxed", taxed),
        offer("point", withPoint),
        offer("quarterly", quarterly),
        offer("half-yearly", texts("1e6", "0", "9", 3)),
    };
    for (std::int32_t horizon : {1, 13, 120, 1200}) {
        for (char separator : {',', '.'}) {
            // The table's separator is independent of the one each offer was typed with, so the
            // offer typed with a point is also shown with a comma and the others with a point.
            const ComparisonTable table = compareOffers({offers, horizon}, separator);
            ASSERT_EQ(table.horizonMonths, horizon);
            ASSERT_EQ(table.rows.size(), offers.size());
            for (std::size_t i = 0; i < offers.size(); ++i) {
                const ComparisonRow &row = table.rows[i];
                const std::string name =
                    offers[i].name + ", " + std::to_string(horizon) + " months, " + separator;
                ASSERT_EQ(row.outcome, OfferOutcome::Figures) << name;

                // The report the window writes for the same texts, typed with this separator.
                MonthTexts report =
                    sizeTask(withSeparator(std::get<MonthTexts>(offers[i].terms), separator), "");
                // Replaces the empty term that sizeTask was given; the report then answers for the
                // same number of months as the table.
                report.termMonths = std::to_string(horizon);
                DepositTerms terms;
                MonthCircumstances circumstances;
                // Fills terms and circumstances as well as the lines; the schedule and the yield
                // below are computed from them, so this call has to come first.
                const MonthCalculation outcome = runMonthCalculation(report, terms, circumstances);
                ASSERT_EQ(outcome.lines.size(), 13u) << name;
                EXPECT_EQ(numberOf(outcome.lines[7]), std::to_string(horizon)) << name;
                EXPECT_EQ(row.texts[std::size_t(ComparisonColumn::Interest)],
                          numberOf(outcome.lines[8]))
                    << name;
                EXPECT_EQ(row.texts[std::size_t(ComparisonColumn::Tax)],
                          numberOf(outcome.lines[10]))
                    << name;
                EXPECT_EQ(row.texts[std::size_t(ComparisonColumn::NetProfit)],
                          numberOf(outcome.lines[11]))
                    << name;
                EXPECT_EQ(row.texts[std::size_t(ComparisonColumn::Savings)],
                          numberOf(outcome.lines[12]))
                    << name;

                // Bit for bit the schedule's row for that month, whose figures are the size
                // task's by the schedule's own, cached road.
                Schedule schedule(terms, circumstances, horizon);
                // The row for the horizon is asked for next, so the schedule has to reach that
                // far.
                ASSERT_EQ(schedule.months(), horizon) << name;
                const ScheduleRow &expected = schedule.row(horizon);
                // The chart's line, from the same projection.
                ASSERT_EQ(row.savings.size(), std::size_t(horizon)) << name;
                // Months count from 1 and the vector from 0: month m is at index m - 1.
                for (std::int32_t m = 1; m <= horizon; ++m)
                    ASSERT_EQ(row.savings[std::size_t(m - 1)], schedule.savings(m)) << name;
                const auto value = [&row](ComparisonColumn column) {
                    return row.values[std::size_t(column)];
                };
                EXPECT_EQ(value(ComparisonColumn::Savings), expected.figures.finalSavings) << name;
                EXPECT_EQ(value(ComparisonColumn::Interest), expected.figures.accruedInterest)
                    << name;
                EXPECT_EQ(value(ComparisonColumn::Tax), expected.figures.tax) << name;
                EXPECT_EQ(value(ComparisonColumn::NetProfit), expected.figures.netProfit) << name;
                EXPECT_EQ(value(ComparisonColumn::PaidIn), expected.paidIn) << name;
                EXPECT_EQ(row.texts[std::size_t(ComparisonColumn::PaidIn)],
                          fixedNumberText(expected.paidIn, separator))
                    << name;

                const EffectiveYield yield = effectiveYield(terms, circumstances, horizon);
                // The yield is dereferenced below. Each offer here pays something in and keeps
                // growing, so one exists.
                ASSERT_TRUE(yield.afterTax) << name;
                EXPECT_EQ(row.texts[std::size_t(ComparisonColumn::Yield)],
                          fixedNumberText(*yield.afterTax * 100, separator))
                    << name;
            }
        }
    }
}

TEST(CompareOffers, MarksTheBestOfEachColumnWithTies)
{
    // 10 % monthly below the refinancing rate: untaxed. 15 % without capitalisation: more
    // interest and savings, but taxed. All pay in the same.
    MonthTexts monthly = texts("100000", "0", "10", 1);
    MonthTexts simple = texts("100000", "0", "15", 0);
    // Paying in nothing makes this row the least in PaidIn and ties it for the least tax at 0,
    // while its yield stays undefined.
    MonthTexts nothing = texts("0", "0", "10", 1); // no payment: no yield
    nothing.taxRate = "0";
    const Comparison comparison{{offer("monthly", monthly), offer("twin", monthly),
                                 offer("simple", simple), offer("broken", texts("x", "0", "10", 1)),
                                 offer("nothing", nothing)},
                                12};
    const ComparisonTable table = compareOffers(comparison, ',');
    ASSERT_EQ(table.rows.size(), 5u);
    // One character per row in the offers' order: monthly, twin, simple, broken, nothing.
    const auto marks = [&](ComparisonColumn column) {
        std::string marked;
        for (const ComparisonRow &row : table.rows)
            marked += row.best[std::size_t(column)] ? 'x' : '.';
        return marked;
    };
    EXPECT_EQ(marks(ComparisonColumn::Savings), "..x..");
    EXPECT_EQ(marks(ComparisonColumn::Interest), "..x..");
    EXPECT_EQ(marks(ComparisonColumn::NetProfit), "..x..");
    EXPECT_EQ(marks(ComparisonColumn::Yield), "..x..");
    // The least tax: the two untaxed twins, and the offer that earns nothing.
    EXPECT_EQ(marks(ComparisonColumn::Tax), "xx..x");
    // The least paid in: nothing at all.
    EXPECT_EQ(marks(ComparisonColumn::PaidIn), "....x");

    // A row without figures gets no mark above, not even in Tax and PaidIn, where the least wins
    // and a missing figure must not count as 0.
    EXPECT_EQ(table.rows[3].outcome, OfferOutcome::InputError);
    EXPECT_EQ(table.rows[3].note, "Неверно указаны исходные данные");
    EXPECT_EQ(table.rows[4].texts[std::size_t(ComparisonColumn::Yield)], "—");
    // 15 % of 100000 is 15000. The 4 points above the refinancing rate of 11 %, 4000, are taxed at
    // 35 %, which gives 1400 and leaves 13600, still more than the 10471,31 of the monthly offer.
    EXPECT_EQ(table.rows[2].texts[std::size_t(ComparisonColumn::Tax)], "1400,00");
}

// A column is marked only if at least two rows with figures differ in it; then every row that
// shares the best value is marked.
TEST(CompareOffers, MarksOnlyWhereTheValuesDiffer)
{
    const MonthTexts ten = texts("100000", "0", "10", 1);
    // Half the rate on the same deposit: savings differ from the first offer, the sum paid in does
    // not.
    const MonthTexts five = texts("100000", "0", "5", 1);
    const MonthTexts smaller = texts("50000", "0", "10", 1);
    const MonthTexts broken = texts("x", "0", "10", 1);
    struct Case {
        const char *what;
        std::vector<MonthTexts> offers;
        ComparisonColumn column;
        const char *marks;
    };
    const Case cases[] = {
        {"twins: no column has a choice", {ten, ten}, ComparisonColumn::Savings, ".."},
        {"twins, tax", {ten, ten}, ComparisonColumn::Tax, ".."},
        {"the same sum paid in", {ten, five}, ComparisonColumn::PaidIn, ".."},
        {"the same sum paid in beside a row without figures",
         {ten, broken, five},
         ComparisonColumn::PaidIn,
         "..."},
        {"different savings", {ten, five}, ComparisonColumn::Savings, "x."},
        {"a tie for the best of differing values",
         {ten, five, ten},
         ComparisonColumn::Savings,
         "x.x"},
        {"a tie for the least paid in", {smaller, ten, smaller}, ComparisonColumn::PaidIn, "x.x"},
    };
    for (const Case &c : cases) {
        Comparison comparison{{}, 12};
        for (const MonthTexts &offerTexts : c.offers)
            comparison.offers.push_back(offer("offer", offerTexts));
        std::string marks;
        for (const ComparisonRow &row : compareOffers(comparison, ',').rows)
            marks += row.best[std::size_t(c.column)] ? 'x' : '.';
        EXPECT_EQ(marks, c.marks) << c.what;
    }
}

// One row with figures has no rival, and a row with an input error does not count as one.
TEST(CompareOffers, NothingIsBestAlone)
{
    const ComparisonTable table = compareOffers(
        {{offer("one", MonthTexts{}), offer("broken", texts("", "0", "10", 1))}, 12}, ',');
    for (const ComparisonRow &row : table.rows)
        for (bool best : row.best)
            EXPECT_FALSE(best) << row.name;
}

TEST(CompareOffers, RowsWithoutFiguresSayWhy)
{
    MonthTexts invalid = texts("50000", "0", "0", 1);
    invalid.refinancingRate = "-1"; // zero divided by zero in the taxable share
    // 1200 % a year is 100 % a month, so the deposit doubles monthly: 1e307 * 2^5 = 3.2e308 passes
    // the double range in month 5, well inside the 36 months. The refinancing rate equals the
    // interest rate, so the rate has no excess over it.
    MonthTexts overflow = texts("1e307", "0", "1200", 1);
    overflow.refinancingRate = "1200";
    const ComparisonTable table =
        compareOffers({{offer("invalid", invalid), offer("overflow", overflow),
                        offer("typo", texts("1", "1", "1,2,3", 0))},
                       36},
                      ',');
    ASSERT_EQ(table.rows.size(), 3u);
    EXPECT_EQ(table.rows[0].outcome, OfferOutcome::Fault);
    EXPECT_EQ(table.rows[0].fault, FaultKind::InvalidOperation);
    EXPECT_EQ(table.rows[0].note, "Вычисление прерывается ошибкой (invalid operation).");
    EXPECT_EQ(table.rows[1].outcome, OfferOutcome::Fault);
    EXPECT_EQ(table.rows[1].fault, FaultKind::Overflow);
    EXPECT_EQ(table.rows[2].outcome, OfferOutcome::InputError);
    for (const ComparisonRow &row : table.rows) {
        for (const std::string &text : row.texts)
            EXPECT_EQ(text, "") << row.name;
        EXPECT_FALSE(row.yield.afterTax || row.yield.beforeTax) << row.name;
    }
}

TEST(CompareOffers, TermsInShortAsTypedInTheTablesSeparator)
{
    // The outer blanks go and the point becomes a comma, but the digits stay as typed: "13.0" is
    // shown as 13,0 and not as 13.
    MonthTexts typed = texts(" 25000.5 ", "1000", "17.25", 4, '.');
    typed.taxRate = "13.0";
    const ComparisonTable table = compareOffers({{offer("a", typed)}, 12}, ',');
    EXPECT_EQ(table.rows[0].termsText,
              "25000,5 руб. + 1000 руб./мес., 17,25 %, ежегодная, налог 13,0 %");
}

TEST(DefaultHorizon, TheLongestOwnMonthAmongTheOffers)
{
    // At 1 % a year 1000 grows to less than 3000 even in 1200 months, far below this target.
    MonthTexts notReached = texts("1000", "0", "1", 1);
    notReached.targetSavings = "1e9";
    MonthTexts noGrowth = texts("1000", "0", "0", 1);
    MonthTexts badTarget = texts("1000", "0", "10", 1);
    badTarget.targetSavings = "lots";
    struct Case {
        const char *name;
        std::vector<MonthTexts> offers;
        std::int32_t horizon;
    };
    // Offers that yield no month are passed over, and 12 stands in if none yields one. The initial
    // time task earns 5000 a year on 50000, so it stands at exactly 100000 after 120 months and
    // passes it in month 121.
    const Case cases[] = {
        {"no offers", {}, 12},
        {"two terms", {sizeTask(MonthTexts{}, "36"), sizeTask(MonthTexts{}, "24")}, 36},
        // The window's initial time task passes its target in month 121.
        {"a found month", {MonthTexts{}, sizeTask(MonthTexts{}, "12")}, 121},
        {"never reached", {notReached, sizeTask(MonthTexts{}, "6")}, 6},
        {"no growth", {noGrowth}, 12},
        {"a text that does not convert", {badTarget, sizeTask(MonthTexts{}, "9")}, 9},
        {"a term beyond the longest", {sizeTask(MonthTexts{}, "5000")}, kMaxTermMonths},
        {"a negative term", {sizeTask(MonthTexts{}, "-3")}, 1},
    };
    for (const Case &c : cases) {
        std::vector<Offer> offers;
        for (const MonthTexts &t : c.offers)
            offers.push_back(offer("offer", t));
        EXPECT_EQ(defaultHorizon(offers), c.horizon) << c.name;
        // Without a horizon of its own the comparison takes the default one.
        EXPECT_EQ(compareOffers({offers, std::nullopt}, ',').horizonMonths, c.horizon) << c.name;
    }

    const std::vector<Offer> one = {offer("offer", sizeTask(MonthTexts{}, "36"))};
    // A given horizon wins over the offer's 36 months but is still held between 1 and
    // kMaxTermMonths.
    EXPECT_EQ(comparisonHorizon({one, 48}), 48);
    EXPECT_EQ(comparisonHorizon({one, 0}), 1);
    EXPECT_EQ(comparisonHorizon({one, 5000}), kMaxTermMonths);
}
