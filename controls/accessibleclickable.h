#pragma once

#include <QAccessibleWidget>

// The accessible interface of a widget that a click works: its press action, first among
// its actions while the widget is enabled, does what a click on it does.
class AccessibleClickable : public QAccessibleWidget
{
public:
    using QAccessibleWidget::QAccessibleWidget;

    QStringList actionNames() const override;
    void doAction(const QString &actionName) override;

protected:
    virtual void click() = 0;
};
