/*
 * Checks how typed texts become exact amounts, rates and dates, and which refusal a bad text gets.
 * The first test feeds single numbers to parseExactDecimal and writes scaled integers back with
 * exactDecimalText. The others fill a DatedTexts, pass it to readDatedInput and take either the
 * DatedInput or the DatedInputError out of the variant it returns. They edit one set of texts step
 * by step, so a later expectation depends on the edits made before it.
 */
#include "numtext/datedtexts.h"
#include "numtext/exactdecimal.h"

#include <gtest/gtest.h>

#include <variant>

TEST(ExactDecimal, ReadsKopecksExactlyOrSaysWhyNot)
{
    using R = DecimalRefusal;
    struct Case {
        const char *text;
        std::variant<std::int64_t, DecimalRefusal> expected;
    };
    const Case cases[] = {
        {"100", 100'00},
        {" 100,5 ", 100'50},
        {"+100,05", 100'05},
        {"-0,01", -1},
        {",5", 50},
        {"5,", 5'00},
        {"100,500", 100'50},
        {"100,005", R::TooFine},
        {"1e3", R::NotANumber},
        // Thousands grouped as Russian texts and copied bank pages write them.
        {"1 000", 1'000'00},
        {"1 500 000,50", 1'500'000'50},
        {"-12 345", -12'345'00},
        {" 1\u00A0500\u00A0000 ", 1'500'000'00},
        {"1\u202F500\u202F000", 1'500'000'00},
        {"999 999 999 999,99", 999'999'999'999'99},
        {"10 000 000 000 000", R::TooLarge},
        {"1 50 000", R::NotANumber},
        {"15 00", R::NotANumber},
        {"1 5000", R::NotANumber},
        {"1000 000", R::NotANumber},
        {"1  000", R::NotANumber},
        {"1\t000", R::NotANumber},
        {"1 000 0000", R::NotANumber},
        {"1 000 ", 1'000'00},
        {"1 000,000 5", R::NotANumber},
        {"1\u00A0000\u00A0", R::NotANumber},
        {"100.5", R::NotANumber},
        {",", R::NotANumber},
        {"", R::NotANumber},
        {"--1", R::NotANumber},
        {"9999999999999,99", 9'999'999'999'999'99},
        {"10000000000000", R::TooLarge},
        {"99999999999999999999999999", R::TooLarge},
    };
    // Two decimals make the result a count of kopecks, so "100,5" reads as 10050. The last
    // argument is a limit the amount must stay below: "9999999999999,99" is one kopeck under it
    // and reads, "10000000000000" equals it and is TooLarge.
    for (const Case &c : cases)
        EXPECT_EQ(parseExactDecimal(c.text, ',', 2, 10'000'000'000'000'00), c.expected) << c.text;
    // The value carries six decimals and at least two are written: 16.125000 loses its trailing
    // zeros down to 16,125, while 16.000000 stops at 16.00.
    EXPECT_EQ(exactDecimalText(16'125'000, 6, 2, ','), "16,125");
    EXPECT_EQ(exactDecimalText(16'000'000, 6, 2, '.'), "16.00");
    // The whole part is 0 here, so the minus has to come from the value itself and not from its
    // whole part.
    EXPECT_EQ(exactDecimalText(-5, 2, 2, ','), "-0,05");
}

TEST(ReadDatedDeposit, NamesTheFirstTextThatDoesNotReadAndItsRow)
{
    DatedTexts texts;
    texts.opening = "2026-12-16";
    texts.timeTaskChosen = false;
    texts.rateSteps = {{"2027-03-16", "15"}};
    // The first operation reads, so the error has to name row 1, counted from 0. The third decimal
    // of its amount is not zero, which makes it finer than a kopeck.
    texts.operations = {{"2027-05-20", "200000"}, {"2027-09-01", "-300000,001"}};
    EXPECT_EQ(std::get<DatedInputError>(readDatedInput(texts)),
              (DatedInputError{DatedField::OperationAmount, 1, DatedRefusal::TooFine}));

    texts.operations[1].amount = "-300000";
    texts.keyRate = "16,5";
    texts.otherInterest = "1000,25";
    // std::get throws std::bad_variant_access if the variant holds an error, so an unexpected
    // refusal fails the test here.
    const DatedInput input = std::get<DatedInput>(readDatedInput(texts));
    const DatedDeposit &deposit = input.deposit;
    // The key rate and the other interest are the saver's, read beside the deposit.
    EXPECT_EQ(input.circumstances, (TaxCircumstances{16'500'000, 1000'25}));
    EXPECT_EQ(deposit.operations.size(), 2u);
    EXPECT_EQ(deposit.operations[1].kopecks, -300'000'00);
    // Rates are kept in millionths of a percent: "15" becomes 15'000'000, as "16,5" became
    // 16'500'000 above.
    EXPECT_EQ(deposit.rateSteps[0].rate, 15'000'000);

    // Within the term of a size task, within 1200 months for the time task.
    texts.operations[1].date = "2027-12-16";
    // No term is set in this test, so the refusal rests on the default term of DatedTexts.
    EXPECT_EQ(std::get<DatedInputError>(readDatedInput(texts)).refusal, DatedRefusal::OutsideTerm);
    texts.timeTaskChosen = true;
    EXPECT_TRUE(std::holds_alternative<DatedInput>(readDatedInput(texts)));

    // 2027 is not a leap year, so the text has the form of a date but names no day. The opening
    // has no rows, and its error carries row 0.
    texts.opening = "2027-02-29";
    EXPECT_EQ(std::get<DatedInputError>(readDatedInput(texts)),
              (DatedInputError{DatedField::Opening, 0, DatedRefusal::NoSuchDate}));
}

TEST(ReadDatedDeposit, ReadsAnAccountAndAnEarlyClosingIntoTheirKinds)
{
    DatedTexts texts;
    texts.opening = "2026-12-19";
    texts.timeTaskChosen = false;
    texts.kind = DepositKind::SavingsAccount;
    texts.closing = "2027-04-15";
    texts.partialPeriod = PartialPeriod::Forfeited;
    texts.capitalisation = Capitalisation::Monthly;
    texts.monthlyTopUp = "30 000";
    texts.topUpDay = "5";
    texts.balanceRates = {{"1 500 000", "10"}, {"10000000", "0,01"}};
    texts.earlyClosing = "not read for an account";
    const DatedDeposit account = std::get<DatedInput>(readDatedInput(texts)).deposit;
    EXPECT_EQ(account.kind,
              (DatedKind{SavingsAccount{*parseIsoDate("2027-04-15"), PartialPeriod::Forfeited}}));
    EXPECT_EQ(account.topUpDay, 5);
    // The balances are in kopecks and the rates in millionths of a percent, so "0,01" becomes
    // 10'000.
    EXPECT_EQ(account.balanceRates,
              (std::vector<BalanceRate>{{1'500'000'00, 10'000'000}, {10'000'000'00, 10'000}}));

    // The closing is read in place of the term, and refused where it may not be.
    texts.term = "not read for an account";
    // This is the day of the opening itself, which is already out of range for a closing.
    texts.closing = "2026-12-19";
    EXPECT_EQ(std::get<DatedInputError>(readDatedInput(texts)),
              (DatedInputError{DatedField::Closing, 0, DatedRefusal::ClosingRange}));

    DatedTexts early;
    early.opening = "2026-12-19";
    early.timeTaskChosen = false;
    early.earlyClosing = "2027-03-29";
    // The percent sign decides the kind of a row: "0,01" is a yearly rate, "66,67 %" a share of
    // the deposit's rate. Both use the same scale of millionths.
    early.earlyRates = {{"1", "0,01"}, {"91", "66,67 %"}};
    const DatedDeposit deposit = std::get<DatedInput>(readDatedInput(early)).deposit;
    const EarlyClosing closing{
        *parseIsoDate("2027-03-29"),
        {{1, EarlyRateKind::AYear, 10'000}, {91, EarlyRateKind::ShareOfRate, 66'670'000}}};
    EXPECT_EQ(deposit.kind, (DatedKind{TermDeposit{closing}}));

    // An early closing belongs to the size task; a row's day held is 1 or more.
    early.earlyRates[1].day = "0";
    EXPECT_EQ(std::get<DatedInputError>(readDatedInput(early)),
              (DatedInputError{DatedField::EarlyRateDay, 1, DatedRefusal::DayHeldBelowOne}));
    // The day of row 1 is still "0", so this also fixes the order of the checks: the closing is
    // refused for the time task before the rows are reported.
    early.timeTaskChosen = true;
    EXPECT_EQ(std::get<DatedInputError>(readDatedInput(early)).refusal,
              DatedRefusal::EarlyClosingForTime);
}
