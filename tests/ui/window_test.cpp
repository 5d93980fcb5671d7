/*
 * Drives the savings calculator's window through clicks, keys and typed text, and checks what
 * comes back: report lines, message boxes, focus, enabled states and layout. The WindowTest cases
 * work on the fixture's window and read two records, boxes for messages and shellRequests for link
 * openings, so that a run can be recognised without a modal box halting the test. Several cases
 * put a text that does not convert into the rate, because each run then leaves one more box to
 * count. Two cases swap in the real modal presenter and have to register their check before the
 * key press that opens the box. One case needs no window and checks the wording for a link that
 * could not be opened.
 */
#include "window_fixture.h"

#include "controls/makerlink.h"
#include "controls/urllabel.h"
#include "report/monthcalculation.h"
#include "ui/platform/pictures.h"
#include "ui/widgets/capitalisationcombobox.h"
#include "ui/widgets/stepbuttons.h"
#include "ui/widgets/taskchoice.h"

#include <QAbstractItemView>
#include <QApplication>
#include <QDir>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScrollBar>
#include <QTemporaryDir>
#include <QTest>
#include <QToolButton>

#include <algorithm>

namespace
{

// Seven fields, used by the start-up test to check that each is enabled. The key rate, deposit
// start and other interest fields are not listed, so that test says nothing about them.
const char *const kSteppedFields[] = {ObjectName::depositEdit,        ObjectName::topUpEdit,
                                      ObjectName::rateEdit,           ObjectName::targetEdit,
                                      ObjectName::termEdit,           ObjectName::taxRateEdit,
                                      ObjectName::refinancingRateEdit};
// The steppers of the same seven inputs. The two arrays are walked in separate loops, so nothing
// pairs their entries by index.
const char *const kSteppers[] = {ObjectName::depositStepper,        ObjectName::topUpStepper,
                                 ObjectName::rateStepper,           ObjectName::targetStepper,
                                 ObjectName::termStepper,           ObjectName::taxRateStepper,
                                 ObjectName::refinancingRateStepper};

// The note's first seven lines, on the tax above the refinancing rate, exactly as they were
// first written; the lines on personal income tax follow them.
const QStringList kTaxNote = {
    QStringLiteral("  Ставки по налогу на доходы физических лиц"),
    QString(),
    QStringLiteral(
        "Процентные доходы по вкладам в банках в части превышения суммы, рассчитанной исходя "
        "из действующей ставки рефинансирования Центрального банка РФ, в течение периода, за "
        "который начислены проценты, по рублевым вкладам (за исключением срочных пенсионных "
        "вкладов, внесенных на срок не менее шести месяцев) 35% и 9 процентов годовых по "
        "вкладам в иностранной валюте."),
    QString(),
    QStringLiteral("  (абз.4 п.2 ст.224 ч.II НК РФ от 05.08.2000 N 117-ФЗ)"),
    QString(),
    QStringLiteral("Значение действующей ставки рефинансирования Центрального банка РФ можно "
                   "найти на сайте https://www.cbr.ru/"),
};

// The note as the report shows it: the seven lines, then a blank line and the lines on
// personal income tax, which name the figures a saver looks for.
void expectTaxNote(const QStringList &lines)
{
    // mid() stops at the end of the list, so a report shorter than seven lines fails the
    // comparison and does not read past the end.
    EXPECT_EQ(lines.mid(0, kTaxNote.size()), kTaxNote);
    // value() gives an empty string for an index past the end, so a note that stops after its
    // seven lines passes here and is caught by the heading expected next.
    EXPECT_EQ(lines.value(kTaxNote.size()), QString());
    EXPECT_EQ(lines.value(kTaxNote.size() + 1), QStringLiteral("  НДФЛ с 2023 года"));
    // Joined into one text so that a fact may stand on whichever line the note puts it. The join
    // adds line breaks, so a fact split over two lines would not be found.
    const QString incomeTax = lines.mid(kTaxNote.size()).join(QLatin1Char('\n'));
    // The report's plain text gives the note's no-break spaces as plain ones.
    for (const char *fact :
         {"за 2023 год — 150 000 руб.", "за 2024 и 2025 годы — по 210 000 руб.", "160 000 руб.",
          "13 %", "2 400 000 руб.", "5 000 000 руб.) — 15 %", "до 1 декабря следующего года",
          "вклад не уменьшается", "в 2021 и 2022 годах", "не превышала 1 % годовых"})
        EXPECT_TRUE(incomeTax.contains(QString::fromUtf8(fact))) << fact;
}

// Turns a type into a plain function pointer, so that a table row can carry the expected class of
// its widget. qobject_cast also accepts derived classes: is<QWidget> holds for every widget. A
// null object gives false.
template <typename Kind> bool is(const QObject *object)
{
    return qobject_cast<const Kind *>(object) != nullptr;
}

// Gives back a copy of the lines with one of them replaced. The list comes in by value, so shared
// constants such as kDefaultHeader stay as they are, and calls can be nested to replace several
// lines. The index has to lie within the list.
QStringList withLine(QStringList lines, int index, const QString &line)
{
    lines[index] = line;
    return lines;
}

// Packs the texts into a tuple of copies so that one EXPECT_EQ compares them together. A field
// added to MonthTexts goes unchecked by the tests below until it is added here too.
auto members(const MonthTexts &t)
{
    return std::tuple(t.initialDeposit, t.monthlyTopUp, t.interestRate, t.targetSavings,
                      t.termMonths, t.taxRate, t.refinancingRate, t.capitalisationIndex,
                      t.timeTaskChosen, t.separator);
}

// Brings the calculation's UTF-8 lines into the form reportLines() returns, keeping their order,
// so that the window's report can be compared with a direct call of the calculation.
QStringList linesOf(const std::vector<std::string> &lines)
{
    QStringList result;
    for (const std::string &line : lines)
        result << QString::fromStdString(line);
    return result;
}

} // namespace

