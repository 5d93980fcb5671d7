/*
 * Checks how a deposit with calendar dates fares when it is compared with other offers: its row of
 * figures, its chart line, its share in the default horizon, its marks and its short texts.
 * Expected figures are largely taken by a second route, either the deposit's own report or the row
 * of a shorter horizon, so the routes must agree to the printed digit. The tests copy the two
 * sample deposits below and change a few fields, so an edit to a sample moves the expected notes,
 * counts and months of several tests. Month-model offers pass through the same calls where both
 * models have to behave alike. Notes and terms are compared letter for letter with the Russian
 * wording.
 */
#include "compare/comparison.h"
#include "compare/datedoffer.h"
#include "compare/savingslines.h"
#include "numtext/fixedfield.h"
#include "report/datedcalculation.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

namespace
{

// 1 000 000 at 16 % from 16.12.2026, credited at months' ends to a card, with two operations and
// two rate steps. Its own task (the time task, with a target that does not read) and term are
// not read over a horizon.
DatedTexts cardDeposit()
{
    // The separator stays at its default, the comma, so the fractions below are typed with one.
    DatedTexts texts;
    texts.opening = "2026-12-16";
    texts.term = "not read";
    texts.deposit = "1000000";
    texts.rate = "16";
    texts.capitalisation = Capitalisation::Monthly;
    texts.creditDay = CreditDay::MonthEnd;
    texts.interestTo = InterestTo::Card;
    texts.minimumBalance = "100000";
    // Both lists are out of date order on purpose of the tests that address them by place:
    // operation 0 is the September withdrawal, operation 1 the May top-up, and rate step 1 comes
    // before step 0.
    texts.operations = {{"2027-09-01", "-300000"}, {"2027-05-20", "200000,5"}};
    texts.rateSteps = {{"2028-06-01", "12,25"}, {"2027-03-16", "15"}};
    texts.otherInterest = "200000";
    texts.target = "lots";
    return texts;
}

// 250 000,5 with 5 000 a month at 17,25 % from 31.01.2027, quarterly on the opening's day, a
// year of 365 days, typed with a point.
DatedTexts quarterlyDeposit()
{
    DatedTexts texts;
    // Has to agree with the point in the numbers below, which are read under this separator.
    texts.separator = '.';
    texts.opening = "2027-01-31";
    texts.timeTaskChosen = false;
    // The deposit's own 400 days matter to its default horizon; a row replaces them with the
    // months of the comparison.
    texts.term = "400";
    texts.termUnit = TermUnit::Days;
    texts.deposit = "250000.5";
    texts.monthlyTopUp = "5000";
    texts.rate = "17.25";
    texts.capitalisation = Capitalisation::Quarterly;
    texts.basis = DayBasis::Fixed365;
    texts.keyRate = "21.5";
    return texts;
}

Offer datedOffer(std::string name, DatedTexts texts)
{
    return Offer{std::move(name), std::move(texts)};
}

// The item is the month model's capitalisation index, where 1 is monthly.
Offer monthOffer(std::string name, const char *deposit, const char *rate, int item)
{
    MonthTexts texts;
    texts.initialDeposit = deposit;
    texts.interestRate = rate;
    texts.capitalisationIndex = item;
    return Offer{std::move(name), std::move(texts)};
}

// The number field of the report's line that begins with the label.
std::string reported(const ReportLines &lines, const std::string &label)
{
    // The first line that begins with the label wins, and the field is what stands between the
    // padding and the next space. Something must follow the label: with blanks alone, substr would
    // get npos and throw.
    for (const std::string &line : lines) {
        if (line.starts_with(label)) {
            std::string field = line.substr(label.size());
            field = field.substr(field.find_first_not_of(' '));
            // When no space follows, find gives npos and substr takes the rest of the line.
            return field.substr(0, field.find(' '));
        }
    }
    // Returned instead of an empty text, so that a missing line fails the comparison and names its
    // label.
    return "no line " + label;
}

} // namespace

