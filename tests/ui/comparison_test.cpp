// The comparison window: how it opens, the offers taken from the main window and sent back,
// the horizon, the best values, the chart, and the comparison's file and CSV.
#include "window_fixture.h"

#include "compare/comparisonfile.h"
#include "compare/comparisonfileopen.h"
#include "ui/models/comparisonmodel.h"
#include "ui/widgets/capitalisationcombobox.h"
#include "ui/widgets/columnsharingtable.h"
#include "ui/widgets/savingschart.h"
#include "ui/windows/comparisonwindow.h"

#include <QAccessible>
#include <QApplication>
#include <QContextMenuEvent>
#include <QFile>
#include <QMenu>
#include <QMetaEnum>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QSignalSpy>
#include <QSpinBox>
#include <QTableView>
#include <QTest>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace
{

// The terms of one offer as a user types them into the main window.
struct Terms {
    QString deposit, topUp, rate;
    int capitalisation; // the list's item
    // Decides which of the last two texts typeTerms enters: the target for the time task, the term
    // for the size task. The other one is not typed, so its value here has no effect on the offer.
    bool timeTask;
    QString target, term;
};

const Terms kMonthly10 = {
    QStringLiteral("100000"), QStringLiteral("0"), QStringLiteral("10"), 1, false,
    QStringLiteral("100"),    QStringLiteral("12")};
const Terms kTopUps9 = {
    QStringLiteral("100000"), QStringLiteral("5000"), QStringLiteral("9"), 0, false,
    QStringLiteral("100"),    QStringLiteral("24")};
// The one offer with the time task: its term of 12 is not typed, and the month the program finds
// for the target comes out later than 24, which the horizon test relies on.
const Terms kYearly11 = {
    QStringLiteral("100000"), QStringLiteral("0"), QStringLiteral("11,5"), 4, true,
    QStringLiteral("200"),    QStringLiteral("12")};

// The helpers build on one another: threeOffers opens the window and calls addOffer for each set
// of terms, which types them into the main window and presses the comparison's button. The main
// window and the messages gathered in boxes come from the base fixture. After threeOffers the main
// window still holds the third offer's terms, so a test that needs others must type them.
class ComparisonTest : public WindowTest
{
protected:
    // The comparison window as the shortcut opens it from the main window.
    ComparisonWindow *openComparison()
    {
        activate(window.get());
        press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        // None or several windows give a null pointer. GoogleTest's ASSERT macros need a function
        // that returns void, so a helper with a result reports through its value, and the caller
        // must check it before use.
        const QList<ComparisonWindow *> open = openWindows<ComparisonWindow>();
        if (open.size() != 1)
            return nullptr;
        // It takes the keyboard as it opens.
        EXPECT_TRUE(QTest::qWaitFor([&] { return QApplication::activeWindow() == open.front(); }));
        return open.front();
    }

    // Types the terms into the main window and picks the list item and the task, as a user.
    void typeTerms(const Terms &terms)
    {
        activate(window.get());
        retype(ObjectName::depositEdit, terms.deposit);
        retype(ObjectName::topUpEdit, terms.topUp);
        retype(ObjectName::rateEdit, terms.rate);
        // The task comes before its field: under the size task the target field is disabled and
        // would take no text.
        click(control(terms.timeTask ? ObjectName::timeTaskButton : ObjectName::sizeTaskButton));
        retype(terms.timeTask ? ObjectName::targetEdit : ObjectName::termEdit,
               terms.timeTask ? terms.target : terms.term);
        auto *list = control<CapitalisationComboBox>(ObjectName::capitalisationCombo);
        list->setFocus(Qt::TabFocusReason);
        // The arrows walk to the item as a user would, up or down from wherever the last offer
        // left the list. Six presses are enough to get from item 0 to 4; the limit turns a list
        // that does not move into a failed check rather than an endless loop.
        for (int presses = 0; presses < 6 && list->itemIndex() != terms.capitalisation; ++presses)
            press(list->itemIndex() < terms.capitalisation ? Qt::Key_Down : Qt::Key_Up);
        ASSERT_EQ(list->itemIndex(), terms.capitalisation);
    }

    void clickButton(ComparisonWindow *comparison, const char *name)
    {
        auto *button = part<QPushButton>(comparison, name);
        // A disabled button swallows a click without a word, and the test would then fail at some
        // later check. The ASSERT leaves only this helper; the caller goes on.
        ASSERT_TRUE(button->isEnabled()) << name;
        QTest::mouseClick(button, Qt::LeftButton);
        settle();
        settle();
    }

    void addOffer(ComparisonWindow *comparison, const Terms &terms)
    {
        typeTerms(terms);
        activate(comparison);
        clickButton(comparison, ObjectName::addOfferButton);
    }

    // The three offers, added one by one from the main window.
    ComparisonWindow *threeOffers()
    {
        ComparisonWindow *comparison = openComparison();
        EXPECT_NE(comparison, nullptr);
        if (!comparison)
            return nullptr;
        // The order fixes the rows the tests speak of: 0 is monthly at 10 %, 1 has the top-ups, 2
        // is yearly at 11,5 % with the time task.
        for (const Terms &terms : {kMonthly10, kTopUps9, kYearly11})
            addOffer(comparison, terms);
        EXPECT_EQ(comparison->model()->rowCount(), 3);
        return comparison;
    }

    void selectRow(ComparisonWindow *comparison, int row)
    {
        auto *table = part<QTableView>(comparison, ObjectName::comparisonTable);
        const QRect cell = table->visualRect(table->model()->index(row, 0));
        QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, cell.center());
        settle();
    }

    // The role decides what is compared: the display text carries the mark of the best value, the
    // edit text is the bare figure, which can be set against the report or the CSV.
    static QStringList rowTexts(const QAbstractItemModel *model, int row,
                                int role = Qt::DisplayRole)
    {
        QStringList texts;
        for (int column = 0; column < model->columnCount(); ++column)
            texts << model->index(row, column).data(role).toString();
        return texts;
    }

    // A snapshot of the display texts, marks included, so two comparisons are equal only if their
    // offers' texts, order and best values agree.
    static QList<QStringList> tableTexts(const QAbstractItemModel *model)
    {
        QList<QStringList> rows;
        for (int row = 0; row < model->rowCount(); ++row)
            rows << rowTexts(model, row);
        return rows;
    }

    // The number field of a report line, as the report writes it.
    QString reportFigure(int line) const
    {
        // The first 30 characters belong to the label and the last word is the unit, so the
        // deposit's line, which ends in "100000,00 руб.", gives 100000,00. A line the report does
        // not have gives an empty text, which toInt turns into 0.
        return reportLines().value(line).mid(30).section(QLatin1Char(' '), 0, -2).trimmed();
    }

    static long double amount(QString text)
    {
        // Removes the mark and turns the comma into the point that stold reads, so a marked
        // 1234,50 becomes 1234.5. A text that does not start with a number makes stold throw,
        // which GoogleTest reports as a failure.
        text.remove(QChar(ComparisonModel::kBestMark));
        return std::stold(text.trimmed().replace(QLatin1Char(','), QLatin1Char('.')).toStdString());
    }

    QString writeFile(const QString &name, const QByteArray &bytes)
    {
        // The file closes as the function returns, so its bytes are written out before a caller
        // opens the path.
        const QString path = m_files.filePath(name);
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(bytes);
        return path;
    }

    // One folder for each test, removed with its contents when the fixture is destroyed; files of
    // the same name in two tests do not meet.
    QTemporaryDir m_files;
};

} // namespace

