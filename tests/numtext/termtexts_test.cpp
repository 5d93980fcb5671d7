/*
 * Checks readTerms, which reads a TermTexts field by field into a DepositTerms supplied by the
 * caller. It returns nullopt when the needed texts were read, or the TermField at which it gave
 * up. The chosen task decides whether the term or the target is read, and a field that is not read
 * keeps its earlier value. The tests therefore look both at the result and at what remains in the
 * terms after a second call or a failed one.
 */
#include "numtext/termtexts.h"

#include <gtest/gtest.h>

#include <cfloat>

TEST(ReadTerms, TheWindowsInitialTexts)
{
    DepositTerms terms;
    ASSERT_EQ(std::nullopt, readTerms(TermTexts{}, terms));
    EXPECT_EQ(terms.initialDeposit, 50000);
    EXPECT_EQ(terms.monthlyTopUp, 0);
    // Rates are typed as percentages and stored as fractions, so they are compared with 0.1 and
    // not 10.
    EXPECT_EQ(terms.interestRate, 0.1);
    EXPECT_EQ(terms.taxRate, 0.35);
    EXPECT_EQ(terms.refinancingRate, 0.11);
    EXPECT_EQ(terms.capitalisation, Capitalisation::None);
    EXPECT_EQ(terms.task, Task::Time);
    EXPECT_EQ(terms.targetSavings, 100000);
    // The term is what the time task asks for, so its text is skipped; the same initial text gives
    // 12 once the size task is chosen.
    EXPECT_EQ(terms.termMonths, 0);

    TermTexts size;
    size.timeTaskChosen = false;
    ASSERT_EQ(std::nullopt, readTerms(size, terms));
    EXPECT_EQ(terms.task, Task::Size);
    EXPECT_EQ(terms.termMonths, 12);
    EXPECT_EQ(terms.targetSavings, 100000); // left from the run before
}

TEST(ReadTerms, AcceptsTextsOrNamesTheFieldItStoppedAt)
{
    struct Case {
        const char *name;
        TermTexts texts;
        std::optional<TermField> unread;
    };
    // The size task is set before the change is applied, so the term text is read in these cases
    // and the target text is passed over, whatever it holds.
    const auto with = [](auto change) {
        TermTexts texts;
        texts.timeTaskChosen = false;
        change(texts);
        return texts;
    };
    const Case cases[] = {
        {"blanks around an amount", with([](TermTexts &t) { t.initialDeposit = " 50000 "; }), {}},
        {"blank before the term", with([](TermTexts &t) { t.termMonths = " 12"; }), {}},
        {"blank after the term", with([](TermTexts &t) { t.termMonths = "12 "; }),
         TermField::TermMonths},
        {"empty amount", with([](TermTexts &t) { t.monthlyTopUp = ""; }), TermField::MonthlyTopUp},
        {"empty term", with([](TermTexts &t) { t.termMonths = ""; }), TermField::TermMonths},
        {"point where the separator is a comma",
         with([](TermTexts &t) { t.interestRate = "10.5"; }), TermField::InterestRate},
        {"fraction in the term", with([](TermTexts &t) { t.termMonths = "12,5"; }),
         TermField::TermMonths},
        {"letters in the unread target", with([](TermTexts &t) { t.targetSavings = "abc"; }), {}},
        {"a percentage whose hundredth overflows", with([](TermTexts &t) {
             // The typed number fits the extended type, but its hundredth, 1.8e308, is above the
             // double maximum of about 1.797e308, so the field is refused.
             t.taxRate = "1.8e310";
             t.separator = '.';
         }),
         TermField::TaxRate},
        {"a percentage whose hundredth fits",
         with([](TermTexts &t) {
             // The hundredth is 1.7e308, just inside the double range, so the same kind of text is
             // accepted.
             t.taxRate = "1.7e310";
             t.separator = '.';
         }),
         {}},
        {"an amount beyond the double range",
         with([](TermTexts &t) { t.initialDeposit = "1e309"; }), TermField::InitialDeposit},
    };
    for (const Case &c : cases) {
        DepositTerms terms;
        EXPECT_EQ(readTerms(c.texts, terms), c.unread) << c.name;
    }

    // The initial texts choose the time task, so the target counts here. It is typed in thousands,
    // and 1.8e305 × 1000 goes past the double range.
    TermTexts bigTarget;
    bigTarget.targetSavings = "1,8e305";
    DepositTerms terms;
    EXPECT_EQ(readTerms(bigTarget, terms), TermField::TargetSavings)
        << "a target whose thousandfold overflows";
}

TEST(ReadTerms, ConvertsTheFieldsItReads)
{
    TermTexts texts;
    texts.interestRate = "10,5";
    texts.monthlyTopUp = ",";
    texts.initialDeposit = "1e3";
    texts.taxRate = "-5";
    texts.timeTaskChosen = false;
    // The term is read as a whole number, which may be hexadecimal after a dollar sign: $C is 12.
    texts.termMonths = "$C";
    DepositTerms terms;
    ASSERT_EQ(std::nullopt, readTerms(texts, terms));
    EXPECT_EQ(terms.interestRate, 0.105);
    EXPECT_EQ(terms.monthlyTopUp, 0);
    EXPECT_EQ(terms.initialDeposit, 1000);
    EXPECT_EQ(terms.taxRate, -0.05);
    EXPECT_EQ(terms.termMonths, 12);
}

TEST(ReadTerms, AFailureKeepsTheFieldsReadBeforeIt)
{
    DepositTerms terms;
    // A value unlike the one in the initial texts, so that a read of the tax rate after the
    // failure would show.
    terms.taxRate = 0.5;
    TermTexts texts;
    texts.initialDeposit = "7";
    texts.monthlyTopUp = "8";
    texts.interestRate = "abc";
    EXPECT_EQ(readTerms(texts, terms), TermField::InterestRate);
    EXPECT_EQ(terms.initialDeposit, 7);
    EXPECT_EQ(terms.monthlyTopUp, 8);
    // The field that stopped the reading holds zero, while the two before it already have their
    // new values; a failed call does not undo them.
    EXPECT_EQ(terms.interestRate, 0);
    EXPECT_EQ(terms.taxRate, 0.5);
}

TEST(ReadTerms, NoSelectedItemKeepsTheCapitalisation)
{
    DepositTerms terms;
    TermTexts texts;
    texts.capitalisationIndex = int(Capitalisation::Monthly);
    ASSERT_EQ(std::nullopt, readTerms(texts, terms));
    EXPECT_EQ(terms.capitalisation, Capitalisation::Monthly);
    // -1 stands for a list with no selected item. It is not an error, and the choice from the call
    // before stays.
    texts.capitalisationIndex = -1;
    ASSERT_EQ(std::nullopt, readTerms(texts, terms));
    EXPECT_EQ(terms.capitalisation, Capitalisation::Monthly);
}
