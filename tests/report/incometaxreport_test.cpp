/*
 * Checks the month report and the schedule under the income-tax rule, from the texts of the form
 * to the finished lines. The tests start from one deposit, change some of its texts and run
 * runMonthCalculation through calculate, then compare lines by their position in the report. The
 * last test runs runScheduleCalculation as well and holds its rows against reports for shorter
 * terms, so the two calculations must agree to the last printed digit.
 */
#include "calc/schedule.h"
#include "numtext/monthtext.h"
#include "report/monthcalculation.h"
#include "report/scheduletexts.h"

#include <gtest/gtest.h>

namespace
{

// 1 000 000 at 16 %, monthly, for 12 months, under the income-tax rule.
MonthTexts millionAtSixteenMonthly(const char *start)
{
    MonthTexts texts;
    texts.initialDeposit = "1000000";
    texts.interestRate = "16";
    texts.capitalisationIndex = int(Capitalisation::Monthly);
    texts.timeTaskChosen = false;
    texts.taxRule = TaxRule::IncomeTax;
    texts.depositStart = start;
    return texts;
}

// Uses new terms and circumstances for each call, so nothing read in one calculation carries over
// into the next.
MonthCalculation calculate(const MonthTexts &texts)
{
    DepositTerms terms;
    MonthCircumstances circumstances;
    return runMonthCalculation(texts, terms, circumstances);
}

} // namespace

TEST(IncomeTaxReport, AMillionAtSixteenPercentMonthlyLineByLine)
{
    const ReportLines header = {
        "Сумма вклада:                 1000000,00 руб.",
        "Размер ежемесячных пополнений:      0,00 руб.",
        "Ставка по вкладу:                  16,00 %",
        "Капитализация процентов: ежемесячная",
    };
    // With monthly capitalisation 1 000 000 × (1 + 0,16 / 12)^12 gives 172270,80 of interest. The
    // untaxed 160000,00 is 16 % of a million, which leaves 12270,80; 13 % of that is 1595,20,
    // shown as whole roubles. All twelve months end in 2027, so there is one line for a year.
    const ReportLines december = {
        "Начало вклада:                   12.2026",
        "Ключевая ставка:                   16,00 %",
        "Проценты по другим вкладам:         0,00 руб.",
        "------------------------------------------",
        "Продолжительность сбережений:         12 мес.",
        "Сумма начисленных процентов:   172270,80 руб.",
        "Налогооблагаемый доход:         12270,80 руб.",
        "Сумма налога:                    1595,00 руб.",
        "Чистая прибыль:                170675,80 руб.",
        "Сумма сбережений:             1172270,80 руб.",
        "2027: проценты 172270,80 руб., необлагаемый доход 160000,00 руб., налог 1595 руб.",
    };
    ReportLines expected = header;
    expected.insert(expected.end(), december.begin(), december.end());
    MonthCalculation outcome = calculate(millionAtSixteenMonthly("12.2026"));
    ASSERT_EQ(outcome.kind, MonthCalculation::Kind::Report);
    EXPECT_EQ(outcome.lines, expected);

    // Opened in June, the deposit has six months that end in 2026 and six in 2027. The same
    // 172270,80 is split over two years, each part stays under 160000,00, and no tax is due. The
    // second year adds a line, which makes 16 instead of 15.
    outcome = calculate(millionAtSixteenMonthly("06.2026"));
    ASSERT_EQ(outcome.lines.size(), 16u);
    EXPECT_EQ(outcome.lines[4], "Начало вклада:                   06.2026");
    EXPECT_EQ(outcome.lines[10], "Налогооблагаемый доход:             0,00 руб.");
    EXPECT_EQ(outcome.lines[11], "Сумма налога:                       0,00 руб.");
    EXPECT_EQ(outcome.lines[14],
              "2026: проценты 82714,55 руб., необлагаемый доход 160000,00 руб., налог 0 руб.");
    EXPECT_EQ(outcome.lines[15],
              "2027: проценты 89556,25 руб., необлагаемый доход 160000,00 руб., налог 0 руб.");
}