TEST_F(ComparisonTest, TheMenuAndTheShortcutOpenTheProgramsOneComparisonWindow)
{
    QWidget *viewport = control<QPlainTextEdit>(ObjectName::report)->viewport();
    QContextMenuEvent event(QContextMenuEvent::Mouse, QPoint(20, 20),
                            viewport->mapToGlobal(QPoint(20, 20)));
    // The event is handled before sendEvent returns, so the menu has to open without waiting for a
    // choice; a menu that blocked here would keep the test from reaching the checks.
    QApplication::sendEvent(viewport, &event);
    settle();
    auto *menu = qobject_cast<QMenu *>(QApplication::activePopupWidget());
    ASSERT_NE(menu, nullptr);
    QAction *entry = menu->actions().value(1);
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(menu->actions().value(0)->text(), QStringLiteral("Помесячный график…"));
    EXPECT_EQ(entry->text(), QStringLiteral("Сравнение вкладов…"));
    EXPECT_TRUE(entry->isEnabled()) << "offers need no report first";
    const QKeySequence shortcut = entry->shortcut();
    entry->trigger();
    menu->close();
    settle();
    ASSERT_EQ(openWindows<ComparisonWindow>().size(), 1);
    // Kept past the close: the loop further down expects the shortcut to bring back this very
    // object, so closing the window must hide it and not destroy it.
    ComparisonWindow *first = openWindows<ComparisonWindow>().front();
    first->close();

    // The shortcut is none of the platform's standard keys, which a field or the report
    // would take for itself.
    const QMetaEnum standardKeys = QMetaEnum::fromType<QKeySequence::StandardKey>();
    // The keys come from Qt's own enumeration and their bindings from the running platform, so a
    // Qt with more standard keys is covered without a change here.
    for (int i = 0; i < standardKeys.keyCount(); ++i)
        EXPECT_FALSE(QKeySequence::keyBindings(QKeySequence::StandardKey(standardKeys.value(i)))
                         .contains(shortcut))
            << standardKeys.key(i);

    // From a field and from the report, it brings back the same window; the field and the
    // report stay as they were.
    for (const char *from : {ObjectName::rateEdit, ObjectName::report}) {
        activate(window.get());
        control(from)->setFocus(Qt::TabFocusReason);
        const QString rate = field(ObjectName::rateEdit)->text();
        // On the first pass the window has been closed and must come back; on the second it is
        // already open and must be brought forward, not made again.
        press(Qt::Key_C, Qt::ControlModifier | Qt::ShiftModifier);
        ASSERT_EQ(openWindows<ComparisonWindow>().size(), 1) << from;
        EXPECT_EQ(openWindows<ComparisonWindow>().front(), first) << from;
        EXPECT_EQ(field(ObjectName::rateEdit)->text(), rate) << from;
        // No terms were calculated, so the report must still be empty: the key press neither
        // started a calculation nor typed into it.
        EXPECT_TRUE(reportLines().isEmpty()) << from;
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ComparisonTest, OnItsOwnTheWindowAsksForTermsAndHandsOffersBackBySignals)
{
    // No main window stands behind this one, so the test plays its part: it counts the requests
    // for terms, answers with addOffer and receives what is sent back. The comma is the window's
    // own separator.
    ComparisonWindow comparison(',');
    comparison.setMessagePresenter(
        [this](QWidget *, const MessageBoxDescription &box) { boxes.push_back(box); });
    std::vector<MonthTexts> sentBack;
    QObject::connect(&comparison, &ComparisonWindow::offerSentBack, [&](const DepositTexts &terms) {
        sentBack.push_back(std::get<MonthTexts>(terms));
    });
    QSignalSpy asked(&comparison, &ComparisonWindow::currentTermsRequested);
    comparison.show();
    activate(&comparison);

    // The button asks; the offer comes only with the answer.
    clickButton(&comparison, ObjectName::addOfferButton);
    EXPECT_EQ(asked.size(), 1);
    EXPECT_EQ(comparison.model()->rowCount(), 0);
    MonthTexts texts;
    texts.interestRate = "10.5";
    // The separator travels with the texts. 10.5 is therefore read by its own point although the
    // window uses a comma, and the offer keeps both as given.
    texts.separator = '.';
    texts.timeTaskChosen = false;
    texts.termMonths = "24";
    comparison.addOffer(texts);
    ASSERT_EQ(comparison.model()->rowCount(), 1);
    EXPECT_EQ(comparison.model()->comparison().offers[0].terms, DepositTexts(texts));
    EXPECT_EQ(comparison.model()->index(0, ComparisonModel::Name).data().toString(),
              QStringLiteral("10.5 %, без капитализации"));

    // Terms that do not convert are refused as a calculation refuses them.
    MonthTexts wrong;
    wrong.initialDeposit = "сто";
    comparison.addOffer(wrong);
    settle();
    EXPECT_EQ(comparison.model()->rowCount(), 1);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Неверно указаны исходные данные"));

    // Sent back in the window's separator, with the capitalisation the figures were for.
    selectRow(&comparison, 0);
    clickButton(&comparison, ObjectName::sendBackButton);
    ASSERT_EQ(sentBack.size(), 1u);
    EXPECT_EQ(sentBack[0].interestRate, "10,5");
    EXPECT_EQ(sentBack[0].separator, ',');
    EXPECT_EQ(sentBack[0].capitalisationIndex, int(Capitalisation::None));
    EXPECT_EQ(sentBack[0].termMonths, "24");
    EXPECT_FALSE(sentBack[0].timeTaskChosen);
}

TEST_F(ComparisonTest, OffersAreTakenFromTheMainWindowWhoseFieldsStayTheUsers)
{
    ComparisonWindow *comparison = threeOffers();
    ASSERT_NE(comparison, nullptr);
    const MonthTexts typed = window->termTexts();
    const ComparisonModel *model = comparison->model();

    // Each offer holds the texts as typed, and a name from its rate and capitalisation.
    const std::vector<Offer> &offers = model->comparison().offers;
    ASSERT_EQ(offers.size(), 3u);
    const auto texts = [&offers](std::size_t i) { return std::get<MonthTexts>(offers[i].terms); };
    EXPECT_EQ(texts(0).initialDeposit, "100000");
    EXPECT_EQ(texts(1).monthlyTopUp, "5000");
    EXPECT_EQ(texts(2).interestRate, "11,5");
    EXPECT_EQ(texts(2).capitalisationIndex, 4);
    EXPECT_TRUE(texts(2).timeTaskChosen);
    EXPECT_EQ(model->index(0, ComparisonModel::Name).data().toString(),
              QStringLiteral("10 %, ежемесячная"));
    EXPECT_EQ(model->index(2, ComparisonModel::Name).data().toString(),
              QStringLiteral("11,5 %, ежегодная"));

    // Adding changed nothing in the main window.
    EXPECT_EQ(window->termTexts().interestRate, typed.interestRate);
    EXPECT_EQ(field(ObjectName::rateEdit)->text(), QStringLiteral("11,5"));

    // Texts that do not convert add nothing and say so, as a calculation would.
    activate(window.get());
    retype(ObjectName::depositEdit, QStringLiteral("сто"));
    activate(comparison);
    clickButton(comparison, ObjectName::addOfferButton);
    EXPECT_EQ(model->rowCount(), 3);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QStringLiteral("Неверно указаны исходные данные"));
}

