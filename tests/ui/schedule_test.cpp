// The month-by-month schedule window: how it opens, and what its table, CSV and PDF hold.
#include "window_fixture.h"

#include "report/scheduletexts.h"
#include "ui/widgets/capitalisationcombobox.h"
#include "ui/widgets/columnsharingtable.h"
#include "ui/widgets/savingschart.h"
#include "ui/windows/schedulewindow.h"

#include <QAbstractItemModel>
#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QHeaderView>
#include <QMenu>
#include <QMessageBox>
#include <QProcess>
#include <QPushButton>
#include <QRegularExpression>
#include <QScrollBar>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <cmath>
#include <csignal>

#include <sys/resource.h>

namespace
{

// The helpers here drive the main window as a user would, by keys and clicks, and read results
// back as displayed text. The tests therefore compare strings the user sees, with decimal commas,
// and turn one into a number only where a position in the chart depends on it.
class ScheduleWindowTest : public WindowTest
{
protected:
    // Tests may leave one or several schedule windows open. They go before the base class takes
    // down its own state, so that the next test can count open windows from none.
    void TearDown() override
    {
        for (ScheduleWindow *schedule : openWindows<ScheduleWindow>())
            delete schedule;
        WindowTest::TearDown();
    }

    // The report's context menu as a right click opens it.
    QMenu *openReportMenu()
    {
        // A scroll area gets its context menu events through its viewport, so the event is sent
        // there and not to the text edit itself. The global position has to belong to the same
        // point as the local one.
        QWidget *viewport = control<QPlainTextEdit>(ObjectName::report)->viewport();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                                viewport->mapToGlobal(QPoint(20, 20)));
        // sendEvent returns once the handler has run, and the popup is looked up after that. The
        // result is null if no popup opened or if it is no QMenu, so callers assert on it before
        // use.
        QApplication::sendEvent(viewport, &event);
        settle();
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }

    // A calculation with a field's new text, by the mouse: the schedule window that opened
    // last has the keyboard.
    void recalculateWith(const char *name, const QString &text)
    {
        // setText replaces the whole text without needing the focus, which the schedule window
        // holds.
        field(name)->setText(text);
        click(control(ObjectName::calculateButton));
    }

    // Reads the display role, so the strings are those the view shows. The list is in column
    // order: 0 is the month, 6 the savings.
    static QStringList rowTexts(const QAbstractItemModel *model, int row)
    {
        QStringList texts;
        for (int column = 0; column < model->columnCount(); ++column)
            texts << model->index(row, column).data().toString();
        return texts;
    }

    // The number field of a report line, as the report writes it.
    QString reportFigure(int line) const
    {
        // Lines count from 0. The first 30 characters are the label; of the rest, the last
        // space-separated word is the unit and is dropped, so "   85000,00 руб." gives "85000,00".
        // A missing or shorter line gives an empty string, which then fails the comparison instead
        // of crashing.
        return reportLines().value(line).mid(30).section(QLatin1Char(' '), 0, -2).trimmed();
    }

    // The schedule of the size task for the given deposit, top-up, rate and term, under
    // monthly capitalisation, in a window of its own.
    ScheduleWindow *openSizeSchedule(const QString &deposit, const QString &topUp,
                                     const QString &rate, const QString &term)
    {
        // A schedule window opened earlier may still have the keyboard, and the key presses below
        // are meant for the main window.
        window->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(window.get()));
        click(control(ObjectName::sizeTaskButton));
        auto *capitalisation = control<CapitalisationComboBox>(ObjectName::capitalisationCombo);
        capitalisation->setFocus(Qt::TabFocusReason);
        // Steps towards item 1 from either side: from item 3, Up is pressed until the index reads
        // 1. The cap of 4 presses ends the loop if the box does not respond, and the check after
        // it then reports that.
        for (int presses = 0; presses < 4 && capitalisation->itemIndex() != 1; ++presses)
            press(capitalisation->itemIndex() < 1 ? Qt::Key_Down : Qt::Key_Up);
        EXPECT_EQ(capitalisation->itemIndex(), 1) << "monthly";
        retype(ObjectName::depositEdit, deposit);
        retype(ObjectName::topUpEdit, topUp);
        retype(ObjectName::rateEdit, rate);
        retype(ObjectName::termEdit, term);
        // Return has to come first: the shortcut opens the schedule of the last report, so without
        // a fresh calculation it would show other terms.
        press(Qt::Key_Return);
        press(Qt::Key_G, Qt::ControlModifier);
        // Null if no window opened. The first open window is taken, so a caller that uses this
        // twice must delete the earlier window in between.
        return openWindows<ScheduleWindow>().value(0);
    }

    // A column's title as one line.
    static QString title(const QAbstractItemModel *model, int column)
    {
        // Titles hold line breaks for the narrow header. With spaces instead they can be split
        // into words and compared with the tooltip's text.
        return model->headerData(column, Qt::Horizontal)
            .toString()
            .replace(QLatin1Char('\n'), QLatin1Char(' '));
    }

    // The chart's tooltip for a month: every column's title with that month's text.
    static QString monthFigures(const QAbstractItemModel *model, int row)
    {
        // Rows count from 0 and months from 1, so month 60 is row 59. The lines follow the model's
        // column order, and the tests compare the whole text, so a changed order or separator
        // shows up.
        QStringList lines;
        const QStringList texts = rowTexts(model, row);
        for (int column = 0; column < model->columnCount(); ++column)
            lines << title(model, column) + QStringLiteral(": ") + texts.value(column);
        return lines.join(QLatin1Char('\n'));
    }

    // Turns "85000,00" into 85000.0. The replacement is made on a copy, since replace changes the
    // string in place. Text that is no number gives 0.
    static double figure(const QString &text)
    {
        return QString(text).replace(QLatin1Char(','), QLatin1Char('.')).toDouble();
    }
};