TEST_F(WindowTest, StartsWithEmptyReportAllInputsEnabledAndNoCapitalisationItemSelected)
{
    EXPECT_TRUE(reportLines().isEmpty());
    for (const char *name : kSteppedFields)
        EXPECT_TRUE(field(name)->isEnabled()) << name;
    for (const char *name : kSteppers)
        EXPECT_TRUE(control(name)->isEnabled()) << name;
    EXPECT_TRUE(control<QRadioButton>(ObjectName::timeTaskButton)->isChecked());
    EXPECT_FALSE(control<QRadioButton>(ObjectName::sizeTaskButton)->isChecked());

    // The shown text and the selected item are separate things here: the list reads "без
    // капитализации" while itemIndex() is -1. Later tests rely on this state when they count key
    // presses from the start.
    auto *cap = control<CapitalisationComboBox>(ObjectName::capitalisationCombo);
    EXPECT_EQ(cap->currentText(), QStringLiteral("без капитализации"));
    EXPECT_EQ(cap->itemIndex(), -1);
    EXPECT_EQ(cap->count(), 5);

    EXPECT_EQ(focusName(), QString(ObjectName::depositEdit));
    // The first field has its text selected as well as the focus, so typing straight after the
    // start replaces the 50000.
    EXPECT_EQ(field(ObjectName::depositEdit)->selectedText(), QStringLiteral("50000"));
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WindowTest, WindowIsFixedWithCloseButtonOnly)
{
    EXPECT_EQ(window->windowTitle(), QStringLiteral("Накопус"));
    EXPECT_EQ(window->size(), QSize(752, 560));
    // Equal minimum and maximum sizes are what keep the window from being resized; the size alone
    // would only describe how it opens.
    EXPECT_EQ(window->minimumSize(), QSize(752, 560));
    EXPECT_EQ(window->maximumSize(), QSize(752, 560));
    const Qt::WindowFlags flags = window->windowFlags();
    EXPECT_TRUE(flags & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMinimizeButtonHint);
    EXPECT_FALSE(flags & Qt::WindowMaximizeButtonHint);
    EXPECT_FALSE(window->windowIcon().isNull());

    // Escape closes an ordinary QDialog, so this guards against the window vanishing, typed terms
    // and all, on a stray key.
    press(Qt::Key_Escape);
    EXPECT_TRUE(window->isVisible());
}

// The tax group holds three rows more than the window was first drawn with; everything
// else keeps its place in its group, and what stands below the tax group moves down.
TEST_F(WindowTest, ControlsStandWhereTheLayoutPutsThem)
{
    // One expected widget: its name, a check of its class, and its place relative to its parent
    // widget, not to the window.
    struct Case {
        const char *name;
        bool (*isOfKind)(const QObject *);
        QRect geometry;
    };
    // The numbers have to agree with each other when one is changed. The panels fill the window:
    // 415 + 337 = 752 across and 136 + 424 = 560 down. A stepper starts where its field ends: the
    // deposit field at 222 is 121 wide, so its stepper stands at 343. The task group begins at
    // 303, the height of the terms group above it.
    const Case cases[] = {
        {ObjectName::banner, is<QLabel>, {0, 0, 752, 136}},
        {ObjectName::inputPanel, is<QWidget>, {0, 136, 415, 424}},
        {ObjectName::resultPanel, is<QWidget>, {415, 136, 337, 424}},
        {ObjectName::termsGroup, is<QGroupBox>, {0, 0, 415, 303}},
        {ObjectName::taskGroup, is<QGroupBox>, {0, 303, 415, 120}},
        {ObjectName::depositEdit, is<QLineEdit>, {222, 16, 121, 21}},
        {ObjectName::depositStepper, is<StepButtons>, {343, 16, 18, 21}},
        {ObjectName::topUpEdit, is<QLineEdit>, {222, 42, 121, 21}},
        {ObjectName::topUpStepper, is<StepButtons>, {343, 42, 18, 21}},
        {ObjectName::rateLabel, is<QLabel>, {51, 73, 167, 13}},
        {ObjectName::rateEdit, is<QLineEdit>, {222, 68, 45, 21}},
        {ObjectName::rateStepper, is<StepButtons>, {267, 68, 18, 21}},
        {ObjectName::capitalisationCombo, is<CapitalisationComboBox>, {222, 94, 138, 21}},
        {ObjectName::taxGroup, is<QGroupBox>, {2, 120, 411, 181}},
        {ObjectName::taxRateEdit, is<QLineEdit>, {220, 18, 45, 21}},
        {ObjectName::taxRateStepper, is<StepButtons>, {265, 18, 18, 21}},
        {ObjectName::refinancingRateEdit, is<QLineEdit>, {220, 44, 45, 21}},
        {ObjectName::refinancingRateStepper, is<StepButtons>, {265, 44, 18, 21}},
        {ObjectName::taxNoteButton, is<QToolButton>, {328, 18, 28, 28}},
        {ObjectName::depositStartEdit, is<QLineEdit>, {220, 96, 63, 21}},
        {ObjectName::keyRateEdit, is<QLineEdit>, {220, 122, 45, 21}},
        {ObjectName::keyRateStepper, is<StepButtons>, {265, 122, 18, 21}},
        {ObjectName::otherInterestEdit, is<QLineEdit>, {220, 148, 121, 21}},
        {ObjectName::otherInterestStepper, is<StepButtons>, {341, 148, 18, 21}},
        {ObjectName::timeTaskButton, is<TaskRadioButton>, {12, 18, 388, 17}},
        {ObjectName::targetEdit, is<QLineEdit>, {179, 39, 202, 21}},
        {ObjectName::targetStepper, is<StepButtons>, {382, 38, 18, 21}},
        {ObjectName::sizeTaskButton, is<TaskRadioButton>, {12, 66, 388, 17}},
        {ObjectName::termEdit, is<QLineEdit>, {248, 88, 133, 21}},
        {ObjectName::termStepper, is<StepButtons>, {382, 88, 18, 21}},
        {ObjectName::resultGroup, is<QGroupBox>, {0, 0, 337, 424}},
        {ObjectName::report, is<QPlainTextEdit>, {2, 15, 333, 407}},
        {ObjectName::calculateButton, is<QPushButton>, {22, 383, 75, 25}},
    };
    for (const Case &c : cases) {
        QWidget *widget = control(c.name);
        // Fatal, because the lines after it use the widget; the name in the message tells which
        // row of the table is missing.
        ASSERT_NE(widget, nullptr) << c.name;
        EXPECT_TRUE(c.isOfKind(widget)) << c.name;
        EXPECT_EQ(widget->geometry(), c.geometry) << c.name;
    }
    // The labels sized to their text end where the layout ends them.
    const std::pair<const char *, int> labelEnds[] = {
        {ObjectName::depositLabel, 218},         {ObjectName::topUpLabel, 218},
        {ObjectName::capitalisationLabel, 217},  {ObjectName::taxRateLabel, 216},
        {ObjectName::refinancingRateLabel, 215}, {ObjectName::depositStartLabel, 217},
        {ObjectName::keyRateLabel, 217},         {ObjectName::otherInterestLabel, 217},
        {ObjectName::targetLabel, 178},          {ObjectName::termLabel, 244}};
    // QRect::right() is the last column inside the rectangle, x + width - 1, so one is added to
    // get the edge. Only the right edge is checked, as the width of these labels depends on the
    // font.
    for (const auto &[name, end] : labelEnds)
        EXPECT_EQ(control(name)->geometry().right() + 1, end) << name;
    // The rule's list ends at the group's right and is as wide as its longest item needs;
    // its label ends just before it.
    QWidget *rules = control(ObjectName::taxRuleCombo);
    EXPECT_TRUE(is<QComboBox>(rules));
    EXPECT_EQ(rules->geometry().right() + 1, 405);
    EXPECT_EQ(rules->y(), 70);
    // With its right edge held at 405, the list grows to the left. At the least width of 185 it
    // starts at 405 - 185 = 220, in line with the fields of the tax group; a longer item moves the
    // start further left.
    EXPECT_EQ(rules->width(), std::max(185, rules->sizeHint().width()));
    // right() + 1 is the label's edge, so adding 4 asks for a gap of three pixels. The label has
    // to follow the list when a wide item pushes the list's start to the left.
    EXPECT_EQ(control(ObjectName::taxRuleLabel)->geometry().right() + 4, rules->x());
}