TEST_F(ComparisonTest, EachOffersFiguresAreTheSizeReportsForTheHorizon)
{
    ComparisonWindow *comparison = threeOffers();
    ASSERT_NE(comparison, nullptr);
    const ComparisonModel *model = comparison->model();

    // The default horizon: the longest of the terms (12, 24) and the month the time task
    // finds for the third offer, which its own report gives.
    typeTerms(kYearly11);
    press(Qt::Key_Return);
    const int found = reportFigure(7).toInt();
    // Without this the next check would prove little: a month of 24 or less would leave the second
    // offer's term as the longest.
    ASSERT_GT(found, 24);
    auto *horizon = part<QSpinBox>(comparison, ObjectName::horizonSpin);
    EXPECT_EQ(horizon->value(), found);

    // The user's horizon, typed: every offer's figures follow, and a further offer no longer
    // moves it.
    activate(comparison);
    horizon->setFocus(Qt::TabFocusReason);
    horizon->selectAll();
    type(QStringLiteral("150"));
    EXPECT_EQ(model->horizon(), 150);
    // A term of 300 months would lift a default horizon to 300; that 150 stays shows that a
    // horizon set by the user wins.
    addOffer(comparison, {QStringLiteral("1000"), QStringLiteral("0"), QStringLiteral("5"), 0,
                          false, QStringLiteral("100"), QStringLiteral("300")});
    EXPECT_EQ(model->horizon(), 150);
    EXPECT_EQ(horizon->value(), 150);

    const Terms offers[] = {kMonthly10, kTopUps9, kYearly11};
    for (int row = 0; row < 3; ++row) {
        // The table carries each offer on to the horizon whatever its own task or term, so the
        // report to compare with is that of the size task over 150 months. For the third offer
        // this means giving up its target.
        Terms asSize = offers[row];
        asSize.timeTask = false;
        asSize.term = QStringLiteral("150");
        typeTerms(asSize);
        press(Qt::Key_Return);
        const QStringList cells = rowTexts(model, row, Qt::EditRole);
        EXPECT_EQ(cells[ComparisonModel::Savings], reportFigure(12)) << row;
        EXPECT_EQ(cells[ComparisonModel::Interest], reportFigure(8)) << row;
        EXPECT_EQ(cells[ComparisonModel::Tax], reportFigure(10)) << row;
        EXPECT_EQ(cells[ComparisonModel::NetProfit], reportFigure(11)) << row;
    }
}

