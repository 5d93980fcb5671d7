#pragma once

#include "ui/platform/messagebox.h"

#include <QWidget>

#include <functional>

class QAction;

// What every window of the program has: the user's decimal separator, which it reads and
// writes numbers with, and the message boxes it shows through a presenter (the real, modal box
// unless set; tests record them instead).
class ProgramWindow : public QWidget
{
    Q_OBJECT

public:
    ProgramWindow(char decimalSeparator, QWidget *parent, Qt::WindowFlags flags);

    char decimalSeparator() const { return m_separator; }
    void setMessagePresenter(MessagePresenter presenter);
    const MessagePresenter &messagePresenter() const { return m_presenter; }

protected:
    // Opens the box once the handler that asked for it has returned: a calculation runs inside
    // a key filter, a mouse handler or a list's signals, and a modal box opened there would run
    // its own event loop in the middle of them. Over this window when it is shown, else over
    // the window it belongs to.
    // Then, once the box is closed, whatever is to follow it.
    void showMessage(const MessageBoxDescription &box, std::function<void()> afterwards = {});

    // The window's help: an action that F1, the desktop's help key, whatever the platform adds
    // to it, triggers anywhere in the window.
    QAction *addHelpAction();

private:
    const char m_separator;
    MessagePresenter m_presenter = showModalMessageBox;
};