// Each offer's row is set against a report calculated separately, for a deposit whose term is the
// horizon and whose events are picked by hand. The columns must match as texts, so rounding and
// separator are checked along with the sums.
TEST(DatedOffer, RowIsTheDatedReportOfTheHorizonsTermWithoutWhatFallsAfter)
{
    // Each case: the offer, the horizon, the operations and rate steps its deposit keeps (by
    // their place in the offer), and what the row says it left out.
    struct Case {
        const char *name;
        DatedTexts texts;
        std::int32_t horizon;
        std::vector<std::size_t> operations;
        std::vector<std::size_t> steps;
        const char *leftOut;
    };
    // The date in a note is the maturity, and an event on that very day already counts as left
    // out: three months from 16.12.2026 end on 16.03.2027, the day of the step to 15 %, so all 4
    // events go. Twelve months end on 16.12.2027 and lose just the step of June 2028. Twenty-four
    // end on 16.12.2028, after every event, and the note is empty.
    const Case cases[] = {
        {"every event after the month",
         cardDeposit(),
         1,
         {},
         {},
         "Операции и смены ставки с 16.01.2027 не учтены: 4"},
        {"a step on the maturity itself",
         cardDeposit(),
         3,
         {},
         {},
         "Операции и смены ставки с 16.03.2027 не учтены: 4"},
        {"a year",
         cardDeposit(),
         12,
         {0, 1},
         {1},
         "Операции и смены ставки с 16.12.2027 не учтены: 1"},
        {"everything within", cardDeposit(), 24, {0, 1}, {0, 1}, ""},
        {"days of its own", quarterlyDeposit(), 7, {}, {}, ""},
        {"ten years", quarterlyDeposit(), 120, {}, {}, ""},
    };
    for (const Case &c : cases) {
        // One sample is typed with a comma and the other with a point, so each is shown once under
        // its own separator and once under the other.
        for (const char separator : {',', '.'}) {
            const std::string name = std::string(c.name) + ", " + separator;
            const ComparisonRow row = offerRow(datedOffer("offer", c.texts), c.horizon, separator);
            ASSERT_EQ(row.outcome, OfferOutcome::Figures) << name << ": " << row.note;
            EXPECT_EQ(row.note, "") << name;
            EXPECT_EQ(row.leftOutNote, c.leftOut) << name;

            // The report the dated deposit of the horizon's months gets, its events those kept.
            DatedTexts sized = withSeparator(c.texts, separator);
            // The time task has to be switched off, or the report would look for the target "lots"
            // instead of using the term set here.
            sized.timeTaskChosen = false;
            sized.term = std::to_string(c.horizon);
            sized.termUnit = TermUnit::Months;
            sized.operations.clear();
            // The events come from the retyped texts, since an amount such as "200000,5" has to be
            // read under the separator that the sized deposit now has.
            for (std::size_t i : c.operations)
                sized.operations.push_back(withSeparator(c.texts, separator).operations[i]);
            sized.rateSteps.clear();
            for (std::size_t i : c.steps)
                sized.rateSteps.push_back(withSeparator(c.texts, separator).rateSteps[i]);
            const DatedCalculation report = runDatedCalculation(sized, true);
            ASSERT_EQ(report.kind, DatedCalculation::Kind::Report) << name;
            // The enumerator's value is the index of the column's text. The parameter c hides the
            // loop's c inside the lambda alone.
            const auto column = [&](ComparisonColumn c) { return row.texts[std::size_t(c)]; };
            EXPECT_EQ(column(ComparisonColumn::Savings),
                      reported(report.lines, "Сумма сбережений:"))
                << name;
            EXPECT_EQ(column(ComparisonColumn::Interest),
                      reported(report.lines, "Сумма начисленных процентов:"))
                << name;
            EXPECT_EQ(column(ComparisonColumn::Tax), reported(report.lines, "Сумма налога:"))
                << name;
            EXPECT_EQ(column(ComparisonColumn::NetProfit),
                      reported(report.lines, "Чистая прибыль:"))
                << name;
            EXPECT_EQ(column(ComparisonColumn::PaidIn), reported(report.lines, "Внесено:")) << name;
            EXPECT_EQ(column(ComparisonColumn::Yield),
                      reported(report.lines, "Доходность после налога:"))
                << name;
            // The chart's line ends at the same savings.
            ASSERT_EQ(row.savings.size(), std::size_t(c.horizon)) << name;
            EXPECT_EQ(fixedNumberText(row.savings.back(), separator),
                      column(ComparisonColumn::Savings))
                << name;
        }
    }
    // The 1 000 000 year is taxed: 13 % of the interest past the other deposits' 200 000.
    const ComparisonRow year = offerRow(datedOffer("offer", cardDeposit()), 12, ',');
    // Keeps the tax comparison above from passing on zeros alone.
    EXPECT_NE(year.texts[std::size_t(ComparisonColumn::Tax)], "0,00");
}