TEST(IncomeTaxReport, SavingsAboveTheInsuranceLimit)
{
    struct Case {
        const char *deposit;
        char separator;
        const char *lastLine; // nullptr: no line on the limit
    };
    // The excess is the savings at the end of the term less the limit: 1 500 000 + 240 000 - 1 400
    // 000 = 340 000. The first case ends at 1 160 000 and gets no line. In the third, month 9
    // brings exactly 150 000 of interest, which only reaches the limit, so month 10 is the first
    // above it.
    const Case cases[] = {
        {"1000000", ',', nullptr},
        // Past the limit from the first month on, which ends in April.
        {"1400000", ',',
         "Сверх страхового возмещения (1400000,00 руб.): 224000,00 руб., с 04.2027"},
        // 1 250 000 × 0,16 × m / 12 passes 150 000 in month 10, which ends in January.
        {"1250000", '.', "Сверх страхового возмещения (1400000.00 руб.): 50000.00 руб., с 01.2028"},
        // The deposit alone passes the limit, from the month it opens.
        {"1500000", ',',
         "Сверх страхового возмещения (1400000,00 руб.): 340000,00 руб., с 03.2027"},
    };
    for (const Case &c : cases) {
        MonthTexts texts = millionAtSixteenMonthly("03.2027");
        texts.initialDeposit = c.deposit;
        texts.capitalisationIndex = int(Capitalisation::None);
        texts.separator = c.separator;
        const MonthCalculation outcome = calculate(texts);
        ASSERT_EQ(outcome.kind, MonthCalculation::Kind::Report) << c.deposit;
        // Without a line on the limit the report ends with the line of its last year. A deposit
        // opened in March 2027 for 12 months runs into 2028; rfind with position 0 tests for that
        // beginning.
        if (c.lastLine)
            EXPECT_EQ(outcome.lines.back(), c.lastLine) << c.deposit;
        else
            EXPECT_EQ(outcome.lines.back().rfind("2028: проценты", 0), 0u) << c.deposit;
    }
}

TEST(IncomeTaxReport, BadTextsAndTheNoticesAsUnderTheOtherRule)
{
    MonthTexts early = millionAtSixteenMonthly("12.2020");
    EXPECT_EQ(calculate(early).kind, MonthCalculation::Kind::InvalidInput);
    MonthTexts keyRate = millionAtSixteenMonthly("12.2026");
    keyRate.keyRate = "101";
    EXPECT_EQ(calculate(keyRate).kind, MonthCalculation::Kind::InvalidInput);

    // A zero rate and no top-ups leave the million as it is, so the target of 2000 thousand can
    // never be reached. The report then consists of the eight lines on the input and the rule
    // below them, followed by the notice.
    MonthTexts noGrowth = millionAtSixteenMonthly("12.2026");
    noGrowth.interestRate = "0";
    noGrowth.timeTaskChosen = true;
    noGrowth.targetSavings = "2000";
    const MonthCalculation notice = calculate(noGrowth);
    ASSERT_EQ(notice.lines.size(), 9u);
    EXPECT_EQ(notice.lines.back(), "Отсутствует источник увеличения сбережений.");

    MonthTexts huge = millionAtSixteenMonthly("12.2026");
    huge.initialDeposit = "1e15";
    const MonthCalculation fault = calculate(huge);
    EXPECT_EQ(fault.kind, MonthCalculation::Kind::Fault);
    EXPECT_EQ(fault.fault, FaultKind::Overflow);
    // A fault keeps the eight lines already written before the figures, so the reader still sees
    // the input.
    EXPECT_EQ(fault.lines.size(), 8u);
}

TEST(IncomeTaxReport, ScheduleRowMIsTheReportForTermM)
{
    MonthTexts texts = millionAtSixteenMonthly("10.2026");
    texts.monthlyTopUp = "10000";
    texts.capitalisationIndex = int(Capitalisation::Quarterly);
    // Fourteen months from October 2026 end in two different calendar years, and with quarterly
    // capitalisation many rows fall inside a quarter, where a row and a shorter term could most
    // easily differ.
    texts.termMonths = "14";
    DepositTerms terms;
    MonthCircumstances circumstances;
    ScheduleCalculation calculation = runScheduleCalculation(texts, terms, circumstances);
    ASSERT_EQ(calculation.kind, ScheduleCalculation::Kind::Schedule);
    // The schedule may be dereferenced because the assertion above has stopped the test for the
    // other kinds.
    Schedule &schedule = *calculation.schedule;
    ASSERT_EQ(schedule.months(), 14);
    for (std::int32_t m = 1; m <= 14; ++m) {
        MonthTexts term = texts;
        // The term is the one text that differs from the schedule's input, so a difference in the
        // figures comes from the calculation.
        term.termMonths = std::to_string(m);
        const MonthCalculation report = calculate(term);
        const ScheduleRow &row = schedule.row(m);
        // Opened in October 2026, month m ends in calendar month 10 + m.
        EXPECT_EQ(scheduleCellText(terms, row, ScheduleColumn::CalendarMonth, ','),
                  monthText(calendarMonth(2026, 10) + m));
        // The report's figure lines, from the interest on, end in the field of the cell.
        const ScheduleColumn figures[] = {ScheduleColumn::AccruedInterest,
                                          ScheduleColumn::TaxableIncome, ScheduleColumn::Tax,
                                          ScheduleColumn::NetProfit, ScheduleColumn::Savings};
        for (std::size_t i = 0; i < std::size(figures); ++i) {
            const std::string cell = scheduleCellText(terms, row, figures[i], ',');
            const std::string &line = report.lines[9 + i];
            // The ending " руб." takes 8 bytes in UTF-8: a space, three letters of two bytes each
            // and a point. The cell's text must stand directly before it.
            EXPECT_EQ(line.substr(line.size() - cell.size() - 8, cell.size()), cell)
                << "month " << m << ", figure " << i;
        }
    }
}
