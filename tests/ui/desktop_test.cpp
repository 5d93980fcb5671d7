// The window on desktops unlike the one its layout was drawn on: other faces, dark colours,
// Qt's own texts, and the keyboard rules of a native radio group and default button.
#include "window_fixture.h"

#include "controls/urllabel.h"
#include "ui/platform/pictures.h"

#include <QComboBox>
#include <QGroupBox>
#include <QLabel>
#include <QMenu>
#include <QPushButton>
#include <QRadioButton>
#include <QStyle>

#include <cmath>

namespace
{

// The two tasks give different terms for the starting values, 121 months and 12, so the report's
// line at index 7 tells which of them was calculated.
const QString kTimeTaskLine = QStringLiteral("Продолжительность сбережений:        121 мес.");
const QString kSizeTaskLine = QStringLiteral("Продолжительность сбережений:         12 мес.");

// The relative luminance and contrast ratio of the web's accessibility guidelines.
double luminance(const QColor &colour)
{
    // Undoes the gamma of one sRGB channel: a straight line near black and a power curve above it.
    // The weights below add up to 1, so black gives 0 and white gives 1.
    const auto channel = [](double c) {
        return c <= 0.03928 ? c / 12.92 : std::pow((c + 0.055) / 1.055, 2.4);
    };
    return 0.2126 * channel(colour.redF()) + 0.7152 * channel(colour.greenF()) +
           0.0722 * channel(colour.blueF());
}

double contrast(const QColor &a, const QColor &b)
{
    // The lighter colour goes on top whichever way round the two are passed. The ratio runs from 1
    // for equal colours to 21 for black on white, 1.05 / 0.05.
    const double la = luminance(a), lb = luminance(b);
    return (std::max(la, lb) + 0.05) / (std::min(la, lb) + 0.05);
}

QPalette darkPalette()
{
    // The light text has a contrast of about 10.6 with the window's colour and 8.9 with the
    // button's, so a caption that takes its colours from this palette passes the limit of 4.5 with
    // room to spare.
    QPalette dark;
    dark.setColor(QPalette::Window, QColor(0x35, 0x35, 0x35));
    dark.setColor(QPalette::WindowText, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Base, QColor(0x2a, 0x2a, 0x2a));
    dark.setColor(QPalette::Text, QColor(0xee, 0xee, 0xee));
    dark.setColor(QPalette::Button, QColor(0x40, 0x40, 0x40));
    dark.setColor(QPalette::ButtonText, QColor(0xee, 0xee, 0xee));
    return dark;
}

// The mean colour of the banner under a rectangle of the window.
QColor bannerColourUnder(const QRect &rect)
{
    // The rectangle's coordinates are used directly as pixels of the picture, which suits a banner
    // shown unscaled from the window's top left corner. The rectangle must lie within the picture
    // and must not be empty, as the sums are divided by the count of pixels.
    const QImage banner = bannerPicture().convertToFormat(QImage::Format_RGB888);
    double red = 0, green = 0, blue = 0;
    int count = 0;
    // QRect's bottom() and right() are the last row and column inside the rectangle, hence <= in
    // both loops.
    for (int y = rect.top(); y <= rect.bottom(); ++y)
        for (int x = rect.left(); x <= rect.right(); ++x) {
            const QColor pixel = banner.pixelColor(x, y);
            red += pixel.redF();
            green += pixel.greenF();
            blue += pixel.blueF();
            ++count;
        }
    return QColor::fromRgbF(float(red / count), float(green / count), float(blue / count));
}

} // namespace

using DesktopTest = WindowTest;

TEST_F(DesktopTest, TabOntoTheUncheckedTaskChecksItAndCalculates)
{
    for (int i = 0; i < 9; ++i)
        press(Qt::Key_Tab);
    // No key but Tab has been pressed, so the check mark and the report both come from the focus
    // arriving on the button.
    EXPECT_EQ(focusName(), QString(ObjectName::sizeTaskButton));
    EXPECT_TRUE(control<QRadioButton>(ObjectName::sizeTaskButton)->isChecked());
    EXPECT_FALSE(control<QRadioButton>(ObjectName::timeTaskButton)->isChecked());
    EXPECT_EQ(reportLines().value(7), kSizeTaskLine);
}

TEST_F(DesktopTest, ShiftTabOntoTheUncheckedTaskChecksItAndCalculates)
{
    for (int i = 0; i < 4; ++i)
        press(Qt::Key_Backtab, Qt::ShiftModifier);
    EXPECT_EQ(focusName(), QString(ObjectName::sizeTaskButton));
    EXPECT_EQ(reportLines().value(7), kSizeTaskLine);
}

