/*
 * Checks how a numeric field is stepped by its pair of arrows or by PageUp and PageDown, and how
 * the arrow control behaves by itself. The WindowTest cases send clicks and keys to the main
 * window, then read the field's text, the report and the recorded message boxes, which covers the
 * path from input through the new value to the recalculation. The StepButtonsTest cases put one
 * StepButtons into a small host window and watch its stepped signal and its position instead.
 * Values stay in the fields within a test, so later checks build on earlier steps.
 */
#include "window_fixture.h"

#include "ui/widgets/stepbuttons.h"

#include <QAccessible>
#include <QDialog>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace
{

// One row: text is put into field, the button arrow of stepper is clicked, and field must then
// hold expected. The rows fix the step sizes, such as 1000 for the deposit, 100 for the top-up,
// 0,1 for the rate and 1 for the term. A step down stops at zero, so -5 in the term goes down to 0
// but up to -4. Text that is not a number counts as 0: abc in the deposit steps up to 1000, and
// the target treats 100,5 the same way, giving 1.
struct StepCase {
    const char *field;
    const char *stepper;
    const char *text;
    StepDirection button;
    // The exact text, so the number format is tested too. 123456789011345 + 1000 has fifteen
    // digits and is written in full, while 1234567890122456 + 1000 = 1234567890123456 has sixteen
    // and comes out rounded to fifteen as 1,23456789012346E15. A small remainder is dropped on the
    // way down: 1000,5 in the deposit gives 0, not 0,5.
    const char *expected;
};

// Each case starts from the text given, with a comma as the separator.
const StepCase kStepTable[] = {
    {ObjectName::depositEdit, ObjectName::depositStepper, "50000", StepDirection::Up, "51000"},
    {ObjectName::depositEdit, ObjectName::depositStepper, "50000", StepDirection::Down, "49000"},
    {ObjectName::depositEdit, ObjectName::depositStepper, "1500", StepDirection::Down, "500"},
    {ObjectName::depositEdit, ObjectName::depositStepper, "1000,5", StepDirection::Down, "0"},
    {ObjectName::depositEdit, ObjectName::depositStepper, "-5000", StepDirection::Up, "-4000"},
    {ObjectName::topUpEdit, ObjectName::topUpStepper, "0", StepDirection::Up, "100"},
    {ObjectName::topUpEdit, ObjectName::topUpStepper, "0", StepDirection::Down, "0"},
    {ObjectName::topUpEdit, ObjectName::topUpStepper, "150", StepDirection::Down, "50"},
    {ObjectName::topUpEdit, ObjectName::topUpStepper, "100,5", StepDirection::Down, "0"},
    {ObjectName::rateEdit, ObjectName::rateStepper, "10", StepDirection::Up, "10,1"},
    {ObjectName::rateEdit, ObjectName::rateStepper, "10", StepDirection::Down, "9,9"},
    {ObjectName::rateEdit, ObjectName::rateStepper, "0,2", StepDirection::Down, "0,1"},
    {ObjectName::rateEdit, ObjectName::rateStepper, "0,1", StepDirection::Down, "0"},
    {ObjectName::rateEdit, ObjectName::rateStepper, "0,15", StepDirection::Down, "0"},
    {ObjectName::targetEdit, ObjectName::targetStepper, "100", StepDirection::Up, "101"},
    {ObjectName::targetEdit, ObjectName::targetStepper, "100", StepDirection::Down, "99"},
    {ObjectName::targetEdit, ObjectName::targetStepper, "100,5", StepDirection::Up, "1"},
    {ObjectName::targetEdit, ObjectName::targetStepper, "100,5", StepDirection::Down, "0"},
    {ObjectName::termEdit, ObjectName::termStepper, "12", StepDirection::Up, "13"},
    {ObjectName::termEdit, ObjectName::termStepper, "12", StepDirection::Down, "11"},
    {ObjectName::termEdit, ObjectName::termStepper, "1", StepDirection::Down, "0"},
    {ObjectName::termEdit, ObjectName::termStepper, "0", StepDirection::Down, "0"},
    {ObjectName::termEdit, ObjectName::termStepper, "-5", StepDirection::Down, "0"},
    {ObjectName::termEdit, ObjectName::termStepper, "-5", StepDirection::Up, "-4"},
    {ObjectName::taxRateEdit, ObjectName::taxRateStepper, "35", StepDirection::Up, "36"},
    {ObjectName::taxRateEdit, ObjectName::taxRateStepper, "35", StepDirection::Down, "34"},
    {ObjectName::taxRateEdit, ObjectName::taxRateStepper, "1,5", StepDirection::Down, "0"},
    {ObjectName::refinancingRateEdit, ObjectName::refinancingRateStepper, "11", StepDirection::Up,
     "11,1"},
    {ObjectName::refinancingRateEdit, ObjectName::refinancingRateStepper, "11", StepDirection::Down,
     "10,9"},
    {ObjectName::depositEdit, ObjectName::depositStepper, "abc", StepDirection::Up, "1000"},
    {ObjectName::topUpEdit, ObjectName::topUpStepper, "abc", StepDirection::Up, "100"},
    {ObjectName::rateEdit, ObjectName::rateStepper, "abc", StepDirection::Up, "0,1"},
    {ObjectName::taxRateEdit, ObjectName::taxRateStepper, "abc", StepDirection::Up, "1"},
    {ObjectName::refinancingRateEdit, ObjectName::refinancingRateStepper, "abc", StepDirection::Up,
     "0,1"},
    // The general number format through a step.
    {ObjectName::depositEdit, ObjectName::depositStepper, "123456789011345", StepDirection::Up,
     "123456789012345"},
    {ObjectName::depositEdit, ObjectName::depositStepper, "1234567890122456", StepDirection::Up,
     "1,23456789012346E15"},
    {ObjectName::depositEdit, ObjectName::depositStepper, "999000", StepDirection::Up, "1000000"},
};

} // namespace

