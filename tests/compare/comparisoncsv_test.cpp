/*
 * Checks the whole text of a comparison's semicolon-separated export at once, for one offer with
 * figures and one without.
 */
#include "compare/comparisoncsv.h"

#include <gtest/gtest.h>

TEST(ComparisonCsv, HeaderThenOneQuotedRowPerOffer)
{
    // A rate that does not convert leaves the six figure fields empty; the horizon and the note
    // remain.
    MonthTexts broken;
    broken.interestRate = "ten";
    // This name holds a semicolon and quotes, so it is quoted and its quotes doubled.
    const ComparisonTable table =
        compareOffers({{{"Вклад \"А\"; 1", MonthTexts{}}, {"plain", broken}}, 12}, ',');
    // The window's initial terms over 12 months: 10 % simple interest, untaxed.
    EXPECT_EQ(
        comparisonCsv(table),
        "Вклад;Условия;Срок, мес.;Сбережения, руб.;Начислено процентов, руб.;Налог, руб.;"
        "Чистая прибыль, руб.;Внесено, руб.;Доходность после налога, % годовых;Примечание\n"
        "\"Вклад \"\"А\"\"; 1\";50000 руб. + 0 руб./мес., 10 %, без капитализации, налог 35 %;"
        "12;55000,00;5000,00;0,00;5000,00;50000,00;10,00;\n"
        "plain;50000 руб. + 0 руб./мес., ten %, без капитализации, налог 35 %;12;;;;;;;"
        "Неверно указаны исходные данные\n");
}
