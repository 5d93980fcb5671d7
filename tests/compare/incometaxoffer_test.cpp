/*
 * Checks that one comparison can hold offers under different tax rules, with each row taxed and
 * described by its own. Both offers are the same deposit apart from the rule, so whatever differs
 * between the rows comes from the tax. A second test retypes such a deposit for another separator.
 */
#include "compare/comparison.h"
#include "compare/monthoffer.h"
#include "numtext/fixedfield.h"

#include <gtest/gtest.h>

namespace
{

// 1 000 000 at 16 %, monthly, opened in December 2026.
MonthTexts deposit(TaxRule rule)
{
    MonthTexts texts;
    texts.initialDeposit = "1000000";
    texts.interestRate = "16";
    texts.capitalisationIndex = int(Capitalisation::Monthly);
    texts.taxRule = rule;
    texts.depositStart = "12.2026";
    // Typed with a comma, the default separator, while the comparison below prints with a point.
    texts.keyRate = "16,5";
    texts.otherInterest = "1000,5";
    return texts;
}

} // namespace

TEST(CompareOffers, EachOfferIsTaxedUnderItsOwnRule)
{
    const Comparison comparison{{Offer{"refinancing", deposit(TaxRule::Refinancing)},
                                 Offer{"income tax", deposit(TaxRule::IncomeTax)}},
                                12};
    const ComparisonTable table = compareOffers(comparison, '.');
    ASSERT_EQ(table.rows.size(), 2u);
    const ComparisonRow &refinancing = table.rows[0];
    const ComparisonRow &incomeTax = table.rows[1];

    EXPECT_EQ(refinancing.termsText, "1000000 руб. + 0 руб./мес., 16 %, ежемесячная, налог 35 %");
    EXPECT_EQ(incomeTax.termsText, "1000000 руб. + 0 руб./мес., 16 %, ежемесячная, НДФЛ с "
                                   "12.2026, ключевая ставка 16.5 %, проценты по другим вкладам "
                                   "1000.5 руб.");

    // The tax of the other rule's 35 % above 11 %; under income tax what 2027 owes: 13 % of
    // 172 270,80 + 1 000,50 - 165 000 = 8 271,30, that is 1 075 roubles.
    EXPECT_EQ(refinancing.texts[std::size_t(ComparisonColumn::Tax)], "18689.44");
    // The 165 000 is the key rate of 16,5 % on a million roubles. 13 % of 8 271,30 is 1 075,27,
    // and the tax is taken in whole roubles.
    EXPECT_EQ(incomeTax.texts[std::size_t(ComparisonColumn::Tax)], "1075.00");
    EXPECT_EQ(incomeTax.texts[std::size_t(ComparisonColumn::Savings)], "1172270.80");
    // The savings less the million paid in and the tax: 1 172 270,80 - 1 000 000 - 1 075.
    EXPECT_EQ(incomeTax.texts[std::size_t(ComparisonColumn::NetProfit)], "171195.80");
    // One deposit for a year: the after-tax yield is the year's growth less the tax.
    EXPECT_EQ(incomeTax.texts[std::size_t(ComparisonColumn::Yield)],
              fixedNumberText(
                  (*incomeTax.values[std::size_t(ComparisonColumn::Interest)] - 1075) / 1e4L, '.'));
}

// The point in "12.2026" parts month from year and is no decimal mark, so retyping must pass over
// it.
TEST(Offer, RetypingKeepsTheStartMonthsPoint)
{
    const MonthTexts retyped = withSeparator(deposit(TaxRule::IncomeTax), '.');
    EXPECT_EQ(retyped.depositStart, "12.2026");
    EXPECT_EQ(retyped.keyRate, "16.5");
    EXPECT_EQ(retyped.otherInterest, "1000.5");
}
