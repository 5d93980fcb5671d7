#pragma once

#include "numtext/steps.h"

#include <QLineEdit>

// A field the user types a number into: a plain single-line field with no length limit and
// no input filter, since the calculation, not the field, decides what a text means. The
// keypad's decimal key types the user's decimal separator, whatever the keyboard layout puts
// on it; the whole text is selected when the focus arrives other than by the mouse; and
// PageUp and PageDown, with any modifiers, ask for a step up or down.
class NumberField : public QLineEdit
{
    Q_OBJECT

public:
    NumberField(const QString &text, char decimalSeparator, QWidget *parent = nullptr);

signals:
    void stepRequested(StepDirection direction);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void focusInEvent(QFocusEvent *event) override;

private:
    const char m_separator;
};
