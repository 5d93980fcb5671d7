#include "ui/taskradiobutton.h"

TaskRadioButton::TaskRadioButton(const QString &text, QWidget *parent) : QRadioButton(text, parent)
{
    setAutoExclusive(false);
}

void TaskRadioButton::nextCheckState()
{
    setChecked(true);
}