// A row without figures still carries its outcome, a note with the reason and possibly a part of
// the chart's line, while its texts are blank and its values unset.
TEST(DatedOffer, RowsWithoutFiguresSayWhy)
{
    DatedTexts noSuchDay = cardDeposit();
    noSuchDay.opening = "2027-02-31";
    DatedTexts beforeOpening = cardDeposit();
    // Added after the sample's two operations, so the note calls it row 3: rows are counted from
    // one, in the order typed.
    beforeOpening.operations.push_back({"2026-12-01", "100"});
    DatedTexts belowMinimum = cardDeposit();
    // The May top-up makes 1 200 000,50, and taking 1 100 001 leaves 99 999,50, half a rouble
    // under the minimum of 100 000. Interest goes to the card and so does not lift the balance.
    belowMinimum.operations[0].amount = "-1100001";
    DatedTexts overflow = cardDeposit();
    overflow.deposit = "9999999999999";
    overflow.rate = "100";
    // Interest paid to a card would leave the balance level. Credited to the deposit at 100 % a
    // year, it compounds from nearly ten trillion until the sum overflows.
    overflow.interestTo = InterestTo::Deposit;
    overflow.operations.clear();
    struct Case {
        const char *name;
        DatedTexts texts;
        OfferOutcome outcome;
        const char *note;
        std::size_t lineMonths; // the chart's line, of the horizon's 24
    };
    const Case cases[] = {
        {"no such day", noSuchDay, OfferOutcome::InputError,
         "Неверно указаны исходные данные: Дата открытия: «2027-02-31» — такой даты нет", 0},
        {"an operation before the opening", beforeOpening, OfferOutcome::InputError,
         "Неверно указаны исходные данные: Пополнения и снятия, строка 3, дата: «2026-12-01» — "
         "дата должна быть позже открытия и раньше окончания вклада",
         0},
        // The line reaches the deposits that mature before the withdrawal: 16.08.2027's.
        {"a withdrawal below the minimum balance", belowMinimum, OfferOutcome::Refused,
         "Вычисление невозможно: снятие 01.09.2027 оставило бы на вкладе 99999,50 руб., меньше "
         "неснижаемого остатка 100000,00 руб.",
         8},
        {"an overflow", overflow, OfferOutcome::Fault, "Вычисление прерывается ошибкой (overflow).",
         0},
    };
    for (const Case &c : cases) {
        const ComparisonRow row = offerRow(datedOffer("offer", c.texts), 24, ',');
        EXPECT_EQ(row.outcome, c.outcome) << c.name;
        EXPECT_EQ(row.note, c.note) << c.name;
        // Goes through all columns, so that no figure is left standing beside a note that says
        // there are none.
        for (std::size_t column = 0; column < kComparisonColumnCount; ++column) {
            EXPECT_EQ(row.texts[column], "") << c.name;
            EXPECT_FALSE(row.values[column]) << c.name;
        }
        EXPECT_EQ(row.savings.size(), c.lineMonths) << c.name;
    }
    // The kind of the fault is also kept apart from the note, for callers that need more than its
    // text.
    EXPECT_EQ(offerRow(datedOffer("offer", overflow), 24, ',').fault, FaultKind::Overflow);

    // What the horizon leaves out is not read: a broken operation after it spoils nothing.
    DatedTexts brokenLater = cardDeposit();
    // The amount "x" would be an input error within the term. Past the maturity it is merely
    // counted: with the step of June 2028 it makes the 2 in the note.
    brokenLater.operations.push_back({"2030-01-01", "x"});
    const ComparisonRow row = offerRow(datedOffer("offer", brokenLater), 12, ',');
    EXPECT_EQ(row.outcome, OfferOutcome::Figures) << row.note;
    EXPECT_EQ(row.leftOutNote, "Операции и смены ставки с 16.12.2027 не учтены: 2");
}

