#include "window_fixture.h"

#include "ui/updown.h"

#include <QDialog>
#include <QRadioButton>
#include <QSignalSpy>
#include <QTest>
#include <QWindow>

namespace
{

struct StepCase {
    const char *field;
    const char *upDown;
    const char *text;
    TUDBtnType button;
    const char *expected;
};

// Each case starts from the text given, with a comma as the separator.
const StepCase kStepTable[] = {
    {"edBeginSavingsSize", "udBeginSavingsSize", "50000", btNext, "51000"},
    {"edBeginSavingsSize", "udBeginSavingsSize", "50000", btPrev, "49000"},
    {"edBeginSavingsSize", "udBeginSavingsSize", "1500", btPrev, "500"},
    {"edBeginSavingsSize", "udBeginSavingsSize", "1000,5", btPrev, "0"},
    {"edBeginSavingsSize", "udBeginSavingsSize", "-5000", btNext, "-4000"},
    {"edRenewalSize", "udRenewalSize", "0", btNext, "100"},
    {"edRenewalSize", "udRenewalSize", "0", btPrev, "0"},
    {"edRenewalSize", "udRenewalSize", "150", btPrev, "50"},
    {"edRenewalSize", "udRenewalSize", "100,5", btPrev, "0"},
    {"edProfit", "udProfit", "10", btNext, "10,1"},
    {"edProfit", "udProfit", "10", btPrev, "9,9"},
    {"edProfit", "udProfit", "0,2", btPrev, "0,1"},
    {"edProfit", "udProfit", "0,1", btPrev, "0"},
    {"edProfit", "udProfit", "0,15", btPrev, "0"},
    {"edEndSavingSize", "udEndSavingSize", "100", btNext, "101"},
    {"edEndSavingSize", "udEndSavingSize", "100", btPrev, "99"},
    {"edEndSavingSize", "udEndSavingSize", "100,5", btNext, "1"},
    {"edEndSavingSize", "udEndSavingSize", "100,5", btPrev, "0"},
    {"edDepositTime", "udDepositTime", "12", btNext, "13"},
    {"edDepositTime", "udDepositTime", "12", btPrev, "11"},
    {"edDepositTime", "udDepositTime", "1", btPrev, "0"},
    {"edDepositTime", "udDepositTime", "0", btPrev, "0"},
    {"edDepositTime", "udDepositTime", "-5", btPrev, "0"},
    {"edDepositTime", "udDepositTime", "-5", btNext, "-4"},
    {"edTaxRate", "udTaxRate", "35", btNext, "36"},
    {"edTaxRate", "udTaxRate", "35", btPrev, "34"},
    {"edTaxRate", "udTaxRate", "1,5", btPrev, "0"},
    {"edRefinRate", "udRefinRate", "11", btNext, "11,1"},
    {"edRefinRate", "udRefinRate", "11", btPrev, "10,9"},
    {"edBeginSavingsSize", "udBeginSavingsSize", "abc", btNext, "1000"},
    {"edRenewalSize", "udRenewalSize", "abc", btNext, "100"},
    {"edProfit", "udProfit", "abc", btNext, "0,1"},
    {"edTaxRate", "udTaxRate", "abc", btNext, "1"},
    {"edRefinRate", "udRefinRate", "abc", btNext, "0,1"},
    // The general number format through a step.
    {"edBeginSavingsSize", "udBeginSavingsSize", "123456789011345", btNext, "123456789012345"},
    {"edBeginSavingsSize", "udBeginSavingsSize", "1234567890122456", btNext, "1,23456789012346E15"},
    {"edBeginSavingsSize", "udBeginSavingsSize", "999000", btNext, "1000000"},
};

} // namespace

