/*
 * Runs whole calculations from input texts and compares the reports with literal Russian lines,
 * padding included. Each test changes a few fields of a default TTermTexts, passes it through
 * calculate to RunCalculation, and checks the outcome's kind or its Lines. A finished report is
 * seven header lines followed by six figure lines or by one notice. A fault leaves the header
 * alone, and a text that does not convert leaves no lines.
 */
#include "report/calculation.h"

#include <gtest/gtest.h>

namespace
{

// Tests pick these lines by position, counting from 0: 2 is the deposit rate, 3 the
// capitalisation, 4 the refinancing rate, 6 the separator. A line added or moved here shifts those
// indices.
const TReportLines kDefaultHeaderComma = {
    "Сумма вклада:                   50000,00 руб.",
    "Размер ежемесячных пополнений:      0,00 руб.",
    "Ставка по вкладу:                  10,00 %",
    "Капитализация процентов: без капитализации",
    "Ставка рефинансирования:           11,00 %",
    "Ставка налогооблажения:            35,00 %",
    "------------------------------------------",
};

// The head is taken by value, so appending to it leaves the shared header constant as it was.
TReportLines concat(TReportLines head, const TReportLines &tail)
{
    head.insert(head.end(), tail.begin(), tail.end());
    return head;
}

TCalculationOutcome calculate(const TTermTexts &texts)
{
    TDepositTerms terms;
    return RunCalculation(texts, terms);
}

} // namespace

TEST(Report, TheDefaultTimeReportLineByLine)
{
    // The 10 % rate is below the 11 % refinancing rate, so nothing is taxed: 50000 × 0,10 / 12 ×
    // 121 = 50416,67, all of it net profit.
    const TReportLines expected =
        concat(kDefaultHeaderComma, {
                                        "Продолжительность сбережений:        121 мес.",
                                        "Сумма начисленных процентов:    50416,67 руб.",
                                        "Налогооблагаемый доход:             0,00 руб.",
                                        "Сумма налога:                       0,00 руб.",
                                        "Чистая прибыль:                 50416,67 руб.",
                                        "Сумма сбережений:              100416,67 руб.",
                                    });
    const TCalculationOutcome outcome = calculate(TTermTexts{});
    EXPECT_EQ(outcome.kind, TCalculationOutcome::okReport);
    EXPECT_EQ(outcome.Lines, expected);

    TTermTexts point;
    point.Separator = '.';
    TReportLines withPoint = expected;
    // Each search resumes at the character just replaced, now a point, so it moves on to the next
    // comma. Labels have no commas, so only decimal marks change.
    for (std::string &line : withPoint)
        for (std::size_t at = line.find(','); at != std::string::npos; at = line.find(',', at))
            line[at] = '.';
    EXPECT_EQ(calculate(point).Lines, withPoint);
    EXPECT_EQ(withPoint[0], "Сумма вклада:                   50000.00 руб.");
}

TEST(Report, TheSizeReport)
{
    TTermTexts texts;
    texts.TaskTimeChecked = false;
    const TReportLines expected =
        concat(kDefaultHeaderComma, {
                                        "Продолжительность сбережений:         12 мес.",
                                        "Сумма начисленных процентов:     5000,00 руб.",
                                        "Налогооблагаемый доход:             0,00 руб.",
                                        "Сумма налога:                       0,00 руб.",
                                        "Чистая прибыль:                  5000,00 руб.",
                                        "Сумма сбережений:               55000,00 руб.",
                                    });
    EXPECT_EQ(calculate(texts).Lines, expected);
}

TEST(Report, NoticesFollowTheSeparatorDirectly)
{
    struct Case {
        const char *name;
        TTermTexts texts;
        const char *notice;
    };
    TTermTexts noGrowth;
    noGrowth.Profit = "0";
    TTermTexts neverReached;
    // With a zero refinancing rate and a 100 % tax, all of the 12 % interest is taken, so the
    // balance stays at 50000 although the rate is not zero.
    neverReached.Profit = "12";
    neverReached.TaxRate = "100";
    neverReached.RefinRate = "0";
    TTermTexts tooLong;
    tooLong.TaskTimeChecked = false;
    tooLong.DepositTime = "1201";
    const Case cases[] = {
        {"no growth", noGrowth, "Отсутствует источник увеличения сбережений."},
        {"target never reached", neverReached,
         "Заданный объем сбережений не достигается за 1200 мес."},
        {"term too long", tooLong, "Срок сбережений не должен превышать 1200 мес."},
    };
    for (const Case &c : cases) {
        const TCalculationOutcome outcome = calculate(c.texts);
        EXPECT_EQ(outcome.kind, TCalculationOutcome::okReport) << c.name;
        // Seven header lines and the notice; a shorter report ends the test here, before the
        // indexing below runs past its end.
        ASSERT_EQ(outcome.Lines.size(), 8u) << c.name;
        EXPECT_EQ(outcome.Lines[6], kDefaultHeaderComma[6]) << c.name;
        EXPECT_EQ(outcome.Lines[7], c.notice) << c.name;
    }
}

TEST(Report, EveryCapitalisationLine)
{
    const char *const lines[] = {
        "Капитализация процентов: без капитализации", "Капитализация процентов: ежемесячная",
        "Капитализация процентов: ежеквартальная", "Капитализация процентов: полугодавая",
        "Капитализация процентов: ежегодная"};
    // The index also picks the expected text, so the array above must keep the order of CapIndex.
    for (int cap = 0; cap < 5; ++cap) {
        TTermTexts texts;
        texts.CapIndex = cap;
        EXPECT_EQ(calculate(texts).Lines.at(3), lines[cap]);
    }
}

TEST(Report, ATextThatDoesNotConvertWritesNothing)
{
    TTermTexts texts;
    texts.Profit = "abc";
    const TCalculationOutcome outcome = calculate(texts);
    EXPECT_EQ(outcome.kind, TCalculationOutcome::okErrorBox);
    EXPECT_TRUE(outcome.Lines.empty());
}

TEST(Report, AFaultLeavesTheHeaderOnly)
{
    TTermTexts texts;
    texts.TaskTimeChecked = false;
    texts.Profit = "0";
    // Both rates convert, so the header shows them; the zero rate with a negative refinancing rate
    // fails only in the arithmetic that follows.
    texts.RefinRate = "-1";
    const TCalculationOutcome outcome = calculate(texts);
    EXPECT_EQ(outcome.kind, TCalculationOutcome::okFault);
    EXPECT_EQ(outcome.Fault, FaultKind::InvalidOperation);
    ASSERT_EQ(outcome.Lines.size(), 7u);
    EXPECT_EQ(outcome.Lines[2], "Ставка по вкладу:                   0,00 %");
    EXPECT_EQ(outcome.Lines[4], "Ставка рефинансирования:           -1,00 %");
}

TEST(Report, FiguresTooLargeForADoubleAreAnOverflow)
{
    TTermTexts texts;
    // Still a finite double, so it converts and is shown in exponent form. A year at 10 % would
    // bring it to 1,87e308, past the largest double of about 1,8e308.
    texts.BeginSavingsSize = "1,7e308";
    texts.TaskTimeChecked = false;
    const TCalculationOutcome outcome = calculate(texts);
    EXPECT_EQ(outcome.kind, TCalculationOutcome::okFault);
    EXPECT_EQ(outcome.Fault, FaultKind::Overflow);
    EXPECT_EQ(outcome.Lines.at(0), "Сумма вклада:                 1,69999999999999994E308 руб.");
}