TEST_F(ComparisonTest, TheBestValueOfEachColumnIsMarkedByMoreThanColour)
{
    ComparisonWindow *comparison = threeOffers();
    ASSERT_NE(comparison, nullptr);
    const ComparisonModel *model = comparison->model();
    auto *table = part<QTableView>(comparison, ObjectName::comparisonTable);
    QAccessibleInterface *tableNode = QAccessible::queryAccessibleInterface(table);
    ASSERT_NE(tableNode, nullptr);
    ASSERT_NE(tableNode->tableInterface(), nullptr);

    // Which end of the column wins: the greatest for savings, interest and net profit, the least
    // for tax and for the money paid in.
    struct Column {
        int column;
        bool greatest;
    };
    for (const Column c : {Column{ComparisonModel::Savings, true},
                           {ComparisonModel::Interest, true},
                           {ComparisonModel::Tax, false},
                           {ComparisonModel::NetProfit, true},
                           {ComparisonModel::PaidIn, false}}) {
        std::vector<long double> values;
        // The best value is worked out again from the cells' own texts. Equal figures have equal
        // texts, so comparing the parsed numbers with == is exact.
        for (int row = 0; row < 3; ++row)
            values.push_back(amount(model->index(row, c.column).data(Qt::EditRole).toString()));
        const long double best = c.greatest ? *std::max_element(values.begin(), values.end())
                                            : *std::min_element(values.begin(), values.end());
        // A column where every offer has the same value offers no choice.
        const bool choice =
            std::any_of(values.begin(), values.end(), [best](long double v) { return v != best; });
        for (int row = 0; row < 3; ++row) {
            const QModelIndex index = model->index(row, c.column);
            const QString shown = index.data().toString();
            // Offers that tie for the best are all marked. The first and the third put in the same
            // 100000 with no top-ups, so both carry the mark in the paid-in column, while the
            // second, with 5000 a month, does not.
            const bool marked = choice && values[std::size_t(row)] == best;
            EXPECT_EQ(shown.startsWith(QChar(ComparisonModel::kBestMark)), marked)
                << c.column << ", row " << row << ": " << shown.toStdString();
            EXPECT_EQ(index.data(Qt::FontRole).value<QFont>().bold(), marked) << c.column;
            // A screen reader reads the cell as the table's, the word in place of the star.
            QAccessibleInterface *cell = tableNode->tableInterface()->cellAt(row, c.column);
            ASSERT_NE(cell, nullptr);
            EXPECT_EQ(cell->text(QAccessible::Name).endsWith(QStringLiteral(", лучшее")), marked)
                << c.column << ", row " << row;
        }
    }
    // Names and terms are never marked.
    for (int row = 0; row < 3; ++row)
        for (const int column : {int(ComparisonModel::Name), int(ComparisonModel::Terms)})
            EXPECT_FALSE(model->index(row, column)
                             .data()
                             .toString()
                             .startsWith(QChar(ComparisonModel::kBestMark)));
}

