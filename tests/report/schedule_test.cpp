/*
 * Ties the month-by-month schedule to the report: both are run from the same texts, and each row
 * has to read as the size report for that row's term. The other tests pin the CSV form, the number
 * of rows a time task gets, and the outcomes with a notice, invalid input or a fault.
 */
#include "report/monthcalculation.h"
#include "report/scheduletexts.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

// The number of a report's value line: the word before its unit.
std::string reportNumber(const std::string &line)
{
    // The first cut drops the unit, the second keeps what follows the last space left, so "Сумма
    // налога:   0,00 руб." gives "0,00".
    const std::string beforeUnit = line.substr(0, line.rfind(' '));
    return beforeUnit.substr(beforeUnit.rfind(' ') + 1);
}

ScheduleCalculation scheduleOf(const MonthTexts &texts)
{
    // These locals are gone when the tests read the schedule and its terms, so the result must not
    // refer to them.
    DepositTerms terms;
    MonthCircumstances circumstances;
    return runScheduleCalculation(texts, terms, circumstances);
}

} // namespace

TEST(ScheduleTexts, EveryRowReadsAsTheSizeReportForItsTerm)
{
    for (int cap : {0, 1, 2, 4}) {
        MonthTexts texts;
        texts.timeTaskChosen = false;
        // Two years and two months, so even yearly capitalisation falls due twice within the rows.
        texts.termMonths = "26";
        texts.capitalisationIndex = cap;
        texts.monthlyTopUp = "1000";
        // Above the default refinancing rate of 11 %, so taxable income and tax are not just
        // zeros.
        texts.interestRate = "12,5";
        ScheduleCalculation calculation = scheduleOf(texts);
        ASSERT_EQ(calculation.kind, ScheduleCalculation::Kind::Schedule);
        ASSERT_EQ(calculation.schedule->months(), 26);
        for (std::int32_t m = 1; m <= 26; ++m) {
            MonthTexts size = texts;
            size.termMonths = std::to_string(m);
            DepositTerms terms;
            MonthCircumstances circumstances;
            const ReportLines report = runMonthCalculation(size, terms, circumstances).lines;
            // Seven header lines, then six figures at indexes 7 to 12.
            ASSERT_EQ(report.size(), 13u);
            const auto fields =
                scheduleRowTexts(calculation.schedule->terms(), calculation.schedule->row(m), ',');
            const std::vector<std::string> expected = {
                reportNumber(report[7]),  reportNumber(report[8]),  reportNumber(report[9]),
                reportNumber(report[10]), reportNumber(report[11]), reportNumber(report[12]),
            };
            // Field 1, the money paid in, is left out: the report has no line for it.
            const std::vector<std::string> figures = {fields[0], fields[2], fields[3],
                                                      fields[4], fields[5], fields[6]};
            EXPECT_EQ(figures, expected) << "cap " << cap << ", month " << m;
        }
    }
}

TEST(ScheduleTexts, TheCsvOfASmallSchedule)
{
    MonthTexts texts;
    texts.timeTaskChosen = false;
    texts.termMonths = "2";
    // Index 2 is quarterly, so nothing is capitalised within two months. Month 1 earns 1 % of
    // 10000; the top-up arrives in month 2, which earns 110 on 11000. The net profit then lies
    // just above 203.875 and rounds to 203,88, while the tax rounds to 6,12.
    texts.capitalisationIndex = 2;
    texts.initialDeposit = "10000";
    texts.monthlyTopUp = "1000";
    texts.interestRate = "12";
    ScheduleCalculation calculation = scheduleOf(texts);
    // The worked quarterly example: 210 of interest after 2 months, 17.5 of it taxable; the
    // tax lies just below 6.125, since the double nearest 0.35 does.
    EXPECT_EQ(scheduleCsv(*calculation.schedule, ','),
              "Месяц;Внесено, руб.;Начислено процентов, руб.;Налогооблагаемый доход, руб.;"
              "Налог, руб.;Чистая прибыль, руб.;Сбережения, руб.\n"
              "1;10000,00;100,00;8,33;2,92;97,08;10097,08\n"
              "2;11000,00;210,00;17,50;6,12;203,88;11203,88\n");
    // A separator that is the field separator is quoted.
    const DepositTerms &terms = calculation.schedule->terms();
    EXPECT_EQ(scheduleCsvLine(terms, calculation.schedule->row(1), ';'),
              "1;\"10000;00\";\"100;00\";\"8;33\";\"2;92\";\"97;08\";\"10097;08\"\n");
    // With a quote as separator the field is wrapped in quotes and the quote inside is doubled.
    // The month holds no separator and stays bare.
    EXPECT_EQ(scheduleCsvLine(terms, calculation.schedule->row(1), '"'),
              "1;\"10000\"\"00\";\"100\"\"00\";\"8\"\"33\";\"2\"\"92\";\"97\"\"08\";"
              "\"10097\"\"08\"\n");
}

