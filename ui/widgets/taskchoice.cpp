/*
 * Builds two sky-blue radio buttons and keeps one of them checked without Qt's own exclusive
 * grouping. A click, focus from Tab, an arrow key and setTask() all end in setChecked(true), whose
 * toggled signal leads onToggled() to uncheck the other button, move the tab stop and emit
 * taskChanged(). The choice has no field of its own: task() reads it from the time button.
 */
#include "ui/widgets/taskchoice.h"

#include "ui/platform/objectnames.h"

#include <QKeyEvent>

namespace
{

const QColor kSkyBlue(166, 202, 240);

TaskRadioButton *makeTaskButton(QWidget *parent, const char *name, const char *text)
{
    auto *button = new TaskRadioButton(QString::fromUtf8(text), parent);
    button->setObjectName(QLatin1String(name));
    button->setAutoFillBackground(true);
    button->setBackgroundRole(QPalette::Window);
    // The strip is sky blue whatever the desktop's colours, so its text is fixed too.
    QPalette palette = button->palette();
    palette.setColor(QPalette::Window, kSkyBlue);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    button->setPalette(palette);
    return button;
}

} // namespace

TaskRadioButton::TaskRadioButton(const QString &text, QWidget *parent) : QRadioButton(text, parent)
{
    setAutoExclusive(false);
}

void TaskRadioButton::nextCheckState()
{
    // The base version would toggle, so a click on the checked button would leave neither one
    // chosen.
    setChecked(true);
}

void TaskRadioButton::focusInEvent(QFocusEvent *event)
{
    QRadioButton::focusInEvent(event);
    const Qt::FocusReason reason = event->reason();
    // Focus for another reason, such as the window becoming active again, must not change the
    // task.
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

TaskChoice::TaskChoice(QWidget *parent)
    : QGroupBox(QStringLiteral("Задача:"), parent),
      m_timeButton(makeTaskButton(this, ObjectName::timeTaskButton,
                                  "Определить время формирования заданного объема сбережений")),
      m_sizeButton(makeTaskButton(this, ObjectName::sizeTaskButton,
                                  "Определить объем сбережений через заданный промежуток времени"))
{
    setObjectName(QLatin1String(ObjectName::taskGroup));
    // Unnamed, a group inside another would be announced by the outer group's caption.
    setAccessibleName(title());
    // Checked before the connections are made, so the starting choice emits no taskChanged() and
    // leaves both focus policies alone.
    m_timeButton->setChecked(true);
    m_timeButton->setPartner(m_sizeButton);
    m_sizeButton->setPartner(m_timeButton);
    for (TaskRadioButton *button : {m_timeButton, m_sizeButton})
        connect(button, &QRadioButton::toggled, this,
                [this, button](bool checked) { onToggled(button, checked); });
}

Task TaskChoice::task() const
{
    return m_timeButton->isChecked() ? Task::Time : Task::Size;
}

void TaskChoice::setTask(Task task)
{
    button(task)->setChecked(true);
}

TaskRadioButton *TaskChoice::button(Task task) const
{
    return task == Task::Time ? m_timeButton : m_sizeButton;
}

// Runs twice for one change. Checking the size button enters it with true; unchecking the time
// button from there enters it again with false and returns early. So taskChanged() goes out once,
// when task() already gives Size.
void TaskChoice::onToggled(TaskRadioButton *button, bool checked)
{
    // The other one stays clickable.
    button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
    if (!checked)
        return;
    (button == m_timeButton ? m_sizeButton : m_timeButton)->setChecked(false);
    emit taskChanged(task());
}
