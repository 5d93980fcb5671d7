/*
 * Checks where a label draws its caption and shadow copies, in what order and colour, and how far
 * the shadow makes it grow. The fixture gives the label a recording surface for measuring and
 * passes the same surface to paint, so both kinds of call land in one list, from which paint()
 * returns only the visible draws. Expected sizes are worked out from the caption's extent in the
 * label's current font plus the shadow's share, so no font metrics are written down. The table
 * tests reuse one label, so settings made before a loop hold for its rows.
 */
#include "controls/shadowlabel.h"
#include "recordingsurface.h"

#include <QApplication>
#include <QTest>

#include <gtest/gtest.h>

#include <string>

namespace
{

// Expected colours come from the application palette's Active group, whatever the state of the
// label.
QColor role(QPalette::ColorRole colorRole)
{
    return QApplication::palette().color(QPalette::Active, colorRole);
}

std::string nameOf(const Shadow &shadow)
{
    return "style " + std::to_string(int(shadow.style)) + " size " +
           std::to_string(int(shadow.size));
}

class ShadowLabelTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        // Set before the caption, so that measuring the caption already goes through the recording
        // surface.
        label.setTextSurface(&surface);
        label.setCaption("Abc");
    }

    // The caption's own extent, without any shadow.
    QRect textExtent(const QString &text = "Abc", int flags = Qt::TextShowMnemonic) const
    {
        // Measuring starts from an empty rectangle, so the result is the room the text needs. Tabs
        // are expanded because the label's own draws carry that flag too.
        return measured(label.font(), text, {}, flags | Qt::TextExpandTabs);
    }

    QRect clientRect() const { return label.rect(); }

    std::vector<DrawCall> paint()
    {
        // Drops measuring and painting calls from earlier steps, so the returned list covers this
        // one paint.
        surface.clear();
        label.paint(surface);
        return surface.paintDraws();
    }

    // Declared before the label, which holds its address: members are destroyed in reverse order,
    // so the surface outlives the label.
    RecordingSurface surface;
    ShadowLabel label;
};

struct Offset {
    int dx;
    int dy;
};

} // namespace

TEST_F(ShadowLabelTest, NewLabelHasOnePixelShadowUpAndLeftInSelectedTextColour)
{
    EXPECT_EQ(label.shadow(), Shadow{});
    const QRect extent = textExtent();
    EXPECT_EQ(label.width(), extent.width() + 1);
    EXPECT_EQ(label.height(), extent.height() + 1);

    const auto draws = paint();
    ASSERT_EQ(draws.size(), 2u);
    // The shadow takes the corner and the text moves one pixel right and down, which is why the
    // label is one pixel larger each way.
    EXPECT_EQ(draws[0].rect, clientRect());
    EXPECT_EQ(draws[0].color, role(QPalette::HighlightedText));
    EXPECT_EQ(draws[1].rect, clientRect().translated(1, 1));
    EXPECT_EQ(draws[1].color, role(QPalette::WindowText));
    EXPECT_EQ(draws[1].flags, Qt::TextExpandTabs | Qt::TextShowMnemonic);
    EXPECT_EQ(draws[1].text, "Abc");
}

