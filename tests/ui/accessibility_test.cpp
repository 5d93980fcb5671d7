/*
 * Reads and drives the window the way assistive technology does. The fixture finds a control's
 * accessible node by walking down from the window's own node, so a control missing from that tree
 * fails even if it exists as a widget. Tests then compare role, name and state, or send an action
 * and compare its effect with that of a mouse click on the same control. The stepper table feeds
 * both the naming test and the stepping test. Reports, message boxes and shell requests are
 * observed through the base fixture.
 */
#include "window_fixture.h"

#include "controls/makerlink.h"
#include "controls/urllabel.h"
#include "ui/widgets/stepbuttons.h"
#include "ui/windows/taxnote.h"

#include <QAccessible>
#include <QComboBox>
#include <QRadioButton>
#include <QSignalSpy>

namespace
{

// What a screen reader reaches walking down from the window, never asked for by widget.
QAccessibleInterface *findInTree(QAccessibleInterface *node, const QObject *object)
{
    if (node->object() == object)
        return node;
    // Depth first. A child may come back as null and is skipped, and null at the end means the
    // object is nowhere below this node.
    for (int i = 0; i < node->childCount(); ++i) {
        if (QAccessibleInterface *child = node->child(i)) {
            if (QAccessibleInterface *found = findInTree(child, object))
                return found;
        }
    }
    return nullptr;
}

QStringList actionNames(QAccessibleInterface *node)
{
    // No action interface counts as no actions, so a comparison fails instead of dereferencing
    // null.
    QAccessibleActionInterface *actions = node->actionInterface();
    return actions ? actions->actionNames() : QStringList();
}

void doAction(QAccessibleInterface *node, const QString &action)
{
    // ASSERT_NE needs a function returning void, and its return leaves this helper alone, not the
    // test that called it.
    ASSERT_NE(node->actionInterface(), nullptr);
    node->actionInterface()->doAction(action);
}

// Object names of a stepper and of the field it steps. The caption is also the stepper's expected
// accessible name.
struct Stepped {
    const char *stepper;
    const char *field;
    const char *caption;
    const char *start; // a text that moves either way
};

const Stepped kSteppers[] = {
    {ObjectName::depositStepper, ObjectName::depositEdit, "Сумма вклада (руб.):", "50000"},
    {ObjectName::topUpStepper, ObjectName::topUpEdit,
     "Размер ежемесячных пополнений (руб.):", "150"},
    {ObjectName::rateStepper, ObjectName::rateEdit, "Ставка по вкладу (% годовых):", "10"},
    {ObjectName::taxRateStepper, ObjectName::taxRateEdit, "Ставка налогооблажения (%):", "35"},
    {ObjectName::refinancingRateStepper, ObjectName::refinancingRateEdit,
     "Ставка рефинансирования (% годовых):", "11"},
    {ObjectName::targetStepper, ObjectName::targetEdit, "Размер сбережений (т.руб.):", "100"},
    {ObjectName::termStepper, ObjectName::termEdit, "Время формирования сбережений (мес.):", "12"},
    {ObjectName::keyRateStepper, ObjectName::keyRateEdit, "Ключевая ставка (% годовых):", "16"},
    {ObjectName::otherInterestStepper, ObjectName::otherInterestEdit,
     "Проценты по другим вкладам (руб. в год):", "20000"},
};

} // namespace

// The window as assistive technologies read it through Qt's accessibility interfaces.
class AccessibilityTest : public WindowTest
{
protected:
    // Null when the control or the window's node is missing, or when the walk does not reach the
    // control; the last also records a failure. That check is an EXPECT since an ASSERT cannot be
    // used in a function that returns a value.
    QAccessibleInterface *accessible(const char *name) const
    {
        QWidget *widget = control(name);
        QAccessibleInterface *root = QAccessible::queryAccessibleInterface(window.get());
        if (!widget || !root)
            return nullptr;
        QAccessibleInterface *found = findInTree(root, widget);
        EXPECT_NE(found, nullptr) << name << " is not in the accessible tree";
        return found;
    }

    // Chooses the task and the tax rule that read the field, so that it is enabled.
    void chooseTaskOf(const char *field)
    {
        // QByteArray compares the characters; two plain pointers would compare addresses. The term
        // field needs the size task, and any other field gets the time task.
        const bool term = QByteArray(field) == ObjectName::termEdit;
        control<QRadioButton>(term ? ObjectName::sizeTaskButton : ObjectName::timeTaskButton)
            ->setChecked(true);
        // The key rate and the other interest are read by the rule at index 1. Index 0 is set for
        // the rest, which also undoes an earlier choice.
        const bool incomeTax = QByteArray(field) == ObjectName::keyRateEdit ||
                               QByteArray(field) == ObjectName::otherInterestEdit;
        control<QComboBox>(ObjectName::taxRuleCombo)->setCurrentIndex(incomeTax ? 1 : 0);
    }
};

