// Hostile texts in the fields, through the whole calculation: each gives the error box,
// a report, a notice or a fault named in advance, and nothing else.
#include "hangwatchdog.h"
#include "noticetexts.h"
#include "report/monthcalculation.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace
{

using Field = std::string MonthTexts::*;

// The characters are zeros, 1048576 of them. They serve as leading zeros before a number, as the
// digits after a hex prefix, and as the zeros between a separator and a last 1.
const std::string kMegabyte(1 << 20, '0');

enum class Expect { InvalidInput, Report, Fault };

// The cases fill this by position, so the order of the members is part of how the tables read. The
// last two may be left out, and fault is compared only when expect is Fault.
struct Case {
    std::string name;
    MonthTexts texts;
    Expect expect;
    // Whole lines the outcome must hold, by number from 1; the header is lines 1 to 7.
    std::vector<std::pair<int, std::string>> lines = {};
    FaultKind fault = FaultKind::InvalidOperation;
};

// Starts from the texts a default MonthTexts holds and overwrites only the named fields, so the
// expected lines rest on those defaults as well. It leaves timeTaskChosen at its default, and
// sizeTask builds on it and clears that flag.
MonthTexts timeTask(std::vector<std::pair<Field, std::string>> changes, int capIndex = -1)
{
    MonthTexts texts;
    texts.capitalisationIndex = capIndex;
    // The pairs are applied in order, so a field named twice keeps its last text.
    for (auto &[field, text] : changes)
        texts.*field = text;
    return texts;
}

MonthTexts sizeTask(std::vector<std::pair<Field, std::string>> changes, int capIndex = -1)
{
    MonthTexts texts = timeTask(std::move(changes), capIndex);
    texts.timeTaskChosen = false;
    return texts;
}

// The answer the time task gives for the default texts. A case that expects it shows that its odd
// text was read as the usual value, or was not read at all.
const std::string kMonths121 = "Продолжительность сбережений:        121 мес.";

// The caller pads the number itself, to ten columns where it fits: eight blanks and 12, for
// example. That way the alignment is compared too. A longer value such as -2147483648 takes eleven
// columns and simply widens the line.
std::string months(const std::string &field)
{
    return "Продолжительность сбережений: " + field + " мес.";
}

// The label comes with its own padding to 30 columns and the amount with its padding to ten, so a
// shift of either column fails the comparison.
std::string roubles(const char *label, const std::string &field)
{
    return label + field + " руб.";
}

// Runs one case and compares the kind of outcome, the number of lines and then the lines named in
// the case. The case name goes into the messages, because many cases share these same checks.
void expectOutcome(const Case &c)
{
    // Both objects are made anew for each case, so nothing that one calculation leaves in them can
    // reach the next.
    DepositTerms terms;
    MonthCircumstances circumstances;
    // The lambda bounds the life of the watchdog: it is destroyed as soon as the calculation
    // returns, and the checks below run without it.
    const MonthCalculation outcome = [&] {
        const HangWatchdog watchdog(c.name);
        return runMonthCalculation(c.texts, terms, circumstances);
    }();

    switch (c.expect) {
    case Expect::InvalidInput:
        EXPECT_EQ(outcome.kind, MonthCalculation::Kind::InvalidInput) << c.name;
        EXPECT_TRUE(outcome.lines.empty()) << c.name;
        break;
    case Expect::Report:
        EXPECT_EQ(outcome.kind, MonthCalculation::Kind::Report) << c.name;
        EXPECT_TRUE(outcome.lines.size() == 8 || outcome.lines.size() == 13) << c.name;
        break;
    case Expect::Fault:
        EXPECT_EQ(outcome.kind, MonthCalculation::Kind::Fault) << c.name;
        EXPECT_EQ(outcome.fault, c.fault) << c.name;
        // A fault strikes after the header is written, so exactly those seven lines remain.
        EXPECT_EQ(outcome.lines.size(), 7u) << c.name;
        break;
    }
    for (const auto &[number, line] : c.lines) {
        // This has to be an ASSERT: it leaves the function when the report is too short, before
        // the next line would index past its end.
        ASSERT_LE(number, static_cast<int>(outcome.lines.size())) << c.name;
        EXPECT_EQ(outcome.lines[number - 1], line) << c.name << ", line " << number;
    }
}

} // namespace

