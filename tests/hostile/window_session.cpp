// One whole session of the window as a user has it, wired as the program wires it: start, a
// calculation by every trigger, the schedule window, the tax note, the error box, a fault, close.
// scripts/leakcheck.sh runs it under a leak checker; as a test it checks that the session
// gets through to the end.
#include "ui/platform/objectnames.h"
#include "ui/program/programwindows.h"
#include "ui/widgets/accessiblewidgets.h"
#include "ui/widgets/stepbuttons.h"
#include "ui/windows/mainwindow.h"

#include <QAction>
#include <QApplication>
#include <QComboBox>
#include <QLineEdit>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>
#include <QTimer>
#include <QToolButton>

#include <cstdio>

namespace
{

int failures = 0;

void check(bool holds, const char *what)
{
    if (!holds) {
        std::fprintf(stderr, "session: %s\n", what);
        ++failures;
    }
}

template <typename T> T *control(QWidget *window, const char *name)
{
    T *found = window->findChild<T *>(QString::fromLatin1(name));
    if (!found) {
        std::fprintf(stderr, "session: no control %s\n", name);
        std::exit(2);
    }
    return found;
}

void retype(QWidget *window, const char *name, const QString &text)
{
    auto *edit = control<QLineEdit>(window, name);
    edit->setFocus(Qt::TabFocusReason);
    edit->selectAll();
    QTest::keyClick(edit, Qt::Key_Delete);
    QTest::keyClicks(edit, text);
}

int reportLineCount(QWidget *window)
{
    return control<QPlainTextEdit>(window, ObjectName::report)->document()->blockCount();
}

void runSession(QWidget *window, const int &boxes)
{
    QTest::mouseClick(control<QPushButton>(window, ObjectName::calculateButton), Qt::LeftButton);
    check(reportLineCount(window) == 13, "the Compute button writes the report");

    auto *profit = control<QLineEdit>(window, ObjectName::rateEdit);
    profit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(profit, Qt::Key_Return);
    check(reportLineCount(window) == 13, "Enter in a field writes the report");

    auto *cap = control<QComboBox>(window, ObjectName::capitalisationCombo);
    cap->setFocus(Qt::TabFocusReason);
    QTest::keyClick(cap, Qt::Key_Down);
    QTest::keyClicks(cap, QStringLiteral("x"));
    check(reportLineCount(window) == 13, "the capitalisation list recalculates");

    QTest::mouseClick(control<QRadioButton>(window, ObjectName::sizeTaskButton), Qt::LeftButton);
    QTest::mouseClick(control<QRadioButton>(window, ObjectName::timeTaskButton), Qt::LeftButton);
    QTest::mouseClick(control<StepButtons>(window, ObjectName::rateStepper), Qt::LeftButton, {},
                      QPoint(9, 4));
    profit->setFocus(Qt::TabFocusReason);
    QTest::keyClick(profit, Qt::Key_PageUp);
    check(profit->text() == QStringLiteral("10,2"), "the arrow and PageUp step the rate");

    // The schedule of the last report in a window of its own, its rows drawn, then closed.
    control<QAction>(window, ObjectName::scheduleAction)->trigger();
    QCoreApplication::processEvents();
    auto *schedule = window->findChild<QWidget *>(ObjectName::scheduleWindow);
    check(schedule && schedule->isVisible(), "the schedule window opens");
    if (schedule) {
        QTest::qWait(50);
        schedule->close();
        QCoreApplication::processEvents();
    }

    QTest::mouseClick(control<QToolButton>(window, ObjectName::taxNoteButton), Qt::LeftButton);
    check(!control<QPlainTextEdit>(window, ObjectName::report)
               ->toPlainText()
               .startsWith(QStringLiteral("Сумма вклада")),
          "the note replaces the report");

    retype(window, ObjectName::rateEdit, QStringLiteral("abc"));
    QTest::mouseClick(control<QPushButton>(window, ObjectName::calculateButton), Qt::LeftButton);
    QCoreApplication::processEvents(); // the box opens once the click has been handled
    check(boxes == 1, "a text that does not convert shows the error box");

    // A zero rate against a negative refinancing rate: 0 / 0 in the first period.
    retype(window, ObjectName::rateEdit, QStringLiteral("0"));
    retype(window, ObjectName::refinancingRateEdit, QStringLiteral("-1"));
    QTest::mouseClick(control<QRadioButton>(window, ObjectName::sizeTaskButton), Qt::LeftButton);
    QCoreApplication::processEvents();
    check(boxes == 2, "the fault is reported");
    check(reportLineCount(window) == 7, "a fault leaves the header");

    window->close();
}

} // namespace

int main(int argc, char **argv)
{
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication application(argc, argv);
    installAccessibleWidgets();

    // The user's OK on every message box the window opens.
    int boxes = 0;
    QTimer ok;
    ok.setInterval(10);
    QObject::connect(&ok, &QTimer::timeout, [&boxes] {
        if (auto *box = qobject_cast<QMessageBox *>(QApplication::activeModalWidget())) {
            ++boxes;
            box->button(QMessageBox::Ok)->click();
        }
    });
    ok.start();

    MainWindow window(',');
    ProgramWindows windows(&window);
    window.show();
    QTimer::singleShot(0, &window, [&] { runSession(&window, boxes); });
    const int status = QApplication::exec();
    check(status == 0, "the application ends normally");
    return failures == 0 ? 0 : 1;
}