TEST_F(ComparisonTest, AnOfferIsRenamedRemovedAndSentBack)
{
    ComparisonWindow *comparison = threeOffers();
    ASSERT_NE(comparison, nullptr);
    const ComparisonModel *model = comparison->model();
    auto *table = part<QTableView>(comparison, ObjectName::comparisonTable);
    activate(comparison);

    // By the name cell: a double click (the first click of it selects), the new name over
    // the old one, Enter.
    // A new name recomputes no figure: the offers' lines stay where they were.
    const double *line = model->table().rows[1].savings.data();
    const QRect nameCell = table->visualRect(model->index(1, ComparisonModel::Name));
    QTest::mouseClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, nameCell.center());
    QTest::mouseDClick(table->viewport(), Qt::LeftButton, Qt::NoModifier, nameCell.center());
    settle();
    // Typing has to replace the old name, not add to it, so the editor must open with that name
    // selected; the check for the exact new name depends on it.
    type(QStringLiteral("С пополнением"));
    press(Qt::Key_Return);
    EXPECT_EQ(model->index(1, ComparisonModel::Name).data().toString(),
              QStringLiteral("С пополнением"));
    EXPECT_EQ(model->comparison().offers[1].name, "С пополнением");
    // The address is compared and not the figures, which would be equal after a needless
    // recalculation too.
    EXPECT_EQ(model->table().rows[1].savings.data(), line);

    // By the button; the chart's legend follows.
    selectRow(comparison, 0);
    clickButton(comparison, ObjectName::renameOfferButton);
    type(QStringLiteral("Банк А"));
    press(Qt::Key_Return);
    EXPECT_EQ(model->comparison().offers[0].name, "Банк А");
    auto *chart = part<SavingsChart>(comparison, ObjectName::comparisonChart);
    EXPECT_EQ(chart->series()[0].name, QStringLiteral("Банк А"));

    // Sent back: the main window's fields, list and task take the offer's texts, and its report
    // and schedule are the offer's at once, as after a change of the capitalisation.
    activate(window.get());
    // A report must exist first: Enter calculates one for the third offer's terms, still in the
    // fields. Sending back then has to replace it without another Enter, which the report shows by
    // changing to 24 months.
    press(Qt::Key_Return);
    // Row 1 differs from what the main window now holds in top-up, rate, list item and task, so
    // the checks of those cannot pass on leftovers.
    selectRow(comparison, 1);
    clickButton(comparison, ObjectName::sendBackButton);
    EXPECT_EQ(field(ObjectName::depositEdit)->text(), QStringLiteral("100000"));
    EXPECT_EQ(field(ObjectName::topUpEdit)->text(), QStringLiteral("5000"));
    EXPECT_EQ(field(ObjectName::rateEdit)->text(), QStringLiteral("9"));
    EXPECT_EQ(field(ObjectName::termEdit)->text(), QStringLiteral("24"));
    EXPECT_EQ(control<CapitalisationComboBox>(ObjectName::capitalisationCombo)->itemIndex(), 0);
    EXPECT_TRUE(control<QRadioButton>(ObjectName::sizeTaskButton)->isChecked());
    EXPECT_FALSE(control<QRadioButton>(ObjectName::timeTaskButton)->isChecked());
    EXPECT_TRUE(field(ObjectName::termEdit)->isEnabled());
    EXPECT_FALSE(field(ObjectName::targetEdit)->isEnabled());
    EXPECT_EQ(reportFigure(7), QStringLiteral("24"));
    EXPECT_EQ(reportLines().value(0),
              QStringLiteral("Сумма вклада:                  100000,00 руб."));
    activate(window.get());
    // The schedule has one row a month, so 24 rows show that it too was made for the offer sent
    // back.
    press(Qt::Key_G, Qt::ControlModifier);
    settle();
    auto *schedule = window->findChild<QWidget *>(ObjectName::scheduleWindow);
    ASSERT_NE(schedule, nullptr);
    EXPECT_EQ(schedule->findChild<QTableView *>(ObjectName::scheduleTable)->model()->rowCount(),
              24);
    schedule->close();

    // Removed by the button and by the Delete key.
    selectRow(comparison, 0);
    clickButton(comparison, ObjectName::removeOfferButton);
    ASSERT_EQ(model->rowCount(), 2);
    EXPECT_EQ(model->comparison().offers[0].name, "С пополнением");
    activate(comparison);
    // After the first removal the old rows 1 and 2 have moved up, so row 1 is now the yearly
    // offer; deleting it leaves only the renamed one.
    selectRow(comparison, 1);
    press(Qt::Key_Delete);
    ASSERT_EQ(model->rowCount(), 1);
    EXPECT_EQ(chart->series().size(), 1u);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(ComparisonTest, AnOfferTypedWithAnotherSeparatorIsSentBackInTheWindowsOwn)
{
    ComparisonWindow *comparison = openComparison();
    ASSERT_NE(comparison, nullptr);
    MonthTexts texts;
    texts.interestRate = "10.5";
    texts.initialDeposit = "1e5";
    texts.capitalisationIndex = 2;
    texts.separator = '.';
    // Set straight into the model, so the texts arrive with the point and have never passed
    // through the main window's fields.
    comparison->model()->setComparison({{{"из файла", texts}}, std::nullopt});
    selectRow(comparison, 0);
    clickButton(comparison, ObjectName::sendBackButton);
    EXPECT_EQ(field(ObjectName::rateEdit)->text(), QStringLiteral("10,5"));
    EXPECT_EQ(control<CapitalisationComboBox>(ObjectName::capitalisationCombo)->itemIndex(), 2);
    activate(window.get());
    // Enter puts the texts through this window's own conversion. A rate it could not read would
    // raise a box, and 10,50 in the report shows that the number itself survived the change of
    // separator.
    press(Qt::Key_Return);
    EXPECT_TRUE(boxes.empty()) << "the texts convert in this window";
    EXPECT_EQ(reportLines().value(2), QStringLiteral("Ставка по вкладу:                  10,50 %"));
}