TEST(HostileTexts, EmptyAndBlankFieldsDoNotConvert)
{
    // The term is missing from this list because it is read as a whole number and only by the size
    // task. It has its own case in the loop below.
    const Field realFields[] = {&MonthTexts::initialDeposit, &MonthTexts::monthlyTopUp,
                                &MonthTexts::interestRate,   &MonthTexts::targetSavings,
                                &MonthTexts::taxRate,        &MonthTexts::refinancingRate};
    for (const char *text : {"", " ", "   "}) {
        for (const Field field : realFields)
            expectOutcome({"blank real field", timeTask({{field, text}}), Expect::InvalidInput});
        expectOutcome(
            {"blank term", sizeTask({{&MonthTexts::termMonths, text}}), Expect::InvalidInput});
        // The field of the other task is not read.
        expectOutcome({"blank term, time task",
                       timeTask({{&MonthTexts::termMonths, text}}),
                       Expect::Report,
                       {{8, kMonths121}}});
        // The target is what the size task leaves unread. The 12 months are the default term.
        expectOutcome({"blank target, size task",
                       sizeTask({{&MonthTexts::targetSavings, text}}),
                       Expect::Report,
                       {{8, months("        12")}}});
    }
}

// The watchdog in expectOutcome guards the time, while the expected lines show that the long text
// was also read to its end: the 50000 or the 12 after the zeros must still count.
TEST(HostileTexts, AMegabyteInAFieldIsReadInOnePass)
{
    const std::string ones(1 << 20, '1');
    const std::string blanks(1 << 20, ' ');
    // In the rate "0,", 1048576 zeros and a 1, the 1 stands at decimal place 1048577. The value is
    // too small for a floating-point number and becomes 0, hence the no-growth notice. The endless
    // fraction 10,111... is merely rounded to 10,11. Blanks after a deposit are allowed, but
    // blanks alone are no number.
    const Case cases[] = {
        {"1 MB of blanks", timeTask({{&MonthTexts::initialDeposit, blanks}}), Expect::InvalidInput},
        {"1 MB of zeros before 50000",
         timeTask({{&MonthTexts::initialDeposit, kMegabyte + "50000"}}),
         Expect::Report,
         {{1, roubles("Сумма вклада:                 ", "  50000,00")}, {8, kMonths121}}},
        {"50000 and 1 MB of blanks",
         timeTask({{&MonthTexts::initialDeposit, "50000" + blanks}}),
         Expect::Report,
         {{8, kMonths121}}},
        {"a million-digit rate", timeTask({{&MonthTexts::interestRate, ones}}),
         Expect::InvalidInput},
        {"a rate of 10^-1048577",
         timeTask({{&MonthTexts::interestRate, "0," + kMegabyte + "1"}}),
         Expect::Report,
         {{3, "Ставка по вкладу:                   0,00 %"}, {8, kNoGrowthLine}}},
        {"a million-digit fraction",
         timeTask({{&MonthTexts::interestRate, "10," + ones}}),
         Expect::Report,
         {{3, "Ставка по вкладу:                  10,11 %"}}},
        {"1 MB of zeros before a term of 12",
         sizeTask({{&MonthTexts::termMonths, kMegabyte + "12"}}),
         Expect::Report,
         {{8, months("        12")}}},
        {"a million-digit term", sizeTask({{&MonthTexts::termMonths, ones}}), Expect::InvalidInput},
        {"1 MB of zeros after a hex prefix",
         sizeTask({{&MonthTexts::termMonths, "$" + kMegabyte}}),
         Expect::Report,
         {{8, months("         0")}}},
    };
    for (const Case &c : cases)
        expectOutcome(c);
}

