/*
 * Lists the press action only for an enabled widget, and checks again in doAction, since the
 * widget may be disabled after its actions were listed.
 */
#include "controls/accessibleclickable.h"

#include <QWidget>

QStringList AccessibleClickable::actionNames() const
{
    QStringList names = QAccessibleWidget::actionNames();
    if (widget()->isEnabled())
        names.prepend(pressAction());
    return names;
}

void AccessibleClickable::doAction(const QString &actionName)
{
    if (actionName != pressAction()) {
        QAccessibleWidget::doAction(actionName);
        return;
    }
    if (widget()->isEnabled())
        click();
}