// Ties three results together: the line that savingsLines gives for an offer, the line kept in the
// offer's row, and the savings in the rows of shorter horizons.
TEST(DatedOffer, ChartLineIsTheSavingsOfTheDepositOfEachMonth)
{
    DatedTexts onOpeningDay = cardDeposit();
    // The 31st is a day that February and April lack, so crediting on the opening's day has to
    // cope with short months. The operations fall on the last days of March and February, and are
    // typed latest first.
    onOpeningDay.opening = "2027-01-31";
    onOpeningDay.creditDay = CreditDay::Opening;
    onOpeningDay.interestTo = InterestTo::Deposit;
    onOpeningDay.monthlyTopUp = "1000";
    onOpeningDay.operations = {{"2027-03-31", "5000"}, {"2027-02-28", "-2500"}};
    const std::vector<Offer> offers = {
        datedOffer("card", cardDeposit()),
        datedOffer("opening day", onOpeningDay),
        datedOffer("days", quarterlyDeposit()),
        monthOffer("months", "100000", "10", 1),
    };
    const std::int32_t horizon = 30;
    const std::vector<std::vector<double>> lines = savingsLines(offers, horizon);
    ASSERT_EQ(lines.size(), offers.size());
    for (std::size_t i = 0; i < offers.size(); ++i) {
        const ComparisonRow row = offerRow(offers[i], horizon, ',');
        // The doubles are compared exactly, so the row and the chart may not differ even in
        // rounding.
        EXPECT_EQ(lines[i], row.savings) << offers[i].name;
        ASSERT_EQ(row.savings.size(), std::size_t(horizon)) << offers[i].name;
        // Month m's point is the savings of the deposit of m months. (Not month 3 of "card":
        // its rate step on that maturity holds on the maturity's own day in the line, as the time
        // task counts it, while the row of 3 months leaves it out.)
        for (std::int32_t m : {1, 2, 4, 6, 9, 12, 13, 29}) {
            // Month m sits at index m - 1. The point is a double and the row holds a printed sum,
            // so the point is printed the same way before they are compared.
            EXPECT_EQ(fixedNumberText(row.savings[std::size_t(m - 1)], ','),
                      offerRow(offers[i], m, ',').texts[std::size_t(ComparisonColumn::Savings)])
                << offers[i].name << ", month " << m;
        }
    }
    DatedTexts unreadable = cardDeposit();
    unreadable.rate = "ten";
    // An offer that does not read gets an empty line rather than being dropped, which keeps lines
    // and offers matched by index.
    EXPECT_TRUE(savingsLines({datedOffer("unreadable", unreadable)}, horizon)[0].empty());
}

