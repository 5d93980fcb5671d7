// Hostile texts typed or pasted into the window's fields: each calculation ends in the
// error box, a report, a notice or a reported fault named in advance, and none hangs the
// window.
#include "hangwatchdog.h"
#include "noticetexts.h"
#include "window_fixture.h"

#include "ui/widgets/stepbuttons.h"

#include <QApplication>
#include <QClipboard>
#include <QComboBox>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

namespace
{

// Report stands for notices too. ErrorBox and Fault both open one message box; they differ in its
// icon and in what becomes of the report.
enum class Expect { ErrorBox, Report, Fault };

// field is the object name of the line edit to fill, and sizeTask picks the radio button. line8 is
// compared only when a report is expected.
struct Case {
    const char *name;
    const char *field;
    QString text;
    bool sizeTask;
    Expect expect;
    QString line8 = {}; // the first line after the header, when the outcome has one
};

const QString kNoGrowth = QString::fromUtf8(kNoGrowthLine);
const QString kNotReached = QString::fromUtf8(kTargetNotReachedLine);
const QString kTermTooLong = QString::fromUtf8(kTermTooLongLine);

QString months(const char *field)
{
    return QStringLiteral("Продолжительность сбережений: ") + QLatin1String(field) +
           QStringLiteral(" мес.");
}

// The helpers work on one window that lives through a whole test, so what a case changes stays
// changed until something sets it back.
class HostileWindowTest : public WindowTest
{
protected:
    // Replaces a field's text the way a user pastes it.
    void paste(const char *name, const QString &text)
    {
        // Pasting puts the whole text in at once, where typing a megabyte would take a million key
        // presses. The text that was on the clipboard is replaced.
        QApplication::clipboard()->setText(text);
        QLineEdit *edit = field(name);
        // press names no widget, so the field needs the focus first. Selecting its text makes the
        // paste replace the old content instead of adding to it.
        edit->setFocus(Qt::TabFocusReason);
        edit->selectAll();
        press(Qt::Key_V, Qt::ControlModifier);
    }

    void chooseTask(bool sizeTask)
    {
        auto *radio = control<QRadioButton>(sizeTask ? ObjectName::sizeTaskButton
                                                     : ObjectName::timeTaskButton);
        if (!radio->isChecked())
            click(radio);
    }

    // One click on Compute; a calculation that never returns ends the test program.
    void compute(const char *what = "a calculation")
    {
        // The watchdog lives until the function returns, so it spans the click and the calculation
        // that the click runs.
        const HangWatchdog watchdog(what);
        click(control<QPushButton>(ObjectName::calculateButton));
    }

    // The costliest calculation: the target is never reached, and all 1200 months are
    // projected under monthly capitalisation.
    void longestSearch()
    {
        // A single Down moves the combo box one entry, from no capitalisation to monthly.
        QComboBox *cap = control<QComboBox>(ObjectName::capitalisationCombo);
        cap->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Down); // monthly
        retype(ObjectName::targetEdit, QStringLiteral("1e300"));
        compute("the 1200-month search");
        EXPECT_EQ(reportLines().value(7), kNotReached);
        // Only the target goes back. Monthly capitalisation stays chosen for the cases that
        // follow, and their expected months depend on it.
        retype(ObjectName::targetEdit, QStringLiteral("100"));
    }

    // Fills one field, computes, checks the outcome and puts the old text back, so that the next
    // case differs from the usual input in its own field only. The task is not put back, since
    // each case chooses its own.
    void expectOutcome(const Case &c)
    {
        const QString before = field(c.field)->text();
        chooseTask(c.sizeTask);
        // The limit only separates the texts of a few characters, which are typed, from the huge
        // ones, which are pasted.
        if (c.text.size() > 1000)
            paste(c.field, c.text);
        else
            retype(c.field, c.text);
        const QStringList reportBefore = reportLines();
        // Boxes recorded earlier are dropped here, after the text is in, so the counts below
        // belong to this one calculation.
        boxes.clear();
        compute(c.name);

        switch (c.expect) {
        case Expect::ErrorBox:
            // An ASSERT, because the next line reads boxes[0], which must not happen when no box
            // came up.
            ASSERT_EQ(boxes.size(), 1u) << c.name;
            EXPECT_EQ(boxes[0].text, QStringLiteral("Неверно указаны исходные данные")) << c.name;
            // Refused input leaves the previous report on show, line for line.
            EXPECT_EQ(reportLines(), reportBefore) << c.name;
            break;
        case Expect::Report:
            EXPECT_TRUE(boxes.empty()) << c.name;
            EXPECT_EQ(reportLines().value(7), c.line8) << c.name;
            break;
        case Expect::Fault:
            ASSERT_EQ(boxes.size(), 1u) << c.name;
            // The icon tells a fault from refused input. The old report is gone as well: only the
            // seven header lines of the new one remain.
            EXPECT_EQ(boxes[0].icon, QMessageBox::Critical) << c.name;
            EXPECT_EQ(reportLines().size(), 7) << c.name;
            break;
        }
        retype(c.field, before);
    }
};

} // namespace