TEST_F(ComparisonTest, ASavedComparisonOpensInAFreshWindowAsItWas)
{
    ComparisonWindow *comparison = threeOffers();
    ASSERT_NE(comparison, nullptr);
    auto *horizon = part<QSpinBox>(comparison, ObjectName::horizonSpin);
    horizon->setValue(48);
    // Quotation mark and backslash need escaping in JSON, and the semicolon separates the CSV's
    // fields: one name tries both files.
    comparison->model()->renameOffer(0, "Кавычки \" и \\ и ; в имени");
    const QString path = m_files.filePath(QStringLiteral("вклады.nakopus"));
    ASSERT_TRUE(comparison->saveFile(path));

    ComparisonWindow fresh(',');
    fresh.setMessagePresenter(
        [this](QWidget *, const MessageBoxDescription &box) { boxes.push_back(box); });
    ASSERT_TRUE(fresh.openFile(path));
    EXPECT_EQ(tableTexts(fresh.model()), tableTexts(comparison->model()));
    EXPECT_EQ(fresh.model()->horizon(), 48);
    EXPECT_EQ(part<QSpinBox>(&fresh, ObjectName::horizonSpin)->value(), 48);
    EXPECT_EQ(part<SavingsChart>(&fresh, ObjectName::comparisonChart)->series().size(), 3u);

    // The CSV holds the table's figures, a line an offer after the header.
    const QString csvPath = m_files.filePath(QStringLiteral("вклады.csv"));
    ASSERT_TRUE(fresh.saveCsv(csvPath));
    QFile csv(csvPath);
    ASSERT_TRUE(csv.open(QIODevice::ReadOnly));
    const QStringList lines =
        QString::fromUtf8(csv.readAll()).split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    ASSERT_EQ(lines.size(), 4);
    for (int row = 0; row < 3; ++row)
        for (const int column : {int(ComparisonModel::Savings), int(ComparisonModel::Tax)}) {
            // The figure is searched for between two semicolons and not by field number, because
            // the first offer's name holds a semicolon of its own.
            const QString figure = fresh.model()->index(row, column).data(Qt::EditRole).toString();
            EXPECT_TRUE(lines[row + 1].contains(QLatin1Char(';') + figure + QLatin1Char(';')))
                << lines[row + 1].toStdString() << " lacks " << figure.toStdString();
        }
    settle();
    EXPECT_TRUE(boxes.empty());

    // A path that cannot be written (a folder) is told in a box, as the schedule's files are.
    EXPECT_FALSE(fresh.saveFile(m_files.path()));
    settle();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text,
              QStringLiteral("Не удалось записать файл %1: это папка.").arg(m_files.path()));
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
}