// A value that is too large is refused, while one that is too small reads as 0. The deposit and
// the term also differ in what they take: hex is for the term only, exponents and fractions for
// the deposit only.
TEST(HostileTexts, NamesAndPrefixesOfOtherNumberSyntaxesAreNotNumbers)
{
    // The deposit refuses 0x10 and $10, which are good hex for a term. 1e500 has a correct form
    // but exceeds the double range of about 1,8e308. A tab after the 5 is not taken for a blank.
    for (const char *text :
         {"nan",   "NaN",   "inf",   "-inf", "Infinity", "1.#INF", "0x",    "0x10",
          "$",     "$10",   "-",     "+",    "1e4932",   "1E5000", "1e500", "1 000",
          "1_000", "1e3e3", "1,2,3", "--1",  "+-1",      "e5",     "\xff",  "5\t"})
        expectOutcome({std::string("deposit ") + text,
                       timeTask({{&MonthTexts::initialDeposit, text}}), Expect::InvalidInput});
    // Here even the blank after 12 is refused, unlike after a deposit. 2147483648 is one more than
    // a signed 32-bit number holds, -2147483649 is one less, and $100000000 is 2^32, which needs a
    // 33rd bit.
    for (const char *text : {"0x", "$", "x", "-", "+", "12,5", "1e3", "12 ", "0x1G", "$100000000",
                             "2147483648", "-2147483649", "nan"})
        expectOutcome({std::string("term ") + text, sizeTask({{&MonthTexts::termMonths, text}}),
                       Expect::InvalidInput});
    // The edges of what does read.
    expectOutcome({"term 0x10",
                   sizeTask({{&MonthTexts::termMonths, "0x10"}}),
                   Expect::Report,
                   {{8, months("        16")}}});
    expectOutcome({"term $C",
                   sizeTask({{&MonthTexts::termMonths, "$C"}}),
                   Expect::Report,
                   {{8, months("        12")}}});
    // The double nearest to 1e308 has the 18 digits 100000000000000001.
    expectOutcome({"deposit 1e308",
                   timeTask({{&MonthTexts::initialDeposit, "1e308"}}),
                   Expect::Report,
                   {{1, roubles("Сумма вклада:                 ", "1,00000000000000001E308")},
                    {8, months("         0")},
                    {13, roubles("Сумма сбережений:             ", "1,00000000000000001E308")}}});
    // The separator alone makes this a number, with the value 0: "e5", which has none, is refused
    // above.
    expectOutcome({"the separator and an empty exponent",
                   timeTask({{&MonthTexts::monthlyTopUp, ",e"}}),
                   Expect::Report,
                   {{8, kMonths121}}});
    // The target is entered in thousands: 1e306 is itself a double, but times 1000 it is 1e309,
    // which is not.
    expectOutcome({"a target beyond the double range once in roubles",
                   timeTask({{&MonthTexts::targetSavings, "1e306"}}), Expect::InvalidInput});
    expectOutcome({"a rate of 1E-4999 reads as 0",
                   timeTask({{&MonthTexts::interestRate, "1E-4999"}}),
                   Expect::Report,
                   {{8, kNoGrowthLine}}});
}

// The separator comes from MonthTexts, and only that one character is accepted. Standing alone it
// reads as 0, and the other usual separator makes the text invalid.
TEST(HostileTexts, OnlyTheRegionalSeparatorCounts)
{
    expectOutcome(
        {"lone comma as the top-up",
         timeTask({{&MonthTexts::monthlyTopUp, ","}}),
         Expect::Report,
         {{2, roubles("Размер ежемесячных пополнений:", "      0,00")}, {8, kMonths121}}});
    expectOutcome({"lone comma as the rate",
                   timeTask({{&MonthTexts::interestRate, ","}}),
                   Expect::Report,
                   {{8, kNoGrowthLine}}});
    for (const char *text : {".", "10.5", ".5", "10,5.", "10,,5"})
        expectOutcome({std::string("rate ") + text, timeTask({{&MonthTexts::interestRate, text}}),
                       Expect::InvalidInput});

    // The same texts serve two cases, so the order matters: the separator is switched to a point
    // first, and only then does the rate change to a text with a comma.
    MonthTexts point = timeTask({{&MonthTexts::interestRate, "."}});
    point.separator = '.';
    expectOutcome({"lone point under a point locale", point, Expect::Report, {{8, kNoGrowthLine}}});
    point.interestRate = "10,5";
    expectOutcome({"a comma under a point locale", point, Expect::InvalidInput});
}