TEST_F(WindowTest, FieldsAndSteppersCarryTheirLabelsAsAccessibleNames)
{
    // A field and its stepper share one text, so that a screen reader announces the same label on
    // either of them.
    const std::tuple<const char *, const char *, const char *> cases[] = {
        {ObjectName::depositEdit, ObjectName::depositStepper, "Сумма вклада (руб.):"},
        {ObjectName::topUpEdit, ObjectName::topUpStepper, "Размер ежемесячных пополнений (руб.):"},
        {ObjectName::rateEdit, ObjectName::rateStepper, "Ставка по вкладу (% годовых):"},
        {ObjectName::targetEdit, ObjectName::targetStepper, "Размер сбережений (т.руб.):"},
        {ObjectName::termEdit, ObjectName::termStepper, "Время формирования сбережений (мес.):"},
        {ObjectName::taxRateEdit, ObjectName::taxRateStepper, "Ставка налогооблажения (%):"},
        {ObjectName::refinancingRateEdit, ObjectName::refinancingRateStepper,
         "Ставка рефинансирования (% годовых):"},
        {ObjectName::keyRateEdit, ObjectName::keyRateStepper, "Ключевая ставка (% годовых):"},
        {ObjectName::otherInterestEdit, ObjectName::otherInterestStepper,
         "Проценты по другим вкладам (руб. в год):"},
    };
    for (const auto &[edit, stepper, label] : cases) {
        EXPECT_EQ(control(edit)->accessibleName(), QString::fromUtf8(label)) << edit;
        EXPECT_EQ(control(stepper)->accessibleName(), QString::fromUtf8(label)) << stepper;
    }
    EXPECT_EQ(control(ObjectName::capitalisationCombo)->accessibleName(),
              QStringLiteral("Капитализация процентов:"));
    EXPECT_EQ(control(ObjectName::taxRuleCombo)->accessibleName(),
              QStringLiteral("Правило налога:"));
    EXPECT_EQ(control(ObjectName::depositStartEdit)->accessibleName(),
              QStringLiteral("Начало вклада (мм.гггг):"));
}

TEST_F(WindowTest, TabVisitsTheInputsInOrderAndSelectsFieldTexts)
{
    // The stops in the state after the start, with the time task chosen. The deposit start, key
    // rate and other interest fields are no stops in this state.
    const QStringList order = {ObjectName::depositEdit,    ObjectName::topUpEdit,
                               ObjectName::rateEdit,       ObjectName::capitalisationCombo,
                               ObjectName::taxRateEdit,    ObjectName::refinancingRateEdit,
                               ObjectName::taxRuleCombo,   ObjectName::timeTaskButton,
                               ObjectName::targetEdit,     ObjectName::sizeTaskButton,
                               ObjectName::termEdit,       ObjectName::report,
                               ObjectName::calculateButton};
    QStringList forward;
    // The focus begins on the deposit field, so the first press lands on the second entry and the
    // thirteenth comes back to the first. That is why the expected list is the order turned by one
    // place.
    for (int i = 0; i < order.size(); ++i) {
        press(Qt::Key_Tab);
        forward << focusName();
    }
    EXPECT_EQ(forward, order.mid(1) + QStringList{order.first()});

    // Tab onto the size task checked it on the way: the time task's button and field are no
    // longer tab stops.
    EXPECT_TRUE(control<QRadioButton>(ObjectName::sizeTaskButton)->isChecked());
    // Eleven stops, two fewer than forward. The focus is on the deposit field again, so the first
    // step back wraps round to the calculate button and the last one ends on the deposit.
    const QStringList backwardOrder = {ObjectName::calculateButton, ObjectName::report,
                                       ObjectName::termEdit,        ObjectName::sizeTaskButton,
                                       ObjectName::taxRuleCombo,    ObjectName::refinancingRateEdit,
                                       ObjectName::taxRateEdit,     ObjectName::capitalisationCombo,
                                       ObjectName::rateEdit,        ObjectName::topUpEdit,
                                       ObjectName::depositEdit};
    QStringList backward;
    for (int i = 0; i < backwardOrder.size(); ++i) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        backward << focusName();
    }
    EXPECT_EQ(backward, backwardOrder);

    retype(ObjectName::rateEdit, QStringLiteral("10"));
    // Three steps from the rate: the capitalisation list, the tax rate, then the refinancing rate,
    // whose text must arrive selected.
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    EXPECT_EQ(focusName(), QString(ObjectName::refinancingRateEdit));
    EXPECT_EQ(field(ObjectName::refinancingRateEdit)->selectedText(), QStringLiteral("11"));
}