TEST_F(ComparisonTest, ARefusedFileLeavesTheOpenComparisonAsItWas)
{
    ComparisonWindow *comparison = threeOffers();
    ASSERT_NE(comparison, nullptr);
    comparison->model()->setHorizon(30);
    const QString saved = m_files.filePath(QStringLiteral("сохранено.nakopus"));
    ASSERT_TRUE(comparison->saveFile(saved));
    QFile file(saved);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    // These bytes are the base for three of the refused files: half of them, a changed version
    // number, and the whole with spaces after it.
    const QByteArray good = file.readAll();
    const QList<QStringList> before = tableTexts(comparison->model());

    QByteArray newer = good;
    newer.replace("\"version\":1", "\"version\":99");
    newer.replace("\"version\": 1", "\"version\": 99");
    // The version may be written with or without a space after the colon, so both forms are tried
    // above; if neither matched, the file would still be good and the case would test nothing.
    ASSERT_NE(newer, good);
    struct Case {
        const char *what;
        QString path;
        ComparisonFileRefusal refusal;
    };
    // The files are written while the table is built, before the loop opens the first. Half a
    // comparison is still known as ours and so is damaged, not foreign. The large file is the good
    // one followed by 32 << 20, or 33554432, spaces, which JSON ignores, so nothing but its size
    // is wrong.
    const Case cases[] = {
        {"not a comparison", writeFile(QStringLiteral("чужой.nakopus"), "{\"a\": [1, 2]}"),
         ComparisonFileRefusal::NotOurs},
        {"not JSON", writeFile(QStringLiteral("текст.nakopus"), "Сравнение вкладов\n"),
         ComparisonFileRefusal::NotOurs},
        {"cut short", writeFile(QStringLiteral("обрезан.nakopus"), good.left(good.size() / 2)),
         ComparisonFileRefusal::Damaged},
        {"a newer version", writeFile(QStringLiteral("новый.nakopus"), newer),
         ComparisonFileRefusal::Newer},
        {"no such file", m_files.filePath(QStringLiteral("нет.nakopus")),
         ComparisonFileRefusal::NotFound},
        {"a folder", m_files.path(), ComparisonFileRefusal::Folder},
        {"ours, past the reader's limit",
         writeFile(QStringLiteral("большой.nakopus"), good + QByteArray(32 << 20, ' ')),
         ComparisonFileRefusal::TooLarge},
        {"a device", QStringLiteral("/dev/null"), ComparisonFileRefusal::Device},
    };
    for (const Case &c : cases) {
        boxes.clear();
        EXPECT_FALSE(comparison->openFile(c.path)) << c.what;
        settle();
        ASSERT_EQ(boxes.size(), 1u) << c.what;
        EXPECT_EQ(boxes[0].icon, QMessageBox::Warning) << c.what;
        // The console tool's words for the same file.
        EXPECT_EQ(boxes[0].text,
                  QString::fromStdString(comparisonFileMessage(c.path.toStdString(), c.refusal)))
            << c.what;
        // The same window goes through all the cases, so a trace left by a refused file would show
        // here, in the texts or in the horizon set to 30.
        EXPECT_EQ(tableTexts(comparison->model()), before) << c.what;
        EXPECT_EQ(comparison->model()->horizon(), 30) << c.what;
    }
}

TEST_F(ComparisonTest, TheChartDrawsEveryOffersSavingsAndTellsThemMonthByMonth)
{
    ComparisonWindow *comparison = threeOffers();
    ASSERT_NE(comparison, nullptr);
    comparison->model()->setHorizon(36);
    const ComparisonModel *model = comparison->model();
    auto *chart = part<SavingsChart>(comparison, ObjectName::comparisonChart);
    ASSERT_EQ(chart->series().size(), 3u);
    for (int row = 0; row < 3; ++row) {
        const ChartSeries &line = chart->series()[std::size_t(row)];
        EXPECT_EQ(line.name, model->index(row, ComparisonModel::Name).data().toString());
        ASSERT_EQ(line.points.size(), 36u);
        EXPECT_EQ(line.points.back().x(), 36);
    }
    // Told apart by more than the hue.
    EXPECT_NE(chart->series()[0].style, chart->series()[1].style);

    // The accessible description ends each line at the table's savings.
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(chart);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->role(), QAccessible::Chart);
    const QString description = node->text(QAccessible::Description);
    for (int row = 0; row < 3; ++row)
        EXPECT_TRUE(description.contains(
            QStringLiteral("«%1» доходит до %2 руб. в месяце 36")
                .arg(model->index(row, ComparisonModel::Name).data().toString(),
                     model->index(row, ComparisonModel::Savings).data(Qt::EditRole).toString())))
            << description.toStdString();

    // The keyboard's last month: every offer's savings, the best one's said, the others'
    // distance to it.
    activate(comparison);
    chart->setFocus(Qt::TabFocusReason);
    press(Qt::Key_End);
    // The readout is a tool tip, whose text Qt hands out for the whole program. Its four lines are
    // the month and then one for each offer in the table's order.
    const QStringList lines = QToolTip::text().split(QLatin1Char('\n'));
    ASSERT_EQ(lines.size(), 4) << QToolTip::text().toStdString();
    EXPECT_EQ(lines[0], QStringLiteral("Месяц 36"));
    std::vector<long double> savings;
    for (int row = 0; row < 3; ++row)
        savings.push_back(
            amount(model->index(row, ComparisonModel::Savings).data(Qt::EditRole).toString()));
    const long double best = *std::max_element(savings.begin(), savings.end());
    for (int row = 0; row < 3; ++row) {
        const QString name = model->index(row, ComparisonModel::Name).data().toString();
        const QString figure =
            model->index(row, ComparisonModel::Savings).data(Qt::EditRole).toString();
        const QString &line = lines[row + 1];
        EXPECT_TRUE(line.startsWith(name + QStringLiteral(": ") + figure + QStringLiteral(" руб.")))
            << line.toStdString();
        // Compares values rather than looking for a single winning row, so offers level with the
        // best are all expected to end with the word.
        if (savings[std::size_t(row)] == best) {
            EXPECT_TRUE(line.endsWith(QStringLiteral("— лучшее"))) << line.toStdString();
            continue;
        }
        const qsizetype at = line.indexOf(QStringLiteral(", на "));
        ASSERT_GT(at, 0) << line.toStdString();
        // The marker ", на " is five characters long, and the figure runs to the next space.
        // Rounding can put it a cent off the difference of the table's texts: 10,0049 and 5,0051
        // show as 10,00 and 5,01, which are 4,99 apart, while the true distance of 4,9998 shows as
        // 5,00. The tolerance is that cent and a little for binary fractions.
        const QString behind = line.mid(at + 5).section(QLatin1Char(' '), 0, 0);
        // Each text is rounded to the cent on its own.
        EXPECT_NEAR(double(amount(behind)), double(best - savings[std::size_t(row)]), 0.0101)
            << line.toStdString();
    }
    // The tip belongs to the application and not to the chart, so it could otherwise outlive this
    // test.
    QToolTip::hideText();
}

