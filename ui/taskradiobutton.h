#pragma once

#include <QRadioButton>

// One of the pair of task buttons: a radio button that a click checks but never unchecks.
// Qt leaves an unchecked auto-exclusive radio button out of the Tab order, so the window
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