TEST_F(AccessibilityTest, EveryControlIsAnnouncedByItsRoleAndItsOwnName)
{
    struct Case {
        const char *name;
        QAccessible::Role role;
        const char *accessibleName;
    };
    std::vector<Case> cases = {
        {ObjectName::termsGroup, QAccessible::Grouping, "Исходные данные"},
        {ObjectName::taxGroup, QAccessible::Grouping, "Параметры налогообложения:"},
        {ObjectName::taskGroup, QAccessible::Grouping, "Задача:"},
        {ObjectName::resultGroup, QAccessible::Grouping, "Результат:"},
        {ObjectName::taxNoteButton, QAccessible::Button, "Справка о ставках налога"},
        {ObjectName::depositStartEdit, QAccessible::EditableText, "Начало вклада (мм.гггг):"},
        {ObjectName::timeTaskButton, QAccessible::RadioButton,
         "Определить время формирования заданного объема сбережений"},
        {ObjectName::sizeTaskButton, QAccessible::RadioButton,
         "Определить объем сбережений через заданный промежуток времени"},
    };
    // Spin boxes without names of their own could not be told apart, so each has to carry its
    // field's caption.
    for (const Stepped &s : kSteppers)
        cases.push_back({s.stepper, QAccessible::SpinBox, s.caption});

    for (const Case &c : cases) {
        QAccessibleInterface *node = accessible(c.name);
        ASSERT_NE(node, nullptr) << c.name;
        EXPECT_EQ(node->role(), c.role) << c.name;
        EXPECT_EQ(node->text(QAccessible::Name), QString::fromUtf8(c.accessibleName)) << c.name;
        // Only invisibility fails here: a control that the current task disables, as the term
        // stepper is under the time task, still has to be announced.
        EXPECT_FALSE(node->state().invisible) << c.name;
    }

    EXPECT_TRUE(accessible(ObjectName::taxNoteButton)
                    ->text(QAccessible::Description)
                    .contains(QStringLiteral("ставках налога")));
    const MakerLinkTarget link = makerLinkTarget();
    EXPECT_EQ(accessible(ObjectName::makerLink)->role(), QAccessible::Link);
    EXPECT_EQ(accessible(ObjectName::makerLink)->text(QAccessible::Name), link.caption);
    EXPECT_EQ(accessible(ObjectName::makerLink)->text(QAccessible::Description), link.path);
    EXPECT_TRUE(accessible(ObjectName::makerLink)->state().linked);

    // A list is announced by its item, and by its label through the label relation.
    QAccessibleInterface *rule = accessible(ObjectName::taxRuleCombo);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->role(), QAccessible::ComboBox);
    EXPECT_EQ(control(ObjectName::taxRuleCombo)->accessibleName(),
              QStringLiteral("Правило налога:"));
    // The node may have several relations of this kind, so it is enough that one leads to the
    // label's widget.
    bool labelled = false;
    for (const auto &[other, relation] : rule->relations(QAccessible::Label))
        labelled = labelled || other->object() == control(ObjectName::taxRuleLabel);
    EXPECT_TRUE(labelled);
}

TEST_F(AccessibilityTest, TheTaxNoteButtonsPressShowsTheNote)
{
    QAccessibleInterface *note = accessible(ObjectName::taxNoteButton);
    ASSERT_NE(note, nullptr);
    ASSERT_TRUE(actionNames(note).contains(QAccessibleActionInterface::pressAction()));
    doAction(note, QAccessibleActionInterface::pressAction());
    // value(0) yields an empty string for an empty report, so a press that shows nothing fails the
    // comparison.
    EXPECT_EQ(reportLines().value(0), QString::fromUtf8(kTaxNoteLines[0]));
}