TEST_F(ComparisonTest, TheTableIsReadAsATableWithItsTitles)
{
    ComparisonWindow *comparison = threeOffers();
    ASSERT_NE(comparison, nullptr);
    auto *table = part<QTableView>(comparison, ObjectName::comparisonTable);
    QAccessibleInterface *node = QAccessible::queryAccessibleInterface(table);
    ASSERT_NE(node, nullptr);
    EXPECT_EQ(node->role(), QAccessible::Table);
    EXPECT_EQ(node->text(QAccessible::Name), QStringLiteral("Сравнение вкладов"));
    QAccessibleTableInterface *cells = node->tableInterface();
    ASSERT_NE(cells, nullptr);
    EXPECT_EQ(cells->rowCount(), 3);
    EXPECT_EQ(cells->columnCount(), int(ComparisonModel::ColumnCount));
    QAccessibleInterface *cell = cells->cellAt(2, ComparisonModel::Name);
    ASSERT_NE(cell, nullptr);
    EXPECT_EQ(cell->text(QAccessible::Name), QStringLiteral("11,5 %, ежегодная"));
    // The column's title as a screen reader announces it with the cell. (Not through the
    // cell's header cells: Qt hands those over without an owner, and some versions cache them.)
    ASSERT_NE(cell->tableCellInterface(), nullptr);
    EXPECT_EQ(cell->tableCellInterface()->columnIndex(), int(ComparisonModel::Name));
    // simplified() folds line breaks and runs of spaces, so a title wrapped over lines still
    // compares equal.
    EXPECT_EQ(cells->columnDescription(ComparisonModel::Name).simplified(),
              QStringLiteral("Вклад"));

    auto *horizon = part<QSpinBox>(comparison, ObjectName::horizonSpin);
    QAccessibleInterface *spin = QAccessible::queryAccessibleInterface(horizon);
    ASSERT_NE(spin, nullptr);
    EXPECT_EQ(spin->text(QAccessible::Name), QStringLiteral("Срок сравнения (мес.):"));
}

TEST_F(ComparisonTest, AFileThatDoesNotOpenAtStartLeavesTheMainWindowAloneWithTheReason)
{
    std::vector<QWidget *> over;
    // The parent is recorded with the message: no comparison window is left to hold the box, so it
    // has to stand over the main window.
    program->setMessagePresenter([&](QWidget *parent, const MessageBoxDescription &box) {
        over.push_back(parent);
        boxes.push_back(box);
    });
    const QString missing = m_files.filePath(QStringLiteral("нет.nakopus"));
    program->openComparison(missing);
    settle();
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].text, QString::fromStdString(comparisonFileMessage(
                                 missing.toStdString(), ComparisonFileRefusal::NotFound)));
    EXPECT_EQ(over[0], window.get());
    EXPECT_TRUE(openWindows<ComparisonWindow>().isEmpty()) << "no empty comparison window";
    EXPECT_TRUE(window->isVisible());

    // A file that opens is shown in the comparison window.
    ComparisonWindow saved(',');
    // The untouched MonthTexts must be terms that convert, or nothing would be added and the file
    // would hold no offer. This window is never shown, so the one counted below is the program's.
    saved.addOffer(MonthTexts{});
    const QString path = m_files.filePath(QStringLiteral("вклад.nakopus"));
    ASSERT_TRUE(saved.saveFile(path));
    program->openComparison(path);
    settle();
    ASSERT_EQ(openWindows<ComparisonWindow>().size(), 1);
    EXPECT_EQ(openWindows<ComparisonWindow>().front()->model()->rowCount(), 1);
    EXPECT_EQ(boxes.size(), 1u);
}

// A screen 1280 pixels wide at 1.5 times scaling leaves a window 853 wide: every column,
// its title and its figures, still shows whole there, and nothing scrolls sideways.
TEST_F(ComparisonTest, EveryColumnIsWholeInAWindowAsWideAsAScaledScreen)
{
    ComparisonWindow *comparison = threeOffers();
    ASSERT_NE(comparison, nullptr);
    comparison->resize(1280 * 2 / 3, comparison->height());
    settle();
    auto *table = part<ColumnSharingTable>(comparison, ObjectName::comparisonTable);
    // This and the widths below need each other: wide columns alone could be had by scrolling, and
    // a hidden scroll bar alone by cutting texts off.
    EXPECT_FALSE(table->horizontalScrollBar()->isVisible());
    for (int column = 0; column < ComparisonModel::ColumnCount; ++column) {
        if (column == ComparisonModel::Terms) // the terms wrap
            continue;
        EXPECT_GE(table->columnWidth(column), table->contentsWidth(column)) << column;
    }
}
