#pragma once

#include "calc/terms.h"

#include <QGroupBox>
#include <QRadioButton>

// One of the pair of task buttons: a radio button that a click checks but never unchecks.
// Qt leaves an unchecked auto-exclusive radio button out of the Tab order, so its choice
// pairs these itself and decides which of them is a tab stop. As in a native radio group,
// the keyboard focus arriving on the unchecked button from Tab or Shift+Tab checks it, and
// an arrow key moves the focus to the other button of the pair, which checks that one.
// Assistive technologies still see a radio button, where Qt would announce a
// non-exclusive one as a check box.
class TaskRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit TaskRadioButton(const QString &text, QWidget *parent = nullptr);

    void setPartner(TaskRadioButton *partner) { m_partner = partner; }

protected:
    void nextCheckState() override;
    void focusInEvent(QFocusEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;

private:
    TaskRadioButton *m_partner = nullptr;
};

// The task group: its caption and the two task buttons, exactly one of them checked, on
// sky-blue strips. Each task's own field stands below its button in the same group; the
// window places the buttons and the fields. At start the time task is chosen and both
// buttons are tab stops; once the choice has changed, only the checked one is.
class TaskChoice : public QGroupBox
{
    Q_OBJECT

public:
    explicit TaskChoice(QWidget *parent = nullptr);

    Task task() const;
    // Checks the task's button; taskChanged follows when that changes the choice.
    void setTask(Task task);
    TaskRadioButton *button(Task task) const;

signals:
    void taskChanged(Task task);

private:
    void onToggled(TaskRadioButton *button, bool checked);

    TaskRadioButton *m_timeButton;
    TaskRadioButton *m_sizeButton;
};
