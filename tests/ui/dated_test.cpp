// The dated deposit's window and its statement, driven with keys and clicks as a user would.
#include "window_fixture.h"

#include "report/datedcalculation.h"
#include "report/datedreport.h"
#include "ui/windows/comparisonwindow.h"
#include "ui/windows/datedwindow.h"
#include "ui/windows/statementwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QComboBox>
#include <QDateEdit>
#include <QDir>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QHeaderView>
#include <QLabel>
#include <QPushButton>
#include <QRadioButton>
#include <QScopeGuard>
#include <QSpinBox>
#include <QTableView>
#include <QTemporaryDir>
#include <QTest>

#include <algorithm>
#include <iostream>

#include <sys/stat.h>

namespace
{

// These tests drive the window through its widgets and read the outcome back from the report, the
// refusal label and the deposit's texts. The helpers below find a widget by its object name and
// act on it with keys or a click. An ASSERT that fails inside a void helper leaves that helper
// alone, and the calling test goes on with its next line.
class DatedWindowTest : public WindowTest
{
protected:
    // The window the shortcut opens from the main window, taking the keyboard.
    DatedWindow *openDated()
    {
        // A test may call for the shortcut while another window is in front, so the main window is
        // made active before Ctrl+D is sent.
        window->activateWindow();
        press(Qt::Key_D, Qt::ControlModifier);
        settle();
        const QList<DatedWindow *> open = openWindows<DatedWindow>();
        // None or several open windows both give a null pointer. An ASSERT cannot stand in a
        // function that returns a value, so the callers check the result with ASSERT_NE before
        // they use it.
        if (open.size() != 1)
            return nullptr;
        // Activation comes from the window system as an event, so the wait runs the event loop
        // until it arrives. If it times out, the failure is recorded and the window is still
        // returned.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == open.front(); }));
        return open.front();
    }

    // Alt and the label's letter, then the text typed over the field's.
    void typeInto(QWidget *dated, const char *name, const QString &text)
    {
        auto *edit = part<QLineEdit>(dated, name);
        edit->setFocus(Qt::TabFocusReason);
        // Selecting the whole text and deleting it empties the field first, so the typed text
        // replaces the old value instead of joining it.
        edit->selectAll();
        press(Qt::Key_Delete);
        type(text);
        // The field must hold exactly the characters typed. A validator that dropped a character,
        // or a formatter that turned "100000" into a grouped number, would be noticed here and not
        // as a puzzling report later.
        ASSERT_EQ(edit->text(), text) << name;
    }