// offerMonths turns an offer's own term into whole months, rounding a part of a month up, and
// defaultHorizon takes the longest among the offers.
TEST(DatedOffer, DefaultHorizonCountsItsOwnMonths)
{
    const auto sized = [](const char *opening, const char *term, TermUnit unit) {
        DatedTexts texts;
        texts.opening = opening;
        texts.timeTaskChosen = false;
        texts.term = term;
        texts.termUnit = unit;
        return texts;
    };
    // 100 000 at 12 % earns 3 000 in 92 days: 90 days after three months, 120 after four.
    DatedTexts timeTask;
    timeTask.opening = "2027-01-16";
    timeTask.deposit = "100000";
    timeTask.rate = "12";
    // The target is in thousands, so this asks for 103 000 roubles, that is for 3 000 of interest.
    timeTask.target = "103";
    DatedTexts notReached = timeTask;
    // Without interest or top-ups the 100 000 cannot grow to the target, whatever the term.
    notReached.rate = "0";
    DatedTexts unreadable = sized("2027-01-16", "40", TermUnit::Months);
    // The term of 40 months would read by itself, yet a negative deposit makes the whole offer
    // unreadable and so without months.
    unreadable.deposit = "-1";
    struct Case {
        const char *name;
        DatedTexts texts;
        std::optional<std::int32_t> months;
    };
    // From 16.12.2026, 400 days pass the 13th month's day (396 days) but not the 14th's (427),
    // hence 14. From 31.01.2027, 365 days end exactly on the 12th month's day and are not rounded
    // further. A hundred years from there are 36 524 days, as 2100 is no leap year, so 36 525 end
    // one day past month 1200 and the count still stops at 1200.
    const Case cases[] = {
        {"months", sized("2026-12-16", "18", TermUnit::Months), 18},
        {"days ending between two months", sized("2026-12-16", "400", TermUnit::Days), 14},
        {"days ending on a month's day", sized("2027-01-31", "365", TermUnit::Days), 12},
        {"one day", sized("2027-01-31", "1", TermUnit::Days), 1},
        {"the longest term in days", sized("2027-01-31", "36525", TermUnit::Days), 1200},
        {"the month the time task finds", timeTask, 4},
        {"a target not reached", notReached, std::nullopt},
        {"texts that do not read", unreadable, std::nullopt},
    };
    for (const Case &c : cases) {
        const Offer offer = datedOffer("offer", c.texts);
        EXPECT_EQ(offerMonths(offer), c.months) << c.name;
        // Beside a month-model offer of 3 months.
        MonthTexts threeMonths;
        threeMonths.timeTaskChosen = false;
        threeMonths.termMonths = "3";
        const Offer months{"months", threeMonths};
        // An offer without months counts as 0 here, leaving the 3 months of the other offer; the
        // same 3 win over the single month of "one day".
        EXPECT_EQ(defaultHorizon({months, offer}), std::max(c.months.value_or(0), 3)) << c.name;
    }
}

