// The month-by-month schedule window: how it opens, and what its table, CSV and PDF hold.
#include "window_fixture.h"

#include "ui/schedulewindow.h"

#include <QAbstractItemModel>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QTableView>
#include <QTest>

namespace
{

class ScheduleWindowTest : public WindowTest
{
protected:
    void TearDown() override
    {
        for (ScheduleWindow *schedule : openSchedules())
            delete schedule;
        WindowTest::TearDown();
    }

    static QList<ScheduleWindow *> openSchedules()
    {
        QList<ScheduleWindow *> found;
        for (QWidget *widget : QApplication::topLevelWidgets())
            if (auto *schedule = qobject_cast<ScheduleWindow *>(widget);
                schedule && schedule->isVisible())
                found << schedule;
        return found;
    }

    // The report's context menu as a right click opens it.
    QMenu *openReportMenu()
    {
        QWidget *viewport = control<QPlainTextEdit>(ObjectName::report)->viewport();
        QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                                viewport->mapToGlobal(QPoint(20, 20)));
        QApplication::sendEvent(viewport, &event);
        settle();
        return qobject_cast<QMenu *>(QApplication::activePopupWidget());
    }

    // A calculation with a field's new text, by the mouse: the schedule window that opened
    // last has the keyboard.
    void recalculateWith(const char *name, const QString &text)
    {
        field(name)->setText(text);
        click(control(ObjectName::calculateButton));
    }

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
        return memoLines().value(line).mid(30).section(QLatin1Char(' '), 0, -2).trimmed();
    }
};

} // namespace

TEST_F(ScheduleWindowTest, TheReportMenuOffersTheScheduleOnceThereIsAReport)
{
    QMenu *menu = openReportMenu();
    ASSERT_NE(menu, nullptr);
    QAction *first = menu->actions().value(0);
    EXPECT_EQ(first->text(), QStringLiteral("Помесячный график…"));
    EXPECT_FALSE(first->isEnabled());
    menu->close();
    settle();

    press(Qt::Key_Return);
    menu = openReportMenu();
    ASSERT_NE(menu, nullptr);
    first = menu->actions().value(0);
    EXPECT_TRUE(first->isEnabled());
    EXPECT_EQ(first->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_G));
    // The report's own items follow.
    EXPECT_GT(menu->actions().size(), 4);
    first->trigger();
    menu->close();
    settle();
    ASSERT_EQ(openSchedules().size(), 1);
}

TEST_F(ScheduleWindowTest, TheShortcutOpensANewWindowForTheLastReport)
{
    press(Qt::Key_G, Qt::ControlModifier);
    EXPECT_TRUE(openSchedules().isEmpty()) << "no report yet";

    press(Qt::Key_Return);
    press(Qt::Key_G, Qt::ControlModifier);
    ASSERT_EQ(openSchedules().size(), 1);
    const auto *table = openSchedules().front()->findChild<QTableView *>(ObjectName::scheduleTable);
    ASSERT_NE(table, nullptr);
    EXPECT_EQ(table->model()->rowCount(), 121);

    // A new calculation leaves the open window as it is; the shortcut opens another.
    recalculateWith(ObjectName::targetEdit, QStringLiteral("60"));
    EXPECT_EQ(table->model()->rowCount(), 121);
    control<QAction>(ObjectName::scheduleAction)->trigger();
    settle();
    EXPECT_EQ(openSchedules().size(), 2);
}

TEST_F(ScheduleWindowTest, TheTableHoldsTheSizeReportsFiguresMonthByMonth)
{
    click(control(ObjectName::sizeTaskButton));
    retype(ObjectName::termEdit, QStringLiteral("36"));
    retype(ObjectName::topUpEdit, QStringLiteral("1000"));
    press(Qt::Key_Return);
    press(Qt::Key_G, Qt::ControlModifier);
    ASSERT_EQ(openSchedules().size(), 1);
    const QAbstractItemModel *model =
        openSchedules().front()->findChild<QTableView *>(ObjectName::scheduleTable)->model();
    ASSERT_EQ(model->rowCount(), 36);

    // The last row is the report's term: month, paid in, interest, taxable, tax, net, savings.
    const QStringList last = rowTexts(model, 35);
    EXPECT_EQ(last.value(0), QStringLiteral("36"));
    EXPECT_EQ(last.value(1), QStringLiteral("85000,00"));
    EXPECT_EQ(last.value(2), reportFigure(8));
    EXPECT_EQ(last.value(3), reportFigure(9));
    EXPECT_EQ(last.value(4), reportFigure(10));
    EXPECT_EQ(last.value(5), reportFigure(11));
    EXPECT_EQ(last.value(6), reportFigure(12));

    // And every earlier row the report for its own term.
    for (const int term : {1, 12, 13}) {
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
    ASSERT_EQ(openSchedules().size(), 1);
    const QAbstractItemModel *model =
        openSchedules().front()->findChild<QTableView *>(ObjectName::scheduleTable)->model();
    ASSERT_EQ(model->rowCount(), 121);
    EXPECT_TRUE(model->index(120, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_FALSE(model->index(119, 0).data(Qt::FontRole).value<QFont>().bold());
    EXPECT_EQ(rowTexts(model, 120).value(6), reportFigure(12));
}

TEST_F(ScheduleWindowTest, CsvAndPdfAreWrittenWithTheTablesFigures)
{
    press(Qt::Key_Return);
    press(Qt::Key_G, Qt::ControlModifier);
    ASSERT_EQ(openSchedules().size(), 1);
    ScheduleWindow *schedule = openSchedules().front();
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
    ASSERT_EQ(lines.size(), 122);
    EXPECT_TRUE(lines[0].startsWith(QStringLiteral("Месяц;"))) << lines[0].toStdString();
    for (const int row : {0, 59, 120})
        EXPECT_EQ(lines[row + 1].split(QLatin1Char(';')), rowTexts(model, row)) << row;

    const QString pdfPath = folder.filePath(QStringLiteral("график.pdf"));
    ASSERT_TRUE(schedule->savePdf(pdfPath));
    QFile pdf(pdfPath);
    ASSERT_TRUE(pdf.open(QIODevice::ReadOnly));
    EXPECT_TRUE(pdf.read(5).startsWith("%PDF"));
    EXPECT_GT(pdf.size(), 1000);
}