    void clickButton(QWidget *dated, const char *name)
    {
        auto *button = part<QPushButton>(dated, name);
        // A disabled button ignores a click without a word, so its state is checked first. This
        // also makes the call a test that the button is enabled at that moment.
        ASSERT_TRUE(button->isEnabled()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
        settle();
    }

    // The report is split into lines so that a test can look for one whole line or compare two
    // reports as lists. Empty lines are kept, and an empty report gives a list of one empty
    // string, not an empty list.
    static QStringList reportOf(QWidget *dated)
    {
        return part<QPlainTextEdit>(dated, ObjectName::datedReport)
            ->toPlainText()
            .split(QLatin1Char('\n'));
    }

    // A typed date: the field's sections one after another, as the keyboard fills them.
    void typeDate(QDateEdit *edit, const QString &text)
    {
        edit->setFocus(Qt::TabFocusReason);
        // Typing starts in the day section, and the field moves on by itself when a section is
        // full. "01112027" thus fills 01, then 11, then 2027 without any dots. The Tab afterwards
        // leaves the field, which finishes the edit.
        edit->setSelectedSection(QDateTimeEdit::DaySection);
        type(text);
        press(Qt::Key_Tab);
    }

    // 100 000 at 11 % from 1 November 2027, with no capitalisation.
    void typeTheNovemberDeposit(DatedWindow *dated)
    {
        // A fixed opening date keeps the expected texts independent of the day the test runs: a
        // row offered a month later is dated 01.12.2027. The term, its unit and the other fields
        // are left as the window has them, so a test that needs other values sets them itself.
        typeDate(part<QDateEdit>(dated, ObjectName::openingEdit), QStringLiteral("01112027"));
        typeInto(dated, ObjectName::datedDepositEdit, QStringLiteral("100000"));
        typeInto(dated, ObjectName::datedRateEdit, QStringLiteral("11"));
    }
};

} // namespace

TEST_F(DatedWindowTest, CtrlDOpensOneWindowAndItsTermsMakeTheConsolesReport)
{
    DatedWindow *dated = openDated();
    ASSERT_NE(dated, nullptr);
    typeTheNovemberDeposit(dated);
    auto *term = part<QSpinBox>(dated, ObjectName::datedTermSpin);
    auto *unit = part<QComboBox>(dated, ObjectName::termUnitCombo);
    // 30 days: the day after the opening to the maturity, of 365.
    unit->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Down);
    // The unit must be the second item before the term is typed, or 30 would be read in another
    // unit and the figures below would not apply.
    ASSERT_EQ(unit->currentIndex(), 1);
    term->setFocus(Qt::TabFocusReason);
    term->selectAll();
    type(QStringLiteral("30"));
    // November has 30 days, so 30 days from 01.11.2027 end on 01.12.2027.
    EXPECT_EQ(part<QLabel>(dated, ObjectName::maturityLabel)->text(),
              QStringLiteral("до 01.12.2027, 30 дн."));
    const QStringList report = reportOf(dated);
    EXPECT_TRUE(report.contains(QStringLiteral("Срок вклада:                          30 дн.")));
    // 100000 × 11 % × 30 / 365 = 904,1096, which rounds to 904,11.
    EXPECT_TRUE(report.contains(QStringLiteral("Сумма начисленных процентов:      904,11 руб.")))
        << report.join(QLatin1Char('\n')).toStdString();

    // The report is the console tool's: the core's lines for the form's texts.
    const DatedCalculation calculation = runDatedCalculation(dated->texts());
    QStringList lines;
    for (const std::string &line : calculation.lines)
        lines << QString::fromStdString(line);
    EXPECT_EQ(report, lines);