TEST_F(HostileWindowTest, HostileTextsGiveTheirOutcomeWithoutFreezing)
{
    // This comes first because it also sets monthly capitalisation for the table below.
    longestSearch();
    const QString megabyte(1 << 20, QLatin1Char('1'));
    // At 10 % compounded monthly 50000 doubles to the target of 100000 in 84 months, where simple
    // interest takes 121. A line edit keeps 32767 characters by default, which would cut off the
    // 50000 behind 40000 zeros. A deposit of 0 searches to the end, while a rate of 0 is stopped
    // at once with the other notice. The rate 1e310 is a percentage: as a fraction it is 1e308, a
    // valid double, but times the deposit it is not.
    const Case cases[] = {
        {"empty deposit", ObjectName::depositEdit, QString(), false, Expect::ErrorBox},
        {"blank rate", ObjectName::rateEdit, QStringLiteral("   "), false, Expect::ErrorBox},
        {"empty term", ObjectName::termEdit, QString(), true, Expect::ErrorBox},
        {"a megabyte of ones as the rate", ObjectName::rateEdit, megabyte, false, Expect::ErrorBox},
        {"a megabyte of blanks as the top-up", ObjectName::topUpEdit,
         QString(1 << 20, QLatin1Char(' ')), false, Expect::ErrorBox},
        {"a megabyte of zeros as the deposit", ObjectName::depositEdit,
         QString(1 << 20, QLatin1Char('0')), false, Expect::Report, kNotReached},
        {"a megabyte of zeros as the term", ObjectName::termEdit,
         QString(1 << 20, QLatin1Char('0')), true, Expect::Report, months("         0")},
        {"50000 after more zeros than a line edit keeps by default", ObjectName::depositEdit,
         QString(40000, QLatin1Char('0')) + QStringLiteral("50000"), false, Expect::Report,
         months("        84")},
        {"nan", ObjectName::rateEdit, QStringLiteral("nan"), false, Expect::ErrorBox},
        {"inf", ObjectName::taxRateEdit, QStringLiteral("inf"), false, Expect::ErrorBox},
        {"1e4932", ObjectName::depositEdit, QStringLiteral("1e4932"), false, Expect::ErrorBox},
        {"1E5000", ObjectName::refinancingRateEdit, QStringLiteral("1E5000"), false,
         Expect::ErrorBox},
        {"0x as a rate", ObjectName::rateEdit, QStringLiteral("0x"), false, Expect::ErrorBox},
        {"0x as the term", ObjectName::termEdit, QStringLiteral("0x"), true, Expect::ErrorBox},
        {"$ as the term", ObjectName::termEdit, QStringLiteral("$"), true, Expect::ErrorBox},
        {"- as the target", ObjectName::targetEdit, QStringLiteral("-"), false, Expect::ErrorBox},
        {"a lone comma as the rate", ObjectName::rateEdit, QStringLiteral(","), false,
         Expect::Report, kNoGrowth},
        {"a point as the rate", ObjectName::rateEdit, QStringLiteral("."), false, Expect::ErrorBox},
        {"10.5 as the rate", ObjectName::rateEdit, QStringLiteral("10.5"), false, Expect::ErrorBox},
        {"Arabic-Indic digits", ObjectName::depositEdit,
         QStringLiteral("\u0665\u0660\u0660\u0660\u0660"), false, Expect::ErrorBox},
        {"full-width digits as the term", ObjectName::termEdit, QStringLiteral("\uFF11\uFF12"),
         true, Expect::ErrorBox},
        {"-2147483648 months", ObjectName::termEdit, QStringLiteral("-2147483648"), true,
         Expect::Report, months("-2147483648")},
        {"2147483647 months", ObjectName::termEdit, QStringLiteral("2147483647"), true,
         Expect::Report, kTermTooLong},
        {"2147483648 months", ObjectName::termEdit, QStringLiteral("2147483648"), true,
         Expect::ErrorBox},
        {"a zero rate", ObjectName::rateEdit, QStringLiteral("0"), false, Expect::Report,
         kNoGrowth},
        {"overflow in the first period", ObjectName::rateEdit, QStringLiteral("1e310"), true,
         Expect::Fault},
    };
    for (const Case &c : cases)
        expectOutcome(c);
}

