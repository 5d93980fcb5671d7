/*
 * Checks the choice between the two tax rules and the inputs that belong to the income-tax rule.
 * TaxRuleTest picks a rule from the keyboard or puts it in with setTermTexts(), then looks at
 * which controls are enabled, what the report says and which message boxes were asked for. Picking
 * a rule by key recalculates, while setTermTexts() fills the window without calculating, and
 * several tests rely on that difference. Income-tax reports contain a month that starts out as the
 * current one, so they are compared with a direct run of the calculation on the window's own
 * texts, not with fixed lines.
 */
#include "window_fixture.h"

#include "report/monthcalculation.h"
#include "ui/widgets/stepbuttons.h"

#include <QComboBox>
#include <QDate>
#include <QLabel>
#include <QRadioButton>

namespace
{

// Labels and steppers are listed along with the fields, so a rule's whole group has to switch
// together. A control added to either rule belongs in its list, or expectEnabled() will not look
// at it.
const char *const kRefinancingRuleControls[] = {
    ObjectName::taxRateLabel,        ObjectName::taxRateEdit,
    ObjectName::taxRateStepper,      ObjectName::refinancingRateLabel,
    ObjectName::refinancingRateEdit, ObjectName::refinancingRateStepper,
};
const char *const kIncomeTaxControls[] = {
    ObjectName::depositStartLabel, ObjectName::depositStartEdit,     ObjectName::keyRateLabel,
    ObjectName::keyRateEdit,       ObjectName::keyRateStepper,       ObjectName::otherInterestLabel,
    ObjectName::otherInterestEdit, ObjectName::otherInterestStepper,
};

// Brings the calculation's UTF-8 lines into the form reportLines() returns, so the two lists can
// be compared directly.
QStringList linesOf(const std::vector<std::string> &lines)
{
    QStringList result;
    for (const std::string &line : lines)
        result << QString::fromStdString(line);
    return result;
}

// The month as the start field writes it: two digits, a dot and the full year, so May 2026 is
// 05.2026.
QString currentMonth()
{
    return QDate::currentDate().toString(QStringLiteral("MM.yyyy"));
}

} // namespace

// The tax group's choice between the tax above the refinancing rate and personal income tax
// on a year's interest, and the income-tax rule's own inputs.
class TaxRuleTest : public WindowTest
{
protected:
    QComboBox *rules() const { return control<QComboBox>(ObjectName::taxRuleCombo); }

    // Picks the rule from the keyboard, as a user would: the list's arrow keys.
    void chooseIncomeTax()
    {
        rules()->setFocus(Qt::TabFocusReason);
        // One key press moves from entry 0 to entry 1, so the refinancing rule must be current
        // beforehand. The focus stays on the list, which the Tab test uses as its starting point.
        press(Qt::Key_Down);
        ASSERT_EQ(rules()->currentIndex(), 1);
    }

    // The two groups are checked as opposites: whichever rule is chosen, one group must be enabled
    // and the other disabled. The text in when tells apart failures from several calls in one
    // test.
    void expectEnabled(bool incomeTax, const char *when)
    {
        for (const char *name : kRefinancingRuleControls)
            EXPECT_EQ(control(name)->isEnabled(), !incomeTax) << name << ", " << when;
        for (const char *name : kIncomeTaxControls)
            EXPECT_EQ(control(name)->isEnabled(), incomeTax) << name << ", " << when;
    }

    // Runs the calculation on the given texts without going through the window. The terms and
    // circumstances it takes are local and dropped; the lines are what counts.
    QStringList reportFor(const MonthTexts &texts) const
    {
        DepositTerms terms;
        MonthCircumstances circumstances;
        return linesOf(runMonthCalculation(texts, terms, circumstances).lines);
    }
};