    // A second Ctrl+D raises the same window.
    window->activateWindow();
    press(Qt::Key_D, Qt::ControlModifier);
    settle();
    // The list must hold the same pointer as before and nothing else, so both a second window and
    // a replacement of the first would fail.
    EXPECT_EQ(openWindows<DatedWindow>(), QList<DatedWindow *>{dated});
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DatedWindowTest, OperationsAndRateStepsAreAddedAndRemovedByButtonsAndKeys)
{
    DatedWindow *dated = openDated();
    ASSERT_NE(dated, nullptr);
    typeTheNovemberDeposit(dated);
    // The report without any rows is kept, to show later that a deleted row leaves no trace in the
    // figures.
    const QStringList plain = reportOf(dated);

    // Both tables go through the same steps, so each case holds just what differs: the table's
    // name, the value typed, and how the report's line about the row begins.
    struct Table {
        const char *name;
        QString value;
        QString headerLine; // what the report says of the row
    };
    for (const Table &table : {Table{ObjectName::operationsTable, QStringLiteral("5000"),
                                     QStringLiteral("Пополнение 01.12.2027:")},
                               Table{ObjectName::rateStepsTable, QStringLiteral("15"),
                                     QStringLiteral("Ставка с 01.12.2027:")}}) {
        auto *view = part<QTableView>(dated, table.name);
        // The button adds a row a month after the opening and opens its value for typing.
        clickButton(dated, (std::string(table.name) + "Add").c_str());
        ASSERT_EQ(view->model()->rowCount(), 1) << table.name;
        // After the button the focus should be in the cell's editor. Ctrl+A there selects the
        // value offered, so the typed one replaces it, and Return commits it to the model.
        QWidget *editor = QApplication::focusWidget();
        ASSERT_NE(editor, nullptr);
        QTest::keyClick(editor, Qt::Key_A, Qt::ControlModifier);
        type(table.value);
        press(Qt::Key_Return);
        // The row's date is the opening plus a month, 01.11.2027 to 01.12.2027. Just the start of
        // the line is compared, since the rest carries amounts this test does not check.
        QStringList report = reportOf(dated);
        EXPECT_TRUE(
            std::any_of(report.begin(), report.end(),
                        [&](const QString &line) { return line.startsWith(table.headerLine); }))
            << table.name << "\n"
            << report.join(QLatin1Char('\n')).toStdString();

        // Delete on the table removes the chosen row; Insert adds one again.
        view->setFocus(Qt::TabFocusReason);
        // Delete works on the current row, so one is made current first; setting the focus alone
        // would not be enough to choose it.
        view->setCurrentIndex(view->model()->index(0, 0));
        press(Qt::Key_Delete);
        EXPECT_EQ(view->model()->rowCount(), 0) << table.name;
        EXPECT_EQ(reportOf(dated), plain) << table.name;
        press(Qt::Key_Insert);
        EXPECT_EQ(view->model()->rowCount(), 1) << table.name;
        press(Qt::Key_Escape); // the new row's value is left as it is
        view->setFocus(Qt::TabFocusReason);
        // Escape has closed the editor but left the row in the table. The row is made current
        // again, because clickButton asserts that the Remove button is enabled before clicking it.
        view->setCurrentIndex(view->model()->index(0, 0));
        clickButton(dated, (std::string(table.name) + "Remove").c_str());
        EXPECT_EQ(view->model()->rowCount(), 0) << table.name;
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DatedWindowTest, ATextThatDoesNotReadGreysTheLastReportAndSaysWhyWithoutABox)
{
    DatedWindow *dated = openDated();
    ASSERT_NE(dated, nullptr);
    typeTheNovemberDeposit(dated);
    auto *report = part<QPlainTextEdit>(dated, ObjectName::datedReport);
    auto *refusal = part<QLabel>(dated, ObjectName::refusalLabel);
    // The last good report is kept to show that a refusal disables the report widget without
    // clearing or changing its text.
    const QString good = report->toPlainText();

    typeInto(dated, ObjectName::datedDepositEdit, QStringLiteral("100000,005"));
    EXPECT_FALSE(report->isEnabled());
    EXPECT_EQ(report->toPlainText(), good);
    EXPECT_TRUE(refusal->isVisible());
    EXPECT_EQ(refusal->text(), QStringLiteral("Сумма вклада: «100000,005» — сумма точнее копейки"));

    // A withdrawal below the minimum balance: the same, naming its date and what it leaves.
    typeInto(dated, ObjectName::datedDepositEdit, QStringLiteral("100000"));
    // Typing a readable sum is enough to lift the refusal: the report is enabled again and the
    // reason is hidden, with no button pressed in between.
    EXPECT_TRUE(report->isEnabled());
    EXPECT_FALSE(refusal->isVisible());
    typeInto(dated, ObjectName::minimumBalanceEdit, QStringLiteral("50000"));
    clickButton(dated, (std::string(ObjectName::operationsTable) + "Add").c_str());
    // The Add button leaves the new row's amount open for typing, so the keys go straight into it.
    type(QStringLiteral("-60000"));
    press(Qt::Key_Return);
    EXPECT_FALSE(report->isEnabled());
    // 100000 − 60000 leaves 40000, which is less than the minimum balance of 50000. The date is
    // the one the new row was offered, a month after the opening.
    EXPECT_EQ(refusal->text(), QStringLiteral("Снятие не пройдёт: снятие 01.12.2027 оставило бы "
                                              "на вкладе 40000,00 руб., меньше неснижаемого "
                                              "остатка 50000,00 руб."));

    // A bad cell is marked with its reason.
    auto *view = part<QTableView>(dated, ObjectName::operationsTable);
    view->setFocus(Qt::TabFocusReason);
    // Column 0 holds the date and column 1 the amount. F2 opens the current cell's editor, so the
    // amount has to be the current cell.
    view->setCurrentIndex(view->model()->index(0, 1));
    press(Qt::Key_F2);
    QTest::keyClick(QApplication::focusWidget(), Qt::Key_A, Qt::ControlModifier);
    type(QStringLiteral("abc"));
    press(Qt::Key_Return);
    EXPECT_EQ(view->model()->index(0, 1).data(Qt::ToolTipRole).toString(),
              QStringLiteral("«abc» не является числом"));
    // The refusal names the table, the row and the column. Rows are counted from one for the
    // reader, so the model's row 0 is "строка 1".
    EXPECT_TRUE(refusal->text().startsWith(QStringLiteral("Пополнения и снятия, строка 1, сумма")));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DatedWindowTest, TheWindowKeepsItsDepositBetweenRunsAndResetsToTheDefaults)
{
    DatedWindow *dated = openDated();
    ASSERT_NE(dated, nullptr);
    typeTheNovemberDeposit(dated);
    // A rate step is added so that the comparison covers a table's rows as well as the plain
    // fields.
    clickButton(dated, (std::string(ObjectName::rateStepsTable) + "Add").c_str());
    type(QStringLiteral("9"));
    press(Qt::Key_Return);
    const DatedTexts typed = dated->texts();

    // A new run of the program: a window made afresh reads the deposit back.
    DatedWindow again(',');
    // The first window is still open at this point, so its deposit has to be stored while it is
    // open; storing it on closing would be too late for this check.
    EXPECT_EQ(again.texts(), typed);

    clickButton(dated, ObjectName::resetButton);
    DatedTexts defaults;
    // After a reset the form differs from a default-constructed DatedTexts in two members: the
    // opening is today's date, written in ISO form such as 2027-11-01, and timeTaskChosen is
    // false.
    defaults.opening = QDate::currentDate().toString(Qt::ISODate).toStdString();
    defaults.timeTaskChosen = false;
    EXPECT_EQ(dated->texts(), defaults);
}

TEST_F(DatedWindowTest, CtrlGShowsTheStatementWhichSavesTheConsolesCsv)
{
    DatedWindow *dated = openDated();
    ASSERT_NE(dated, nullptr);
    typeTheNovemberDeposit(dated);
    part<QComboBox>(dated, ObjectName::datedCapitalisationCombo)->setCurrentIndex(1);
    // The statement must exist before Ctrl+G is pressed, and its run is read through the same call
    // further down, so the test stops here if there is none.
    ASSERT_TRUE(dated->statement());
    press(Qt::Key_G, Qt::ControlModifier);
    settle();
    const QList<StatementWindow *> statements = openWindows<StatementWindow>();
    ASSERT_EQ(statements.size(), 1);
    StatementWindow *statement = statements.front();
    auto *table = part<QTableView>(statement, ObjectName::statementTable);
    const DatedRun &run = dated->statement()->run;
    // The table shows one row for each entry of the run's statement. Interest is expected in the
    // second row, the first after the opening one.
    ASSERT_EQ(table->model()->rowCount(), int(run.statement.size()));
    EXPECT_EQ(table->model()->index(1, 1).data().toString(), QStringLiteral("проценты"));

    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("выписка.csv"));
    ASSERT_TRUE(statement->saveCsv(path));
    QFile saved(path);
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    // The file is opened without the Text flag, so its bytes are compared as they lie on disk,
    // line ends included. The Cyrillic file name also takes the path through a non-ASCII encoding.
    EXPECT_EQ(saved.readAll().toStdString(), statementCsv(run, ','));
    EXPECT_TRUE(statement->savePdf(folder.filePath(QStringLiteral("выписка.pdf"))));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DatedWindowTest, SavedAndOpenedAgainTheDepositIsTheSame)
{
    DatedWindow *dated = openDated();
    ASSERT_NE(dated, nullptr);
    typeTheNovemberDeposit(dated);
    clickButton(dated, (std::string(ObjectName::operationsTable) + "Add").c_str());
    // A negative amount with a single decimal must come back as the same text, since the
    // comparison is of the texts and not of the numbers they stand for.
    type(QStringLiteral("-1000,5"));
    press(Qt::Key_Return);
    part<QComboBox>(dated, ObjectName::interestToCombo)->setCurrentIndex(0);
    const DatedTexts saved = dated->texts();
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("вклад.nakopus"));
    ASSERT_TRUE(dated->saveFile(path));

    clickButton(dated, ObjectName::resetButton);
    // The reset has to change the form first; otherwise the equality after opening the file would
    // hold even if nothing had been read.
    ASSERT_NE(dated->texts(), saved);
    ASSERT_TRUE(dated->openFile(path));
    EXPECT_EQ(dated->texts(), saved);

    // At start, the file opens in the dated window, not the comparison.
    dated->close();
    // The dated window has been closed, so the window found open below is there because of the
    // file.
    program->openFile(path);
    settle();
    EXPECT_EQ(openWindows<DatedWindow>().value(0)->texts(), saved);
    EXPECT_TRUE(openWindows<ComparisonWindow>().isEmpty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DatedWindowTest, SentToTheComparisonAndBackTheDepositKeepsItsTerms)
{
    DatedWindow *dated = openDated();
    ASSERT_NE(dated, nullptr);
    typeTheNovemberDeposit(dated);
    const DatedTexts sent = dated->texts();
    clickButton(dated, ObjectName::toComparisonButton);
    const QList<ComparisonWindow *> comparisons = openWindows<ComparisonWindow>();
    ASSERT_EQ(comparisons.size(), 1);
    ComparisonWindow *comparison = comparisons.front();
    auto *table = part<QTableView>(comparison, ObjectName::comparisonTable);
    ASSERT_EQ(table->model()->rowCount(), 1);
    // The description in column 1 is checked by its beginning: the opening date, the rate and the
    // capitalisation that were typed.
    EXPECT_TRUE(table->model()->index(0, 1).data().toString().startsWith(
        QStringLiteral("с 01.11.2027, 11 %, без капитализации")))
        << table->model()->index(0, 1).data().toString().toStdString();

    clickButton(dated, ObjectName::resetButton);
    // The row to send back is made current first. The form was reset just before, so terms equal
    // to those sent can only have come from the comparison's row.
    table->setCurrentIndex(table->model()->index(0, 0));
    clickButton(comparison, ObjectName::sendBackButton);
    EXPECT_EQ(dated->texts(), sent);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DatedWindowTest, AScreenReaderNamesEveryFieldBothTablesAndTheirCells)
{
    DatedWindow *dated = openDated();
    ASSERT_NE(dated, nullptr);
    clickButton(dated, (std::string(ObjectName::operationsTable) + "Add").c_str());
    type(QStringLiteral("5000"));
    press(Qt::Key_Return);

    // A field is named by its accessible name; a list says its current item, and the label
    // that is its buddy names it.
    const auto named = [](QWidget *widget) {
        QAccessibleInterface *node = QAccessible::queryAccessibleInterface(widget);
        if (!node)
            return false;
        // For a combo box the test asks for a label among its relations, which the label's buddy
        // setting provides. A check of the name alone would not show whether that link is there.
        if (qobject_cast<QComboBox *>(widget))
            return !node->relations(QAccessible::Label).isEmpty();
        return !node->text(QAccessible::Name).isEmpty();
    };
    for (const char *name :
         {ObjectName::openingEdit, ObjectName::datedTermSpin, ObjectName::datedDepositEdit,
          ObjectName::datedTopUpEdit, ObjectName::datedRateEdit, ObjectName::minimumBalanceEdit,
          ObjectName::datedCapitalisationCombo, ObjectName::creditDayCombo,
          ObjectName::interestToCombo, ObjectName::dayBasisCombo, ObjectName::datedKeyRateEdit,
          ObjectName::datedOtherInterestEdit, ObjectName::datedTargetEdit})
        EXPECT_TRUE(named(part(dated, name))) << name;

    for (const auto &[name, title] :
         {std::pair{ObjectName::operationsTable, QStringLiteral("Пополнения и снятия")},
          std::pair{ObjectName::rateStepsTable, QStringLiteral("Ставки")}}) {
        QAccessibleInterface *table = QAccessible::queryAccessibleInterface(part(dated, name));
        ASSERT_NE(table, nullptr);
        EXPECT_EQ(table->text(QAccessible::Name), title);
        ASSERT_NE(table->tableInterface(), nullptr) << name;
        EXPECT_EQ(table->tableInterface()->columnCount(), 2) << name;
    }
    QAccessibleTableInterface *operations =
        QAccessible::queryAccessibleInterface(part(dated, ObjectName::operationsTable))
            ->tableInterface();
    ASSERT_EQ(operations->rowCount(), 1);
    // The cell's accessible name is the text it shows. The opening was not typed in this test, so
    // the expected date is worked out from the field itself; addMonths keeps within the month, so
    // 31 January gives the last day of February.
    EXPECT_EQ(operations->cellAt(0, 1)->text(QAccessible::Name), QStringLiteral("5000"));
    EXPECT_EQ(operations->cellAt(0, 0)->text(QAccessible::Name),
              part<QDateEdit>(dated, ObjectName::openingEdit)
                  ->date()
                  .addMonths(1)
                  .toString(QStringLiteral("dd.MM.yyyy")));
}