// The web's accessibility guidelines' contrast ratio of two colours.
double contrast(const QColor &a, const QColor &b)
{
    // Each channel is made linear before the weighting, because stored colour values are not
    // proportional to light. The three weights add up to 1, so white has luminance 1 and black 0.
    const auto luminance = [](const QColor &colour) {
        const auto channel = [](double c) {
            return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
        };
        return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
               0.0722 * channel(colour.blueF());
    };
    const double la = luminance(a), lb = luminance(b);
    // Lighter over darker, so the order of the arguments does not matter. The result runs from 1
    // for equal colours to 1.05 / 0.05 = 21 for black and white.
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

// The text of each page of a PDF as poppler's pdftotext lays it out, a table's row a line.
QStringList pdfPageTexts(const QString &path)
{
    QProcess pdftotext;
    // The final "-" sends the text to standard output, so no file has to be cleaned up.
    pdftotext.start(QStringLiteral("pdftotext"),
                    {QStringLiteral("-layout"), QStringLiteral("-enc"), QStringLiteral("UTF-8"),
                     path, QStringLiteral("-")});
    // waitForFinished is also false when the program could not be started or took over a minute,
    // and the exit code means something only after it returned true. The empty list returned here
    // then fails the caller's check on the number of pages.
    if (!pdftotext.waitForFinished(60000) || pdftotext.exitCode() != 0) {
        ADD_FAILURE() << "pdftotext (package poppler-utils) did not read " << path.toStdString()
                      << ": " << pdftotext.readAllStandardError().toStdString();
        return {};
    }
    // pdftotext ends a page with a form feed, so two pages come as "a\fb\f" and split into "a",
    // "b" and an empty tail. Only that tail is dropped; a blank page in the middle stays and fails
    // the checks on its header.
    QStringList pages = QString::fromUtf8(pdftotext.readAllStandardOutput()).split(QChar('\f'));
    if (!pages.isEmpty() && pages.back().trimmed().isEmpty())
        pages.removeLast();
    return pages;
}

// Files may not grow past a size while it lives, as on a disk that fills up; root meets this
// limit too. The signal the limit raises is ignored, so a write past it fails instead.
class FileSizeLimit
{
public:
    // The signal is ignored before the limit is lowered, since its default action ends the
    // process. Just the soft limit changes: the hard one stays as it was, so the destructor may
    // raise the soft limit again without privileges. Both settings hold for the whole process, so
    // an object of this class should live no longer than the write it is meant for.
    explicit FileSizeLimit(qint64 bytes)
    {
        getrlimit(RLIMIT_FSIZE, &m_saved);
        m_savedSignal = std::signal(SIGXFSZ, SIG_IGN);
        rlimit limit = m_saved;
        limit.rlim_cur = rlim_t(bytes);
        m_set = setrlimit(RLIMIT_FSIZE, &limit) == 0;
    }
    // Undone in reverse order: the limit goes up while the signal is still ignored, so there is no
    // moment with a low limit and a deadly signal.
    ~FileSizeLimit()
    {
        setrlimit(RLIMIT_FSIZE, &m_saved);
        std::signal(SIGXFSZ, m_savedSignal);
    }
    // A copy would restore the settings a second time, at the end of its own life.
    FileSizeLimit(const FileSizeLimit &) = delete;
    FileSizeLimit &operator=(const FileSizeLimit &) = delete;

    // To be checked before the write under test: without the limit the save would succeed, and the
    // test would blame the window for it.
    bool isSet() const { return m_set; }

private:
    rlimit m_saved{};
    void (*m_savedSignal)(int) = SIG_DFL;
    bool m_set = false;
};

} // namespace