TEST_F(WindowTest, ChoosingTheSizeTaskDropsTheTimeChoiceAndDisabledFieldsFromTheTabOrder)
{
    click(control(ObjectName::sizeTaskButton));
    // Puts the focus on the stop just before the task choice, so that the four presses cover the
    // part of the order that the choice changes.
    control(ObjectName::taxRuleCombo)->setFocus(Qt::TabFocusReason);
    QStringList visited;
    for (int i = 0; i < 4; ++i) {
        press(Qt::Key_Tab);
        visited << focusName();
    }
    // The first stop after the rule list is the size task itself: the unchosen time task and its
    // disabled target field are passed over.
    EXPECT_EQ(visited, (QStringList{ObjectName::sizeTaskButton, ObjectName::termEdit,
                                    ObjectName::report, ObjectName::calculateButton}));
}

TEST_F(WindowTest, EnterInAFieldRunsTheCalculation)
{
    for (const char *name :
         {ObjectName::depositEdit, ObjectName::taxRateEdit, ObjectName::termEdit}) {
        // Emptied before each pass, since the expected report is the same each time and the text
        // of an earlier run would otherwise pass for a new one.
        control<QPlainTextEdit>(ObjectName::report)->clear();
        field(name)->setFocus(Qt::TabFocusReason);
        press(Qt::Key_Return);
        EXPECT_EQ(reportLines(), kDefaultReport) << name;
    }
    // At the start both task fields are enabled. A run under the time task disables the term field
    // and its stepper, which other tests use as a sign that a calculation has taken place.
    EXPECT_FALSE(field(ObjectName::termEdit)->isEnabled());
    EXPECT_FALSE(control(ObjectName::termStepper)->isEnabled());
    EXPECT_TRUE(field(ObjectName::targetEdit)->isEnabled());

    control<QPlainTextEdit>(ObjectName::report)->clear();
    field(ObjectName::rateEdit)->setFocus(Qt::TabFocusReason);
    // Qt gives the keypad's Enter a key code of its own, Key_Enter as against Key_Return, so it
    // needs its own check.
    press(Qt::Key_Enter, Qt::KeypadModifier);
    EXPECT_EQ(reportLines(), kDefaultReport);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WindowTest, EnterInTheReportBreaksTheLineInsteadOfCalculating)
{
    auto *report = control<QPlainTextEdit>(ObjectName::report);
    click(report);
    ASSERT_EQ(focusName(), QString(ObjectName::report));
    type(QStringLiteral("ab"));
    // The report is an editable text, so Return belongs to it while it has the focus and must not
    // reach the default button.
    press(Qt::Key_Return);
    type(QStringLiteral("cd"));
    EXPECT_EQ(report->toPlainText(), QStringLiteral("ab\ncd"));
    // A run under the time task would have disabled the term field, so its being enabled shows
    // that the key stayed in the report.
    EXPECT_TRUE(field(ObjectName::termEdit)->isEnabled()) << "no calculation ran";
}

TEST_F(WindowTest, PickingACapitalisationSelectsTheItemAndRecalculatesOnce)
{
    auto *cap = control<CapitalisationComboBox>(ObjectName::capitalisationCombo);
    cap->setFocus(Qt::TabFocusReason);
    // Alt+Down opens the list without picking anything; the pick comes with Return.
    press(Qt::Key_Down, Qt::AltModifier);
    ASSERT_TRUE(cap->view()->isVisible());
    // Two presses reach item 2 although no item was selected before: the steps are counted as if
    // item 0 were the current one.
    press(Qt::Key_Down);
    press(Qt::Key_Down);
    press(Qt::Key_Return);
    EXPECT_FALSE(cap->view()->isVisible());
    EXPECT_EQ(cap->itemIndex(), 2);
    EXPECT_EQ(cap->currentText(), QStringLiteral("ежеквартальная"));
    EXPECT_EQ(reportLines().value(3), QStringLiteral("Капитализация процентов: ежеквартальная"));
    // Seven header lines and six result lines make 13, the length of a single report.
    EXPECT_EQ(reportLines().size(), 13);
    EXPECT_EQ(cap->count(), 5);

    // Each pick is one run: with a bad rate every run shows one error box.
    QTest::qWait(100); // the list takes a moment to go away after the pick
    retype(ObjectName::rateEdit, QStringLiteral("abc"));
    cap->setFocus(Qt::TabFocusReason);
    // With the list closed, Down picks the next item at once, from 2 to 3, and that pick is the
    // one run counted here.
    press(Qt::Key_Down);
    EXPECT_EQ(cap->itemIndex(), 3);
    EXPECT_EQ(boxes.size(), 1u);
}

