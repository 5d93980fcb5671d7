/*
 * Checks the month texts and the reading of the fields that belong to the income tax rule.
 * parseMonthText and monthText are tried alone first. Then readMonthTerms fills a DepositTerms and
 * a MonthCircumstances from a MonthTexts, and returns the field that did not read, or nothing when
 * all went well.
 */
#include "numtext/monthtext.h"
#include "numtext/monthtexts.h"

#include <gtest/gtest.h>

namespace
{

// Texts that read without a refusal as they stand, so a test that spoils one field can expect that
// field to be named. Fields not set here keep the defaults of MonthTexts.
MonthTexts incomeTaxTexts()
{
    MonthTexts texts;
    texts.taxRule = TaxRule::IncomeTax;
    texts.depositStart = "12.2026";
    texts.timeTaskChosen = false;
    return texts;
}

} // namespace

TEST(MonthText, ReadsAndWritesMonthPointYear)
{
    struct Case {
        const char *text;
        std::optional<std::int32_t> month;
    };
    // The month may have one or two digits and blanks around the text are skipped, but the year
    // needs four digits and the separator has to be a point.
    const Case cases[] = {
        {"12.2026", calendarMonth(2026, 12)},
        {"1.2023", calendarMonth(2023, 1)},
        {" 06.2030 ", calendarMonth(2030, 6)},
        {"13.2026", std::nullopt},
        {"00.2026", std::nullopt},
        {"12.26", std::nullopt},
        {"12,2026", std::nullopt},
        {"2026-12", std::nullopt},
        {"123.2026", std::nullopt},
        {"1a.2026", std::nullopt},
        {"", std::nullopt},
    };
    for (const Case &c : cases)
        EXPECT_EQ(parseMonthText(c.text), c.month) << c.text;

    EXPECT_EQ(monthText(calendarMonth(2026, 12)), "12.2026");
    EXPECT_EQ(monthText(calendarMonth(2023, 1)), "01.2023");
    // The clock is read once and the result kept, so a month that turns during the test cannot
    // make the two sides differ.
    const std::int32_t now = currentCalendarMonth();
    EXPECT_EQ(parseMonthText(monthText(now)), now);
    // This fails on a machine whose clock stands before January 2026.
    EXPECT_GE(now, calendarMonth(2026, 1));
}

TEST(ReadTerms, IncomeTaxRuleReadsItsOwnTexts)
{
    MonthTexts texts = incomeTaxTexts();
    texts.keyRate = "16,5";
    texts.otherInterest = "12000,5";
    texts.taxRate = "abc"; // neither rate of the other rule is read
    texts.refinancingRate = "";
    DepositTerms terms;
    MonthCircumstances circumstances;
    // Set beforehand to show that the reader leaves the field alone: it must still be 0.35 after
    // the call.
    terms.taxRate = 0.35;
    ASSERT_EQ(std::nullopt, readMonthTerms(texts, terms, circumstances));
    EXPECT_EQ(terms.taxRule, TaxRule::IncomeTax);
    EXPECT_EQ(terms.startMonth, calendarMonth(2026, 12));
    // The percentage becomes a fraction, and the comparison is exact: the result must be the same
    // double as the literal 0.165.
    EXPECT_EQ(circumstances.keyRate, 0.165);
    EXPECT_EQ(circumstances.otherInterest, 12000.5);
    EXPECT_EQ(terms.taxRate, 0.35);
    EXPECT_EQ(terms.termMonths, 12);

    // The existing rule reads none of the new texts.
    MonthTexts refinancing;
    refinancing.depositStart = "junk";
    refinancing.keyRate = "junk";
    refinancing.otherInterest = "-1";
    ASSERT_EQ(std::nullopt, readMonthTerms(refinancing, terms, circumstances));
    EXPECT_EQ(terms.taxRule, TaxRule::Refinancing);
    // The same circumstances were passed again, so this is still the value of the first reading.
    EXPECT_EQ(circumstances.keyRate, 0.165);
}

TEST(ReadTerms, IncomeTaxRuleRefusesTextsOutOfItsRange)
{
    struct Case {
        const char *name;
        void (*change)(MonthTexts &);
        // Empty where the changed text must still read. Such cases stand next to refused ones to
        // fix the ends of a range: 12.2100 reads and 01.2101 does not.
        std::optional<MonthField> unread;
    };
    const Case cases[] = {
        {"the first month of the rule", [](MonthTexts &t) { t.depositStart = "01.2021"; }, {}},
        {"a start before 2021", [](MonthTexts &t) { t.depositStart = "12.2020"; },
         MonthField::DepositStart},
        {"the last month of the calendar", [](MonthTexts &t) { t.depositStart = "12.2100"; }, {}},
        {"a start after 2100", [](MonthTexts &t) { t.depositStart = "01.2101"; },
         MonthField::DepositStart},
        {"no start", [](MonthTexts &t) { t.depositStart = ""; }, MonthField::DepositStart},
        {"a key rate of 0", [](MonthTexts &t) { t.keyRate = "0"; }, {}},
        {"a key rate of 100", [](MonthTexts &t) { t.keyRate = "100"; }, {}},
        {"a key rate above 100", [](MonthTexts &t) { t.keyRate = "100,01"; }, MonthField::KeyRate},
        {"a negative key rate", [](MonthTexts &t) { t.keyRate = "-1"; }, MonthField::KeyRate},
        {"a key rate of letters", [](MonthTexts &t) { t.keyRate = "abc"; }, MonthField::KeyRate},
        {"other interest of 0", [](MonthTexts &t) { t.otherInterest = "0"; }, {}},
        {"negative other interest", [](MonthTexts &t) { t.otherInterest = "-0,01"; },
         MonthField::OtherInterest},
        {"other interest of letters", [](MonthTexts &t) { t.otherInterest = "x"; },
         MonthField::OtherInterest},
        {"other interest beyond a double", [](MonthTexts &t) { t.otherInterest = "1e400"; },
         MonthField::OtherInterest},
    };
    for (const Case &c : cases) {
        // Each case starts from a new set of texts, so one change does not carry over into the
        // next.
        MonthTexts texts = incomeTaxTexts();
        c.change(texts);
        DepositTerms terms;
        MonthCircumstances circumstances;
        EXPECT_EQ(readMonthTerms(texts, terms, circumstances), c.unread) << c.name;
    }
}
