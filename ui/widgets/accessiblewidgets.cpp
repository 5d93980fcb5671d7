#include "ui/widgets/accessiblewidgets.h"

#include "controls/accessibleclickable.h"
#include "controls/accessibleurllabel.h"
#include "controls/textdraw.h"
#include "ui/widgets/savingschart.h"
#include "ui/widgets/stepbuttons.h"
#include "ui/widgets/taskchoice.h"

#include <QAccessibleWidget>

namespace
{

// Qt derives a button's role from autoExclusive, which the task buttons turn off to stay
// tab stops both; they are radio buttons all the same.
class AccessibleTaskRadioButton : public AccessibleClickable
{
public:
    explicit AccessibleTaskRadioButton(TaskRadioButton *button)
        : AccessibleClickable(button, QAccessible::RadioButton)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // The base class would take the caption of the group box around the button.
        if (t == QAccessible::Name && button()->accessibleName().isEmpty())
            return shownText(button()->text());
        return QAccessibleWidget::text(t);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        state.checkable = true;
        state.checked = button()->isChecked();
        return state;
    }

protected:
    // A click checks the button, and never unchecks it.
    void click() override { button()->click(); }

private:
    TaskRadioButton *button() const { return static_cast<TaskRadioButton *>(widget()); }
};

// The arrows beside a field; the window names the stepper after its field.
class AccessibleStepButtons : public QAccessibleWidget
{
public:
    explicit AccessibleStepButtons(StepButtons *stepper)
        : QAccessibleWidget(stepper, QAccessible::SpinBox)
    {
    }

    QString text(QAccessible::Text t) const override
    {
        // Without a name of its own it would take the caption of the group box around it.
        if (t == QAccessible::Name)
            return stepper()->accessibleName();
        return QAccessibleWidget::text(t);
    }

    QStringList actionNames() const override
    {
        QStringList names = QAccessibleWidget::actionNames();
        if (stepper()->isEnabled())
            names = QStringList{increaseAction(), decreaseAction()} + names;
        return names;
    }

    void doAction(const QString &actionName) override
    {
        if (actionName == increaseAction())
            stepper()->step(StepDirection::Up);
        else if (actionName == decreaseAction())
            stepper()->step(StepDirection::Down);
        else
            QAccessibleWidget::doAction(actionName);
    }

private:
    StepButtons *stepper() const { return static_cast<StepButtons *>(widget()); }
};

template <typename Widget> bool isClass(const QString &className)
{
    return className == QLatin1String(Widget::staticMetaObject.className());
}

QAccessibleInterface *windowWidgetFactory(const QString &className, QObject *object)
{
    if (isClass<TaskRadioButton>(className)) {
        if (auto *button = qobject_cast<TaskRadioButton *>(object))
            return new AccessibleTaskRadioButton(button);
    } else if (isClass<StepButtons>(className)) {
        if (auto *stepper = qobject_cast<StepButtons *>(object))
            return new AccessibleStepButtons(stepper);
    } else if (isClass<SavingsChart>(className)) {
        // A plain widget reads as a client area; this one is a chart.
        if (auto *chart = qobject_cast<SavingsChart *>(object))
            return new QAccessibleWidget(chart, QAccessible::Chart);
    }
    return nullptr;
}

} // namespace

void installAccessibleWidgets()
{
    static const bool installed = [] {
        installAccessibleUrlLabel();
        QAccessible::installFactory(windowWidgetFactory);
        return true;
    }();
    (void)installed;
}
