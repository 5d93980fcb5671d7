/*
 * Feeds field texts to the month calculation and compares what comes back: the outcome's kind, any
 * fault and the report's lines. Default texts make a complete valid input, so a test changes just
 * the fields its case turns on. A report opens with a seven-line header; six figures, one notice
 * or nothing follows it.
 */
#include "noticetexts.h"
#include "report/monthcalculation.h"

#include <gtest/gtest.h>

namespace
{

// The tests index into these lines: 2 is the rate, 3 the capitalisation, 4 the refinancing rate
// and 6 the dashed separator.
const ReportLines kDefaultHeaderComma = {
    "Сумма вклада:                   50000,00 руб.",
    "Размер ежемесячных пополнений:      0,00 руб.",
    "Ставка по вкладу:                  10,00 %",
    "Капитализация процентов: без капитализации",
    "Ставка рефинансирования:           11,00 %",
    "Ставка налогооблажения:            35,00 %",
    "------------------------------------------",
};

ReportLines concat(ReportLines head, const ReportLines &tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

MonthCalculation calculate(const MonthTexts &texts)
{
    DepositTerms terms;
    MonthCircumstances circumstances;
    return runMonthCalculation(texts, terms, circumstances);
}

} // namespace

TEST(Report, TheDefaultTimeReportLineByLine)
{
    const ReportLines expected =
        concat(kDefaultHeaderComma, {
                                        "Продолжительность сбережений:        121 мес.",
                                        "Сумма начисленных процентов:    50416,67 руб.",
                                        "Налогооблагаемый доход:             0,00 руб.",
                                        "Сумма налога:                       0,00 руб.",
                                        "Чистая прибыль:                 50416,67 руб.",
                                        "Сумма сбережений:              100416,67 руб.",
                                    });
    const MonthCalculation outcome = calculate(MonthTexts{});
    EXPECT_EQ(outcome.kind, MonthCalculation::Kind::Report);
    EXPECT_EQ(outcome.lines, expected);

    MonthTexts point;
    point.separator = '.';
    ReportLines withPoint = expected;
    // The lines hold no comma but the decimal ones, so replacing them all is enough. Each search
    // resumes at the place just overwritten, which no longer matches, so the loop ends.
    for (std::string &line : withPoint)
        for (std::size_t at = line.find(','); at != std::string::npos; at = line.find(',', at))
            line[at] = '.';
    EXPECT_EQ(calculate(point).lines, withPoint);
    EXPECT_EQ(withPoint[0], "Сумма вклада:                   50000.00 руб.");
}

TEST(Report, TheSizeReport)
{
    MonthTexts texts;
    texts.timeTaskChosen = false;
    const ReportLines expected =
        concat(kDefaultHeaderComma, {
                                        "Продолжительность сбережений:         12 мес.",
                                        "Сумма начисленных процентов:     5000,00 руб.",
                                        "Налогооблагаемый доход:             0,00 руб.",
                                        "Сумма налога:                       0,00 руб.",
                                        "Чистая прибыль:                  5000,00 руб.",
                                        "Сумма сбережений:               55000,00 руб.",
                                    });
    EXPECT_EQ(calculate(texts).lines, expected);
}

TEST(Report, NoticesFollowTheSeparatorDirectly)
{
    struct Case {
        const char *name;
        MonthTexts texts;
        const char *notice;
    };
    // No interest and, by default, no top-up: the time task has nothing to grow from.
    MonthTexts noGrowth;
    noGrowth.interestRate = "0";
    // With a refinancing rate of 0 all interest is taxable, and a tax of 100 % takes it whole; the
    // savings stay at 50000, below the target.
    MonthTexts neverReached;
    neverReached.interestRate = "12";
    neverReached.taxRate = "100";
    neverReached.refinancingRate = "0";
    MonthTexts tooLong;
    tooLong.timeTaskChosen = false;
    tooLong.termMonths = "1201";
    const Case cases[] = {
        {"no growth", noGrowth, kNoGrowthLine},
        {"target never reached", neverReached, kTargetNotReachedLine},
        {"term too long", tooLong, kTermTooLongLine},
    };
    for (const Case &c : cases) {
        const MonthCalculation outcome = calculate(c.texts);
        EXPECT_EQ(outcome.kind, MonthCalculation::Kind::Report) << c.name;
        // Seven header lines and the notice. It asserts because indexes 6 and 7 are read next.
        ASSERT_EQ(outcome.lines.size(), 8u) << c.name;
        EXPECT_EQ(outcome.lines[6], kDefaultHeaderComma[6]) << c.name;
        EXPECT_EQ(outcome.lines[7], c.notice) << c.name;
    }
}

TEST(Report, EveryCapitalisationLine)
{
    const char *const lines[] = {
        "Капитализация процентов: без капитализации", "Капитализация процентов: ежемесячная",
        "Капитализация процентов: ежеквартальная", "Капитализация процентов: полугодавая",
        "Капитализация процентов: ежегодная"};
    for (int cap = 0; cap < 5; ++cap) {
        MonthTexts texts;
        texts.capitalisationIndex = cap;
        EXPECT_EQ(calculate(texts).lines.at(3), lines[cap]);
    }
}

TEST(Report, ATextThatDoesNotConvertWritesNothing)
{
    MonthTexts texts;
    texts.interestRate = "abc";
    const MonthCalculation outcome = calculate(texts);
    EXPECT_EQ(outcome.kind, MonthCalculation::Kind::InvalidInput);
    EXPECT_TRUE(outcome.lines.empty());
}

TEST(Report, AFaultLeavesTheHeaderOnly)
{
    MonthTexts texts;
    // The size task goes on to the figures although neither interest nor a top-up adds anything.
    // The taxable income then comes to 0 ÷ 0, an invalid operation rather than a notice.
    texts.timeTaskChosen = false;
    texts.interestRate = "0";
    texts.refinancingRate = "-1";
    const MonthCalculation outcome = calculate(texts);
    EXPECT_EQ(outcome.kind, MonthCalculation::Kind::Fault);
    EXPECT_EQ(outcome.fault, FaultKind::InvalidOperation);
    ASSERT_EQ(outcome.lines.size(), 7u);
    EXPECT_EQ(outcome.lines[2], "Ставка по вкладу:                   0,00 %");
    EXPECT_EQ(outcome.lines[4], "Ставка рефинансирования:           -1,00 %");
}

TEST(Report, FiguresTooLargeForADoubleAreAnOverflow)
{
    MonthTexts texts;
    // The deposit itself fits in a double, whose largest value is about 1.797e308, so the header
    // can print it, in exponent form. A year at 10 % would bring the savings to 1.87e308, which
    // does not fit.
    texts.initialDeposit = "1,7e308";
    texts.timeTaskChosen = false;
    const MonthCalculation outcome = calculate(texts);
    EXPECT_EQ(outcome.kind, MonthCalculation::Kind::Fault);
    EXPECT_EQ(outcome.fault, FaultKind::Overflow);
    EXPECT_EQ(outcome.lines.at(0), "Сумма вклада:                 1,69999999999999994E308 руб.");
}
