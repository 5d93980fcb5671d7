/*
 * A radio button outside Qt's auto-exclusion, which a click never unchecks.
 */
#include "ui/radiobutton.h"

TRadioButton::TRadioButton(const QString &text, QWidget *parent) : QRadioButton(text, parent)
{
    setAutoExclusive(false);
}

void TRadioButton::nextCheckState()
{
    setChecked(true);
}