// The rule's own fields are filled from the start, though disabled, so choosing income tax can
// calculate at once without further typing.
TEST_F(TaxRuleTest, TheWindowOpensUnderTheRefinancingRuleWithTodaysReport)
{
    ASSERT_EQ(rules()->count(), 2);
    EXPECT_EQ(rules()->itemText(0), QStringLiteral("Сверх ставки рефинансирования"));
    EXPECT_EQ(rules()->itemText(1), QStringLiteral("НДФЛ с 2023 года"));
    EXPECT_EQ(rules()->currentIndex(), 0);
    EXPECT_FALSE(rules()->isEditable());
    expectEnabled(false, "at start");
    EXPECT_EQ(field(ObjectName::depositStartEdit)->text(), currentMonth());
    EXPECT_EQ(field(ObjectName::keyRateEdit)->text(), QStringLiteral("16"));
    EXPECT_EQ(field(ObjectName::otherInterestEdit)->text(), QStringLiteral("0"));

    press(Qt::Key_Return);
    EXPECT_EQ(reportLines(), kDefaultReport);
    EXPECT_EQ(window->termTexts().taxRule, TaxRule::Refinancing);
    EXPECT_TRUE(boxes.empty());
}

TEST_F(TaxRuleTest, ChangingTheRuleSwitchesItsFieldsAndRecalculates)
{
    chooseIncomeTax();
    expectEnabled(true, "income tax chosen");
    MonthTexts texts = window->termTexts();
    EXPECT_EQ(texts.taxRule, TaxRule::IncomeTax);
    EXPECT_EQ(texts.depositStart, currentMonth().toStdString());
    EXPECT_EQ(reportLines(), reportFor(texts));
    EXPECT_EQ(reportLines().value(4).left(14), QStringLiteral("Начало вклада:"));

    // A change of a field the rule reads shows in the next report.
    retype(ObjectName::otherInterestEdit, QStringLiteral("5000"));
    retype(ObjectName::depositStartEdit, QStringLiteral("12.2026"));
    press(Qt::Key_Return); // in the month's field, as in the others
    texts = window->termTexts();
    EXPECT_EQ(texts.depositStart, "12.2026");
    EXPECT_EQ(texts.otherInterest, "5000");
    EXPECT_EQ(reportLines(), reportFor(texts));
    EXPECT_TRUE(reportLines().value(4).endsWith(QStringLiteral("12.2026")));

    // Cleared so that the default report below proves a new run. The 5000 and 12.2026 typed
    // earlier are still in their fields and must not affect it.
    control<QPlainTextEdit>(ObjectName::report)->clear();
    rules()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Up);
    EXPECT_EQ(rules()->currentIndex(), 0);
    expectEnabled(false, "the refinancing rule chosen again");
    EXPECT_EQ(reportLines(), kDefaultReport);
    EXPECT_TRUE(boxes.empty());
}