TEST_F(WindowTest, EachArrowStepsItsFieldAndRecalculates)
{
    for (const StepCase &c : kStepTable) {
        const bool termField = QByteArray(c.field) == "edDepositTime";
        control<QRadioButton>(termField ? "rbTaskSize" : "rbTaskTime")->setChecked(true);
        field(c.field)->setText(QString::fromUtf8(c.text));
        control<QPlainTextEdit>("mmOut")->clear();

        if (c.button == btNext)
            clickUp(c.upDown);
        else
            clickDown(c.upDown);

        EXPECT_EQ(field(c.field)->text(), QString::fromUtf8(c.expected))
            << c.field << " from " << c.text << (c.button == btNext ? " up" : " down");
        EXPECT_FALSE(memoLines().isEmpty()) << c.field << " from " << c.text;
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WindowTest, AStepReportsTheNewFigures)
{
    clickUp("udProfit");
    EXPECT_EQ(field("edProfit")->text(), QStringLiteral("10,1"));
    EXPECT_EQ(memoLines().value(2), QStringLiteral("Ставка по вкладу:                  10,10 %"));
    EXPECT_EQ(memoLines().size(), 13);
}

TEST_F(WindowTest, PagingKeysStepTheFocusedFieldWhateverTheModifiers)
{
    field("edProfit")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_PageUp);
    EXPECT_EQ(field("edProfit")->text(), QStringLiteral("10,1"));
    EXPECT_EQ(memoLines().value(2), QStringLiteral("Ставка по вкладу:                  10,10 %"));

    const std::pair<Qt::KeyboardModifiers, const char *> steps[] = {
        {Qt::ControlModifier, "10"},
        {Qt::ShiftModifier, "9,9"},
        {Qt::AltModifier, "9,8"},
    };
    for (const auto &[modifiers, expected] : steps) {
        press(Qt::Key_PageDown, modifiers);
        EXPECT_EQ(field("edProfit")->text(), QString::fromUtf8(expected));
    }
    press(Qt::Key_PageUp, Qt::ControlModifier | Qt::ShiftModifier);
    EXPECT_EQ(field("edProfit")->text(), QStringLiteral("9,9"));

    const std::pair<const char *, const char *> fields[] = {
        {"edBeginSavingsSize", "51000"}, {"edRenewalSize", "100"},
        {"edEndSavingSize", "101"},      {"edTaxRate", "36"},
        {"edRefinRate", "11,1"},
    };
    for (const auto &[name, expected] : fields) {
        field(name)->setFocus(Qt::TabFocusReason);
        press(Qt::Key_PageUp);
        EXPECT_EQ(field(name)->text(), QString::fromUtf8(expected)) << name;
    }
    EXPECT_TRUE(boxes.empty());
}

TEST_F(WindowTest, PagingKeysOutsideTheFieldsStepNothing)
{
    control("mmOut")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_PageUp);
    control("Button1")->setFocus(Qt::TabFocusReason);
    press(Qt::Key_PageDown);
    for (const char *name : {"edBeginSavingsSize", "edProfit", "edTaxRate"})
        EXPECT_EQ(field(name)->isModified(), false) << name;
    EXPECT_EQ(field("edProfit")->text(), QStringLiteral("10"));
    EXPECT_TRUE(memoLines().isEmpty());
}

TEST_F(WindowTest, TheTermCanBeSteppedBeforeTheFirstRunWhichThenDisablesIt)
{
    clickUp("udDepositTime");
    EXPECT_EQ(field("edDepositTime")->text(), QStringLiteral("13"));
    EXPECT_EQ(memoLines(), kDefaultReport);
    EXPECT_FALSE(field("edDepositTime")->isEnabled());
    EXPECT_FALSE(control("udDepositTime")->isEnabled());

    clickUp("udDepositTime");
    EXPECT_EQ(field("edDepositTime")->text(), QStringLiteral("13")) << "disabled arrows do nothing";
}

TEST_F(WindowTest, AStepWritesItsFieldEvenWhenAnotherFieldFails)
{
    press(Qt::Key_Return);
    retype("edTaxRate", QStringLiteral("x"));
    clickUp("udProfit");
    EXPECT_EQ(field("edProfit")->text(), QStringLiteral("10,1"));
    EXPECT_EQ(boxes.size(), 1u);
    EXPECT_EQ(memoLines(), kDefaultReport);
}

