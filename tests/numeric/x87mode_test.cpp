#include "calc/projection.h"
#include "calc/schedule.h"
#include "numeric/x87mode.h"
#include "numtext/fixedfield.h"
#include "numtext/generalnumber.h"
#include "numtext/steps.h"
#include "report/monthcalculation.h"
#include "report/scheduletexts.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <string>
#include <vector>

namespace
{

// The precision control (bits 8-9) and rounding control (bits 10-11) of the control word.
constexpr std::uint16_t kModeBits = 0x0F00;
constexpr std::uint16_t kExtendedToNearest = 0x0300;
constexpr std::uint16_t kDoubleRoundingUp = 0x0A00; // a 53-bit significand, rounding up

// Each test leaves the unit as it found it.
class X87Mode : public ::testing::Test
{
protected:
    void TearDown() override { loadX87ControlWord(m_saved); }

    static void enterMode(std::uint16_t modeBits)
    {
        loadX87ControlWord(static_cast<std::uint16_t>((x87ControlWord() & ~kModeBits) | modeBits));
    }

    const std::uint16_t m_saved = x87ControlWord();
};

TEST_F(X87Mode, TheSetterChangesPrecisionAndRoundingOnly)
{
    // 53 bits to nearest (Windows' default for 64-bit programs); 53 bits up; 64 bits down;
    // 64 bits toward zero with the denormal operand exception unmasked; 24 bits with the
    // obsolete infinity control bit set.
    for (const std::uint16_t word : {0x027F, 0x0A7F, 0x077F, 0x0F7D, 0x107F}) {
        loadX87ControlWord(word);
        // No floating-point step runs before the saved word is back: the denormal operand
        // exception is unmasked in one of the words.
        const bool setBefore = x87ModeIsSet();
        setX87Mode();
        const std::uint16_t after = x87ControlWord();
        const bool setAfter = x87ModeIsSet();
        loadX87ControlWord(m_saved);

        EXPECT_FALSE(setBefore) << std::hex << word;
        EXPECT_EQ(after, (word & ~kModeBits) | kExtendedToNearest) << std::hex << word;
        EXPECT_TRUE(setAfter) << std::hex << word;
    }
}

// 50000 at 23.2 % with 300 a month for 4 months, no capitalisation: a cent more savings when
// the steps round up to a 53-bit significand.
MonthTexts centSensitiveTexts()
{
    MonthTexts texts;
    texts.initialDeposit = "50000";
    texts.monthlyTopUp = "300";
    texts.interestRate = "23,2";
    texts.capitalisationIndex = 0;
    texts.timeTaskChosen = false;
    texts.termMonths = "4";
    return texts;
}

// One step up from here ends a hair below a midpoint of the stepper's 15 digits, and an ulp
// above it when rounding up.
constexpr const char *kStepSensitiveRate = "71,22076718314674999982";

TEST_F(X87Mode, TheFiguresDependOnTheModeInTheseCases)
{
    DepositTerms terms;
    MonthCircumstances circumstances;
    ASSERT_EQ(std::nullopt, readMonthTerms(centSensitiveTexts(), terms, circumstances));
    // Through volatiles, so that the compiler neither folds the step nor moves it across a
    // change of mode.
    const volatile double rate = 71.22076718314674999982;

    // The arithmetic itself, below the calculations' entries, does not check the mode.
    enterMode(kDoubleRoundingUp);
    const double roundedUpSavings = projectSavings(terms, 4).balance;
    const volatile double roundedUpStep = roundToDouble(Extended(rate) + 0.1L);
    enterMode(kExtendedToNearest);
    const double savings = projectSavings(terms, 4).balance;
    const volatile double step = roundToDouble(Extended(rate) + 0.1L);

    EXPECT_EQ(fixedNumberText(savings, ','), "54083,39");
    EXPECT_EQ(fixedNumberText(roundedUpSavings, ','), "54083,40");
    EXPECT_EQ(formatGeneralNumber(step, ','), "71,3207671831467");
    EXPECT_EQ(formatGeneralNumber(roundedUpStep, ','), "71,3207671831468");
}

TEST_F(X87Mode, EveryCalculationPutsTheModeRightBeforeComputing)
{
    struct Entry {
        const char *name;
        std::function<std::string()> run;
    };
    const std::vector<Entry> entries = {
        {"the report",
         [] {
             DepositTerms terms;
             MonthCircumstances circumstances;
             return runMonthCalculation(centSensitiveTexts(), terms, circumstances).lines.back();
         }},
        {"the schedule",
         [] {
             DepositTerms terms;
             MonthCircumstances circumstances;
             ScheduleCalculation calculation =
                 runScheduleCalculation(centSensitiveTexts(), terms, circumstances);
             return scheduleCsv(*calculation.schedule, ',');
         }},
        {"the size task",
         [] {
             DepositTerms terms;
             MonthCircumstances circumstances;
             readMonthTerms(centSensitiveTexts(), terms, circumstances);
             return fixedNumberText(
                 std::get<TaskFigures>(solveSizeTask(terms, circumstances)).finalSavings, ',');
         }},
        {"the time task",
         [] {
             MonthTexts texts = centSensitiveTexts();
             texts.timeTaskChosen = true;
             texts.targetSavings = "54,083395"; // passed in month 4 only by the savings rounded up
             DepositTerms terms;
             MonthCircumstances circumstances;
             readMonthTerms(texts, terms, circumstances);
             return formatIntegerField(
                 std::get<TaskFigures>(solveTimeTask(terms, circumstances)).months);
         }},
        {"a step",
         [] {
             return steppedText(StepQuantity::Rate, kStepSensitiveRate, StepDirection::Up, ',');
         }},
    };

    for (const Entry &entry : entries) {
        enterMode(kExtendedToNearest);
        const std::string expected = entry.run();
        enterMode(kDoubleRoundingUp);
        const std::string computed = entry.run();
        const bool modeRight = x87ModeIsSet();
        enterMode(kExtendedToNearest);
        EXPECT_EQ(computed, expected) << entry.name;
        EXPECT_TRUE(modeRight) << entry.name;
    }

    enterMode(kExtendedToNearest);
    DepositTerms terms;
    MonthCircumstances circumstances;
    EXPECT_EQ(runMonthCalculation(centSensitiveTexts(), terms, circumstances).lines.back(),
              "Сумма сбережений:               54083,39 руб.");
    EXPECT_EQ(steppedText(StepQuantity::Rate, kStepSensitiveRate, StepDirection::Up, ','),
              "71,3207671831467");
}

TEST_F(X87Mode, AScheduleRowAskedForLaterIsComputedInTheRightMode)
{
    DepositTerms terms;
    MonthCircumstances circumstances;
    ASSERT_EQ(std::nullopt, readMonthTerms(centSensitiveTexts(), terms, circumstances));
    Schedule schedule(terms, circumstances, 4);
    enterMode(kDoubleRoundingUp);
    const double savings = schedule.row(4).figures.finalSavings;
    const bool modeRight = x87ModeIsSet();
    enterMode(kExtendedToNearest);
    EXPECT_EQ(fixedNumberText(savings, ','), "54083,39");
    EXPECT_TRUE(modeRight);
}

} // namespace