TEST_F(ShadowLabelTest, SingleShadowPlacesTextAndShadowAndGrowsTheLabel)
{
    struct Case {
        ShadowStyle style;
        ShadowSize size;
        Offset text;
        Offset shadow; // relative to the text
        Offset growth;
    };
    // Small, Medium and Long mean 1, 2 and 3 pixels. A shadow to the left or above pushes the text
    // away from that edge, while one to the right or below leaves it in place. LeftBottom at Long
    // moves the text to (3, 0), puts the shadow at (3 - 3, 0 + 3) = (0, 3) and adds 3 pixels to
    // each side length.
    const Case cases[] = {
        {ShadowStyle::LeftTop, ShadowSize::Medium, {2, 2}, {-2, -2}, {2, 2}},
        {ShadowStyle::Left, ShadowSize::Small, {1, 0}, {-1, 0}, {1, 0}},
        {ShadowStyle::LeftBottom, ShadowSize::Long, {3, 0}, {-3, 3}, {3, 3}},
        {ShadowStyle::Bottom, ShadowSize::Medium, {0, 0}, {0, 2}, {0, 2}},
        {ShadowStyle::RightBottom, ShadowSize::Long, {0, 0}, {3, 3}, {3, 3}},
        {ShadowStyle::Right, ShadowSize::Small, {0, 0}, {1, 0}, {1, 0}},
        {ShadowStyle::RightTop, ShadowSize::Long, {0, 3}, {3, -3}, {3, 3}},
        {ShadowStyle::Top, ShadowSize::Medium, {0, 2}, {0, -2}, {0, 2}},
    };
    const QRect extent = textExtent();
    for (const Case &c : cases) {
        const Shadow shadow{c.style, QColor(10, 20, 30), c.size};
        label.setShadow(shadow);
        const std::string name = nameOf(shadow);
        EXPECT_EQ(label.width(), extent.width() + c.growth.dx) << name;
        EXPECT_EQ(label.height(), extent.height() + c.growth.dy) << name;

        const auto draws = paint();
        ASSERT_EQ(draws.size(), 2u) << name;
        const QRect text = clientRect().translated(c.text.dx, c.text.dy);
        // The shadow has to come first, so that the text is painted over it.
        EXPECT_EQ(draws[0].rect, text.translated(c.shadow.dx, c.shadow.dy)) << name;
        EXPECT_EQ(draws[0].color, QColor(10, 20, 30)) << name;
        EXPECT_EQ(draws[1].rect, text) << name;
        EXPECT_EQ(draws[1].color, role(QPalette::WindowText)) << name;
    }
}

TEST_F(ShadowLabelTest, NoShadowDrawsTheTextOnceAtTheCorner)
{
    // The size is set to Long on purpose: without a style it must add neither width nor a second
    // draw.
    label.setShadow({.style = ShadowStyle::None, .size = ShadowSize::Long});
    EXPECT_EQ(label.width(), textExtent().width());
    const auto draws = paint();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].rect, clientRect());
}

TEST_F(ShadowLabelTest, FrameDrawsItsRingsInOrderAndGrowsByThreeTimesItsSize)
{
    // Offsets are relative to the text and compared by index, so the order within each list
    // matters, not only the set of positions.
    const std::vector<Offset> small = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const std::vector<Offset> medium = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1},
                                        {2, 0}, {-2, 0}, {0, 2},   {0, -2}};
    // Long draws the small ring, the medium ring and eight more copies, 4 + 8 + 8 = 20, and the
    // text makes 21 draws. Medium does not include the small ring and has eight copies.
    std::vector<Offset> longest = small;
    longest.insert(longest.end(), medium.begin(), medium.end());
    longest.insert(longest.end(),
                   {{2, 2}, {2, -2}, {-2, -2}, {-2, 2}, {3, 0}, {-3, 0}, {0, 3}, {0, -3}});
    struct Case {
        ShadowSize size;
        int px;
        std::vector<Offset> copies;
    };
    const Case cases[] = {{ShadowSize::Small, 1, small},
                          {ShadowSize::Medium, 2, medium},
                          {ShadowSize::Long, 3, longest}};
    const QRect extent = textExtent();
    for (const Case &c : cases) {
        const Shadow shadow{.style = ShadowStyle::Frame, .size = c.size};
        label.setShadow(shadow);
        const std::string name = nameOf(shadow);
        // The copies reach px beyond the text on each side, which takes 2 * px; the label still
        // grows by 3 * px, so px stays spare at the right and bottom. Medium adds 6 pixels, of
        // which 2 lie before the text.
        EXPECT_EQ(label.width(), extent.width() + 3 * c.px) << name;
        EXPECT_EQ(label.height(), extent.height() + 3 * c.px) << name;

        const auto draws = paint();
        ASSERT_EQ(draws.size(), c.copies.size() + 1) << name;
        const QRect text = clientRect().translated(c.px, c.px);
        for (std::size_t i = 0; i < c.copies.size(); ++i) {
            EXPECT_EQ(draws[i].rect, text.translated(c.copies[i].dx, c.copies[i].dy))
                << name << " copy " << i;
            EXPECT_EQ(draws[i].color, role(QPalette::HighlightedText));
        }
        EXPECT_EQ(draws.back().rect, text);
        EXPECT_EQ(draws.back().color, role(QPalette::WindowText));
    }
}

