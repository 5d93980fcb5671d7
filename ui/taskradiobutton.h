#pragma once

#include <QRadioButton>

// A radio button that a click checks but never unchecks. Qt leaves an unchecked
// auto-exclusive radio button out of the Tab order, so the window pairs these itself and
// decides which of them is a tab stop.
class TaskRadioButton : public QRadioButton
{
    Q_OBJECT

public:
    explicit TaskRadioButton(const QString &text, QWidget *parent = nullptr);

protected:
    void nextCheckState() override;
};