TEST_F(HostileWindowTest, TaxAndRefinancingRatesOutsideTheUsualRange)
{
    // The window is new and has no capitalisation, so 12000 at 12 % earns 1440 in the 12 months.
    // The 120 above the refinancing rate of 11 % are taxed.
    chooseTask(true);
    retype(ObjectName::depositEdit, QStringLiteral("12000"));
    retype(ObjectName::rateEdit, QStringLiteral("12"));
    retype(ObjectName::taxRateEdit, QStringLiteral("-35"));
    compute();
    EXPECT_EQ(reportLines().value(10),
              QStringLiteral("Сумма налога:                     -42,00 руб."));
    retype(ObjectName::taxRateEdit, QStringLiteral("2000"));
    compute();
    // The tax is 2400, so 1440 - 2400 leaves -960.
    EXPECT_EQ(reportLines().value(11),
              QStringLiteral("Чистая прибыль:                  -960,00 руб."));

    // A zero rate against a negative refinancing rate divides 0 by 0 in the first period.
    retype(ObjectName::rateEdit, QStringLiteral("0"));
    retype(ObjectName::refinancingRateEdit, QStringLiteral("-1"));
    compute();
    // The boxes are never cleared in this test, so a count of 1 also shows that the two
    // calculations before this one opened none.
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              QStringLiteral("Недопустимая операция при вычислении с плавающей точкой."));
    EXPECT_EQ(reportLines().size(), 7);
}

TEST_F(HostileWindowTest, SteppersAtTheEndsOfTheFieldsRanges)
{
    // The largest double steps to its own 15-digit text, which lies beyond the double
    // range: the calculation then rejects it, and the next step starts from 0.
    retype(ObjectName::depositEdit, QStringLiteral("1,7976931348623157E308"));
    // The click both changes the text and runs a calculation, which is why a box is there without
    // a click on Compute.
    clickUp(ObjectName::depositStepper);
    EXPECT_EQ(field(ObjectName::depositEdit)->text(), QStringLiteral("1,79769313486232E308"));
    ASSERT_EQ(boxes.size(), 1u);
    clickUp(ObjectName::depositStepper);
    EXPECT_EQ(field(ObjectName::depositEdit)->text(), QStringLiteral("1000"));
    // Still 1: the calculation with 1000 added no box.
    EXPECT_EQ(boxes.size(), 1u);

    chooseTask(true);
    retype(ObjectName::termEdit, QStringLiteral("2147483647"));
    // The term can't go past 2147483647, so the text stays as it is, but the calculation still
    // runs and gives the notice.
    clickUp(ObjectName::termStepper);
    EXPECT_EQ(field(ObjectName::termEdit)->text(), QStringLiteral("2147483647"));
    EXPECT_EQ(reportLines().value(7), kTermTooLong);
    retype(ObjectName::termEdit, QStringLiteral("-2147483648"));
    // From a negative term a step down leads to 0, not further below. PageDown on that 0 then
    // leaves it as it is.
    clickDown(ObjectName::termStepper);
    EXPECT_EQ(field(ObjectName::termEdit)->text(), QStringLiteral("0"));
    field(ObjectName::termEdit)->setFocus(Qt::TabFocusReason);
    press(Qt::Key_PageDown);
    EXPECT_EQ(field(ObjectName::termEdit)->text(), QStringLiteral("0"));
    EXPECT_EQ(reportLines().value(7), months("         0"));
}

TEST_F(HostileWindowTest, AStepperAtTheEndOfItsPositionStepsNoFurther)
{
    // The down arrow of the tax rate from position 1 to -32000, each step a calculation
    // that a bad deposit text ends early with the (recorded) error box.
    retype(ObjectName::depositEdit, QStringLiteral("abc"));
    // The stepper keeps a position of its own beside the text of the field, and the loop watches
    // that position: the text reaches 0 long before the position reaches its end.
    auto *upDown = control<StepButtons>(ObjectName::taxRateStepper);
    while (upDown->position() > StepButtons::kMin)
        clickDown(ObjectName::taxRateStepper);
    EXPECT_EQ(field(ObjectName::taxRateEdit)->text(), QStringLiteral("0"));
    // One box per click, from position 1 down to kMin: 1 + 32000 = 32001. A click that skipped its
    // calculation would show in this count.
    EXPECT_EQ(boxes.size(), static_cast<std::size_t>(1 - StepButtons::kMin));
    retype(ObjectName::depositEdit, QStringLiteral("50000"));
    // New text does not move the position, which is still at its lower end. The step down
    // therefore does nothing, although 35 itself could go lower.
    retype(ObjectName::taxRateEdit, QStringLiteral("35"));
    clickDown(ObjectName::taxRateStepper);
    EXPECT_EQ(field(ObjectName::taxRateEdit)->text(), QStringLiteral("35"))
        << "no step beyond the end";
    // The way up is still open: one step moves the text to 36 and the position one off its end.
    clickUp(ObjectName::taxRateStepper);
    EXPECT_EQ(field(ObjectName::taxRateEdit)->text(), QStringLiteral("36"));
    EXPECT_EQ(upDown->position(), StepButtons::kMin + 1);
}
