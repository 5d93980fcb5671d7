/*
 * Gives a window its two ways to close, a shortcut action for the platform's close keys and a key
 * handler for Esc, both ending in close().
 */
#include "ui/windows/secondarywindow.h"

#include "ui/platform/shortcutkeys.h"

#include <QAction>
#include <QKeyEvent>

SecondaryWindow::SecondaryWindow(char decimalSeparator, QWidget *parent)
    : ProgramWindow(decimalSeparator, parent, Qt::Window)
{
    auto *closeAction = new QAction(this);
    closeAction->setShortcuts(
        standardKeysWith(QKeySequence::Close, QKeySequence(Qt::CTRL | Qt::Key_W)));
    closeAction->setShortcutContext(Qt::WindowShortcut);
    connect(closeAction, &QAction::triggered, this, &QWidget::close);
    // No menu or button holds the action, so its shortcut works only because the window itself
    // carries it.
    addAction(closeAction);
}

void SecondaryWindow::keyPressEvent(QKeyEvent *event)
{
    // Reached only by an Esc that no control took for itself.
    if (event->key() == Qt::Key_Escape && event->modifiers() == Qt::NoModifier) {
        close();
        return;
    }
    QWidget::keyPressEvent(event);
}
