/*
 * Checks how the texts of a form become the numbers of a deposit. A test fills a MonthTexts and
 * hands it to readMonthTerms together with a DepositTerms and a MonthCircumstances, then compares
 * the result, which is nullopt on success or the MonthField where reading stopped, and the values
 * left in the terms. The terms belong to the caller and outlive a call, so two of the tests run
 * twice on one object and another sets a field beforehand, to see what a call leaves alone.
 */
#include "numtext/monthtexts.h"

#include <gtest/gtest.h>

#include <cfloat>

TEST(ReadTerms, TheWindowsInitialTexts)
{
    DepositTerms terms;
    MonthCircumstances circumstances;
    ASSERT_EQ(std::nullopt, readMonthTerms(MonthTexts{}, terms, circumstances));
    EXPECT_EQ(terms.initialDeposit, 50000);
    EXPECT_EQ(terms.monthlyTopUp, 0);
    EXPECT_EQ(terms.interestRate, 0.1);
    EXPECT_EQ(terms.taxRate, 0.35);
    EXPECT_EQ(terms.refinancingRate, 0.11);
    EXPECT_EQ(terms.capitalisation, Capitalisation::None);
    EXPECT_EQ(terms.task, Task::Time);
    // The target is typed in thousands, so the stored number is a thousand times the text.
    EXPECT_EQ(terms.targetSavings, 100000);
    // With the time task chosen the term text is not read, so its 12 does not arrive here; the
    // size task below does read it.
    EXPECT_EQ(terms.termMonths, 0);

    MonthTexts size;
    size.timeTaskChosen = false;
    ASSERT_EQ(std::nullopt, readMonthTerms(size, terms, circumstances));
    EXPECT_EQ(terms.task, Task::Size);
    EXPECT_EQ(terms.termMonths, 12);
    EXPECT_EQ(terms.targetSavings, 100000); // left from the run before
}

TEST(ReadTerms, AcceptsTextsOrNamesTheFieldItStoppedAt)
{
    struct Case {
        const char *name;
        MonthTexts texts;
        std::optional<MonthField> unread;
    };
    // Starts from the initial texts but with the size task, under which the term is read and the
    // target is not. That is why the term cases can fail and letters in the target pass.
    const auto with = [](auto change) {
        MonthTexts texts;
        texts.timeTaskChosen = false;
        change(texts);
        return texts;
    };
    const Case cases[] = {
        {"blanks around an amount", with([](MonthTexts &t) { t.initialDeposit = " 50000 "; }), {}},
        {"blank before the term", with([](MonthTexts &t) { t.termMonths = " 12"; }), {}},
        {"blank after the term", with([](MonthTexts &t) { t.termMonths = "12 "; }),
         MonthField::TermMonths},
        {"empty amount", with([](MonthTexts &t) { t.monthlyTopUp = ""; }),
         MonthField::MonthlyTopUp},
        {"empty term", with([](MonthTexts &t) { t.termMonths = ""; }), MonthField::TermMonths},
        {"point where the separator is a comma",
         with([](MonthTexts &t) { t.interestRate = "10.5"; }), MonthField::InterestRate},
        {"fraction in the term", with([](MonthTexts &t) { t.termMonths = "12,5"; }),
         MonthField::TermMonths},
        {"letters in the unread target", with([](MonthTexts &t) { t.targetSavings = "abc"; }), {}},
        {"a percentage whose hundredth overflows", with([](MonthTexts &t) {
             // 1.8e310 / 100 = 1.8e308 lies just above the largest double, about 1.797e308.
             t.taxRate = "1.8e310";
             t.separator = '.';
         }),
         MonthField::TaxRate},
        {"a percentage whose hundredth fits",
         with([](MonthTexts &t) {
             // 1.7e310 / 100 = 1.7e308 still fits, so the limit applies to the stored fraction and
             // not to the typed percentage.
             t.taxRate = "1.7e310";
             t.separator = '.';
         }),
         {}},
        {"an amount beyond the double range",
         with([](MonthTexts &t) { t.initialDeposit = "1e309"; }), MonthField::InitialDeposit},
    };
    for (const Case &c : cases) {
        DepositTerms terms;
        MonthCircumstances circumstances;
        EXPECT_EQ(readMonthTerms(c.texts, terms, circumstances), c.unread) << c.name;
    }

    // The time task stays chosen here, so the target is read: 1,8e305 × 1000 = 1.8e308 is too
    // large for a double.
    MonthTexts bigTarget;
    bigTarget.targetSavings = "1,8e305";
    DepositTerms terms;
    MonthCircumstances circumstances;
    EXPECT_EQ(readMonthTerms(bigTarget, terms, circumstances), MonthField::TargetSavings)
        << "a target whose thousandfold overflows";
}

TEST(ReadTerms, ConvertsTheFieldsItReads)
{
    MonthTexts texts;
    texts.interestRate = "10,5";
    // A lone separator counts as the number zero, unlike an empty text, which is refused.
    texts.monthlyTopUp = ",";
    texts.initialDeposit = "1e3";
    texts.taxRate = "-5";
    texts.timeTaskChosen = false;
    texts.termMonths = "$C";
    DepositTerms terms;
    MonthCircumstances circumstances;
    ASSERT_EQ(std::nullopt, readMonthTerms(texts, terms, circumstances));
    EXPECT_EQ(terms.interestRate, 0.105);
    EXPECT_EQ(terms.monthlyTopUp, 0);
    EXPECT_EQ(terms.initialDeposit, 1000);
    EXPECT_EQ(terms.taxRate, -0.05);
    EXPECT_EQ(terms.termMonths, 12);
}

TEST(ReadTerms, AFailureKeepsTheFieldsReadBeforeIt)
{
    DepositTerms terms;
    MonthCircumstances circumstances;
    // The tax rate is read after the interest rate, so this value must survive the stop.
    terms.taxRate = 0.5;
    MonthTexts texts;
    texts.initialDeposit = "7";
    texts.monthlyTopUp = "8";
    texts.interestRate = "abc";
    EXPECT_EQ(readMonthTerms(texts, terms, circumstances), MonthField::InterestRate);
    EXPECT_EQ(terms.initialDeposit, 7);
    EXPECT_EQ(terms.monthlyTopUp, 8);
    EXPECT_EQ(terms.interestRate, 0);
    EXPECT_EQ(terms.taxRate, 0.5);
}

TEST(ReadTerms, NoSelectedItemKeepsTheCapitalisation)
{
    DepositTerms terms;
    MonthCircumstances circumstances;
    MonthTexts texts;
    texts.capitalisationIndex = int(Capitalisation::Monthly);
    ASSERT_EQ(std::nullopt, readMonthTerms(texts, terms, circumstances));
    EXPECT_EQ(terms.capitalisation, Capitalisation::Monthly);
    texts.capitalisationIndex = -1;
    ASSERT_EQ(std::nullopt, readMonthTerms(texts, terms, circumstances));
    EXPECT_EQ(terms.capitalisation, Capitalisation::Monthly);
}
