/*
 * Checks how ReadTerms turns the typed texts of a TTermTexts into the numbers of a TDepositTerms,
 * and when it gives up. The result object belongs to the caller and is filled field by field, so
 * several tests preset it or reuse it for a second call to see what a call leaves untouched. Which
 * of term and target is read depends on TaskTimeChecked, and numbers are compared exactly, with no
 * tolerance.
 */
#include "calc/terms.h"

#include <gtest/gtest.h>

#include <cfloat>

TEST(ReadTerms, TheWindowsInitialTexts)
{
    TDepositTerms terms;
    ASSERT_TRUE(ReadTerms(TTermTexts{}, terms));
    EXPECT_EQ(terms.BeginSavingsSize, 50000);
    EXPECT_EQ(terms.RenewalSize, 0);
    EXPECT_EQ(terms.Profit, 0.1);
    EXPECT_EQ(terms.TaxRate, 0.35);
    EXPECT_EQ(terms.RefinRate, 0.11);
    EXPECT_EQ(terms.Capitalization, capNone);
    EXPECT_EQ(terms.Task, tkTime);
    // The target is typed in thousands, so the field holds the typed number times 1000.
    EXPECT_EQ(terms.EndSavingSize, 100000);
    EXPECT_EQ(terms.DepositTime, 0);

    TTermTexts size;
    size.TaskTimeChecked = false;
    ASSERT_TRUE(ReadTerms(size, terms));
    EXPECT_EQ(terms.Task, tkSize);
    EXPECT_EQ(terms.DepositTime, 12);
    EXPECT_EQ(terms.EndSavingSize, 100000); // left from the run before
}

TEST(ReadTerms, AcceptsAndRejectsTexts)
{
    struct Case {
        const char *name;
        TTermTexts texts;
        bool accepted;
    };
    // Starts from the size task, so the term text is read and the target text is not.
    const auto with = [](auto change) {
        TTermTexts texts;
        texts.TaskTimeChecked = false;
        change(texts);
        return texts;
    };
    const Case cases[] = {
        {"blanks around an amount", with([](TTermTexts &t) { t.BeginSavingsSize = " 50000 "; }),
         true},
        {"blank before the term", with([](TTermTexts &t) { t.DepositTime = " 12"; }), true},
        {"blank after the term", with([](TTermTexts &t) { t.DepositTime = "12 "; }), false},
        {"empty amount", with([](TTermTexts &t) { t.RenewalSize = ""; }), false},
        {"empty term", with([](TTermTexts &t) { t.DepositTime = ""; }), false},
        {"point where the separator is a comma", with([](TTermTexts &t) { t.Profit = "10.5"; }),
         false},
        {"fraction in the term", with([](TTermTexts &t) { t.DepositTime = "12,5"; }), false},
        {"letters in the unread target", with([](TTermTexts &t) { t.EndSavingSize = "abc"; }),
         true},
        {"a percentage whose hundredth overflows", with([](TTermTexts &t) {
             // 1.8e310 / 100 is 1.8e308, just past the largest double of about 1.7977e308, while
             // the 1.7e308 of the next case still fits: the range counts after the division.
             t.TaxRate = "1.8e310";
             t.Separator = '.';
         }),
         false},
        {"a percentage whose hundredth fits", with([](TTermTexts &t) {
             t.TaxRate = "1.7e310";
             t.Separator = '.';
         }),
         true},
        {"an amount beyond the double range",
         with([](TTermTexts &t) { t.BeginSavingsSize = "1e309"; }), false},
    };
    for (const Case &c : cases) {
        TDepositTerms terms;
        EXPECT_EQ(ReadTerms(c.texts, terms), c.accepted) << c.name;
    }

    TTermTexts bigTarget;
    // The default time task reads the target: 1.8e305 * 1000 passes the double range, though the
    // typed number itself fits.
    bigTarget.EndSavingSize = "1,8e305";
    TDepositTerms terms;
    EXPECT_FALSE(ReadTerms(bigTarget, terms)) << "a target whose thousandfold overflows";
}

TEST(ReadTerms, ConvertsTheFieldsItReads)
{
    TTermTexts texts;
    texts.Profit = "10,5";
    // A separator with no digits reads as 0, unlike an empty text, which is refused.
    texts.RenewalSize = ",";
    texts.BeginSavingsSize = "1e3";
    texts.TaxRate = "-5";
    texts.TaskTimeChecked = false;
    // The term also takes hexadecimal: $C is 12.
    texts.DepositTime = "$C";
    TDepositTerms terms;
    ASSERT_TRUE(ReadTerms(texts, terms));
    EXPECT_EQ(terms.Profit, 0.105);
    EXPECT_EQ(terms.RenewalSize, 0);
    EXPECT_EQ(terms.BeginSavingsSize, 1000);
    EXPECT_EQ(terms.TaxRate, -0.05);
    EXPECT_EQ(terms.DepositTime, 12);
}

TEST(ReadTerms, AFailureKeepsTheFieldsReadBeforeIt)
{
    TDepositTerms terms;
    // A preset that would be overwritten if reading went on past the bad rate.
    terms.TaxRate = 0.5;
    TTermTexts texts;
    texts.BeginSavingsSize = "7";
    texts.RenewalSize = "8";
    texts.Profit = "abc";
    EXPECT_FALSE(ReadTerms(texts, terms));
    EXPECT_EQ(terms.BeginSavingsSize, 7);
    EXPECT_EQ(terms.RenewalSize, 8);
    EXPECT_EQ(terms.Profit, 0);
    EXPECT_EQ(terms.TaxRate, 0.5);
}

TEST(ReadTerms, NoSelectedItemKeepsTheCapitalisation)
{
    TDepositTerms terms;
    TTermTexts texts;
    texts.CapIndex = capMonthly;
    ASSERT_TRUE(ReadTerms(texts, terms));
    EXPECT_EQ(terms.Capitalization, capMonthly);
    texts.CapIndex = -1;
    ASSERT_TRUE(ReadTerms(texts, terms));
    EXPECT_EQ(terms.Capitalization, capMonthly);
}