// The key rate moves by 0,1 and the other interest by 1000. The edge cases match those of the
// other fields: 0,15 and 1000,5 step down to 0, and abc counts as 0, so it steps up to 1000.
TEST_F(TaxRuleTest, TheRulesRatesStepByArrowAndPagingKey)
{
    struct Case {
        const char *field;
        const char *stepper;
        const char *text;
        StepDirection direction;
        bool byKey; // PageUp or PageDown in the field, else the stepper's arrow
        const char *expected;
    };
    const Case cases[] = {
        {ObjectName::keyRateEdit, ObjectName::keyRateStepper, "16", StepDirection::Up, false,
         "16,1"},
        {ObjectName::keyRateEdit, ObjectName::keyRateStepper, "16", StepDirection::Down, false,
         "15,9"},
        {ObjectName::keyRateEdit, ObjectName::keyRateStepper, "16", StepDirection::Up, true,
         "16,1"},
        {ObjectName::keyRateEdit, ObjectName::keyRateStepper, "0,15", StepDirection::Down, true,
         "0"},
        {ObjectName::otherInterestEdit, ObjectName::otherInterestStepper, "20000",
         StepDirection::Up, false, "21000"},
        {ObjectName::otherInterestEdit, ObjectName::otherInterestStepper, "20000",
         StepDirection::Down, true, "19000"},
        {ObjectName::otherInterestEdit, ObjectName::otherInterestStepper, "1000,5",
         StepDirection::Down, false, "0"},
        {ObjectName::otherInterestEdit, ObjectName::otherInterestStepper, "abc", StepDirection::Up,
         true, "1000"},
    };
    // Has to come first, since these fields and their steppers are disabled under the refinancing
    // rule.
    chooseIncomeTax();
    for (const Case &c : cases) {
        const std::string what = std::string(c.field) + " from " + c.text +
                                 (c.direction == StepDirection::Up ? " up" : " down") +
                                 (c.byKey ? " by key" : " by arrow");
        field(c.field)->setText(QString::fromUtf8(c.text));
        control<QPlainTextEdit>(ObjectName::report)->clear();
        if (c.byKey) {
            field(c.field)->setFocus(Qt::TabFocusReason);
            press(c.direction == StepDirection::Up ? Qt::Key_PageUp : Qt::Key_PageDown);
        } else if (c.direction == StepDirection::Up) {
            clickUp(c.stepper);
        } else {
            clickDown(c.stepper);
        }
        EXPECT_EQ(field(c.field)->text(), QString::fromUtf8(c.expected)) << what;
        EXPECT_EQ(reportLines(), reportFor(window->termTexts())) << what;
        // Two empty lists would also be equal, so the comparison above needs this check beside it.
        EXPECT_FALSE(reportLines().isEmpty()) << what;
    }
    EXPECT_TRUE(boxes.empty());

    // Under the refinancing rule they are not used: the arrows do nothing.
    rules()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Up);
    field(ObjectName::keyRateEdit)->setText(QStringLiteral("16"));
    clickUp(ObjectName::keyRateStepper);
    EXPECT_EQ(field(ObjectName::keyRateEdit)->text(), QStringLiteral("16"));
}

// Starts on the rule list, where chooseIncomeTax() leaves the focus. The steppers are no stops:
// Tab goes straight from one field to the next and then on to the task buttons.
TEST_F(TaxRuleTest, TabRunsThroughTheRulesFieldsInReadingOrder)
{
    chooseIncomeTax();
    const QStringList forward = {ObjectName::depositStartEdit, ObjectName::keyRateEdit,
                                 ObjectName::otherInterestEdit, ObjectName::timeTaskButton};
    QStringList visited;
    for (int i = 0; i < forward.size(); ++i) {
        press(Qt::Key_Tab);
        visited << focusName();
    }
    EXPECT_EQ(visited, forward);

    // Back past the rule to the capitalisation: the rates of the other rule are no stops.
    const QStringList backward = {ObjectName::otherInterestEdit, ObjectName::keyRateEdit,
                                  ObjectName::depositStartEdit, ObjectName::taxRuleCombo,
                                  ObjectName::capitalisationCombo};
    visited.clear();
    for (int i = 0; i < backward.size(); ++i) {
        press(Qt::Key_Backtab, Qt::ShiftModifier);
        visited << focusName();
    }
    EXPECT_EQ(visited, backward);
    // From the capitalisation list, two Tabs pass the rule list and reach the month field.
    // Arriving by Tab must select its whole text, so that typing replaces it.
    press(Qt::Key_Tab);
    press(Qt::Key_Tab);
    EXPECT_EQ(field(ObjectName::depositStartEdit)->selectedText(), currentMonth());
}

