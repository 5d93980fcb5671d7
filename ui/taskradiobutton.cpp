/*
 * A radio button that tabbing onto checks, and that passes focus and check to its partner on a
 * plain arrow key; nothing here unchecks the button left behind.
 */
#include "ui/taskradiobutton.h"

#include "ui/accessiblewidgets.h"

#include <QKeyEvent>

TaskRadioButton::TaskRadioButton(const QString &text, QWidget *parent) : QRadioButton(text, parent)
{
    installAccessibleWidgets();
    setAutoExclusive(false);
}

void TaskRadioButton::nextCheckState()
{
    setChecked(true);
}

void TaskRadioButton::focusInEvent(QFocusEvent *event)
{
    QRadioButton::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    if (!isChecked() && (reason == Qt::TabFocusReason || reason == Qt::BacktabFocusReason))
        setChecked(true);
}

void TaskRadioButton::keyPressEvent(QKeyEvent *event)
{
    switch (event->key()) {
    case Qt::Key_Up:
    case Qt::Key_Down:
    case Qt::Key_Left:
    case Qt::Key_Right:
        if (m_partner && m_partner->isEnabled() && event->modifiers() == Qt::NoModifier) {
            // This reason is not a Tab one, so the partner's focusInEvent leaves it unchecked and
            // the next line must check it.
            m_partner->setFocus(Qt::OtherFocusReason);
            m_partner->setChecked(true);
            return;
        }
        break;
    default:
        break;
    }
    QRadioButton::keyPressEvent(event);
}