TEST_F(WindowTest, TypingIntoTheCapitalisationLeavesNoItemSelectedEvenOnAnItemsText)
{
    auto *cap = control<CapitalisationComboBox>(ObjectName::capitalisationCombo);
    cap->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Down); // picks "ежемесячная"
    ASSERT_EQ(cap->itemIndex(), 1);
    // Two different items are picked so that the outcomes can be told apart: the text typed next
    // is that of item 1, while the item picked last is 2. Matching by text would bring back
    // "ежемесячная" in the report.
    press(Qt::Key_Down); // picks "ежеквартальная"
    ASSERT_EQ(cap->itemIndex(), 2);

    // With the whole text selected, the typing replaces it instead of being added to it.
    cap->lineEdit()->selectAll();
    type(QStringLiteral("ежемесячная"));
    EXPECT_EQ(cap->itemIndex(), -1);
    EXPECT_EQ(cap->currentText(), QStringLiteral("ежемесячная"));
    // No item selected: the capitalisation picked last still holds.
    EXPECT_EQ(reportLines().value(3), QStringLiteral("Капитализация процентов: ежеквартальная"));

    // Leaving the list is another moment at which a typed text could be matched to an item; the
    // selection has to stay at -1. The Return that follows starts a run from another field, and
    // the last pick still counts.
    press(Qt::Key_Tab);
    EXPECT_EQ(focusName(), QString(ObjectName::taxRateEdit));
    EXPECT_EQ(cap->itemIndex(), -1);
    press(Qt::Key_Return);
    EXPECT_EQ(reportLines().value(3), QStringLiteral("Капитализация процентов: ежеквартальная"));
}

TEST_F(WindowTest, EveryChangeOfTheCapitalisationTextIsOneRun)
{
    retype(ObjectName::rateEdit, QStringLiteral("abc"));
    auto *cap = control<CapitalisationComboBox>(ObjectName::capitalisationCombo);
    // Each error box hands the focus to the rate that did not convert: back to the list's end.
    const auto inTheList = [&](auto keys) {
        cap->setFocus(Qt::TabFocusReason);
        // Focus arriving by Tab selects a line edit's text. Moving the cursor to the end without
        // marking drops that selection; otherwise the next letter would replace the whole text.
        cap->lineEdit()->end(false);
        keys();
        settle();
    };
    inTheList([&] { type(QStringLiteral("x")); });
    inTheList([&] { type(QStringLiteral("y")); });
    inTheList([&] { press(Qt::Key_Backspace); });
    // The typed "y" was taken away again, leaving "x". Two letters and one deletion are three
    // changes, hence three boxes.
    EXPECT_EQ(cap->currentText(), QStringLiteral("без капитализацииx"));
    EXPECT_EQ(boxes.size(), 3u);
    EXPECT_EQ(focusName(), QLatin1String(ObjectName::rateEdit));

    // Enter presses the default button (one more run) and adds no item.
    inTheList([&] { press(Qt::Key_Return); });
    EXPECT_EQ(boxes.size(), 4u);
    // An editable QComboBox by default adds the typed text as a new item on Enter. The count of 5
    // shows that this list does not.
    EXPECT_EQ(cap->count(), 5);
    EXPECT_EQ(cap->itemIndex(), -1);
}

TEST_F(WindowTest, TheTaskChoiceSwitchesTheTaskFieldsAndRunsOnlyWhenItChanges)
{
    click(control(ObjectName::sizeTaskButton));
    EXPECT_TRUE(control<QRadioButton>(ObjectName::sizeTaskButton)->isChecked());
    EXPECT_FALSE(field(ObjectName::targetEdit)->isEnabled());
    EXPECT_FALSE(control(ObjectName::targetStepper)->isEnabled());
    EXPECT_TRUE(field(ObjectName::termEdit)->isEnabled());
    EXPECT_TRUE(control(ObjectName::termStepper)->isEnabled());
    // The figures follow from the starting terms: 10 % on 50000 for 12 months without
    // capitalisation is 5000, which gives savings of 55000. The rate of 10 does not exceed the
    // refinancing rate of 11, so no income is taxed and the net profit equals the interest.
    const QStringList sizeReport =
        kDefaultHeader + QStringList{
                             QStringLiteral("Продолжительность сбережений:         12 мес."),
                             QStringLiteral("Сумма начисленных процентов:     5000,00 руб."),
                             QStringLiteral("Налогооблагаемый доход:             0,00 руб."),
                             QStringLiteral("Сумма налога:                       0,00 руб."),
                             QStringLiteral("Чистая прибыль:                  5000,00 руб."),
                             QStringLiteral("Сумма сбережений:               55000,00 руб."),
                         };
    EXPECT_EQ(reportLines(), sizeReport);

    // The bad rate makes a run visible: if clicking the choice that is already checked started
    // one, a box would appear.
    field(ObjectName::rateEdit)->setText(QStringLiteral("abc"));
    click(control(ObjectName::sizeTaskButton));
    EXPECT_TRUE(boxes.empty()) << "the checked choice starts no run";

    // The rate has to convert again before the task is switched back, because that click does
    // start a run.
    field(ObjectName::rateEdit)->setText(QStringLiteral("10"));
    click(control(ObjectName::timeTaskButton));
    EXPECT_TRUE(field(ObjectName::targetEdit)->isEnabled());
    EXPECT_FALSE(field(ObjectName::termEdit)->isEnabled());
    EXPECT_EQ(reportLines(), kDefaultReport);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WindowTest, TextThatDoesNotConvertShowsTheErrorBoxAndKeepsTheReport)
{
    press(Qt::Key_Return);
    ASSERT_EQ(reportLines(), kDefaultReport);

    // The window's decimal separator is a comma, so a number written with a point does not
    // convert.
    retype(ObjectName::taxRateEdit, QStringLiteral("1.5"));
    click(control(ObjectName::calculateButton));
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Ошибка"));
    EXPECT_EQ(boxes[0].text, QStringLiteral("Неверно указаны исходные данные"));
    EXPECT_EQ(boxes[0].icon, QMessageBox::NoIcon);
    // The texts are converted before the report is touched, so a failed run leaves the earlier
    // lines standing.
    EXPECT_EQ(reportLines(), kDefaultReport);

    // The note now stands in the report, and the failing run started by the next click has to
    // leave it there just as it left the calculated lines.
    click(control(ObjectName::taxNoteButton));
    click(control(ObjectName::sizeTaskButton));
    EXPECT_EQ(boxes.size(), 2u);
    expectTaxNote(reportLines());
    EXPECT_TRUE(field(ObjectName::termEdit)->isEnabled())
        << "enabled states follow the task anyway";
    EXPECT_FALSE(field(ObjectName::targetEdit)->isEnabled());
}