// Runs the whole table in one window without resetting it, so a row leaves its result in the field
// for the rows after it. The -4000 left in the deposit, for example, stays there while the other
// fields are stepped.
TEST_F(WindowTest, EachArrowStepsItsFieldAndRecalculates)
{
    for (const StepCase &c : kStepTable) {
        // QByteArray makes this a comparison of the characters; two const char pointers would be
        // compared by address.
        const bool termField = QByteArray(c.field) == ObjectName::termEdit;
        // The term can be stepped under the size task, whereas the other fields are stepped under
        // the time task. Without the switch the click could land on a disabled stepper and change
        // nothing.
        control<QRadioButton>(termField ? ObjectName::sizeTaskButton : ObjectName::timeTaskButton)
            ->setChecked(true);
        field(c.field)->setText(QString::fromUtf8(c.text));
        // Emptied before the click, so that lines found afterwards must come from the
        // recalculation this step set off.
        control<QPlainTextEdit>(ObjectName::report)->clear();

        if (c.button == StepDirection::Up)
            clickUp(c.stepper);
        else
            clickDown(c.stepper);

        EXPECT_EQ(field(c.field)->text(), QString::fromUtf8(c.expected))
            << c.field << " from " << c.text << (c.button == StepDirection::Up ? " up" : " down");
        EXPECT_FALSE(reportLines().isEmpty()) << c.field << " from " << c.text;
    }
    // Checked once for the whole table: no row, not even one that starts from abc or ends at
    // -4000, may lead to a message box.
    EXPECT_TRUE(boxes.empty());
}

// Compares a line of the report, not just its presence, to show that the calculation read the
// stepped value. Index 2 is the deposit rate, and 13 is the seven header lines plus the six result
// lines of the time task.
TEST_F(WindowTest, AStepReportsTheNewFigures)
{
    clickUp(ObjectName::rateStepper);
    EXPECT_EQ(field(ObjectName::rateEdit)->text(), QStringLiteral("10,1"));
    EXPECT_EQ(reportLines().value(2), QStringLiteral("Ставка по вкладу:                  10,10 %"));
    EXPECT_EQ(reportLines().size(), 13);
}