TEST_F(ShadowLabelTest, DisabledLabelDrawsEmbossedTextWithoutShadow)
{
    label.setShadow({.style = ShadowStyle::RightBottom, .size = ShadowSize::Long});
    label.setEnabled(false);
    // Measured again after disabling, because a disabled label counts no shadow in its size even
    // though the Long setting is still there.
    label.fitToText();
    EXPECT_EQ(label.width(), textExtent().width());
    EXPECT_EQ(label.height(), textExtent().height());

    const auto draws = paint();
    ASSERT_EQ(draws.size(), 2u);
    // A light copy one pixel down and right goes under the dark text; this offset is not added to
    // the measured size.
    EXPECT_EQ(draws[0].rect, clientRect().translated(1, 1));
    EXPECT_EQ(draws[0].color, role(QPalette::Light));
    EXPECT_EQ(draws[1].rect, clientRect());
    EXPECT_EQ(draws[1].color, role(QPalette::Dark));
}

TEST_F(ShadowLabelTest, RightAlignedFixedWidthLabelIsDrawnPixelsPlusOneToTheLeft)
{
    struct Case {
        Shadow shadow;
        QRect text;
    };
    // Right alignment moves the text left by the shadow's pixels plus one, on top of the shift the
    // style itself causes. LeftTop at Small gives 1 - (1 + 1) = -1 across and 1 down. The size
    // counts even with style None: Long gives 0 - (3 + 1) = -4.
    const Case cases[] = {
        {{.style = ShadowStyle::None, .size = ShadowSize::Small}, {-2, 0, 100, 20}},
        {{.style = ShadowStyle::None, .size = ShadowSize::Long}, {-4, 0, 100, 20}},
        {{.style = ShadowStyle::LeftTop, .size = ShadowSize::Small}, {-1, 1, 100, 20}},
        {{.style = ShadowStyle::RightBottom, .size = ShadowSize::Medium}, {-3, 0, 100, 20}},
    };
    // Auto-sizing would undo the fixed 100 by 20 that the expected rectangles rely on.
    label.setAutoSize(false);
    label.setAlignment(Qt::AlignRight | Qt::AlignTop);
    label.resize(100, 20);
    for (const Case &c : cases) {
        label.setShadow(c.shadow);
        const auto draws = paint();
        EXPECT_EQ(draws.back().rect, c.text) << nameOf(c.shadow);
        EXPECT_EQ(draws.back().flags, Qt::TextExpandTabs | Qt::TextShowMnemonic | Qt::AlignRight);
    }
}

TEST_F(ShadowLabelTest, AlignmentChoosesTheDrawFlagsAndTheVerticalPlace)
{
    // Only the style is given, so the size keeps its default of one pixel; right-aligned rows
    // therefore move by 1 + 1 = 2.
    label.setShadow({.style = ShadowStyle::None});
    label.setAutoSize(false);
    label.resize(100, 40);
    const int room = 40 - textExtent().height();
    // With less than two pixels to spare, room / 2 would be 0 and the middle could not be told
    // from the top.
    ASSERT_GT(room, 1);
    struct Case {
        const char *name;
        Qt::Alignment alignment;
        Qt::LayoutDirection direction;
        int flags;
        Offset text;
    };
    const int right = Qt::AlignRight;
    const int center = Qt::AlignHCenter;
    const int rtl = Qt::TextForceRightToLeft;
    // Vertical alignment shows up as a shift of the rectangle, not as a draw flag. In a
    // right-to-left layout the horizontal flag is swapped, but the two-pixel shift follows the
    // alignment that was set: "mirrored left" draws with AlignRight unshifted, and "mirrored
    // right" shifts without that flag.
    const Case cases[] = {
        {"left top", Qt::AlignLeft | Qt::AlignTop, Qt::LeftToRight, 0, {0, 0}},
        {"centre middle", Qt::AlignCenter, Qt::LeftToRight, center, {0, room / 2}},
        {"right bottom", Qt::AlignRight | Qt::AlignBottom, Qt::LeftToRight, right, {-2, room}},
        {"mirrored left", Qt::AlignLeft | Qt::AlignTop, Qt::RightToLeft, right | rtl, {0, 0}},
        {"mirrored right", Qt::AlignRight | Qt::AlignTop, Qt::RightToLeft, rtl, {-2, 0}},
        {"mirrored centre", Qt::AlignHCenter | Qt::AlignTop, Qt::RightToLeft, center | rtl, {0, 0}},
    };
    for (const Case &c : cases) {
        label.setAlignment(c.alignment);
        label.setLayoutDirection(c.direction);
        const auto draws = paint();
        ASSERT_EQ(draws.size(), 1u) << c.name;
        EXPECT_EQ(draws[0].flags, c.flags | Qt::TextExpandTabs | Qt::TextShowMnemonic) << c.name;
        EXPECT_EQ(draws[0].rect, clientRect().translated(c.text.dx, c.text.dy)) << c.name;
    }
}