// Covers malformed input and well-formed input outside the limits: 12.2020 and 01.2101 are real
// months, and -0,1 and 100,1 are real numbers, yet they are refused like abc.
TEST_F(TaxRuleTest, BadIncomeTaxInputShowsTheErrorBoxAndKeepsTheReport)
{
    const std::pair<const char *, const char *> cases[] = {
        {ObjectName::depositStartEdit, "12.2020"}, {ObjectName::depositStartEdit, "01.2101"},
        {ObjectName::depositStartEdit, "13.2026"}, {ObjectName::depositStartEdit, "2026-05"},
        {ObjectName::depositStartEdit, ""},        {ObjectName::keyRateEdit, "abc"},
        {ObjectName::keyRateEdit, "-0,1"},         {ObjectName::keyRateEdit, "100,1"},
        {ObjectName::otherInterestEdit, "-1"},     {ObjectName::otherInterestEdit, "abc"},
    };
    chooseIncomeTax();
    const QStringList report = reportLines();
    ASSERT_FALSE(report.isEmpty());
    const MonthTexts valid = window->termTexts();
    for (const auto &[name, text] : cases) {
        // Restores good texts so that a single field is wrong in each round. This does not
        // calculate, so the report from before the loop remains for comparison.
        window->setTermTexts(valid);
        boxes.clear();
        retype(name, QString::fromUtf8(text));
        press(Qt::Key_Return);
        settle();
        // Fatal on purpose: the lines below index boxes[0], which must exist.
        ASSERT_EQ(boxes.size(), 1u) << name << " = " << text;
        EXPECT_EQ(boxes[0].caption, QStringLiteral("Ошибка")) << name << " = " << text;
        EXPECT_EQ(boxes[0].text, QStringLiteral("Неверно указаны исходные данные"));
        EXPECT_EQ(reportLines(), report) << name << " = " << text;
    }

    // The rule's fields do not matter under the other rule, as a disabled task field does not.
    window->setTermTexts(valid);
    // With abc still in the key rate, going back to the refinancing rule must calculate without a
    // box.
    field(ObjectName::keyRateEdit)->setText(QStringLiteral("abc"));
    boxes.clear();
    rules()->setFocus(Qt::TabFocusReason);
    press(Qt::Key_Up);
    EXPECT_TRUE(boxes.empty());
    EXPECT_EQ(reportLines(), kDefaultReport);
}

// What is put in must be read back unchanged, including the members left at their defaults,
// because whole MonthTexts values are compared.
TEST_F(TaxRuleTest, TermTextsCarryTheRuleAndItsTexts)
{
    MonthTexts texts;
    texts.taxRule = TaxRule::IncomeTax;
    texts.depositStart = "06.2026";
    texts.keyRate = "21";
    texts.otherInterest = "150000";
    window->setTermTexts(texts);
    settle();
    EXPECT_EQ(window->termTexts(), texts);
    EXPECT_EQ(rules()->currentText(), QStringLiteral("НДФЛ с 2023 года"));
    expectEnabled(true, "put in under income tax");
    EXPECT_TRUE(reportLines().isEmpty()) << "no calculation ran";

    // No month: the field shows the current month, as at start.
    texts.taxRule = TaxRule::Refinancing;
    texts.depositStart.clear();
    window->setTermTexts(texts);
    settle();
    // Members are compared singly here, since the empty month that was put in comes back as the
    // current one.
    EXPECT_EQ(window->termTexts().depositStart, currentMonth().toStdString());
    EXPECT_EQ(window->termTexts().taxRule, TaxRule::Refinancing);
    expectEnabled(false, "put in under the refinancing rule");
    EXPECT_TRUE(reportLines().isEmpty());
    EXPECT_TRUE(boxes.empty());
}

// The tax rate field has the focus when the new rule disables it. The focus has to land on the
// rule list, because press() sends Return to whatever has the focus.
TEST_F(TaxRuleTest, PuttingInTheOtherRuleMovesTheFocusOffADisabledField)
{
    field(ObjectName::taxRateEdit)->setFocus(Qt::TabFocusReason);
    MonthTexts texts;
    texts.taxRule = TaxRule::IncomeTax;
    window->setTermTexts(texts);
    settle();
    EXPECT_EQ(focusName(), QString(ObjectName::taxRuleCombo));
    press(Qt::Key_Return);
    EXPECT_FALSE(reportLines().isEmpty()) << "Enter still calculates";
}
