// The keys every desktop program has: closing a window, help, a command that is not yet
// available, and the names and folders a save dialog offers.
#include "window_fixture.h"

#include "ui/models/comparisonmodel.h"
#include "ui/windows/comparisonwindow.h"
#include "ui/windows/schedulewindow.h"

#include <QAction>
#include <QApplication>
#include <QDir>
#include <QFileDialog>
#include <QPointer>
#include <QPushButton>
#include <QStandardPaths>
#include <QTableView>
#include <QTest>
#include <QToolTip>

namespace
{

// The tests reach the other windows by key presses alone, so a shortcut that stops working shows
// up as a null window. Both open helpers return null then, and their callers assert on it before
// going on.
class KeysTest : public WindowTest
{
protected:
    // Schedules left open are deleted before the fixture's own teardown, so that a later test's
    // search for a schedule cannot find an old one. The loop runs over a list returned by value,
    // which the deletions do not alter.
    void TearDown() override
    {
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (qobject_cast<ScheduleWindow *>(widget))
                delete widget;
        // The tool tip belongs to the whole application, not to a window, and one left showing
        // would be seen by the next test.
        QToolTip::hideText();
        WindowTest::TearDown();
    }

    // The schedule of the default terms' report, by its key.
    ScheduleWindow *openSchedule()
    {
        // Keys go to the active window, so the main window has to be active again before each
        // sequence. Return makes the report first, because Ctrl+G opens no schedule without one.
        activate(window.get());
        press(Qt::Key_Return);
        press(Qt::Key_G, Qt::ControlModifier);
        // value(0) gives a null pointer for an empty list, where first() would not be allowed.
        return openWindows<ScheduleWindow>().value(0);
    }

    // Unlike the schedule, the comparison needs no report, so one key combination is enough.
    ComparisonWindow *openComparison()
    {
        activate(window.get());
        press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        return openWindows<ComparisonWindow>().value(0);
    }

    // Answers the save dialog that the click opens: where it starts and the name it offers,
    // then saves where the test says, or cancels.
    QString saveDialogOffer(QPushButton *button, const QString &saveAs = QString())
    {
        // The callback writes to these locals by reference, so the wait below has to see it run
        // before the function returns.
        QString offered;
        bool seen = false;
        expectModal([&](QWidget *modal) {
            // Set before the assertion, which leaves only the lambda when it fails: the wait still
            // ends, and the caller gets an empty string.
            seen = true;
            auto *dialog = qobject_cast<QFileDialog *>(modal);
            ASSERT_NE(dialog, nullptr);
            // The whole path, folder and name together, read before selectFile can replace it.
            offered = dialog->selectedFiles().value(0);
            if (!saveAs.isEmpty()) {
                dialog->selectFile(saveAs);
                // accept is protected in QFileDialog but public in QDialog. The call is virtual,
                // so the cast changes only the access.
                static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept, as Save
            }
        });
        QTest::mouseClick(button, Qt::LeftButton);
        EXPECT_TRUE(QTest::qWaitFor([&] { return seen; }));
        settle();
        return offered;
    }
};

} // namespace

TEST_F(KeysTest, EscAndCtrlWCloseTheScheduleAndTheComparisonButNotTheMainWindow)
{
    struct Key {
        const char *name;
        Qt::Key key;
        Qt::KeyboardModifiers modifiers;
    };
    for (const Key &key : {Key{"Esc", Qt::Key_Escape, Qt::NoModifier},
                           Key{"Ctrl+W", Qt::Key_W, Qt::ControlModifier}}) {
        // The schedule may be deleted by closing or merely hidden. The QPointer turns null in the
        // first case, and the check below takes either as closed.
        QPointer<ScheduleWindow> schedule = openSchedule();
        ASSERT_NE(schedule, nullptr) << key.name;
        activate(schedule);
        // With the focus in the table the key has to get past a child widget that handles keys of
        // its own.
        schedule->findChild<QTableView *>(ObjectName::scheduleTable)->setFocus();
        press(key.key, key.modifiers);
        EXPECT_TRUE(!schedule || !schedule->isVisible()) << key.name;

        QPointer<ComparisonWindow> comparison = openComparison();
        ASSERT_NE(comparison, nullptr) << key.name;
        activate(comparison);
        press(key.key, key.modifiers);
        // The comparison is read without a null check: closing is expected to hide it and leave
        // the object alive.
        EXPECT_FALSE(comparison->isVisible()) << key.name;

        // The same key sent to the main window must do nothing, and the second round needs that
        // window still open to start from.
        activate(window.get());
        press(key.key, key.modifiers);
        EXPECT_TRUE(window->isVisible()) << key.name;
    }
}

