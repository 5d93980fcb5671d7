/*
 * Checks a number field by sending it single keys and focus changes and reading back its text,
 * selection and signals. Each test makes its field inside a small host window that the fixture has
 * shown and activated, since focus works only in an active window. A field starts with the text
 * 10, the cursor at the end and nothing selected, so a typed character is appended and any
 * selection comes from the step under test.
 */
#include "window_fixture.h"

#include "ui/widgets/numberfield.h"

#include <QSignalSpy>
#include <QTest>

// The number field on its own, in a window of its own.
class NumberFieldTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        host.resize(200, 60);
        host.show();
        host.activateWindow();
        ASSERT_TRUE(QTest::qWaitForWindowActive(&host));
    }

    // The host is the parent and owns the field, so a test need not delete it. Focus given for
    // this reason selects the text, and end(false) drops that selection; otherwise a typed key
    // would replace the 10 instead of following it.
    NumberField *makeField(char separator)
    {
        auto *field = new NumberField(QStringLiteral("10"), separator, &host);
        field->setGeometry(10, 10, 120, 21);
        field->show();
        field->setFocus(Qt::OtherFocusReason);
        field->end(false);
        return field;
    }

    QWidget host;
};

TEST_F(NumberFieldTest, TheKeypadsDecimalKeyTypesTheFieldsSeparatorAndNoOtherKeyDoes)
{
    struct Case {
        char separator;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
        const char *expected;
    };
    const Case cases[] = {
        {',', Qt::Key_Period, Qt::KeypadModifier, "10,"},
        {',', Qt::Key_Comma, Qt::KeypadModifier, "10,"},
        {'.', Qt::Key_Comma, Qt::KeypadModifier, "10."},
        {'.', Qt::Key_Period, Qt::KeypadModifier | Qt::ShiftModifier, "10."},
        // The main keyboard's keys type what they show: the field has no input filter.
        {',', Qt::Key_Period, Qt::NoModifier, "10."},
        {'.', Qt::Key_Comma, Qt::NoModifier, "10,"},
        // With Ctrl or Alt the keypad key is left to the field as it comes.
        {',', Qt::Key_Period, Qt::KeypadModifier | Qt::ControlModifier, "10."},
        {',', Qt::Key_Period, Qt::KeypadModifier | Qt::AltModifier, "10."},
    };
    for (const Case &c : cases) {
        NumberField *field = makeField(c.separator);
        QTest::keyClick(field, c.key, c.modifiers);
        EXPECT_EQ(field->text(), QString::fromLatin1(c.expected))
            << "separator " << c.separator << ", key " << c.key << ", modifiers "
            << c.modifiers.toInt();
        // Each case gets a fresh field, so that the 10, of one case is not the start of the next.
        delete field;
    }
}

TEST_F(NumberFieldTest, PagingKeysAskForAStepAndLeaveTheTextAlone)
{
    NumberField *field = makeField(',');
    // The spy records only what is emitted after it is made, so it comes before the keys.
    QSignalSpy steps(field, &NumberField::stepRequested);
    QTest::keyClick(field, Qt::Key_PageUp);
    QTest::keyClick(field, Qt::Key_PageDown, Qt::ControlModifier);
    QTest::keyClick(field, Qt::Key_PageUp, Qt::ShiftModifier | Qt::AltModifier);
    QTest::keyClick(field, Qt::Key_Down);
    // Four keys give three signals: Down asks for nothing, and modifiers do not change the
    // direction of the paging keys.
    ASSERT_EQ(steps.size(), 3);
    EXPECT_EQ(steps[0].at(0).value<StepDirection>(), StepDirection::Up);
    EXPECT_EQ(steps[1].at(0).value<StepDirection>(), StepDirection::Down);
    EXPECT_EQ(steps[2].at(0).value<StepDirection>(), StepDirection::Up);
    // The field only asks for the step; changing the number is left to whoever receives the
    // signal.
    EXPECT_EQ(field->text(), QStringLiteral("10"));
}

TEST_F(NumberFieldTest, FocusSelectsTheWholeTextUnlessTheMouseOrTheWindowBroughtIt)
{
    const std::pair<Qt::FocusReason, bool> cases[] = {
        {Qt::TabFocusReason, true},           {Qt::BacktabFocusReason, true},
        {Qt::ShortcutFocusReason, true},      {Qt::OtherFocusReason, true},
        {Qt::MouseFocusReason, false},        {Qt::PopupFocusReason, false},
        {Qt::ActiveWindowFocusReason, false},
    };
    NumberField *field = makeField(',');
    for (const auto &[reason, selects] : cases) {
        // Setting the focus on a field that already has it brings no focus event, so it is taken
        // away first. The cursor call clears the previous case's selection, which would spoil the
        // cases that expect none.
        field->clearFocus();
        field->end(false);
        field->setFocus(reason);
        ASSERT_TRUE(field->hasFocus()) << reason;
        EXPECT_EQ(field->selectedText(), selects ? QStringLiteral("10") : QString()) << reason;
    }
}