TEST(ScheduleCalculation, TheTimeTaskScheduleEndsAtTheMonthFound)
{
    ScheduleCalculation calculation = scheduleOf(MonthTexts{});
    ASSERT_EQ(calculation.kind, ScheduleCalculation::Kind::Schedule);
    Schedule &schedule = *calculation.schedule;
    EXPECT_EQ(schedule.months(), 121);
    EXPECT_FALSE(calculation.fault);
    // Ten years at 5000 a year bring the savings exactly to the target. It has to be passed, not
    // just met, so month 121 is needed.
    EXPECT_EQ(schedule.savings(120), 100000);
    EXPECT_GT(schedule.savings(121), 100000);

    // Not reached within the bound: every month up to it.
    MonthTexts neverReached;
    neverReached.taxRate = "100";
    neverReached.refinancingRate = "0";
    EXPECT_EQ(scheduleOf(neverReached).schedule->months(), kMaxTermMonths);

    // Passed at the opening: no row.
    MonthTexts atOpening;
    // The target is read in thousands: 40000 lies below the opening 50000.
    atOpening.targetSavings = "40";
    EXPECT_EQ(scheduleOf(atOpening).schedule->months(), 0);
}

TEST(ScheduleCalculation, OutcomesWithoutASchedule)
{
    MonthTexts noGrowth;
    noGrowth.interestRate = "0";
    MonthTexts tooLong;
    tooLong.timeTaskChosen = false;
    tooLong.termMonths = "1201";
    for (const MonthTexts &texts : {noGrowth, tooLong}) {
        const ScheduleCalculation calculation = scheduleOf(texts);
        EXPECT_EQ(calculation.kind, ScheduleCalculation::Kind::Notice);
        EXPECT_FALSE(calculation.schedule);
        DepositTerms terms;
        MonthCircumstances circumstances;
        EXPECT_EQ(calculation.noticeLine,
                  runMonthCalculation(texts, terms, circumstances).lines.back());
    }

    MonthTexts badText;
    badText.interestRate = "abc";
    EXPECT_EQ(scheduleOf(badText).kind, ScheduleCalculation::Kind::InvalidInput);
}

// The rows stop before the month whose figures fault, with the fault the report names.
TEST(ScheduleCalculation, AFaultingTaskKeepsTheRowsBeforeItsMonth)
{
    struct Case {
        const char *name;
        MonthTexts texts;
        std::int32_t rows;
    };
    // Doubling every month untaxed from 10^307: month 5 overflows.
    MonthTexts doubling;
    // Month 4 reaches 1.6e308, and the next doubling passes the largest double, about 1.797e308.
    // The refinancing rate equals the deposit rate, which leaves nothing taxable. The target,
    // given in thousands, is 1.79e308, still above month 4, so the time task does not stop before
    // the overflow.
    doubling.initialDeposit = "1e307";
    doubling.interestRate = "1200";
    doubling.refinancingRate = "1200";
    doubling.capitalisationIndex = 1;
    doubling.targetSavings = "1,79e305";
    MonthTexts doublingSize = doubling;
    doublingSize.timeTaskChosen = false;
    doublingSize.termMonths = "10";
    // 0 ÷ 0 in the taxable income from month 0 on; the top-up passes the growth guard.
    MonthTexts invalid;
    invalid.monthlyTopUp = "1000";
    invalid.interestRate = "0";
    invalid.refinancingRate = "-1";
    const Case cases[] = {
        {"time task, month 5", doubling, 4},
        {"size task of 10 months", doublingSize, 4},
        {"time task, month 0", invalid, 0},
    };
    for (const Case &c : cases) {
        const ScheduleCalculation calculation = scheduleOf(c.texts);
        // A fault does not change the kind here: the rows before it are kept, and the fault is
        // given beside them.
        ASSERT_EQ(calculation.kind, ScheduleCalculation::Kind::Schedule) << c.name;
        EXPECT_EQ(calculation.schedule->months(), c.rows) << c.name;
        DepositTerms terms;
        MonthCircumstances circumstances;
        const MonthCalculation report = runMonthCalculation(c.texts, terms, circumstances);
        ASSERT_EQ(report.kind, MonthCalculation::Kind::Fault) << c.name;
        EXPECT_EQ(calculation.fault, report.fault) << c.name;
    }
}
