#include "ui/widgets/numberfield.h"

#include <QKeyEvent>

#include <limits>

NumberField::NumberField(const QString &text, char decimalSeparator, QWidget *parent)
    : QLineEdit(text, parent), m_separator(decimalSeparator)
{
    // A pasted text is read whole, never cut to a different number.
    setMaxLength(std::numeric_limits<int>::max());
}

void NumberField::keyPressEvent(QKeyEvent *event)
{
    // The keypad's decimal key stands for the separator the numbers are read with.
    if ((event->modifiers() & Qt::KeypadModifier) &&
        (event->key() == Qt::Key_Period || event->key() == Qt::Key_Comma) &&
        !(event->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
        insert(QString(QLatin1Char(m_separator)));
        return;
    }
    if (event->key() == Qt::Key_PageUp)
        emit stepRequested(StepDirection::Up);
    else if (event->key() == Qt::Key_PageDown)
        emit stepRequested(StepDirection::Down);
    // The paging keys go on as well: the field has no use for them and passes them up.
    QLineEdit::keyPressEvent(event);
}

void NumberField::focusInEvent(QFocusEvent *event)
{
    const Qt::FocusReason reason = event->reason();
    if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason &&
        reason != Qt::ActiveWindowFocusReason)
        selectAll();
    QLineEdit::focusInEvent(event);
}