TEST(HostileTexts, DigitsOfOtherScriptsAreNotDigits)
{
    // These are UTF-8 bytes. The byte-order mark is a literal of its own because a hex escape
    // takes in every hex digit that follows, and would swallow the 50000.
    const char *const texts[] = {
        "\u0665\u0660\u0660\u0660\u0660", // Arabic-Indic 50000
        "\u06F5\u06F0\u06F0\u06F0\u06F0", // Extended Arabic-Indic 50000
        "\uFF15\uFF10\uFF10\uFF10\uFF10", // full-width 50000
        "\u0965\u0966",                   // Devanagari
        "\u00A050000",                    // a no-break space before 50000
        "50000\u00A0",                    // and after it
        "\u22125",                        // a minus sign
        "5\u066B5",                       // the Arabic decimal separator
        "\xEF\xBB\xBF"
        "50000",     // a byte-order mark
        "5\xC0\xB0", // an overlong encoding of 0
    };
    // Both readers are tried, the one for real numbers with the deposit and the one for whole
    // numbers with the term.
    for (const char *text : texts) {
        expectOutcome({std::string("deposit ") + text,
                       timeTask({{&MonthTexts::initialDeposit, text}}), Expect::InvalidInput});
        expectOutcome({std::string("term ") + text, sizeTask({{&MonthTexts::termMonths, text}}),
                       Expect::InvalidInput});
    }
}

TEST(HostileTexts, TheEndsOfTheTermRange)
{
    // Capitalisation::None: the deposit makes its one period with the negative count, 5000 a year
    // less for 2147483648 months; the other modes make no period at all.
    expectOutcome({"-2147483648 months, no capitalisation",
                   sizeTask({{&MonthTexts::termMonths, "-2147483648"}}, 0),
                   Expect::Report,
                   {{8, months("-2147483648")},
                    {9, roubles("Сумма начисленных процентов:  ", "-894784853333,33")},
                    {13, roubles("Сумма сбережений:             ", "-894784803333,33")}}});
    // With no period made there is no interest, so the sum is the deposit unchanged.
    expectOutcome({"-2147483648 months, monthly",
                   sizeTask({{&MonthTexts::termMonths, "-2147483648"}}, 1),
                   Expect::Report,
                   {{8, months("-2147483648")},
                    {9, roubles("Сумма начисленных процентов:  ", "      0,00")},
                    {13, roubles("Сумма сбережений:             ", "  50000,00")}}});
    // The sign is applied to the hex value: $80000000 is 2147483648, and its negative is the
    // lowest 32-bit number.
    expectOutcome({"-$80000000 months",
                   sizeTask({{&MonthTexts::termMonths, "-$80000000"}}, 4),
                   Expect::Report,
                   {{8, months("-2147483648")}}});
    expectOutcome({"2147483647 months",
                   sizeTask({{&MonthTexts::termMonths, "2147483647"}}),
                   Expect::Report,
                   {{8, kTermTooLongLine}}});
    // The limit is 1200 months, a hundred years. 1201 is the first term to get the notice, and the
    // next case shows that 1200 still gets a full report.
    expectOutcome({"1201 months",
                   sizeTask({{&MonthTexts::termMonths, "1201"}}, 1),
                   Expect::Report,
                   {{8, kTermTooLongLine}}});
    expectOutcome({"1200 months",
                   sizeTask({{&MonthTexts::termMonths, "1200"}}, 1),
                   Expect::Report,
                   {{8, months("      1200")}}});
}

TEST(HostileTexts, TaxRatesOutsideZeroToTheInterest)
{
    // 12000 at 12 % for 12 months without capitalisation: 1440 of interest, of which 120
    // lies above the refinancing rate of 11 %.
    const auto terms = [](const char *taxRate) {
        // Index 0 is no capitalisation, so the interest is not compounded: 12 % of 12000 is 1440.
        // The term of 12 months and the refinancing rate of 11 % are the defaults.
        return sizeTask({{&MonthTexts::initialDeposit, "12000"},
                         {&MonthTexts::interestRate, "12"},
                         {&MonthTexts::taxRate, taxRate}},
                        0);
    };
    // -35 % of 120 is -42. Taking off a negative tax adds to the profit: 1440 + 42 = 1482, and
    // with the deposit 13482.
    expectOutcome({"a negative tax",
                   terms("-35"),
                   Expect::Report,
                   {{6, "Ставка налогооблажения:           -35,00 %"},
                    {9, roubles("Сумма начисленных процентов:  ", "   1440,00")},
                    {10, roubles("Налогооблагаемый доход:       ", "    120,00")},
                    {11, roubles("Сумма налога:                 ", "    -42,00")},
                    {12, roubles("Чистая прибыль:               ", "   1482,00")},
                    {13, roubles("Сумма сбережений:             ", "  13482,00")}}});
    // 2000 % of 120 is 2400, more than the interest: 1440 - 2400 = -960, which eats into the
    // deposit and leaves 11040.
    expectOutcome({"a tax above the interest",
                   terms("2000"),
                   Expect::Report,
                   {{11, roubles("Сумма налога:                 ", "   2400,00")},
                    {12, roubles("Чистая прибыль:               ", "   -960,00")},
                    {13, roubles("Сумма сбережений:             ", "  11040,00")}}});
}