TEST_F(DesktopTest, TabOntoTheCheckedTaskRunsNothing)
{
    for (int i = 0; i < 7; ++i)
        press(Qt::Key_Tab);
    EXPECT_EQ(focusName(), QString(ObjectName::timeTaskButton));
    // The time task is checked from the start, so reaching it changes nothing, and the report
    // stays empty until something asks for a calculation.
    EXPECT_TRUE(reportLines().isEmpty());
}

TEST_F(DesktopTest, ArrowKeysMoveBetweenTheTasksAndCheckThem)
{
    control(ObjectName::timeTaskButton)->setFocus(Qt::TabFocusReason);
    // Each step starts from the button the one before it reached, so the order matters: the pairs
    // go down and up, then right and left.
    const std::pair<Qt::Key, const char *> steps[] = {
        {Qt::Key_Down, ObjectName::sizeTaskButton},
        {Qt::Key_Up, ObjectName::timeTaskButton},
        {Qt::Key_Right, ObjectName::sizeTaskButton},
        {Qt::Key_Left, ObjectName::timeTaskButton},
    };
    for (const auto &[key, task] : steps) {
        press(key);
        EXPECT_EQ(focusName(), QString(task)) << task;
        EXPECT_TRUE(control<QRadioButton>(task)->isChecked()) << task;
        // The comparison is of addresses, not of characters. It works because the table above
        // takes its pointers from the same constants.
        EXPECT_EQ(reportLines().value(7),
                  task == ObjectName::sizeTaskButton ? kSizeTaskLine : kTimeTaskLine)
            << task;
    }
}

TEST_F(DesktopTest, EnterInTheOtherTasksFieldLeavesTheFocusWhereEnterStillCalculates)
{
    // Shift+Tab reaches the term field, enabled at start, without passing the size task; a
    // run for the time task disables it.
    for (int i = 0; i < 3; ++i)
        press(Qt::Key_Backtab, Qt::ShiftModifier);
    ASSERT_EQ(focusName(), QString(ObjectName::termEdit));
    // Return calculates for the time task, which disables the very field that has the focus. The
    // focus must then land on the target field, where a second Return has to calculate again and
    // PageUp has to change the number.
    press(Qt::Key_Return);
    EXPECT_EQ(reportLines(), kDefaultReport);
    EXPECT_EQ(focusName(), QString(ObjectName::targetEdit));

    press(Qt::Key_Return);
    EXPECT_EQ(reportLines(), kDefaultReport);
    press(Qt::Key_PageUp);
    EXPECT_EQ(field(ObjectName::targetEdit)->text(), QStringLiteral("101"));
}

TEST_F(DesktopTest, ContextMenusSpeakRussian)
{
    // createStandardContextMenu hands the menu over to the caller, so a unique_ptr deletes it.
    const std::unique_ptr<QMenu> menu(
        control<QPlainTextEdit>(ObjectName::report)->createStandardContextMenu());
    QStringList texts;
    // An action's text may carry a shortcut after a tab and an ampersand before its access letter;
    // "&Копировать\tCtrl+C" becomes "Копировать".
    for (const QAction *action : menu->actions())
        texts << action->text().section(QLatin1Char('\t'), 0, 0).remove(QLatin1Char('&'));
    // Qt's Russian for Undo is "Отменить действие".
    for (const char *expected : {"Отменить", "Копировать", "Вставить", "Выделить всё"}) {
        const QString text = QString::fromUtf8(expected);
        EXPECT_TRUE(std::any_of(texts.begin(), texts.end(),
                                [&](const QString &shown) { return shown.startsWith(text); }))
            << expected << " among " << texts.join(QLatin1Char('|')).toStdString();
    }
}

TEST_F(DesktopTest, EveryCaptionReadsAgainstItsOwnBackgroundInADarkPalette)
{
    window->setPalette(darkPalette());
    // The least contrast the accessibility guidelines ask of text of ordinary size.
    constexpr double kLeast = 4.5;
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text().isEmpty())
            continue; // the banner
        const QPalette &colours = label->palette();
        // A label may draw its text in a role other than WindowText, so it is asked for its own.
        // The background is taken from the parent, as a plain label paints none itself.
        EXPECT_GE(contrast(colours.color(label->foregroundRole()),
                           label->parentWidget()->palette().color(QPalette::Window)),
                  kLeast)
            << label->objectName().toStdString();
    }
    for (QGroupBox *group : window->findChildren<QGroupBox *>())
        EXPECT_GE(contrast(group->palette().color(QPalette::WindowText),
                           group->palette().color(QPalette::Window)),
                  kLeast)
            << group->objectName().toStdString();
    for (const char *name : {ObjectName::timeTaskButton, ObjectName::sizeTaskButton}) {
        const QPalette &colours = control(name)->palette();
        EXPECT_GE(contrast(colours.color(QPalette::WindowText), colours.color(QPalette::Window)),
                  kLeast)
            << name;
    }
    const QPalette &button = control(ObjectName::calculateButton)->palette();
    EXPECT_GE(contrast(button.color(QPalette::ButtonText), button.color(QPalette::Button)), kLeast);

    auto *link = control<UrlLabel>(ObjectName::makerLink);
    // The link lies over the picture and not over a palette colour, so its text is measured
    // against the mean colour of the banner beneath it.
    EXPECT_GE(
        contrast(link->fontColor().resolve(link->palette()), bannerColourUnder(link->geometry())),
        kLeast);
}