TEST_F(ShadowLabelTest, EmptyCaptionOrLoneMnemonicMarkMeasuresAsOneSpace)
{
    struct Case {
        QString caption;
        bool showMnemonic;
        QString measured;
        int flags;
    };
    // An empty caption is measured as a space so that the label keeps some size. A lone "&" shows
    // nothing while mnemonics are on and gets a space added; with mnemonics off it is an ordinary
    // character and is measured as it stands.
    const Case cases[] = {
        {"", true, " ", Qt::TextShowMnemonic},
        {"", false, " ", 0},
        {"&", true, "& ", Qt::TextShowMnemonic},
        {"&", false, "&", 0},
    };
    for (const Case &c : cases) {
        label.setShowMnemonic(c.showMnemonic);
        surface.clear();
        label.setCaption(c.caption);
        // Forces a measurement even when the row sets the caption the label already has, as the
        // second row does.
        label.fitToText();
        ASSERT_FALSE(surface.draws.empty());
        EXPECT_EQ(surface.draws.back().text, c.measured) << c.caption.toStdString();
        EXPECT_EQ(surface.draws.back().flags, c.flags | Qt::TextExpandTabs | Qt::TextDontPrint)
            << c.caption.toStdString();
        const QRect extent = textExtent(c.measured, c.flags);
        EXPECT_GT(extent.width(), 0);
        EXPECT_EQ(label.width(), extent.width() + 1) << c.caption.toStdString();
        EXPECT_EQ(label.height(), extent.height() + 1) << c.caption.toStdString();
    }
    // The mark itself takes no room, so both texts have the same extent.
    EXPECT_EQ(textExtent("& "), textExtent(" "));
}

TEST_F(ShadowLabelTest, OnlyAnEffectiveShadowChangeRemeasuresAndRepaintsAtOnce)
{
    label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));

    surface.clear();
    // Equal to the shadow the label already has, so nothing may be measured or painted.
    label.setShadow(Shadow{});
    EXPECT_TRUE(surface.draws.empty());

    label.setShadow({.style = ShadowStyle::Top});
    // No event loop runs after setShadow, so these draws must have been made inside the call.
    EXPECT_FALSE(surface.paintDraws().empty());
    // The full list also holds measuring calls, so it is longer than the painted one only if the
    // label was measured again.
    EXPECT_LT(surface.paintDraws().size(), surface.draws.size()) << "no re-measurement";
}

TEST_F(ShadowLabelTest, SettingsCarryShadowCaptionAndFontToAnotherLabel)
{
    ShadowLabel source;
    source.setCaption("Source");
    source.setShadow({ShadowStyle::Bottom, QColor(1, 2, 3), ShadowSize::Long});
    QFont font("DejaVu Serif", 14);
    font.setBold(true);
    source.setFont(font);
    source.setFontColor(QColor(0, 128, 0));

    label.setSettings(source.settings());
    EXPECT_EQ(label.shadow(), source.shadow());
    EXPECT_EQ(label.caption(), "Source");
    EXPECT_EQ(label.font(), font);
    EXPECT_EQ(label.fontColor(), LabelColor(QColor(0, 128, 0)));
    // Uses the label's font, which by now is the copied one. A Bottom shadow at Long then adds 3
    // to the height and nothing to the width.
    const QRect extent = textExtent("Source");
    EXPECT_EQ(label.width(), extent.width());
    EXPECT_EQ(label.height(), extent.height() + 3);
}
