#pragma once

#include <QRadioButton>

// A radio button that a click checks but never unchecks. Qt leaves an unchecked
// auto-exclusive radio button out of the Tab order, so the window pairs these itself and
// decides which of them is a tab stop. Assistive technologies still see a radio button,
// where Qt would announce a non-exclusive one as a check box.
class TaskRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit TaskRadioButton(const QString &text, QWidget *parent = nullptr);

protected:
    void nextCheckState() override;
};