TEST_F(DesktopTest, EveryCaptionFitsItsBoxInTheFallbackFace)
{
    QFont fallback(QStringLiteral("DejaVu Sans"));
    fallback.setPixelSize(11);
    window->setFont(fallback);
    // QFontInfo reports the face really in use. If this one is not installed Qt substitutes
    // another without an error, and the measurements below would be of the wrong font, so the test
    // stops here.
    ASSERT_EQ(QFontInfo(control(ObjectName::topUpLabel)->font()).family(),
              QStringLiteral("DejaVu Sans"));

    // A caption too long for its box in this face wraps at the window's font size, never
    // onto a neighbour.
    for (QLabel *label : window->findChildren<QLabel *>()) {
        if (label->text().isEmpty() || label->objectName() == ObjectName::makerLink)
            continue;
        const std::string name = label->objectName().toStdString();
        const QRect room = label->contentsRect();
        const int wrap = label->wordWrap() ? Qt::TextWordWrap : 0;
        // The text is laid out within the label's contents with the label's own alignment and
        // wrapping. Text that does not fit gives a rectangle reaching beyond the room.
        EXPECT_TRUE(room.contains(
            label->fontMetrics().boundingRect(room, wrap | int(label->alignment()), label->text())))
            << name;
        EXPECT_GE(label->x(), 0) << name;
        EXPECT_EQ(QFontInfo(label->font()).pixelSize(), 11) << name;
        for (QObject *object : label->parent()->children()) {
            auto *sibling = qobject_cast<QWidget *>(object);
            // The parent's children can include objects that are not widgets, for which the cast
            // gives null, and separate windows, whose positions are not relative to the parent.
            // The remaining siblings share one coordinate system with the label.
            if (sibling && sibling != label && !sibling->isWindow()) {
                EXPECT_FALSE(label->geometry().intersects(sibling->geometry()))
                    << name << " lies over " << sibling->objectName().toStdString();
            }
        }
    }
    // Captions that cannot wrap narrow instead, at the window's font size.
    for (QGroupBox *group : window->findChildren<QGroupBox *>()) {
        // 16 pixels of the group's width are kept free of its title.
        EXPECT_LE(group->fontMetrics().horizontalAdvance(group->title()), group->width() - 16)
            << group->objectName().toStdString();
        EXPECT_EQ(QFontInfo(group->font()).pixelSize(), 11) << group->objectName().toStdString();
    }
    for (const char *name : {ObjectName::timeTaskButton, ObjectName::sizeTaskButton}) {
        QWidget *button = control(name);
        // A radio button's text starts after the round mark and a gap, both sized by the style, so
        // they are added to the text's width before it is compared with the button's.
        const int indicator =
            button->style()->pixelMetric(QStyle::PM_ExclusiveIndicatorWidth, nullptr, button) +
            button->style()->pixelMetric(QStyle::PM_RadioButtonLabelSpacing, nullptr, button);
        EXPECT_LE(
            button->fontMetrics().horizontalAdvance(static_cast<QRadioButton *>(button)->text()) +
                indicator,
            button->width())
            << name;
        EXPECT_EQ(QFontInfo(button->font()).pixelSize(), 11) << name;
    }
    auto *calculate = control<QPushButton>(ObjectName::calculateButton);
    EXPECT_LE(calculate->fontMetrics().horizontalAdvance(calculate->text()), calculate->width());
    EXPECT_EQ(QFontInfo(calculate->font()).pixelSize(), 11);
    // The rule's list widens within its group to show its longest item whole.
    auto *rules = control<QComboBox>(ObjectName::taxRuleCombo);
    EXPECT_GE(rules->width(), rules->sizeHint().width());
    // The list's geometry is relative to its parent, so its right edge is compared with the
    // parent's width alone.
    EXPECT_LE(rules->geometry().right(), rules->parentWidget()->width());
}
