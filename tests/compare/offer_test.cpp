#include "compare/comparison.h"
#include "compare/datedoffer.h"
#include "compare/monthoffer.h"
#include "numtext/realtext.h"

#include <gtest/gtest.h>

TEST(Offer, DefaultNameSaysTheRateAndTheCapitalisation)
{
    struct Case {
        std::string rate;
        int item;
        const char *name;
    };
    const Case cases[] = {
        {"10", 1, "10 %, ежемесячная"},    {" 12,5 ", -1, "12,5 %, без капитализации"},
        {"16", 2, "16 %, ежеквартальная"}, {"7", 3, "7 %, полугодовая"},
        {"17", 4, "17 %, ежегодная"},      {"", 0, "без капитализации"},
    };
    for (const Case &c : cases) {
        MonthTexts texts;
        texts.interestRate = c.rate;
        texts.capitalisationIndex = c.item;
        EXPECT_EQ(defaultOfferName(texts), c.name) << c.rate << ", item " << c.item;
    }
}

TEST(Offer, RetypedTextsConvertAsTheyDidUnderTheirOwnSeparator)
{
    const char *const texts[] = {"10,5", "10.5", "1,5e3", " 7 ", ",", "1.000,5", "abc", "", "-,25"};
    for (const char *text : texts) {
        MonthTexts comma;
        comma.separator = ',';
        comma.initialDeposit = comma.monthlyTopUp = comma.interestRate = comma.targetSavings =
            comma.taxRate = comma.refinancingRate = text;
        comma.termMonths = "12,5";
        const MonthTexts point = withSeparator(comma, '.');
        EXPECT_EQ(point.separator, '.');
        for (const std::string *retyped :
             {&point.initialDeposit, &point.monthlyTopUp, &point.interestRate, &point.targetSavings,
              &point.taxRate, &point.refinancingRate})
            EXPECT_EQ(parseRealText(*retyped, '.'), parseRealText(text, ',')) << '"' << text << '"';
        // The term is a whole number: no separator of either kind belongs in it.
        EXPECT_EQ(point.termMonths, "12,5");
        EXPECT_EQ(withSeparator(point, ','), comma) << text;
    }
}

TEST(Offer, EitherModelIsTakenInAndSentBackItsOwnWay)
{
    MonthTexts month;
    month.separator = ',';
    month.interestRate = "10,5";
    month.capitalisationIndex = -1;
    DatedTexts dated;
    dated.separator = ',';
    dated.rate = "16,5";
    dated.opening = "not a date";

    // A month-model offer whose texts do not convert is refused when added; a dated deposit's
    // row tells what does not read.
    EXPECT_TRUE(takenAsOffer(DepositTexts(month)));
    MonthTexts unreadable = month;
    unreadable.initialDeposit = "сто";
    EXPECT_FALSE(takenAsOffer(DepositTexts(unreadable)));
    EXPECT_TRUE(takenAsOffer(DepositTexts(dated)));

    // Sent back in the window's separator; the month model's unchosen capitalisation as the
    // none the comparison counted.
    const MonthTexts monthBack = std::get<MonthTexts>(sentBack(DepositTexts(month), '.'));
    EXPECT_EQ(monthBack.interestRate, "10.5");
    EXPECT_EQ(monthBack.capitalisationIndex, int(Capitalisation::None));
    EXPECT_EQ(std::get<DatedTexts>(sentBack(DepositTexts(dated), '.')), withSeparator(dated, '.'));

    // A file of one dated deposit is the dated window's; any other comparison is compared.
    EXPECT_NE(loneDatedDeposit({{{"d", dated}}, std::nullopt}), nullptr);
    EXPECT_EQ(loneDatedDeposit({{{"m", month}}, std::nullopt}), nullptr);
    EXPECT_EQ(loneDatedDeposit({{{"d", dated}, {"e", dated}}, std::nullopt}), nullptr);
}