// The stepper control on its own, in a window of its own.
class UpDownTest : public WindowTest
{
protected:
    void SetUp() override
    {
        WindowTest::SetUp();
        host.resize(40, 40);
        upDown = new TUpDown(&host);
        upDown->setGeometry(10, 10, 18, 21);
        host.show();
        ASSERT_TRUE(QTest::qWaitForWindowExposed(&host));
    }
    QPoint upArrow() const { return upDown->mapTo(&host, QPoint(9, 4)); }
    QPoint downArrow() const { return upDown->mapTo(&host, QPoint(9, 16)); }
    void clickAt(QPoint at) { QTest::mouseClick(host.windowHandle(), Qt::LeftButton, {}, at); }

    QWidget host;
    TUpDown *upDown = nullptr;
};

TEST_F(UpDownTest, StopsAtTheEndsOfItsRangeWithoutEvents)
{
    QSignalSpy clicks(upDown, &TUpDown::clicked);
    EXPECT_EQ(upDown->position(), 1);
    for (int i = 1; i < TUpDown::kMax; ++i)
        clickAt(upArrow());
    EXPECT_EQ(upDown->position(), TUpDown::kMax);
    EXPECT_EQ(clicks.size(), TUpDown::kMax - 1);

    clickAt(upArrow());
    EXPECT_EQ(clicks.size(), TUpDown::kMax - 1) << "no step beyond the end";
    clickAt(downArrow());
    EXPECT_EQ(upDown->position(), TUpDown::kMax - 1);
    ASSERT_EQ(clicks.size(), TUpDown::kMax);
    EXPECT_EQ(clicks.last().at(0).value<TUDBtnType>(), btPrev);
}

TEST_F(UpDownTest, RepeatsWhileHeldAndOnlyOverTheArrow)
{
    QSignalSpy clicks(upDown, &TUpDown::clicked);
    QTest::mousePress(host.windowHandle(), Qt::LeftButton, {}, downArrow());
    EXPECT_EQ(clicks.size(), 1) << "the press itself steps";
    QTest::qWait(650);
    const auto held = clicks.size();
    EXPECT_GE(held, 3);

    QTest::mouseMove(host.windowHandle(), QPoint(35, 35));
    QTest::qWait(300);
    const auto away = clicks.size();
    EXPECT_LE(away, held + 1) << "no repeats while the pointer is off the arrow";

    QTest::mouseRelease(host.windowHandle(), Qt::LeftButton, {}, QPoint(35, 35));
    QTest::qWait(300);
    EXPECT_EQ(clicks.size(), away);
    for (const auto &click : clicks)
        EXPECT_EQ(click.at(0).value<TUDBtnType>(), btPrev);
    EXPECT_EQ(upDown->position(), 1 - static_cast<int>(clicks.size()));
}

TEST_F(UpDownTest, ADisabledStepperRaisesNoEventsAndTakesNoFocus)
{
    QSignalSpy clicks(upDown, &TUpDown::clicked);
    upDown->setEnabled(false);
    clickAt(upArrow());
    clickAt(downArrow());
    EXPECT_EQ(clicks.size(), 0);
    EXPECT_EQ(upDown->position(), 1);
    EXPECT_EQ(upDown->focusPolicy(), Qt::NoFocus);
}

TEST_F(UpDownTest, AModalBoxOpenedByAStepEndsTheHold)
{
    int steps = 0;
    QObject::connect(upDown, &TUpDown::clicked, &host, [this, &steps] {
        ++steps;
        QDialog box(&host);
        box.setModal(true);
        box.exec();
    });
    // The box stays open past the repeat delay.
    expectModal([](QWidget *) { QTest::qWait(500); });
    QTest::mousePress(host.windowHandle(), Qt::LeftButton, {}, upArrow());
    QTest::qWait(500);
    QTest::mouseRelease(host.windowHandle(), Qt::LeftButton, {}, upArrow());
    EXPECT_EQ(steps, 1);
}