TEST_F(DatedWindowTest, F1ShowsTheNoteOnTheModelUntilTheNextChange)
{
    DatedWindow *dated = openDated();
    ASSERT_NE(dated, nullptr);
    const QStringList report = reportOf(dated);
    press(Qt::Key_F1);
    EXPECT_EQ(reportOf(dated).value(0), QStringLiteral("  Вклад по датам"));
    // For the two reports to be equal, the rate typed must be the one a fresh window holds. If
    // that starting rate changes, this 10 has to change with it.
    typeInto(dated, ObjectName::datedRateEdit, QStringLiteral("10"));
    EXPECT_EQ(reportOf(dated), report);
}

TEST_F(DatedWindowTest, DatesShowWholeBesideTheCalendarsArrowInTheWindowsStyle)
{
    // There the drop-down arrow is wider than the spin buttons a date field's size allows for
    // by itself.
    const auto usualStyle =
        qScopeGuard([usual = QApplication::style()->name()] { QApplication::setStyle(usual); });
    // The style is set before the window opens, so its sizes are worked out in that style. The
    // guard above holds the former style's name and puts it back on each way out, an ASSERT that
    // returns early included, so later tests are not affected.
    QApplication::setStyle(QStringLiteral("Windows"));
    DatedWindow *dated = openDated();
    ASSERT_NE(dated, nullptr);
    auto *date = part<QDateEdit>(dated, ObjectName::openingEdit)->findChild<QLineEdit *>();
    ASSERT_NE(date, nullptr);
    const int textMargins = 4; // the line edit's own margin on each side
    // The date field's inner line edit is what remains after the arrow has taken its room, so its
    // width is compared with the width of a full date in its own font.
    EXPECT_GE(date->width() - textMargins,
              date->fontMetrics().horizontalAdvance(QStringLiteral("28.08.2028")));
    // And a table's date, edited in such a field, fits its column.
    const int dateField = part<QDateEdit>(dated, ObjectName::openingEdit)->sizeHint().width();
    for (const char *table : {ObjectName::operationsTable, ObjectName::rateStepsTable})
        EXPECT_GE(part<QTableView>(dated, table)->horizontalHeader()->sectionSize(0), dateField)
            << table;
}