// Marks are given across both models in one pass: the highest value wins for savings, interest,
// net profit and yield, the lowest for tax and paid in. Equal values are all marked, and a row
// without figures takes no part.
TEST(DatedOffer, BestMarksCompareBothModelsAlike)
{
    // Over 12 months: the month model's 100 000 at 10 % monthly, untaxed; the dated 100 000 at
    // 16 % from 16.12.2026, taxed beside 200 000 of other interest; a dated offer that does not
    // read; the month model's 50 000 and a dated 50 000, which pay in least alike.
    DatedTexts taxed;
    taxed.opening = "2026-12-16";
    taxed.timeTaskChosen = false;
    taxed.deposit = "100000";
    taxed.rate = "16";
    taxed.otherInterest = "200000";
    DatedTexts broken = taxed;
    broken.opening = "someday";
    DatedTexts small = taxed;
    small.deposit = "50000";
    small.rate = "1";
    const Comparison comparison{{monthOffer("month", "100000", "10", 1), datedOffer("dated", taxed),
                                 datedOffer("broken", broken),
                                 monthOffer("month, small", "50000", "10", 1),
                                 datedOffer("dated, small", small)},
                                12};
    const ComparisonTable table = compareOffers(comparison, ',');
    const auto marks = [&](ComparisonColumn column) {
        // One character for each row, in the order of the offers, so the third is the offer that
        // does not read.
        std::string marked;
        for (const ComparisonRow &row : table.rows)
            marked += row.best[std::size_t(column)] ? 'x' : '.';
        return marked;
    };
    // After a year the dated 100 000 stands at 116 000, while 10 % credited monthly gives about
    // 110 471. Even after its tax the dated offer keeps 13 920 of profit against 10 471, so it
    // leads the next three columns as well.
    EXPECT_EQ(marks(ComparisonColumn::Savings), ".x...");
    EXPECT_EQ(marks(ComparisonColumn::Interest), ".x...");
    EXPECT_EQ(marks(ComparisonColumn::NetProfit), ".x...");
    EXPECT_EQ(marks(ComparisonColumn::Yield), ".x...");
    // The dated 1 % is untaxed too: its year's rate never passes 1 %.
    EXPECT_EQ(marks(ComparisonColumn::Tax), "x..xx");
    EXPECT_EQ(marks(ComparisonColumn::PaidIn), "...xx");
    // The year's interest is 16 000, and the 200 000 from other deposits has already used up the
    // untaxed part, so 13 % falls on the whole of it: 2 080.
    EXPECT_EQ(table.rows[1].texts[std::size_t(ComparisonColumn::Tax)], "2080,00");
    EXPECT_EQ(table.rows[2].outcome, OfferOutcome::InputError);
}