TEST_F(AccessibilityTest, TaskButtonsAreRadioButtonsWhoseCheckedStateFollowsTheChoice)
{
    QAccessibleInterface *time = accessible(ObjectName::timeTaskButton);
    QAccessibleInterface *size = accessible(ObjectName::sizeTaskButton);
    ASSERT_NE(time, nullptr);
    ASSERT_NE(size, nullptr);
    // Takes both states anew at each call, so that checking one button is seen to uncheck the
    // other. The flags are bit-fields; comparing with 0 makes them bools.
    const auto checked = [&] {
        return std::pair(time->state().checked != 0, size->state().checked != 0);
    };
    EXPECT_TRUE(time->state().checkable);
    EXPECT_TRUE(size->state().checkable);
    EXPECT_EQ(checked(), std::pair(true, false));
    // Still two tab stops by the window's own pairing, not Qt's exclusive group.
    EXPECT_FALSE(control<QRadioButton>(ObjectName::sizeTaskButton)->autoExclusive());

    // Without Qt's exclusivity, unchecking the other button is the window's work, which the pairs
    // below check.
    click(control(ObjectName::sizeTaskButton));
    EXPECT_EQ(checked(), std::pair(false, true));

    // A press is a click: it checks the button and runs the calculation for that task.
    ASSERT_EQ(actionNames(time).value(0), QAccessibleActionInterface::pressAction());
    doAction(time, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(checked(), std::pair(true, false));
    EXPECT_EQ(reportLines(), kDefaultReport);

    // Pressing the checked one changes nothing and runs nothing.
    control<QPlainTextEdit>(ObjectName::report)->clear();
    // The report was just cleared, so it stays empty unless the press starts a calculation.
    doAction(time, QAccessibleActionInterface::pressAction());
    EXPECT_EQ(checked(), std::pair(true, false));
    EXPECT_TRUE(reportLines().isEmpty());
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AccessibilityTest, StepperActionsStepTheirFieldExactlyAsTheArrowsDo)
{
    const QStringList steps = {QAccessibleActionInterface::increaseAction(),
                               QAccessibleActionInterface::decreaseAction()};
    for (const Stepped &s : kSteppers) {
        QAccessibleInterface *stepper = accessible(s.stepper);
        ASSERT_NE(stepper, nullptr) << s.stepper;
        // Must come before the actions are read: a disabled stepper offers none.
        chooseTaskOf(s.field);
        ASSERT_EQ(actionNames(stepper), steps) << s.stepper;

        // Each direction runs twice from the same text, first by action and then by arrow. The
        // action's field text and report are saved before the reset wipes them.
        for (const QString &action : steps) {
            const bool up = action == QAccessibleActionInterface::increaseAction();
            const QString start = QString::fromUtf8(s.start);
            field(s.field)->setText(start);
            control<QPlainTextEdit>(ObjectName::report)->clear();
            doAction(stepper, action);
            const QString actedText = field(s.field)->text();
            const QStringList actedReport = reportLines();

            field(s.field)->setText(start);
            control<QPlainTextEdit>(ObjectName::report)->clear();
            if (up)
                clickUp(s.stepper);
            else
                clickDown(s.stepper);

            // Two steps that both did nothing would agree, so the text has to move and, below, the
            // report has to be filled.
            EXPECT_NE(actedText, start) << s.stepper << ' ' << action.toStdString();
            EXPECT_EQ(actedText, field(s.field)->text())
                << s.stepper << ' ' << action.toStdString();
            EXPECT_FALSE(actedReport.isEmpty()) << s.stepper << " recalculates";
            EXPECT_EQ(actedReport, reportLines()) << s.stepper << ' ' << action.toStdString();
        }
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(AccessibilityTest, ADisabledStepperOffersNoActionsAndIgnoresThem)
{
    press(Qt::Key_Return); // the time task disables the term and its stepper
    QAccessibleInterface *term = accessible(ObjectName::termStepper);
    ASSERT_NE(term, nullptr);
    EXPECT_TRUE(term->state().disabled);
    EXPECT_TRUE(actionNames(term).isEmpty());

    // Sent although no action is listed: the helper needs the action interface itself, which has
    // to be there even while the stepper is disabled. The 12 has to survive.
    doAction(term, QAccessibleActionInterface::increaseAction());
    EXPECT_EQ(field(ObjectName::termEdit)->text(), QStringLiteral("12"));
}

TEST_F(AccessibilityTest, TheLinksPressActionMakesTheRequestAClickMakes)
{
    QAccessibleInterface *link = accessible(ObjectName::makerLink);
    ASSERT_NE(link, nullptr);
    ASSERT_EQ(actionNames(link).value(0), QAccessibleActionInterface::pressAction());

    // The click goes first, so request 0 is the mouse's and request 1 the action's; equality means
    // that both ask for the same thing.
    click(control(ObjectName::makerLink));
    doAction(link, QAccessibleActionInterface::pressAction());
    ASSERT_EQ(shellRequests.size(), 2u);
    EXPECT_EQ(shellRequests[1], shellRequests[0]);
    EXPECT_EQ(shellRequests[1].first, ShellVerb::Open);
    EXPECT_EQ(shellRequests[1].second, makerLinkTarget().path);
    EXPECT_TRUE(reportLines().isEmpty());
}