TEST_F(DatedWindowTest, AmountsGroupedByThreesAsRussianTextsWriteThemAreTaken)
{
    DatedWindow *dated = openDated();
    ASSERT_NE(dated, nullptr);
    typeTheNovemberDeposit(dated);
    typeInto(dated, ObjectName::datedDepositEdit, QStringLiteral("1 500 000"));
    // A top-up as a copied bank page pastes it, with no-break spaces.
    clickButton(dated, (std::string(ObjectName::operationsTable) + "Add").c_str());
    type(QStringLiteral("250\u00A0000,50"));
    press(Qt::Key_Return);
    EXPECT_FALSE(part<QLabel>(dated, ObjectName::refusalLabel)->isVisible());
    EXPECT_TRUE(part<QPlainTextEdit>(dated, ObjectName::datedReport)->isEnabled());

    // The report is that of the same figures written without the groups.
    DatedTexts plain = dated->texts();
    // The form keeps the amounts as typed, spaces included. The groups are dealt with when the
    // texts are calculated, which is why the plain copy can be compared by its report.
    ASSERT_EQ(plain.deposit, "1 500 000");
    ASSERT_EQ(plain.operations.size(), 1u);
    ASSERT_EQ(plain.operations[0].amount, "250\u00A0000,50");
    plain.deposit = "1500000";
    plain.operations[0].amount = "250000,50";
    QStringList expected;
    for (const std::string &line : runDatedCalculation(plain).lines)
        expected << QString::fromStdString(line);
    EXPECT_EQ(reportOf(dated), expected);
    // Two equal reports could both be wrong, so the sum itself is looked for as well.
    EXPECT_TRUE(expected.join(QLatin1Char('\n')).contains(QStringLiteral("1500000,00")))
        << expected.join(QLatin1Char('\n')).toStdString();

    // Groups that are not of three are refused as before.
    typeInto(dated, ObjectName::datedDepositEdit, QStringLiteral("1 50 000"));
    EXPECT_EQ(part<QLabel>(dated, ObjectName::refusalLabel)->text(),
              QStringLiteral("Сумма вклада: «1 50 000» не является числом"));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(DatedWindowTest, AFailedSaveSaysWhyInTheSystemsWords)
{
    DatedWindow *dated = openDated();
    ASSERT_NE(dated, nullptr);
    QTemporaryDir folder;
    const QString notes = folder.filePath(QStringLiteral("заметки.txt"));
    {
        // The inner block closes the file at its end, leaving an empty file whose name the first
        // case then uses as if it were a folder.
        QFile file(notes);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    const QString readOnly = folder.filePath(QStringLiteral("только чтение"));
    ASSERT_TRUE(QDir().mkdir(readOnly));
    // The execute bit stays on, because without it the folder could not be entered at all and the
    // failure would be of another kind.
    QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::ExeOwner);
    // The guard is declared after the temporary folder, so it runs first and the write permission
    // is back before the folder is deleted.
    const auto writable = qScopeGuard([&] {
        QFile::setPermissions(readOnly, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                            QFileDevice::ExeOwner);
    });
    // The kernel's folder takes no new file from anyone, root included, who writes in a
    // read-only folder all the same.
    const QString kernels = QStringLiteral("/sys/вклад.nakopus");
    const bool kernelsRefuses = QFileInfo(QStringLiteral("/sys/kernel")).isDir();

    // One save that must fail: the path, the reason the message should end with, and whether the
    // failure can be had on this machine for this user. Root, for instance, finds the read-only
    // folder writable, and that case is then skipped with a printed note.
    struct Case {
        const char *what;
        QString path;
        QString reason;
        bool holds;
    };
    const Case cases[] = {
        {"a file where its folder should be", notes + QStringLiteral("/вклад.nakopus"),
         QStringLiteral("нет такой папки"), true},
        {"a folder", folder.path(), QStringLiteral("это папка"), true},
        {"a read-only folder", readOnly + QStringLiteral("/вклад.nakopus"),
         QStringLiteral("нет прав на запись"), !QFileInfo(readOnly).isWritable()},
        {"the kernel's folder", kernels, QStringLiteral("нет прав на запись"), kernelsRefuses},
    };
    for (const Case &c : cases) {
        if (!c.holds) {
            std::cout << "[ SKIPPED  ] " << c.what << ": this user writes there\n";
            continue;
        }
        // Boxes from the case before are dropped, so the count below is of this save alone.
        boxes.clear();
        EXPECT_FALSE(dated->saveFile(c.path)) << c.what;
        settle();
        ASSERT_EQ(boxes.size(), 1u) << c.what;
        // Both values go into one arg() call, which fills the places in a single pass; a percent
        // sign inside the path would not be taken for a placeholder.
        EXPECT_EQ(boxes[0].text,
                  QStringLiteral("Не удалось записать файл %1: %2.").arg(c.path, c.reason))
            << c.what;
        EXPECT_EQ(boxes[0].icon, QMessageBox::Warning) << c.what;
    }

    // Through the button and its file dialog, as a saver saves.
    if (!kernelsRefuses)
        return;
    boxes.clear();
    // The handler is set up before the click, because the dialog appears while the click is being
    // handled and has to be answered then.
    expectModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        // The name typed whole over the one offered.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(kernels);
        // accept() is protected in QFileDialog but public in QDialog. The call through the base is
        // virtual, so it still reaches the file dialog's own version.
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept, as its Save button
    });
    clickButton(dated, ObjectName::saveDatedButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes.empty(); }));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              QStringLiteral("Не удалось записать файл %1: нет прав на запись.").arg(kernels));
}

