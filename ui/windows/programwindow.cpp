/*
 * Keeps what the program's windows share: the separator given at construction, a replaceable
 * message presenter and a window-wide help action.
 */
#include "ui/windows/programwindow.h"

#include "ui/platform/shortcutkeys.h"

#include <QAction>

ProgramWindow::ProgramWindow(char decimalSeparator, QWidget *parent, Qt::WindowFlags flags)
    : QWidget(parent, flags), m_separator(decimalSeparator)
{
}

void ProgramWindow::setMessagePresenter(MessagePresenter presenter)
{
    m_presenter = std::move(presenter);
}

void ProgramWindow::showMessage(const MessageBoxDescription &box, std::function<void()> afterwards)
{
    // With this window as the context object, Qt drops the queued call if the window is destroyed
    // first, so the lambda never runs on a dead window.
    QMetaObject::invokeMethod(
        this,
        [this, box, afterwards = std::move(afterwards)] {
            QWidget *over = isVisible() || !parentWidget() ? this : parentWidget();
            m_presenter(over, box);
            if (afterwards)
                afterwards();
        },
        Qt::QueuedConnection);
}

QAction *ProgramWindow::addHelpAction()
{
    auto *help = new QAction(this);
    help->setShortcuts(standardKeysWith(QKeySequence::HelpContents, QKeySequence(Qt::Key_F1)));
    help->setShortcutContext(Qt::WindowShortcut);
    addAction(help);
    return help;
}