TEST_F(KeysTest, EscWhileRenamingAnOfferCancelsTheNameAndKeepsTheComparison)
{
    ComparisonWindow *comparison = openComparison();
    ASSERT_NE(comparison, nullptr);
    activate(comparison);
    QTest::mouseClick(comparison->findChild<QPushButton *>(ObjectName::addOfferButton),
                      Qt::LeftButton);
    settle();
    settle();
    ASSERT_EQ(comparison->model()->rowCount(), 1);
    // A copy, so that the comparison at the end is with the name as it was before the editing
    // began.
    const std::string name = comparison->model()->comparison().offers[0].name;
    comparison->findChild<QTableView *>(ObjectName::comparisonTable)->setFocus();
    // F2 opens the editor in the table's current cell, and the typed text goes there. The first
    // Esc is then the editor's, to drop the text.
    press(Qt::Key_F2);
    type(QStringLiteral("Банк"));
    press(Qt::Key_Escape);
    EXPECT_TRUE(comparison->isVisible());
    EXPECT_EQ(comparison->model()->comparison().offers[0].name, name);

    // With no editor open the same key reaches the window and closes it.
    press(Qt::Key_Escape);
    EXPECT_FALSE(comparison->isVisible());
}

TEST_F(KeysTest, F1ShowsTheTaxNoteAsTheButtonDoes)
{
    click(control(ObjectName::taxNoteButton));
    const QStringList note = reportLines();
    ASSERT_FALSE(note.isEmpty());
    // The report has to differ from the note, or the checks after F1 would pass on text that was
    // there already.
    press(Qt::Key_Return);
    ASSERT_NE(reportLines(), note);

    for (const char *from : {ObjectName::rateEdit, ObjectName::report}) {
        // Each round brings the report back first; otherwise the second would find the note left
        // by the first.
        press(Qt::Key_Return);
        control(from)->setFocus(Qt::TabFocusReason);
        press(Qt::Key_F1);
        EXPECT_EQ(reportLines(), note) << from;
        EXPECT_EQ(focusName(), QString(from)) << from;
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(KeysTest, TheScheduleKeyBeforeAReportSaysWhyInsteadOfDoingNothing)
{
    auto *schedule = control<QAction>(ObjectName::scheduleAction);
    EXPECT_FALSE(schedule->isEnabled());
    // Kept to compare with the tip that the key shows, and later with the tip of the enabled
    // action.
    const QString why = schedule->toolTip();
    EXPECT_TRUE(why.contains(QStringLiteral("Вычислить"))) << why.toStdString();

    // The focus is in an edit field to show also that the key types nothing there: the deposit
    // stays 50000.
    field(ObjectName::depositEdit)->setFocus(Qt::TabFocusReason);
    press(Qt::Key_G, Qt::ControlModifier);
    EXPECT_EQ(openWindows<ScheduleWindow>().value(0), nullptr);
    EXPECT_TRUE(QToolTip::isVisible());
    EXPECT_EQ(QToolTip::text(), why);
    EXPECT_EQ(field(ObjectName::depositEdit)->text(), QStringLiteral("50000"));

    // With a report the key opens the schedule, and its tip no longer asks for one.
    QToolTip::hideText();
    // The earlier tip is hidden by now. Return makes the report from the field that still has the
    // focus.
    press(Qt::Key_Return);
    EXPECT_TRUE(schedule->isEnabled());
    EXPECT_NE(schedule->toolTip(), why);
    press(Qt::Key_G, Qt::ControlModifier);
    EXPECT_NE(openWindows<ScheduleWindow>().value(0), nullptr);
}

// The folder a save dialog starts in is remembered for the whole run; a folder that no longer
// exists, as another test's, gives way to the documents folder.
TEST_F(KeysTest, SaveDialogsOfferANameInTheDocumentsFolderThenWhereTheUserLastSaved)
{
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    // The test creates folders and saves files, so it stops here if the documents folder lies
    // outside the home directory.
    ASSERT_TRUE(documents.startsWith(QDir::homePath())) << "the fixture's own home";
    ASSERT_TRUE(QDir().mkpath(documents));

    ScheduleWindow *schedule = openSchedule();
    ASSERT_NE(schedule, nullptr);
    activate(schedule);
    auto *saveCsv = schedule->findChild<QPushButton *>(ObjectName::saveCsvButton);
    // Nothing is saved in this first dialog, so it shows the starting folder and leaves it as it
    // was.
    EXPECT_EQ(saveDialogOffer(saveCsv),
              QDir(documents).filePath(QStringLiteral("График 50000 руб. 10 % 121 мес.csv")));

    // The folder is removed when the test ends, so the path remembered from here no longer exists
    // for a later test.
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    // Only the folder is carried over: the next dialog again offers the name made from the terms,
    // not the one chosen here.
    saveDialogOffer(saveCsv, elsewhere.filePath(QStringLiteral("мой график.csv")));
    EXPECT_EQ(saveDialogOffer(schedule->findChild<QPushButton *>(ObjectName::savePdfButton)),
              elsewhere.filePath(QStringLiteral("График 50000 руб. 10 % 121 мес.pdf")));

    // The folder is shared between windows and file types: one saved CSV of the schedule decides
    // where the comparison's dialogs start.
    ComparisonWindow *comparison = openComparison();
    ASSERT_NE(comparison, nullptr);
    activate(comparison);
    EXPECT_EQ(
        saveDialogOffer(comparison->findChild<QPushButton *>(ObjectName::saveComparisonButton)),
        elsewhere.filePath(QStringLiteral("Сравнение вкладов.nakopus")));
    EXPECT_EQ(
        saveDialogOffer(comparison->findChild<QPushButton *>(ObjectName::saveComparisonCsvButton)),
        elsewhere.filePath(QStringLiteral("Сравнение вкладов.csv")));
    EXPECT_TRUE(boxes.empty());
}