TEST_F(DatedWindowTest, APipeIsRefusedAtOnceAndNeverWaitedOn)
{
    // A named pipe with no writer: a plain open would wait for one for ever.
    QTemporaryDir folder;
    const QString pipe = folder.filePath(QStringLiteral("канал.nakopus"));
    // The name is encoded as the file system expects it, since mkfifo takes bytes and not a
    // QString. It returns 0 on success, and without the pipe the rest would test a missing file
    // instead.
    ASSERT_EQ(mkfifo(QFile::encodeName(pipe).constData(), 0600), 0);
    const QString refusal =
        QStringLiteral("Не удалось открыть файл «канал.nakopus»: это канал, а не файл.");

    DatedWindow *dated = openDated();
    ASSERT_NE(dated, nullptr);
    typeTheNovemberDeposit(dated);
    const DatedTexts typed = dated->texts();
    expectModal([&](QWidget *modal) {
        auto *dialog = qobject_cast<QFileDialog *>(modal);
        ASSERT_NE(dialog, nullptr);
        // The name typed whole: a selection would wait on the dialog's look at the folder.
        auto *name = dialog->findChild<QLineEdit *>(QStringLiteral("fileNameEdit"));
        ASSERT_NE(name, nullptr);
        name->setText(pipe);
        static_cast<QDialog *>(dialog)->accept(); // QFileDialog::accept, as its Open button
    });
    clickButton(dated, ObjectName::openDatedButton);
    EXPECT_TRUE(QTest::qWaitFor([&] { return !boxes.empty(); }));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, refusal);
    // A refused file must leave the deposit in the form as it was typed.
    EXPECT_EQ(dated->texts(), typed);

    // Given at start, as `nakopus канал.nakopus`: the main window says why.
    boxes.clear();
    program->openFile(pipe);
    settle();
    ASSERT_EQ(boxes.size(), 1u);
    // Just the end of the message is compared here, so the wording before the reason may differ
    // from that of the window's own button.
    EXPECT_TRUE(boxes[0].text.endsWith(QStringLiteral(": это канал, а не файл.")))
        << boxes[0].text.toStdString();
    EXPECT_TRUE(openWindows<ComparisonWindow>().isEmpty());
}