TEST_F(WindowTest, OnceTheErrorBoxIsClosedTheFieldThatDidNotConvertHasTheFocusAndItsTextSelected)
{
    // A field and a text that does not convert in it. The texts stand for likely slips: a letter O
    // among the zeros, a sign after the number, a number written as a word.
    struct Case {
        const char *field;
        const char *text;
    };
    const Case cases[] = {
        {ObjectName::depositEdit, "5O000"},
        {ObjectName::refinancingRateEdit, "11%"},
        {ObjectName::targetEdit, "сто"},
    };
    for (const Case &c : cases) {
        // Emptied for each case, so that the size of 1 below counts this case's box alone.
        boxes.clear();
        retype(c.field, QString::fromUtf8(c.text));
        // The focus elsewhere when the calculation starts: on the button clicked.
        click(control(ObjectName::calculateButton));
        settle();
        ASSERT_EQ(boxes.size(), 1u) << c.field;
        EXPECT_EQ(focusName(), QLatin1String(c.field));
        EXPECT_EQ(field(c.field)->selectedText(), QString::fromUtf8(c.text)) << c.field;
        // Puts in a number that converts; otherwise this field would fail again in the next pass
        // and could take the focus from the field under test.
        retype(c.field, QStringLiteral("1"));
    }
}

TEST_F(WindowTest, TheReportsLastLineScrollsClearOfTheButtonOverIt)
{
    auto *report = control<QPlainTextEdit>(ObjectName::report);
    auto *button = control<QPushButton>(ObjectName::calculateButton);
    // The tax note is longer than the field.
    press(Qt::Key_F1);
    // The note has to be longer than the view, or nothing would scroll and the checks below would
    // prove little.
    ASSERT_GT(report->verticalScrollBar()->maximum(), 0);
    report->setFocus(Qt::TabFocusReason);
    // Moves the cursor to the end of the text, so that cursorRect() then describes the last line.
    press(Qt::Key_End, Qt::ControlModifier);
    settle();
    const QRect lastLine = report->cursorRect();
    // cursorRect() is in viewport coordinates, while the button's geometry is in those of its
    // parent. The point is mapped there so that the two heights can be compared.
    const QPoint bottom = report->viewport()->mapTo(button->parentWidget(), lastLine.bottomLeft());
    EXPECT_LT(bottom.y(), button->geometry().top())
        << "the last line ends at " << bottom.y() << ", the button starts at "
        << button->geometry().top();
    // A line scrolled off the top would also end above the button, so the line has to be inside
    // the viewport as well.
    EXPECT_TRUE(report->viewport()->geometry().contains(
        report->viewport()->mapTo(report, lastLine.bottomLeft())))
        << "the last line is in view";
}

TEST_F(WindowTest, ABadTextInTheOtherTasksFieldDoesNotMatter)
{
    // The time task is chosen at the start and works out the term, so the text in the term field
    // is not converted for it.
    retype(ObjectName::termEdit, QStringLiteral("abc"));
    press(Qt::Key_Return);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(reportLines(), kDefaultReport);
}

TEST_F(WindowTest, TheErrorBoxIsAModalBoxWithOkOnlyAndNoIcon)
{
    // Replaces the recording presenter with the one that shows a real box. The check goes to
    // expectModal() before the key press, since a modal box does not return to the test until it
    // is closed.
    window->setMessagePresenter(showModalMessageBox);
    bool seen = false;
    expectModal([&seen](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr);
        // Set after the cast is checked: a failed ASSERT leaves only the lambda, and seen then
        // stays false. The check at the end also catches the case where no box came up at all.
        seen = true;
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Ошибка"));
        EXPECT_EQ(box->text(), QStringLiteral("Неверно указаны исходные данные"));
        EXPECT_EQ(box->icon(), QMessageBox::NoIcon);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
    });
    retype(ObjectName::depositEdit, QString());
    press(Qt::Key_Return);
    EXPECT_TRUE(seen);
    EXPECT_TRUE(reportLines().isEmpty());
}

// Texts that convert but cannot be calculated with. The header is written before the calculation
// fails, so it stays in the report with no result lines after it, unlike a conversion error, which
// changes nothing.
TEST_F(WindowTest, AFloatingPointFaultLeavesTheHeaderAndReportsTheFault)
{
    click(control(ObjectName::sizeTaskButton));
    retype(ObjectName::rateEdit, QStringLiteral("0"));
    retype(ObjectName::refinancingRateEdit, QStringLiteral("-1"));
    press(Qt::Key_Return);

    // The inner call replaces the rate at index 2, the outer one the refinancing rate at index 4.
    // The other header lines are those of the starting terms.
    EXPECT_EQ(reportLines(),
              withLine(withLine(kDefaultHeader, 2,
                                QStringLiteral("Ставка по вкладу:                   0,00 %")),
                       4, QStringLiteral("Ставка рефинансирования:           -1,00 %")));
    ASSERT_EQ(boxes.size(), 1u);
    // The box differs from the one for bad input: it has the program's title instead of "Ошибка",
    // and a critical icon.
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Накопус"));
    EXPECT_EQ(boxes[0].icon, QMessageBox::Critical);
    EXPECT_EQ(boxes[0].text,
              QStringLiteral("Недопустимая операция при вычислении с плавающей точкой."));
}