TEST(DatedOffer, TermsInShortAndDefaultName)
{
    // Repeats the same event, as the short terms state just how many there are. The figures of
    // such rows are not looked at.
    const auto withEvents = [](std::size_t operations, std::size_t steps) {
        DatedTexts texts = cardDeposit();
        texts.operations.assign(operations, {"2027-05-20", "1"});
        texts.rateSteps.assign(steps, {"2027-03-16", "15"});
        return texts;
    };
    DatedTexts plain;
    plain.opening = "2026-12-16";
    // The blanks and the point are part of the test: the terms must show the rate trimmed and with
    // the separator asked for, 16,5.
    plain.rate = " 16.5 ";
    plain.separator = '.';
    DatedTexts openingDay = plain;
    openingDay.capitalisation = Capitalisation::HalfYearly;
    DatedTexts typedOpening = plain;
    // The day-first form of the same date has to give the same text as 2026-12-16.
    typedOpening.opening = "16.12.2026";
    typedOpening.capitalisation = Capitalisation::Yearly;
    typedOpening.creditDay = CreditDay::MonthEnd;
    DatedTexts quarterly = plain;
    quarterly.capitalisation = Capitalisation::Quarterly;
    quarterly.interestTo = InterestTo::Card;
    struct Case {
        DatedTexts texts;
        const char *terms;
    };
    // The counts cover the Russian plural forms. The last digit decides (1, 21 and 101 take the
    // singular, 2 to 4 and 22 the second form, the rest the third), except that a number ending in
    // 11 to 14 takes the third form, so 111 and 114 are there to catch a rule that looks at one
    // digit. Without capitalisation no credit day is named, and interest kept on the deposit is
    // not mentioned.
    const Case cases[] = {
        {plain, "с 16.12.2026, 16,5 %, без капитализации"},
        {openingDay, "с 16.12.2026, 16,5 %, раз в полгода в день открытия"},
        {typedOpening, "с 16.12.2026, 16,5 %, ежегодно в конце месяца"},
        {quarterly, "с 16.12.2026, 16,5 %, ежеквартально в день открытия, на карту"},
        {withEvents(1, 0), "с 16.12.2026, 16 %, ежемесячно в конце месяца, на карту, 1 операция"},
        {withEvents(2, 1), "с 16.12.2026, 16 %, ежемесячно в конце месяца, на карту, 2 операции, "
                           "1 смена ставки"},
        {withEvents(0, 4), "с 16.12.2026, 16 %, ежемесячно в конце месяца, на карту, 4 смены "
                           "ставки"},
        {withEvents(5, 5), "с 16.12.2026, 16 %, ежемесячно в конце месяца, на карту, 5 операций, "
                           "5 смен ставки"},
        {withEvents(11, 12), "с 16.12.2026, 16 %, ежемесячно в конце месяца, на карту, "
                             "11 операций, 12 смен ставки"},
        {withEvents(21, 22), "с 16.12.2026, 16 %, ежемесячно в конце месяца, на карту, "
                             "21 операция, 22 смены ставки"},
        {withEvents(111, 114), "с 16.12.2026, 16 %, ежемесячно в конце месяца, на карту, "
                               "111 операций, 114 смен ставки"},
        {withEvents(101, 1000), "с 16.12.2026, 16 %, ежемесячно в конце месяца, на карту, "
                                "101 операция, 1000 смен ставки"},
    };
    for (const Case &c : cases) {
        const ComparisonRow row = offerRow(datedOffer("offer", c.texts), 12, ',');
        EXPECT_EQ(row.termsText, c.terms);
        EXPECT_EQ(termsInShort(c.texts, ','), c.terms);
    }
    // "с 2026-13-01": a text that is no date is shown as typed.
    DatedTexts noDate = plain;
    // There is no month 13, so the text is passed through with just its outer blanks removed.
    noDate.opening = " 2026-13-01 ";
    EXPECT_EQ(termsInShort(noDate, '.'), "с 2026-13-01, 16.5 %, без капитализации");

    struct Name {
        const char *rate;
        Capitalisation mode;
        const char *name;
    };
    // An empty rate drops out together with its percent sign and comma. The ending "по датам" sets
    // these names apart from those of the month model.
    const Name names[] = {
        {"16", Capitalisation::Monthly, "16 %, ежемесячная, по датам"},
        {" 7,5 ", Capitalisation::None, "7,5 %, без капитализации, по датам"},
        {"", Capitalisation::HalfYearly, "полугодовая, по датам"},
        {"21", Capitalisation::Yearly, "21 %, ежегодная, по датам"},
    };
    for (const Name &n : names) {
        DatedTexts texts;
        texts.rate = n.rate;
        texts.capitalisation = n.mode;
        EXPECT_EQ(defaultOfferName(texts), n.name) << n.rate;
    }
}

// withSeparator must change the mark in numbers and nothing else, so that the retyped deposit
// reads to equal input and retyping it back restores the very same texts.
TEST(DatedOffer, RetypedTextsReadAsTheyDidUnderTheirOwnSeparator)
{
    DatedTexts comma = cardDeposit();
    comma.timeTaskChosen = true;
    // Replaces the sample's "lots", which would not read. This field and those below get fractions
    // so that one missed in retyping would show up when the point is the separator.
    comma.target = "1500,25";
    comma.monthlyTopUp = "1000,5";
    comma.keyRate = "16,125";
    comma.otherInterest = "1,5";
    const DatedTexts point = withSeparator(comma, '.');
    EXPECT_EQ(point.separator, '.');
    EXPECT_EQ(point.operations[1].amount, "200000.5");
    EXPECT_EQ(point.rateSteps[0].rate, "12.25");
    // Dates and the term stay as typed; the texts read to the same deposit.
    EXPECT_EQ(point.opening, comma.opening);
    EXPECT_EQ(point.operations[0].date, comma.operations[0].date);
    EXPECT_EQ(readDatedInput(point), readDatedInput(comma));
    EXPECT_EQ(withSeparator(point, ','), comma);
}