TEST(HostileTexts, FloatingPointFaultsLeaveTheHeader)
{
    // Every input here is accepted, and the arithmetic fails later. 1e6 % is a factor of 10000 a
    // year, too much for 1e308. The two amounts of 1,7e308 add up to 3,4e308; both rates are 0
    // there, so that the addition alone can fail. The target 1e303 is 1e306 roubles, still a
    // double and above the deposit, so the search does begin.
    const Case cases[] = {
        {"a zero rate with a negative refinancing rate",
         sizeTask({{&MonthTexts::interestRate, "0"}, {&MonthTexts::refinancingRate, "-1"}}),
         Expect::Fault,
         {{3, "Ставка по вкладу:                   0,00 %"},
          {5, "Ставка рефинансирования:           -1,00 %"}},
         FaultKind::InvalidOperation},
        {"the same in the time task with a top-up",
         timeTask({{&MonthTexts::interestRate, "0"},
                   {&MonthTexts::monthlyTopUp, "100"},
                   {&MonthTexts::refinancingRate, "-1"}}),
         Expect::Fault,
         {},
         FaultKind::InvalidOperation},
        {"the deposit overflows in its first period",
         sizeTask({{&MonthTexts::initialDeposit, "1e308"}, {&MonthTexts::interestRate, "1e6"}}),
         Expect::Fault,
         {{1, roubles("Сумма вклада:                 ", "1,00000000000000001E308")}},
         FaultKind::Overflow},
        {"the top-ups overflow the sum",
         sizeTask({{&MonthTexts::initialDeposit, "1,7e308"},
                   {&MonthTexts::monthlyTopUp, "1,7e308"},
                   {&MonthTexts::interestRate, "0"},
                   {&MonthTexts::refinancingRate, "0"},
                   {&MonthTexts::termMonths, "2"}}),
         Expect::Fault,
         {},
         FaultKind::Overflow},
        {"the search overflows under monthly capitalisation",
         timeTask({{&MonthTexts::initialDeposit, "1e300"},
                   {&MonthTexts::interestRate, "1e300"},
                   {&MonthTexts::targetSavings, "1e303"}},
                  1),
         Expect::Fault,
         {},
         FaultKind::Overflow},
    };
    for (const Case &c : cases)
        expectOutcome(c);
    // Without a top-up the time task's guard stops before any period divides 0 by 0.
    expectOutcome(
        {"a zero rate, a negative refinancing rate and no growth",
         timeTask({{&MonthTexts::interestRate, "0"}, {&MonthTexts::refinancingRate, "-1"}}),
         Expect::Report,
         {{8, kNoGrowthLine}}});
}

TEST(HostileTexts, AnUnreachableTargetEndsTheSearch)
{
    // 1e300 thousand is 1e303 roubles, which passes as input, unlike the 1e306 thousand above.
    // Simple interest of 5000 a year can't come near it, so the search runs to its limit and gives
    // the notice.
    expectOutcome({"a target of 10^300 thousand",
                   timeTask({{&MonthTexts::targetSavings, "1e300"}}, 0),
                   Expect::Report,
                   {{8, kTargetNotReachedLine}}});
    // The deposit already exceeds a negative target, so the search is over at month 0.
    expectOutcome({"a target below minus the deposit",
                   timeTask({{&MonthTexts::targetSavings, "-1e300"}}, 1),
                   Expect::Report,
                   {{8, months("         0")}}});
}