TEST_F(WindowTest, TheFaultReportIsAModalCriticalBoxWithTheProgramTitle)
{
    window->setMessagePresenter(showModalMessageBox);
    bool seen = false;
    expectModal([&seen](QWidget *modal) {
        auto *box = qobject_cast<QMessageBox *>(modal);
        ASSERT_NE(box, nullptr);
        seen = true;
        EXPECT_EQ(box->windowTitle(), QStringLiteral("Накопус"));
        EXPECT_EQ(box->icon(), QMessageBox::Critical);
        EXPECT_EQ(box->standardButtons(), QMessageBox::Ok);
        EXPECT_TRUE(box->text().contains(QStringLiteral("плавающей точкой")));
    });
    // This click runs a calculation with the starting terms, which shows no box, so the check
    // registered above is still waiting when Return brings on the fault.
    click(control(ObjectName::sizeTaskButton));
    retype(ObjectName::rateEdit, QStringLiteral("0"));
    retype(ObjectName::refinancingRateEdit, QStringLiteral("-1"));
    press(Qt::Key_Return);
    EXPECT_TRUE(seen);
    // Seven lines are the header alone.
    EXPECT_EQ(reportLines().size(), 7);
}

TEST_F(WindowTest, TheTaxNoteIsShownOnceHoweverOftenItIsClicked)
{
    // With this rate a calculation would show a box, so the empty boxes below prove that the note
    // button starts none.
    retype(ObjectName::rateEdit, QStringLiteral("abc"));
    click(control(ObjectName::taxNoteButton));
    const QStringList note = reportLines();
    click(control(ObjectName::taxNoteButton));
    expectTaxNote(reportLines());
    // The second click replaces the note with the same lines; if it were added to the first, the
    // report would be longer.
    EXPECT_EQ(reportLines(), note);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(focusName(), QString(ObjectName::rateEdit)) << "the note button takes no focus";

    retype(ObjectName::rateEdit, QStringLiteral("10"));
    click(control(ObjectName::calculateButton));
    EXPECT_EQ(reportLines(), kDefaultReport);
}

TEST_F(WindowTest, KeypadDecimalKeyTypesTheRegionalSeparator)
{
    field(ObjectName::rateEdit)->setFocus(Qt::TabFocusReason);
    type(QStringLiteral("10"));
    // The key arrives as a period with the keypad modifier, and the field has to turn it into the
    // comma that the conversion accepts.
    press(Qt::Key_Period, Qt::KeypadModifier);
    type(QStringLiteral("5"));
    EXPECT_EQ(field(ObjectName::rateEdit)->text(), QStringLiteral("10,5"));
    press(Qt::Key_Return);
    EXPECT_EQ(reportLines().value(2), QStringLiteral("Ставка по вкладу:                  10,50 %"));
}

TEST_F(WindowTest, TheReportWrapsInAFixedPitchFontWithoutScrollBars)
{
    auto *report = control<QPlainTextEdit>(ObjectName::report);
    // QFontInfo describes the font really in use, which can differ from the one asked for if that
    // is not installed.
    const QFontInfo info(report->font());
    EXPECT_TRUE(info.fixedPitch()) << info.family().toStdString();
    EXPECT_EQ(info.pixelSize(), 11);
    EXPECT_EQ(report->lineWrapMode(), QPlainTextEdit::WidgetWidth);
    // The bars are only hidden: the text can still be longer than the view and be scrolled with
    // the keys.
    EXPECT_EQ(report->verticalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_EQ(report->horizontalScrollBarPolicy(), Qt::ScrollBarAlwaysOff);
    EXPECT_FALSE(report->isReadOnly());
    EXPECT_EQ(QFontInfo(window->font()).pixelSize(), 11);
}

TEST_F(WindowTest, TheBannerLinkOpensItsTarget)
{
    const MakerLinkTarget target = makerLinkTarget();
    auto *link = control<UrlLabel>(ObjectName::makerLink);
    ASSERT_NE(link, nullptr);
    // The link is a child of the window, not of the banner, so its position is in window
    // coordinates.
    EXPECT_EQ(link->parentWidget(), window.get());
    EXPECT_EQ(link->pos(), QPoint(66, 47));
    EXPECT_EQ(link->caption(), target.caption);
    EXPECT_TRUE(link->isVisible());
    // It lies over the banner: a click on its middle reaches the label, not the picture.
    EXPECT_EQ(window->childAt(link->geometry().center()), link);
    // Its white letters stand on the banner's blue sky, clear of the clouds and coins, however
    // long the caption.
    const QImage banner = bannerPicture();
    // The banner stands at the window's origin, so the link's rectangle can be used directly as
    // pixel positions in the picture.
    const QRect area = link->geometry();
    // Counts the pixels whose blue is not more than 60 above their red. White, 255 and 255, is
    // counted because 255 <= 315; a blue sky pixel with red 40 and blue 200 is not, because 200 >
    // 100. A single counted pixel fails the test.
    int paleOnes = 0;
    for (int y = area.top(); y <= area.bottom(); ++y)
        for (int x = area.left(); x <= area.right(); ++x)
            paleOnes += banner.pixelColor(x, y).blue() <= banner.pixelColor(x, y).red() + 60;
    EXPECT_EQ(paleOnes, 0) << "under " << area.width() << " pixels of caption";

    click(link);
    ASSERT_EQ(shellRequests.size(), 1u);
    EXPECT_EQ(shellRequests[0].first, ShellVerb::Open);
    EXPECT_EQ(shellRequests[0].second, target.path);
    EXPECT_TRUE(reportLines().isEmpty()); // nothing of the calculator runs
    EXPECT_TRUE(boxes.empty());
}

// With no browser and no opener the click must not come to nothing: the saver is told where
// the guide lies, to open it by hand.
TEST_F(WindowTest, WhenNothingOpensTheBannerLinkAMessageNamesItsTarget)
{
    // The request is still recorded but counts as not carried out, which is what brings up the
    // message.
    desktopCarriesOut = false;
    const QString target = makerLinkTarget().path;

    click(control(ObjectName::makerLink));
    settle();
    ASSERT_EQ(shellRequests.size(), 1u);
    ASSERT_EQ(boxes.size(), 1u);
    EXPECT_EQ(boxes[0].caption, QStringLiteral("Накопус"));
    EXPECT_EQ(boxes[0].icon, QMessageBox::Warning);
    // The path is compared with the platform's own separators, the form in which the message shows
    // it.
    EXPECT_TRUE(boxes[0].text.contains(QDir::toNativeSeparators(target)))
        << boxes[0].text.toStdString();
    EXPECT_TRUE(reportLines().isEmpty());
}

// Needs no window: the text is built from the target alone. An existing file lacks a viewer, a
// file that is not there is reported as not found, and a web address is called a site and gets a
// different last line.
TEST(LinkNotOpenedBox, SaysWhatCouldNotBeOpenedAndWhy)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString guide = folder.filePath(QStringLiteral("user-guide.html"));
    // Opening the file for writing creates it. Its content does not matter, only that it exists.
    QFile page(guide);
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    // Neither this file nor its "ru" folder is created, so the path cannot be found.
    const QString missing = folder.filePath(QStringLiteral("ru/user-guide.html"));

    struct Case {
        QString target;
        QString expected;
    };
    const Case cases[] = {
        {guide, QStringLiteral("Не удалось открыть руководство пользователя: не найдена программа "
                               "для просмотра.\nФайл руководства: ") +
                    QDir::toNativeSeparators(guide)},
        {missing, QStringLiteral("Не удалось открыть руководство пользователя: файл не найден.\n"
                                 "Файл руководства: ") +
                      QDir::toNativeSeparators(missing)},
        {QStringLiteral("https://nakopus.example.org/guide/"),
         QStringLiteral("Не удалось открыть сайт: не найдена программа для просмотра.\n"
                        "Адрес: https://nakopus.example.org/guide/")},
    };
    for (const Case &c : cases)
        EXPECT_EQ(linkNotOpenedBox(c.target).text, c.expected) << c.target.toStdString();
}