// The expected texts form a chain from the initial rate: 10 goes up to 10,1, then down through 10,
// 9,9 and 9,8 with one modifier at a time, and back up to 9,9 with two held together. Reordering
// the steps changes the expected values.
TEST_F(WindowTest, PagingKeysStepTheFocusedFieldWhateverTheModifiers)
{
    field(ObjectName::rateEdit)->setFocus(Qt::TabFocusReason);
    press(Qt::Key_PageUp);
    EXPECT_EQ(field(ObjectName::rateEdit)->text(), QStringLiteral("10,1"));
    EXPECT_EQ(reportLines().value(2), QStringLiteral("Ставка по вкладу:                  10,10 %"));

    const std::pair<Qt::KeyboardModifiers, const char *> steps[] = {
        {Qt::ControlModifier, "10"},
        {Qt::ShiftModifier, "9,9"},
        {Qt::AltModifier, "9,8"},
    };
    for (const auto &[modifiers, expected] : steps) {
        press(Qt::Key_PageDown, modifiers);
        EXPECT_EQ(field(ObjectName::rateEdit)->text(), QString::fromUtf8(expected));
    }
    press(Qt::Key_PageUp, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(field(ObjectName::rateEdit)->text(), QStringLiteral("9,9"));

    // These start from the window's initial values, for example 50000 in the deposit and 100 in
    // the target. The term is left out because a run under the time task disables it, and the
    // steps above have already caused runs.
    const std::pair<const char *, const char *> fields[] = {
        {ObjectName::depositEdit, "51000"},        {ObjectName::topUpEdit, "100"},
        {ObjectName::targetEdit, "101"},           {ObjectName::taxRateEdit, "36"},
        {ObjectName::refinancingRateEdit, "11,1"},
    };
    for (const auto &[name, expected] : fields) {
        field(name)->setFocus(Qt::TabFocusReason);
        press(Qt::Key_PageUp);
        EXPECT_EQ(field(name)->text(), QString::fromUtf8(expected)) << name;
    }
    EXPECT_TRUE(boxes.empty());
}

// The report view and the calculate button take the same keys without a field changing or a
// calculation starting.
TEST_F(WindowTest, PagingKeysOutsideTheFieldsStepNothing)
{
    control(ObjectName::report)->setFocus(Qt::TabFocusReason);
    press(Qt::Key_PageUp);
    control(ObjectName::calculateButton)->setFocus(Qt::TabFocusReason);
    press(Qt::Key_PageDown);
    for (const char *name :
         {ObjectName::depositEdit, ObjectName::rateEdit, ObjectName::taxRateEdit})
        EXPECT_EQ(field(name)->isModified(), false) << name;
    // QLineEdit resets its modified flag when text is set by code, so the flag alone would not
    // reveal a written step; the text is compared as well.
    EXPECT_EQ(field(ObjectName::rateEdit)->text(), QStringLiteral("10"));
    EXPECT_TRUE(reportLines().isEmpty());
}

// The arrow click is itself the first run. It raises the term from 12 to 13, yet the report equals
// the default one, because the time task works the duration out and does not use the term.
TEST_F(WindowTest, TheTermCanBeSteppedBeforeTheFirstRunWhichThenDisablesIt)
{
    clickUp(ObjectName::termStepper);
    EXPECT_EQ(field(ObjectName::termEdit)->text(), QStringLiteral("13"));
    EXPECT_EQ(reportLines(), kDefaultReport);
    EXPECT_FALSE(field(ObjectName::termEdit)->isEnabled());
    EXPECT_FALSE(control(ObjectName::termStepper)->isEnabled());

    clickUp(ObjectName::termStepper);
    EXPECT_EQ(field(ObjectName::termEdit)->text(), QStringLiteral("13"))
        << "disabled arrows do nothing";
}

// The field is written before the calculation is tried, and a failed calculation does not undo it.
// The report keeps the lines of the last good run, which the Return at the start provides.
TEST_F(WindowTest, AStepWritesItsFieldEvenWhenAnotherFieldFails)
{
    press(Qt::Key_Return);
    retype(ObjectName::taxRateEdit, QStringLiteral("x"));
    clickUp(ObjectName::rateStepper);
    EXPECT_EQ(field(ObjectName::rateEdit)->text(), QStringLiteral("10,1"));
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(reportLines(), kDefaultReport);
}

// The stepper control on its own, in a window of its own.
class StepButtonsTest : public WindowTest
{
protected:
    void SetUp() override
    {
        // Also starts the watchdog, which the modal box test below relies on to close its dialog.
        WindowTest::SetUp();
        host.resize(40, 40);
        // The host owns the stepper as its child, so the fixture does not delete it.
        stepper = new StepButtons(&host);
        stepper->setGeometry(10, 10, 18, 21);
        // The host must be shown before clickAt() is used: windowHandle() is null until the native
        // window exists.
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    // The stepper is 18 by 21, so y = 4 lies in its upper half and y = 16 in its lower half. In
    // the host these points are (19, 14) and (19, 26).
    QPoint upArrow() const { return stepper->mapTo(&host, QPoint(9, 4)); }
    QPoint downArrow() const { return stepper->mapTo(&host, QPoint(9, 16)); }
    void clickAt(QPoint at) { QTest::mouseClick(host.windowHandle(), Qt::LeftButton, {}, at); }

    QWidget host;
    StepButtons *stepper = nullptr;
};

// Starting at 1, kMax - 1 clicks reach the top. The click beyond it adds no signal, and the step
// back down brings the count to kMax.
TEST_F(StepButtonsTest, StopsAtTheEndsOfItsRangeWithoutEvents)
{
    QSignalSpy steps(stepper, &StepButtons::stepped);
    EXPECT_EQ(stepper->position(), 1);
    for (int i = 1; i < StepButtons::kMax; ++i)
        clickAt(upArrow());
    EXPECT_EQ(stepper->position(), StepButtons::kMax);
    EXPECT_EQ(steps.size(), StepButtons::kMax - 1);

    clickAt(upArrow());
    EXPECT_EQ(steps.size(), StepButtons::kMax - 1) << "no step beyond the end";
    clickAt(downArrow());
    EXPECT_EQ(stepper->position(), StepButtons::kMax - 1);
    ASSERT_EQ(steps.size(), StepButtons::kMax);
    EXPECT_EQ(steps.last().at(0).value<StepDirection>(), StepDirection::Down);
}

TEST_F(StepButtonsTest, RepeatsWhileHeldAndOnlyOverTheArrow)
{
    QSignalSpy steps(stepper, &StepButtons::stepped);
    QTest::mousePress(host.windowHandle(), Qt::LeftButton, {}, downArrow());
    EXPECT_EQ(steps.size(), 1) << "the press itself steps";
    QTest::qWait(650);
    const auto held = steps.size();
    // The press plus at least two repeats; a lower bound leaves room for timer jitter.
    EXPECT_GE(held, 3);

    QTest::mouseMove(host.windowHandle(), QPoint(35, 35));
    QTest::qWait(300);
    const auto away = steps.size();
    // One extra step is allowed for a repeat that fires between reading held and handling the
    // move.
    EXPECT_LE(away, held + 1) << "no repeats while the pointer is off the arrow";

    QTest::mouseRelease(host.windowHandle(), Qt::LeftButton, {}, QPoint(35, 35));
    QTest::qWait(300);
    EXPECT_EQ(steps.size(), away);
    for (const auto &step : steps)
        EXPECT_EQ(step.at(0).value<StepDirection>(), StepDirection::Down);
    // The signals and the position must agree: from 1, four steps down end at -3.
    EXPECT_EQ(stepper->position(), 1 - static_cast<int>(steps.size()));
}

TEST_F(StepButtonsTest, ADisabledStepperRaisesNoEventsAndTakesNoFocus)
{
    QSignalSpy steps(stepper, &StepButtons::stepped);
    stepper->setEnabled(false);
    clickAt(upArrow());
    clickAt(downArrow());
    EXPECT_EQ(steps.size(), 0);
    EXPECT_EQ(stepper->position(), 1);
    EXPECT_EQ(stepper->focusPolicy(), Qt::NoFocus);
}

// exec() runs inside the stepped handler, so the press does not return until the watchdog has
// closed the box. The inspector must therefore be set beforehand. The second wait, with no release
// sent yet, gives a surviving hold time to repeat; such a step would raise the count and open a
// box that watch() reports as unexpected.
TEST_F(StepButtonsTest, AModalBoxOpenedByAStepEndsTheHold)
{
    int steps = 0;
    QObject::connect(stepper, &StepButtons::stepped, &host, [this, &steps] {
        ++steps;
        QDialog box(&host);
        box.setModal(true);
        box.exec();
    });
    // The box stays open past the repeat delay.
    expectModal([](QWidget *) { QTest::qWait(500); });
    QTest::mousePress(host.windowHandle(), Qt::LeftButton, {}, upArrow());
    QTest::qWait(500);
    QTest::mouseRelease(host.windowHandle(), Qt::LeftButton, {}, upArrow());
    EXPECT_EQ(steps, 1);
}

// Assistive tools reach the stepper through these actions, without a mouse. They must emit the
// same signal as the arrows and stop at kMin, just as clicks stop at kMax.
TEST_F(StepButtonsTest, AccessibleActionsStepLikeTheArrowsWithinTheRange)
{
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(stepper);
    ASSERT_NE(node, nullptr);
    QAccessibleActionInterface *actions = node->actionInterface();
    ASSERT_NE(actions, nullptr);
    QSignalSpy steps(stepper, &StepButtons::stepped);

    actions->doAction(QAccessibleActionInterface::increaseAction());
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    ASSERT_EQ(steps.size(), 2);
    EXPECT_EQ(steps[0].at(0).value<StepDirection>(), StepDirection::Up);
    EXPECT_EQ(steps[1].at(0).value<StepDirection>(), StepDirection::Down);
    EXPECT_EQ(stepper->position(), 1);

    while (stepper->position() > StepButtons::kMin)
        actions->doAction(QAccessibleActionInterface::decreaseAction());
    steps.clear();
    actions->doAction(QAccessibleActionInterface::decreaseAction());
    EXPECT_TRUE(steps.isEmpty()) << "no step beyond the end";
    EXPECT_EQ(stepper->position(), StepButtons::kMin);
}