// Opens the menu twice, before and after a calculation, and compares the state of its first item.
TEST_F(ScheduleWindowTest, TheReportMenuOffersTheScheduleOnceThereIsAReport)
{
    QMenu *menu = openReportMenu();
    ASSERT_NE(menu, nullptr);
    QAction *first = menu->actions().value(0);
    EXPECT_EQ(first->text(), QStringLiteral("Помесячный график…"));
    EXPECT_FALSE(first->isEnabled());
    // An open popup takes the keyboard, so it has to close before Return is pressed for the main
    // window.
    menu->close();
    settle();

    press(Qt::Key_Return);
    // The menu and its action are fetched again, as nothing here promises that the second right
    // click shows the same objects.
    menu = openReportMenu();
    ASSERT_NE(menu, nullptr);
    first = menu->actions().value(0);
    EXPECT_TRUE(first->isEnabled());
    EXPECT_EQ(first->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    // The report's own items follow.
    EXPECT_GT(menu->actions().size(), 4);
    // Triggering an action from code does not close its menu as a click would, hence the close
    // that follows.
    first->trigger();
    menu->close();
    settle();
    ASSERT_EQ(openWindows<ScheduleWindow>().size(), 1);
}

// Covers the shortcut without a report, with one, and after a second calculation while a schedule
// window is open.
TEST_F(ScheduleWindowTest, TheShortcutOpensANewWindowForTheLastReport)
{
    press(Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(openWindows<ScheduleWindow>().isEmpty()) << "no report yet";

    press(Qt::Key_Return);
    press(Qt::Key_G, Qt::ControlModifier);
    ASSERT_EQ(openWindows<ScheduleWindow>().size(), 1);
    const auto *table =
        openWindows<ScheduleWindow>().front()->findChild<QTableView *>(ObjectName::scheduleTable);
    ASSERT_NE(table, nullptr);
    // One row a month up to the month that reaches the target: month 121 with the starting terms.
    EXPECT_EQ(table->model()->rowCount(), 121);

    // A new calculation leaves the open window as it is; the shortcut opens another.
    recalculateWith(ObjectName::targetEdit, QStringLiteral("60"));
    EXPECT_EQ(table->model()->rowCount(), 121);
    // The open schedule window has the keyboard, so the main window's action is triggered
    // directly.
    control<QAction>(ObjectName::scheduleAction)->trigger();
    settle();
    EXPECT_EQ(openWindows<ScheduleWindow>().size(), 2);
}

// The report serves as the reference: the table's row for a month must repeat, character for
// character, what the report says for a term of that many months.
TEST_F(ScheduleWindowTest, TheTableHoldsTheSizeReportsFiguresMonthByMonth)
{
    click(control(ObjectName::sizeTaskButton));
    retype(ObjectName::termEdit, QStringLiteral("36"));
    retype(ObjectName::topUpEdit, QStringLiteral("1000"));
    press(Qt::Key_Return);
    press(Qt::Key_G, Qt::ControlModifier);
    ASSERT_EQ(openWindows<ScheduleWindow>().size(), 1);
    const QAbstractItemModel *model = openWindows<ScheduleWindow>()
                                          .front()
                                          ->findChild<QTableView *>(ObjectName::scheduleTable)
                                          ->model();
    ASSERT_EQ(model->rowCount(), 36);

    // The last row is the report's term: month, paid in, interest, taxable, tax, net, savings.
    const QStringList last = rowTexts(model, 35);
    EXPECT_EQ(last.value(0), QStringLiteral("36"));
    // 50000 at the start and 35 top-ups of 1000: one top-up fewer than there are months.
    EXPECT_EQ(last.value(1), QStringLiteral("85000,00"));
    EXPECT_EQ(last.value(2), reportFigure(8));
    EXPECT_EQ(last.value(3), reportFigure(9));
    EXPECT_EQ(last.value(4), reportFigure(10));
    EXPECT_EQ(last.value(5), reportFigure(11));
    EXPECT_EQ(last.value(6), reportFigure(12));

    // And every earlier row the report for its own term.
    for (const int term : {1, 12, 13}) {
        // Terms 1, 12 and 13 take the first month and both sides of a year's end. The model still
        // belongs to the window opened for 36 months, while the report changes with each pass;
        // this works because an open window keeps its figures.
        recalculateWith(ObjectName::termEdit, QString::number(term));
        const QStringList row = rowTexts(model, term - 1);
        EXPECT_EQ(row.value(2), reportFigure(8)) << term;
        EXPECT_EQ(row.value(6), reportFigure(12)) << term;
    }
}

TEST_F(ScheduleWindowTest, TheTargetMonthIsMarked)
{
    press(Qt::Key_Return);
    press(Qt::Key_G, Qt::ControlModifier);
    ASSERT_EQ(openWindows<ScheduleWindow>().size(), 1);
    const QAbstractItemModel *model = openWindows<ScheduleWindow>()
                                          .front()
                                          ->findChild<QTableView *>(ObjectName::scheduleTable)
                                          ->model();
    ASSERT_EQ(model->rowCount(), 121);
    // Row 120 is month 121, in which the target is reached. A row that gives no font yields a
    // default QFont, which is not bold, so the check on the row above holds in that case too.
    EXPECT_TRUE(model->index(120, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(model->index(119, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(rowTexts(model, 120).value(6), reportFigure(12));
}

// The CSV is compared with the model's texts, while the PDF gets just a check of its signature and
// size; its contents are read in the next test.
TEST_F(ScheduleWindowTest, CsvAndPdfAreWrittenWithTheTablesFigures)
{
    press(Qt::Key_Return);
    press(Qt::Key_G, Qt::ControlModifier);
    ASSERT_EQ(openWindows<ScheduleWindow>().size(), 1);
    ScheduleWindow *schedule = openWindows<ScheduleWindow>().front();
    const QAbstractItemModel *model =
        schedule->findChild<QTableView *>(ObjectName::scheduleTable)->model();

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString csvPath = folder.filePath(QStringLiteral("график.csv"));
    ASSERT_TRUE(schedule->saveCsv(csvPath));
    QFile csv(csvPath);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    // A header and 121 months. The empty part after the last line break is skipped and does not
    // count.
    ASSERT_EQ(lines.size(), 122);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Месяц;"))) << lines[0].toStdString();
    // The header shifts the rows by one, so row 59 is lines[60]. Fields are split at semicolons
    // because the figures themselves contain commas. A carriage return or quotes around a field
    // would break the equality.
    for (const int row : {0, 59, 120})
        EXPECT_EQ(lines[row + 1].split(QLatin1Char(';')), rowTexts(model, row)) << row;

    const QString pdfPath = folder.filePath(QStringLiteral("график.pdf"));
    ASSERT_TRUE(schedule->savePdf(pdfPath));
    QFile pdf(pdfPath);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    EXPECT_GT(pdf.size(), 1000);
}

// A term of 1200 months makes the table run over many pages, and the PDF is read back as text to
// see that the header is repeated and that no row is lost, doubled or cut at a page break.
TEST_F(ScheduleWindowTest, EveryPageOfALongSchedulesPdfStartsWithTheTablesHeader)
{
    click(control(ObjectName::sizeTaskButton));
    retype(ObjectName::termEdit, QStringLiteral("1200"));
    press(Qt::Key_Return);
    press(Qt::Key_G, Qt::ControlModifier);
    ASSERT_EQ(openWindows<ScheduleWindow>().size(), 1);
    ScheduleWindow *schedule = openWindows<ScheduleWindow>().front();
    const QAbstractItemModel *model =
        schedule->findChild<QTableView *>(ObjectName::scheduleTable)->model();
    ASSERT_EQ(model->rowCount(), 1200);

    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString path = folder.filePath(QStringLiteral("график.pdf"));
    ASSERT_TRUE(schedule->savePdf(path));
    const QStringList pages = pdfPageTexts(path);
    // 1200 rows of 9-point text: far more than a page, far fewer than a page a row.
    ASSERT_GE(pages.size(), 15);
    // With 1200 rows, 15 to 60 pages mean between 80 and 20 rows a page on average.
    ASSERT_LE(pages.size(), 60);

    // Every word of the column titles once on every page (a wrapped title spreads over lines;
    // the chart is a picture), and every row once, in order, below the header of its page.
    QStringList headerWords;
    // Words and not whole titles are collected, since a wrapped title does not come out of the PDF
    // as one piece.
    for (int column = 0; column < model->columnCount(); ++column)
        for (const QString &word : title(model, column).split(QLatin1Char(' ')))
            if (word != QStringLiteral("руб.")) // the terms' unit too
                headerWords << word;
    // A whole line of seven words, the first a number: the month and its six figures. It relies on
    // figures without spaces inside; a space between thousands would make more than seven words,
    // and the row would not be recognised.
    const QRegularExpression rowLine(QStringLiteral("^\\s*\\d+(\\s+\\S+){6}\\s*$"));
    std::vector<QStringList> printedRows;
    for (int page = 0; page < pages.size(); ++page) {
        const QString where = QStringLiteral("page %1 of %2").arg(page + 1).arg(pages.size());
        // count also finds a word inside longer ones, so a title's word that turned up in the
        // terms or in another title would be counted twice and fail here.
        for (const QString &word : headerWords)
            EXPECT_EQ(pages[page].count(word), 1)
                << where.toStdString() << ": " << word.toStdString();
        const QStringList lines = pages[page].split(QLatin1Char('\n'));
        // indexOf with a regular expression wants the whole line to match, hence the ".*" on both
        // sides. It gives -1 if nothing matches, so a page with a header but no rows fails the
        // comparison of the two positions as well.
        const qsizetype header = lines.indexOf(QRegularExpression(QStringLiteral(".*Месяц.*")));
        const qsizetype firstRow = lines.indexOf(rowLine);
        EXPECT_GE(header, 0) << where.toStdString();
        EXPECT_GT(firstRow, header) << where.toStdString();
        for (const QString &line : lines)
            if (rowLine.match(line).hasMatch())
                printedRows.push_back(line.split(QLatin1Char(' '), Qt::SkipEmptyParts));
    }
    // Stops the test on a wrong count before the loop below indexes the rows by number.
    ASSERT_EQ(printedRows.size(), 1200u);
    // Asserting ends the test at the first wrong row; one lost row would otherwise report all
    // those after it.
    for (int row = 0; row < 1200; ++row)
        ASSERT_EQ(printedRows[std::size_t(row)], rowTexts(model, row)) << "row " << row;
    EXPECT_TRUE(pages.front().contains(QStringLiteral("Сумма вклада:")));
}

// Saves once without a limit, then again with too little room, and expects a message, the old
// bytes and no extra file. The second half goes the same way through the button, to a file that
// does not exist yet.
TEST_F(ScheduleWindowTest, AFileThatCannotBeWrittenWholeIsReportedAndLeavesTheOldOne)
{
    press(Qt::Key_Return);
    press(Qt::Key_G, Qt::ControlModifier);
    ASSERT_EQ(openWindows<ScheduleWindow>().size(), 1);
    ScheduleWindow *schedule = openWindows<ScheduleWindow>().front();
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());

    // Holding the save method as a member pointer lets both formats run through the same steps.
    struct Format {
        const char *name;
        bool (ScheduleWindow::*save)(const QString &);
    };
    for (const Format &format : {Format{"график.csv", &ScheduleWindow::saveCsv},
                                 Format{"график.pdf", &ScheduleWindow::savePdf}}) {
        const QString path = folder.filePath(QString::fromUtf8(format.name));
        // This first save makes the old file, and its size sets the limit below.
        ASSERT_TRUE((schedule->*format.save)(path)) << format.name;
        QFile old(path);
        ASSERT_TRUE(old.open(QIODevice::ReadOnly)) << format.name;
        const QByteArray oldBytes = old.readAll();
        old.close();

        boxes.clear();
        {
            // Half of what the same schedule took a moment ago, so the second save must run into
            // the limit: a file of 6000 bytes gets 3000. The block ends before the checks, so the
            // limit covers nothing but the save.
            const FileSizeLimit limit(oldBytes.size() / 2);
            ASSERT_TRUE(limit.isSet());
            EXPECT_FALSE((schedule->*format.save)(path)) << format.name;
        }
        ASSERT_EQ(boxes.size(), 1u) << format.name;
        // The system's reason: past the size a file may have.
        EXPECT_EQ(boxes[0].text,
                  QStringLiteral("Не удалось записать файл %1: файл слишком велик для этого диска.")
                      .arg(path));
        // The file was closed above and is opened again by its path, so this reads whatever is
        // there now, even if the save had put a new file in its place.
        ASSERT_TRUE(old.open(QIODevice::ReadOnly)) << format.name;
        EXPECT_EQ(old.readAll(), oldBytes) << format.name << ": the old file replaced";
    }
    EXPECT_EQ(QDir(folder.path()).entryList(QDir::Files),
              (QStringList{QStringLiteral("график.csv"), QStringLiteral("график.pdf")}))
        << "a temporary file left behind";

    // Through the button and its file dialog, as a user saves: the failure is a box.
    boxes.clear();
    const QString newPath = folder.filePath(QStringLiteral("новый.pdf"));
    // Set up before the click that brings up the dialog. An ASSERT inside the lambda leaves just
    // the lambda, not the test; the checks on the box further down then fail.
    expectModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        dialog->selectFile(newPath);
        // accept is protected in QFileDialog but public in QDialog. The call is virtual, so the
        // file dialog's own version runs.
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept, as its Save button
    });
    {
        // A PDF of this schedule is larger than 1000 bytes, as the test of the written files
        // checks, so it cannot fit.
        const FileSizeLimit limit(1000);
        ASSERT_TRUE(limit.isSet());
        QTest::mouseClick(schedule->findChild<QPushButton *>(ObjectName::savePdfButton),
                          Qt::LeftButton);
        // The box may come after the click has returned, so the limit stays in force while this
        // waits, for up to 100 times 50 ms, or 5 seconds.
        for (int wait = 0; wait < 100 && boxes.empty(); ++wait)
            QTest::qWait(50);
    }
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Накопус"));
    EXPECT_EQ(boxes[0].text,
              QStringLiteral("Не удалось записать файл %1: файл слишком велик для этого диска.")
                  .arg(newPath));
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
    EXPECT_FALSE(QFile::exists(newPath));
}

// Looks for the savings line in the painted picture by its colour and compares its height at the
// right edge with the height worked out from the table's last figure and the axis.
TEST_F(ScheduleWindowTest, TheSavingsLineEndsAtTheRightEndOfThePlotAtTheLastRowsSavings)
{
    ScheduleWindow *schedule = openSizeSchedule(QStringLiteral("50000"), QStringLiteral("1000"),
                                                QStringLiteral("10"), QStringLiteral("36"));
    ASSERT_NE(schedule, nullptr);
    auto *chart = schedule->findChild<SavingsChart *>(ObjectName::scheduleChart);
    ASSERT_NE(chart, nullptr);
    ASSERT_EQ(chart->series().size(), 2u) << "no target in the size task";
    EXPECT_EQ(chart->series()[0].name, QStringLiteral("Сбережения"));
    EXPECT_EQ(chart->series()[1].name, QStringLiteral("Внесено"));
    const QColor savingsColour = chart->series()[0].colour;

    const QAbstractItemModel *model =
        schedule->findChild<QTableView *>(ObjectName::scheduleTable)->model();
    const double savings = figure(rowTexts(model, 35).value(6));
    const ChartPlot plot = chart->plot();
    EXPECT_EQ(plot.months.last, 36);
    EXPECT_GE(plot.sums.high(), savings);
    // Together with the check above, the top of the axis is the first tick at or above the
    // savings. With savings of 92000 and a step of 20000 it would be 100000, as 80000 is too low
    // and 120000 is a step too far.
    EXPECT_LT(plot.sums.high() - plot.sums.step(), savings) << "widened to the next tick only";

    // The plot's coordinates are used below as pixel positions in this image, which holds at a
    // device pixel ratio of 1.
    const QImage image = chart->grab().toImage();
    // The tolerance of 30 a channel takes in pixels slightly blended at the line's edges but keeps
    // out the other line and the background.
    const auto isSavings = [&](int x, int y) {
        const QColor pixel = image.pixelColor(x, y);
        return std::abs(pixel.red() - savingsColour.red()) < 30 &&
               std::abs(pixel.green() - savingsColour.green()) < 30 &&
               std::abs(pixel.blue() - savingsColour.blue()) < 30;
    };
    // The savings line's last pixel columns, just inside the plot's right edge.
    const int right = int(plot.area.right());
    double heights = 0;
    int count = 0;
    for (int x = right - 2; x <= right; ++x)
        for (int y = 0; y < image.height(); ++y)
            if (isSavings(x, y)) {
                // Adding 0.5 gives the pixel's centre. The mean over the pixels found is then the
                // middle of the line, whatever its width.
                heights += y + 0.5;
                ++count;
            }
    ASSERT_GT(count, 0) << "no savings line at the plot's right end";
    // Per the scale: the sum axis' range spread over the plot's height, from its bottom up.
    EXPECT_EQ(plot.sums.low(), 0);
    // Image rows count downwards, so the height is taken off the bottom. Savings of 90000 on an
    // axis to 100000, in an area 200 pixels high, lie 180 pixels above the bottom. This holds only
    // with an axis that starts at 0, as checked just before.
    const double expected =
        plot.area.bottom() - double(savings / plot.sums.high()) * plot.area.height();
    EXPECT_NEAR(heights / count, expected, 1.5);
    // Begins 4 pixels past the edge to leave room for the line's own width and smoothing, and
    // stays within the plot's height, so a sample of the colour above or below the plot does not
    // count.
    for (int x = right + 4; x < image.width(); ++x)
        for (int y = int(plot.area.top()); y <= int(plot.area.bottom()); ++y)
            ASSERT_FALSE(isSavings(x, y)) << "past the plot at " << x << ", " << y;
}

// Checks colours from the series' data and not from pixels. The target's line is left out of the
// contrast loop because it has no colour of its own.
TEST_F(ScheduleWindowTest, TheChartsLinesStandOutOnLightAndDarkBackgrounds)
{
    press(Qt::Key_Return);
    press(Qt::Key_G, Qt::ControlModifier);
    ASSERT_EQ(openWindows<ScheduleWindow>().size(), 1);
    const auto *chart =
        openWindows<ScheduleWindow>().front()->findChild<SavingsChart *>(ObjectName::scheduleChart);
    ASSERT_NE(chart, nullptr);
    const std::vector<ChartSeries> &series = chart->series();
    ASSERT_EQ(series.size(), 3u);
    EXPECT_EQ(series[2].name, QStringLiteral("Заданный объем"));
    EXPECT_EQ(series[2].style, Qt::DashLine);
    EXPECT_FALSE(series[2].colour.isValid()) << "the target in the palette's text colour";

    // White paper, and the darkest and lightest greys of dark desktop themes.
    for (const QColor &background :
         {QColor(Qt::white), QColor(0x1e, 0x1e, 0x1e), QColor(0x35, 0x35, 0x35)})
        for (std::size_t line = 0; line < 2; ++line)
            EXPECT_GE(contrast(series[line].colour, background), 3.0)
                << series[line].name.toStdString() << " on " << background.name().toStdString();
    // Hue is in degrees, so the two lines differ clearly in colour and not just in lightness.
    EXPECT_GT(std::abs(series[0].colour.hslHue() - series[1].colour.hslHue()), 90);
}

// Builds the windows straight from a request, without the main window's fields, so that rule, rate
// and start month are fixed by the test.
TEST_F(ScheduleWindowTest, UnderTheIncomeTaxRuleTheChartMarksTheInsuranceLimitOnceSavingsPassIt)
{
    struct Case {
        const char *what;
        TaxRule rule;
        double deposit;
        bool limitDrawn;
    };
    // At 16 % a year over 12 months, 1 300 000 grows to about 1 524 000 before tax and passes the
    // limit, while 100 000 ends near 117 000. The third case repeats the large deposit under the
    // other rule, so the rule alone makes the difference.
    const Case cases[] = {
        {"income tax, savings pass 1 400 000", TaxRule::IncomeTax, 1'300'000, true},
        {"income tax, savings stay below it", TaxRule::IncomeTax, 100'000, false},
        {"the existing rule", TaxRule::Refinancing, 1'300'000, false},
    };
    for (const Case &c : cases) {
        DepositTerms terms;
        terms.initialDeposit = c.deposit;
        terms.interestRate = 0.16;
        terms.capitalisation = Capitalisation::Monthly;
        terms.task = Task::Size;
        terms.termMonths = 12;
        terms.taxRule = c.rule;
        terms.startMonth = 2026 * 12 + 11;
        // This local window hides the fixture's member of the same name and is destroyed at the
        // end of each pass.
        ScheduleWindow window(ScheduleRequest{terms, {0.16, 0}, 12, std::nullopt}, ',');
        const auto *chart = window.findChild<SavingsChart *>(ObjectName::scheduleChart);
        ASSERT_NE(chart, nullptr) << c.what;
        // begin and end come from separate calls of series(), so it has to return a reference to
        // one and the same vector.
        const auto limit = std::find_if(
            chart->series().begin(), chart->series().end(), [](const ChartSeries &line) {
                return line.name == QStringLiteral("Страховое возмещение");
            });
        ASSERT_EQ(limit != chart->series().end(), c.limitDrawn) << c.what;
        EXPECT_EQ(chart->accessibleDescription().contains(QStringLiteral("Страховое возмещение")),
                  c.limitDrawn)
            << c.what;
        // Without a limit line the iterator is the end of the vector and must not be dereferenced
        // below.
        if (!c.limitDrawn)
            continue;
        EXPECT_EQ(limit->style, Qt::DashLine);
        // The same sum at the first point and at month 12: a level line that runs to the last
        // month.
        EXPECT_EQ(limit->points.front().y(), 1'400'000.0);
        EXPECT_EQ(limit->points.back(), QPointF(12, 1'400'000.0));
    }
}

// The tooltip is the common measure: keyboard and pointer must both bring up the text built from
// the table's row.
TEST_F(ScheduleWindowTest, TheChartShowsAMonthsRowToTheKeyboardAndToThePointer)
{
    press(Qt::Key_Return);
    press(Qt::Key_G, Qt::ControlModifier);
    ASSERT_EQ(openWindows<ScheduleWindow>().size(), 1);
    ScheduleWindow *schedule = openWindows<ScheduleWindow>().front();
    schedule->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(schedule));
    auto *chart = schedule->findChild<SavingsChart *>(ObjectName::scheduleChart);
    const QAbstractItemModel *model =
        schedule->findChild<QTableView *>(ObjectName::scheduleTable)->model();

    // Tab reaches the chart, as it reaches the table and the buttons.
    for (int presses = 0; presses < 8 && QApplication::focusWidget() != chart; ++presses)
        press(Qt::Key_Tab);
    ASSERT_EQ(QApplication::focusWidget(), chart);
    // End, Home and Right go to the last month, the first and the one after it: rows 120, 0 and 1.
    press(Qt::Key_End);
    EXPECT_EQ(QToolTip::text(), monthFigures(model, 120));
    press(Qt::Key_Home);
    EXPECT_EQ(QToolTip::text(), monthFigures(model, 0));
    press(Qt::Key_Right);
    EXPECT_EQ(QToolTip::text(), monthFigures(model, 1));

    const ChartPlot plot = chart->plot();
    // The mouse event goes to the window's native handle, so the point in the chart is converted
    // to the window's coordinates first. Month 60 is row 59.
    QTest::mouseMove(
        schedule->windowHandle(),
        chart->mapTo(schedule, QPointF(plot.monthX(60), plot.area.center().y()).toPoint()));
    settle();
    EXPECT_EQ(QToolTip::text(), monthFigures(model, 59));
    // The tooltip is shared by the whole application and would otherwise still be there for the
    // next test.
    QToolTip::hideText();
}

TEST_F(ScheduleWindowTest, TheChartTellsAssistiveTechnologiesItsLinesAndWhereTheyEnd)
{
    press(Qt::Key_Return);
    press(Qt::Key_G, Qt::ControlModifier);
    ASSERT_EQ(openWindows<ScheduleWindow>().size(), 1);
    auto *chart =
        openWindows<ScheduleWindow>().front()->findChild<SavingsChart *>(ObjectName::scheduleChart);
    // The interface belongs to Qt's accessibility cache, so the test does not delete it.
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(chart);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->role(), QAccessible::Chart);
    EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("График сбережений по месяцам"));
    // The sums agree with each other: 100416,67 less the 50000,00 paid in is 50416,67, or about
    // 416,67 for each of the 121 months.
    EXPECT_EQ(node->text(QAccessible::Description),
              QStringLiteral("По горизонтали месяцы с 1 по 121, по вертикали сумма в рублях. "
                             "Синяя линия «Сбережения» доходит до 100416,67 руб. в месяце 121, "
                             "оранжевая «Внесено» — до 50000,00 руб. Пунктир «Заданный объем» — "
                             "100000,00 руб."));
    EXPECT_TRUE(node->state().focusable);
}

// Measures what each column needs from the fonts, then compares this with the column widths at
// three window widths: as opened, just wide enough, and too narrow.
TEST_F(ScheduleWindowTest, TheWindowOpensWithEveryColumnWholeAndScrollsRatherThanCutOne)
{
    struct Terms {
        const char *what;
        QString deposit, topUp, rate, term;
    };
    const Terms cases[] = {
        {"ordinary sums", QStringLiteral("50000"), QStringLiteral("2000"), QStringLiteral("10"),
         QStringLiteral("120")},
        {"sums in the exponent form, to 10^109", QStringLiteral("1000000"), QStringLiteral("0"),
         QStringLiteral("400"), QStringLiteral("1200")},
    };
    for (const Terms &terms : cases) {
        ScheduleWindow *schedule =
            openSizeSchedule(terms.deposit, terms.topUp, terms.rate, terms.term);
        ASSERT_NE(schedule, nullptr) << terms.what;
        ASSERT_LE(schedule->width(), schedule->screen()->availableGeometry().width()) << terms.what;
        settle();
        const auto *table = schedule->findChild<QTableView *>(ObjectName::scheduleTable);
        const QAbstractItemModel *model = table->model();

        // Each column's need: its title's words, and its figures in the bold of the target.
        QFont bold = table->font();
        bold.setBold(true);
        const QFontMetrics figures(bold);
        const QFontMetrics titles(table->horizontalHeader()->font());
        const int rows = model->rowCount();
        std::vector<int> needs;
        for (int column = 0; column < model->columnCount(); ++column) {
            int need = 0;
            // A title may wrap between words, so its longest word counts and not its whole length.
            for (const QString &word : title(model, column).split(' '))
                need = std::max(need, titles.horizontalAdvance(word) + 8);
            // Four rows stand for the whole column: with 120 rows these are 0, 60, 116 and 119.
            for (const int row : {0, rows / 2, rows - 4, rows - 1})
                need = std::max(
                    need,
                    figures.horizontalAdvance(model->index(row, column).data().toString()) + 6);
            needs.push_back(need);
        }
        const auto everyColumnWhole = [&](const char *when) {
            for (int column = 0; column < model->columnCount(); ++column)
                EXPECT_GE(table->columnWidth(column), needs[std::size_t(column)])
                    << terms.what << ", " << when << ", column " << column;
        };
        EXPECT_FALSE(table->horizontalScrollBar()->isVisible()) << terms.what;
        everyColumnWhole("as it opens");

        // Just as wide as the columns need together, as on a screen at 1.5 times scaling:
        // each column takes its own need first, so none is cut and nothing scrolls.
        const auto *sharing = qobject_cast<const ColumnSharingTable *>(table);
        ASSERT_NE(sharing, nullptr);
        // Takes off the viewport's width and adds the needed one, keeping what surrounds the
        // table. A window of 900 with a viewport of 860 and a need of 700 becomes 740 wide, which
        // leaves the viewport exactly 700.
        schedule->resize(schedule->width() - table->viewport()->width() + sharing->neededWidth(),
                         schedule->height());
        settle();
        EXPECT_FALSE(table->horizontalScrollBar()->isVisible()) << terms.what;
        everyColumnWhole("just wide enough");

        // Too narrow for the columns, so the table must scroll while the columns keep their
        // widths.
        schedule->resize(500, schedule->height());
        settle();
        EXPECT_TRUE(table->horizontalScrollBar()->isVisible()) << terms.what;
        everyColumnWhole("narrowed");
        // openSizeSchedule returns the first open window, so this one has to be gone before the
        // next case.
        delete schedule;
    }
}

// Whatever follows the focus, as a screen reader does, may read the table's current cell
// while the window is being destroyed, after the window's own members are gone: the figures
// must still be there. (The sanitizer build sees a read of freed rows.)
TEST_F(ScheduleWindowTest, TheTablesFiguresOutliveTheWindowThatShowsThem)
{
    press(Qt::Key_Return);
    press(Qt::Key_G, Qt::ControlModifier);
    ASSERT_EQ(openWindows<ScheduleWindow>().size(), 1);
    ScheduleWindow *schedule = openWindows<ScheduleWindow>().front();
    schedule->activateWindow();
    ASSERT_TRUE(QTest::qWaitForWindowActive(schedule));
    auto *table = schedule->findChild<QTableView *>(ObjectName::scheduleTable);
    table->setFocus();
    // The last month's savings: a cell whose text can be read only while the model's rows are
    // still alive.
    table->setCurrentIndex(table->model()->index(120, table->model()->columnCount() - 1));
    settle();
    ASSERT_EQ(QApplication::focusWidget(), table);
    const QString savings = table->currentIndex().data().toString();
    // An empty text would prove nothing, since an invalid index reads as empty too.
    ASSERT_FALSE(savings.isEmpty());

    QStringList heard;
    // Destroying the focused table's window moves the focus away, and the lambda reads the cell at
    // that moment. With the table as context, the connection ends when the table itself is
    // destroyed.
    QObject::connect(qApp, &QApplication::focusChanged, table, [&](QWidget *old, QWidget *) {
        if (old == table)
            heard << table->currentIndex().data().toString();
    });
    delete schedule;
    // One entry with the same text: the focus left the table once, and the figure was still
    // readable then.
    EXPECT_EQ(heard, QStringList{savings});
}