TEST_F(WindowTest, TermTextsAreWhatTheInputsHold)
{
    // Ties the window's starting texts to the defaults of MonthTexts. Whoever changes one of them
    // has to change the other.
    EXPECT_EQ(members(window->termTexts()), members(MonthTexts{})) << "the texts at start";

    retype(ObjectName::depositEdit, QStringLiteral("7e4"));
    // Typed before the capitalisation is picked, because that pick starts a run under the time
    // task, which disables the term field. The "x" is no number, yet termTexts() has to give it
    // back unchanged.
    retype(ObjectName::termEdit, QStringLiteral("x"));
    retype(ObjectName::refinancingRateEdit, QStringLiteral("7,5"));
    auto *cap = control<CapitalisationComboBox>(ObjectName::capitalisationCombo);
    cap->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Down);
    click(control(ObjectName::sizeTaskButton));

    // Starts from the defaults, so the fields not set here are checked to have kept their starting
    // texts.
    MonthTexts expected;
    expected.initialDeposit = "7e4";
    expected.termMonths = "x";
    expected.refinancingRate = "7,5";
    expected.capitalisationIndex = 1;
    expected.timeTaskChosen = false;
    EXPECT_EQ(members(window->termTexts()), members(expected));
}

TEST_F(WindowTest, SetTermTextsPutsTheTextsInAsTypedAndLeavesTheReport)
{
    MonthTexts texts;
    texts.initialDeposit = "70000";
    texts.monthlyTopUp = "500";
    texts.interestRate = "8,5";
    texts.targetSavings = "250";
    texts.termMonths = "24";
    texts.taxRate = "13";
    texts.refinancingRate = "7,5";
    texts.capitalisationIndex = 2;
    texts.timeTaskChosen = false;
    // Sets the texts, the list and the task in one call. Picking an item or a task by hand would
    // start a calculation; this must not, as the empty report below shows.
    window->setTermTexts(texts);
    settle();

    EXPECT_EQ(members(window->termTexts()), members(texts));
    EXPECT_EQ(field(ObjectName::rateEdit)->text(), QStringLiteral("8,5"));
    auto *cap = control<CapitalisationComboBox>(ObjectName::capitalisationCombo);
    EXPECT_EQ(cap->currentText(), QStringLiteral("ежеквартальная"));
    EXPECT_TRUE(control<QRadioButton>(ObjectName::sizeTaskButton)->isChecked());
    EXPECT_FALSE(control<QRadioButton>(ObjectName::timeTaskButton)->isChecked());
    EXPECT_TRUE(reportLines().isEmpty()) << "no calculation ran";
    // The chosen task's field takes the typing, as after a calculation.
    EXPECT_TRUE(field(ObjectName::termEdit)->isEnabled());
    EXPECT_FALSE(field(ObjectName::targetEdit)->isEnabled());
    EXPECT_TRUE(boxes.empty());

    // The next calculation reads them, and the list goes on from the item put in.
    press(Qt::Key_Return);
    DepositTerms terms;
    MonthCircumstances circumstances;
    // The expected lines come from calling the calculation directly with the same texts, so the
    // test holds the window to that result without repeating the figures. The two other arguments
    // are needed for the call but not looked at.
    EXPECT_EQ(reportLines(), linesOf(runMonthCalculation(texts, terms, circumstances).lines));
    cap->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Down);
    EXPECT_EQ(cap->itemIndex(), 3);
    // Taken after the pick of item 3 has run, so that it can be shown below that the second
    // setTermTexts() leaves the report alone.
    const QStringList report = reportLines();

    // No item selected: the list as at start. The window's separator stays.
    MonthTexts initial;
    initial.separator = '.';
    window->setTermTexts(initial);
    settle();
    // members() includes the separator, so the expected value goes back to the comma that the
    // window keeps in spite of the point handed in.
    initial.separator = ',';
    EXPECT_EQ(members(window->termTexts()), members(initial));
    EXPECT_EQ(cap->currentText(), QStringLiteral("без капитализации"));
    EXPECT_TRUE(control<QRadioButton>(ObjectName::timeTaskButton)->isChecked());
    // The fields follow the task put in: only the target takes typing. This differs from a fresh
    // window, where both are enabled until the first run.
    EXPECT_TRUE(field(ObjectName::targetEdit)->isEnabled());
    EXPECT_FALSE(field(ObjectName::termEdit)->isEnabled());
    EXPECT_EQ(reportLines(), report);
    EXPECT_TRUE(boxes.empty());
}
