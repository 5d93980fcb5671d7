#pragma once

#include "controls/shellaction.h"
#include "ui/platform/objectnames.h"
#include "ui/program/programwindows.h"
#include "ui/windows/mainwindow.h"

#include <QApplication>
#include <QLineEdit>
#include <QList>
#include <QPlainTextEdit>
#include <QStringList>
#include <QTemporaryDir>
#include <QTimer>

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <ostream>
#include <vector>

// Readable failure messages for Qt's strings.
inline void PrintTo(const QString &text, std::ostream *out)
{
    *out << '"' << text.toStdString() << '"';
}
inline void PrintTo(const QStringList &lines, std::ostream *out)
{
    *out << '\n';
    for (const QString &line : lines)
        *out << "  \"" << line.toStdString() << "\"\n";
}

// A fresh main window for every test, shown and active, with a comma as the decimal
// separator and a temporary home folder, wired to the comparison window as the program wires
// it. The message boxes the window asks for are
// recorded instead of shown. A watchdog fails the test, instead of letting it hang, when
// a real modal window opens that the test did not ask for, and closes that window.
class WindowTest : public ::testing::Test
{
protected:
    void SetUp() override;
    void TearDown() override;

    template <typename T = QWidget> T *control(const char *name) const
    {
        T *found = window->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << "no control " << name;
        return found;
    }
    QLineEdit *field(const char *name) const { return control<QLineEdit>(name); }
    // A part of another window, by its object name.
    template <typename T = QWidget> static T *part(QWidget *parent, const char *name)
    {
        T *found = parent->findChild<T *>(QString::fromLatin1(name));
        EXPECT_NE(found, nullptr) << "no " << name;
        return found;
    }
    // The windows of the kind that are open.
    template <typename Window> static QList<Window *> openWindows()
    {
        QList<Window *> found;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *open = qobject_cast<Window *>(widget); open && open->isVisible())
                found << open;
        return found;
    }

    // The window takes the keyboard. (Qt counts the main window active while its child
    // window is, so the active window itself is waited for.)
    void activate(QWidget *widget);
    // Keys go to whatever has the focus, as a user's keys would.
    void press(Qt::Key key, Qt::KeyboardModifiers modifiers = Qt::NoModifier);
    void type(const QString &text);
    // A left click through the window at a point of the widget (its centre by default).
    void click(QWidget *widget, QPoint at = QPoint(-1, -1));
    void clickUp(const char *stepper);
    void clickDown(const char *stepper);
    // Lets the window finish what an input set off: a message box opens only once the
    // handler that asked for it has returned.
    void settle();
    // Gives a field the focus from the keyboard and replaces its text by typing.
    void retype(const char *name, const QString &text);

    QStringList reportLines() const;
    QString focusName() const;

    // Handles the next real modal window (the watchdog then does not complain).
    void expectModal(std::function<void(QWidget *)> inspect);

    std::unique_ptr<MainWindow> window;
    std::unique_ptr<ProgramWindows> program;
    std::vector<MessageBoxDescription> boxes;
    // What the window asked the desktop to open: recorded, never carried out.
    std::vector<std::pair<ShellVerb, QString>> shellRequests;
    // What the desktop replies to each request: false as when no program opens anything.
    bool desktopCarriesOut = true;

private:
    void watch();

    ShellLauncher m_savedLauncher;
    QTemporaryDir m_home;
    QByteArray m_savedHome;
    QByteArray m_savedConfigHome;
    QTimer m_watchdog;
    std::function<void(QWidget *)> m_expectedModal;
};

// The report for the window's initial terms with the time task, a comma as separator.
extern const QStringList kDefaultReport;
extern const QStringList kDefaultHeader;
