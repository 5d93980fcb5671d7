#include "report/datedcalculation.h"

#include <gtest/gtest.h>

namespace
{

// 500 000 roubles at 16 % for a year from 19.12.2026, interest paid to a card on the 19th of
// each month.
DatedTexts cardDeposit()
{
    DatedTexts texts;
    texts.opening = "2026-12-19";
    texts.timeTaskChosen = false;
    texts.deposit = "500000";
    texts.rate = "16";
    texts.capitalisation = Capitalisation::Monthly;
    texts.interestTo = InterestTo::Card;
    return texts;
}

} // namespace

TEST(DatedCalculation, BesideAnEarlyClosingTheSameDepositKeptToItsMaturity)
{
    DatedTexts texts = cardDeposit();
    texts.earlyClosing = "2027-03-29";
    const DatedCalculation closed = runDatedCalculation(texts);
    ASSERT_EQ(closed.kind, DatedCalculation::Kind::Report);
    const std::optional<ReportLines> kept = withoutEarlyClosingLines(closed, ',');
    ASSERT_TRUE(kept.has_value());
    // Closed on day 100 the deposit earns 13,70 roubles; kept, 79 999,99 to the card.
    EXPECT_EQ(*kept, (ReportLines{
                         "Без досрочного закрытия (до 19.12.2027):",
                         "Сумма начисленных процентов:    79999,99 руб.",
                         "Сумма налога:                       0,00 руб.",
                         "Чистая прибыль:                 79999,99 руб.",
                         "Сумма сбережений:              579999,99 руб.",
                         "Досрочное закрытие стоит:       79986,29 руб.",
                     }));

    // Nothing to set beside a deposit kept to its maturity.
    EXPECT_FALSE(withoutEarlyClosingLines(runDatedCalculation(cardDeposit()), ',').has_value());
}

TEST(DatedCalculation, ARefusalSaysWhatWouldHappen)
{
    // Five years at 25 % to a card, closed on day 1500: the card has had more than the
    // principal and the interest counted again.
    DatedTexts texts = cardDeposit();
    texts.opening = "2027-01-01";
    texts.term = "60";
    texts.deposit = "100000";
    texts.rate = "25";
    texts.earlyClosing = "2031-02-09";
    const DatedCalculation closed = runDatedCalculation(texts);
    ASSERT_EQ(closed.kind, DatedCalculation::Kind::Refused);
    EXPECT_TRUE(closed.lines.empty());
    EXPECT_EQ(refusalLine(closed, ','),
              "Досрочное закрытие 09.02.2031: выплата была бы меньше нуля (-2082,23 руб.)");

    texts = cardDeposit();
    texts.minimumBalance = "100000";
    texts.operations = {{"2027-03-01", "-450000"}};
    EXPECT_EQ(refusalLine(runDatedCalculation(texts), ','),
              "Снятие не пройдёт: снятие 01.03.2027 оставило бы на вкладе 50000,00 руб., "
              "меньше неснижаемого остатка 100000,00 руб.");
}
