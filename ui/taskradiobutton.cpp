#include "ui/taskradiobutton.h"

#include "ui/accessiblewidgets.h"

TaskRadioButton::TaskRadioButton(const QString &text, QWidget *parent) : QRadioButton(text, parent)
{
    installAccessibleWidgets();
    setAutoExclusive(false);
}

void TaskRadioButton::nextCheckState()
{
    setChecked(true);
}
