/*
 * Checks where and in what colours a shadowed label draws its caption, by painting to a surface
 * that records the draw calls. Expected positions and sizes are built from the extent of the bare
 * text, so they do not depend on the font in use. The label measures its caption through the same
 * surface, and the tests tell measuring from painting by asking for the paint calls apart. Further
 * tests cover when a change leads to measuring and painting, and what copying takes over or
 * refuses.
 */
#include "dazlabels.h"
#include "recordingsurface.h"

#include <QApplication>
#include <QSignalSpy>
#include <QTest>

#include <gtest/gtest.h>

namespace
{

// Resolves a role through the application's palette, so that expected colours follow whatever
// theme the tests run under.
QColor role(QPalette::ColorRole colorRole)
{
    return QApplication::palette().color(QPalette::Active, colorRole);
}

class ShadowedLabel : public ::testing::Test
{
protected:
    void SetUp() override
    {
        label.SetTextSurface(&surface);
        label.SetCaption("Abc");
    }

    // The caption's own extent, without any shadow.
    TextRect textExtent(const QString &text = "Abc", DrawFlags flags = 0) const
    {
        // Uses the calculating flag without a surface to draw on, so these measurements do not mix
        // with the recorded calls.
        return measureText(label.font(), text, {}, flags | dtExpandTabs | dtCalcRect, nullptr);
    }

    TextRect clientRect() const { return {0, 0, label.width(), label.height()}; }

    std::vector<DrawCall> paint()
    {
        // Drops what earlier setters recorded, so that the result holds the calls of this one
        // painting.
        surface.clear();
        label.PaintLabel(surface);
        return surface.paintDraws();
    }

    // Declared before the label and therefore destroyed after it, since the label is given its
    // address.
    RecordingSurface surface;
    TDazLabel label;
};

struct Offset {
    int dx;
    int dy;
};

} // namespace

// The text moves by (1, 1) so that its shadow, one pixel up and left, starts at the corner. The
// shadow is drawn first, letting the text cover it where they overlap.
TEST_F(ShadowedLabel, NewLabelHasOnePixelShadowUpAndLeftInSelectedTextColour)
{
    const TextRect extent = textExtent();
    EXPECT_EQ(label.width(), extent.right + 1);
    EXPECT_EQ(label.height(), extent.bottom + 1);

    const auto draws = paint();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].rect, clientRect());
    EXPECT_EQ(draws[0].color, role(QPalette::HighlightedText));
    EXPECT_EQ(draws[1].rect, moved(clientRect(), 1, 1));
    EXPECT_EQ(draws[1].color, role(QPalette::WindowText));
    EXPECT_EQ(draws[1].flags, DrawFlags(dtExpandTabs | dtLeft));
    EXPECT_EQ(draws[1].text, "Abc");
}

TEST_F(ShadowedLabel, SingleShadowPlacesTextAndShadowAndGrowsTheLabel)
{
    struct Case {
        TDazShadowStyle style;
        TDazShadowSize size;
        Offset text;
        Offset shadow; // relative to the text
        Offset growth;
    };
    // The text gives way just on the sides where the shadow sticks out left or up, and the label
    // grows by the shadow's distance on each axis. For shsLeftBottom with ssLong the text starts
    // at (3, 0), its shadow at (3 - 3, 0 + 3) = (0, 3), and the label gains 3 by 3.
    const Case cases[] = {
        {shsLeftTop, ssMedium, {2, 2}, {-2, -2}, {2, 2}},
        {shsLeft, ssSmall, {1, 0}, {-1, 0}, {1, 0}},
        {shsLeftBottom, ssLong, {3, 0}, {-3, 3}, {3, 3}},
        {shsBottom, ssMedium, {0, 0}, {0, 2}, {0, 2}},
        {shsRightBottom, ssLong, {0, 0}, {3, 3}, {3, 3}},
        {shsRight, ssSmall, {0, 0}, {1, 0}, {1, 0}},
        {shsRightTop, ssLong, {0, 3}, {3, -3}, {3, 3}},
        {shsTop, ssMedium, {0, 2}, {0, -2}, {0, 2}},
    };
    const TextRect extent = textExtent();
    // A fixed colour outside the palette roles shows that the shadow uses its own setting.
    label.Shadow()->SetColor(QColor(10, 20, 30));
    for (const Case &c : cases) {
        label.Shadow()->SetStyle(c.style);
        label.Shadow()->SetSize(c.size);
        const std::string name =
            "style " + std::to_string(c.style) + " size " + std::to_string(c.size);
        // No call to AdjustBounds comes before this: the setters have to resize the label
        // themselves.
        EXPECT_EQ(label.width(), extent.right + c.growth.dx) << name;
        EXPECT_EQ(label.height(), extent.bottom + c.growth.dy) << name;

        const auto draws = paint();
        ASSERT_EQ(draws.size(), 2u) << name;
        const TextRect text = moved(clientRect(), c.text.dx, c.text.dy);
        EXPECT_EQ(draws[0].rect, moved(text, c.shadow.dx, c.shadow.dy)) << name;
        EXPECT_EQ(draws[0].color, QColor(10, 20, 30)) << name;
        EXPECT_EQ(draws[1].rect, text) << name;
        EXPECT_EQ(draws[1].color, role(QPalette::WindowText)) << name;
    }
}

TEST_F(ShadowedLabel, NoShadowDrawsTheTextOnceAtTheCorner)
{
    // The long size is set to show that it adds no width when there is no shadow.
    label.Shadow()->SetStyle(shsNone);
    label.Shadow()->SetSize(ssLong);
    EXPECT_EQ(label.width(), textExtent().right);
    const auto draws = paint();
    ASSERT_EQ(draws.size(), 1u);
    EXPECT_EQ(draws[0].rect, clientRect());
}

// With size 2 the text starts at (2, 2) and its copies reach from 0 to 4, while the label grows by
// 6, which leaves one more size free at the right and bottom. The text itself comes last, over all
// the copies.
TEST_F(ShadowedLabel, FrameDrawsItsRingsInOrderAndGrowsByThreeTimesItsSize)
{
    const std::vector<Offset> small = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const std::vector<Offset> medium = {{1, 1}, {1, -1}, {-1, -1}, {-1, 1},
                                        {2, 0}, {-2, 0}, {0, 2},   {0, -2}};
    // The long frame repeats the 4 copies of the small one and the 8 of the medium one before its
    // own 8, which makes 20 copies and 21 draws. The medium frame does not include the small one's
    // copies.
    std::vector<Offset> longer = small;
    longer.insert(longer.end(), medium.begin(), medium.end());
    longer.insert(longer.end(),
                  {{2, 2}, {2, -2}, {-2, -2}, {-2, 2}, {3, 0}, {-3, 0}, {0, 3}, {0, -3}});
    struct Case {
        TDazShadowSize size;
        int px;
        std::vector<Offset> copies;
    };
    const Case cases[] = {{ssSmall, 1, small}, {ssMedium, 2, medium}, {ssLong, 3, longer}};
    const TextRect extent = textExtent();
    label.Shadow()->SetStyle(shsFrame);
    for (const Case &c : cases) {
        label.Shadow()->SetSize(c.size);
        EXPECT_EQ(label.width(), extent.right + 3 * c.px) << "size " << c.size;
        EXPECT_EQ(label.height(), extent.bottom + 3 * c.px) << "size " << c.size;

        const auto draws = paint();
        ASSERT_EQ(draws.size(), c.copies.size() + 1) << "size " << c.size;
        const TextRect text = moved(clientRect(), c.px, c.px);
        for (std::size_t i = 0; i < c.copies.size(); ++i) {
            EXPECT_EQ(draws[i].rect, moved(text, c.copies[i].dx, c.copies[i].dy))
                << "size " << c.size << " copy " << i;
            EXPECT_EQ(draws[i].color, role(QPalette::HighlightedText));
        }
        EXPECT_EQ(draws.back().rect, text);
        EXPECT_EQ(draws.back().color, role(QPalette::WindowText));
    }
}

// A disabled label ignores its shadow for both size and drawing: a light copy one pixel down and
// right, then the dark text at the corner, within the bounds of the bare text.
TEST_F(ShadowedLabel, DisabledLabelDrawsEmbossedTextWithoutShadow)
{
    label.Shadow()->SetStyle(shsRightBottom);
    label.Shadow()->SetSize(ssLong);
    label.setEnabled(false);
    // Brings the bounds in line with the disabled state before they are checked.
    label.AdjustBounds();
    EXPECT_EQ(label.width(), textExtent().right);
    EXPECT_EQ(label.height(), textExtent().bottom);

    const auto draws = paint();
    ASSERT_EQ(draws.size(), 2u);
    EXPECT_EQ(draws[0].rect, moved(clientRect(), 1, 1));
    EXPECT_EQ(draws[0].color, role(QPalette::Light));
    EXPECT_EQ(draws[1].rect, clientRect());
    EXPECT_EQ(draws[1].color, role(QPalette::Dark));
}

TEST_F(ShadowedLabel, RightJustifiedFixedWidthLabelIsDrawnPixelsPlusOneToTheLeft)
{
    struct Case {
        TDazShadowStyle style;
        TDazShadowSize size;
        TextRect text;
    };
    // The text shifts left by the size in pixels plus one, and by the shadow's own offset on top.
    // For shsLeftTop with ssSmall that is -(1 + 1) + 1 = -1; for shsRightBottom with ssMedium it
    // is -(2 + 1) = -3. The size counts even for shsNone, so ssLong gives -4. The rectangle keeps
    // its width of 100.
    const Case cases[] = {
        {shsNone, ssSmall, {-2, 0, 98, 20}},
        {shsNone, ssLong, {-4, 0, 96, 20}},
        {shsLeftTop, ssSmall, {-1, 1, 99, 21}},
        {shsRightBottom, ssMedium, {-3, 0, 97, 20}},
    };
    // Has to be off, or each change of the shadow would size the label to its text and undo the
    // 100 by 20 set below.
    label.SetAutoSize(false);
    label.SetAlignment(taRightJustify);
    label.resize(100, 20);
    for (const Case &c : cases) {
        label.Shadow()->SetStyle(c.style);
        label.Shadow()->SetSize(c.size);
        const auto draws = paint();
        EXPECT_EQ(draws.back().rect, c.text) << "style " << c.style << " size " << c.size;
        EXPECT_EQ(draws.back().flags, DrawFlags(dtExpandTabs | dtRight));
    }
}

TEST_F(ShadowedLabel, EmptyCaptionOrLoneAcceleratorMeasuresAsOneSpace)
{
    struct Case {
        QString caption;
        bool showAccelChar;
        QString measured;
        DrawFlags flags;
    };
    // A lone "&" read as an accelerator prefix shows nothing, so a space is added to give it an
    // extent. With the prefix switched off it is an ordinary character and is measured as it
    // stands.
    const Case cases[] = {
        {"", true, " ", 0},
        {"", false, " ", dtNoPrefix},
        {"&", true, "& ", 0},
        {"&", false, "&", dtNoPrefix},
    };
    for (const Case &c : cases) {
        label.SetShowAccelChar(c.showAccelChar);
        surface.clear();
        label.SetCaption(c.caption);
        // Forces a measurement after the clearing, even where the caption is the same as in the
        // case before.
        label.AdjustBounds();
        ASSERT_FALSE(surface.draws.empty());
        EXPECT_EQ(surface.draws.back().text, c.measured) << c.caption.toStdString();
        const TextRect extent = textExtent(c.measured, c.flags);
        EXPECT_GT(extent.right, 0);
        EXPECT_EQ(label.width(), extent.right + 1) << c.caption.toStdString();
        EXPECT_EQ(label.height(), extent.bottom + 1) << c.caption.toStdString();
    }
    EXPECT_EQ(textExtent("& "), textExtent(" "));
}

TEST_F(ShadowedLabel, OnlyAnEffectiveChangeOrACopyRemeasuresAndRepaintsAtOnce)
{
    // Qt does not repaint a hidden widget, so the label must be on screen before painting can be
    // observed.
    label.show();
    ASSERT_TRUE(QTest::qWaitForWindowExposed(&label));
    QSignalSpy changes(label.Shadow(), &TDazShadow::OnChange);

    surface.clear();
    // These three values are the ones a new shadow already has, so setting them must neither
    // notify nor draw.
    label.Shadow()->SetStyle(shsLeftTop);
    label.Shadow()->SetColor(clHighlightText);
    label.Shadow()->SetSize(ssSmall);
    EXPECT_TRUE(surface.draws.empty());
    EXPECT_EQ(changes.count(), 0);

    TDazShadow identical;
    // Copying a whole shadow notifies once even when nothing in it differs, unlike the single
    // setters.
    label.SetShadow(&identical);
    EXPECT_EQ(changes.count(), 1);
    // No events are processed in between, so the painting must have happened within the call
    // itself.
    EXPECT_FALSE(surface.paintDraws().empty());
    // The full record also holds measuring calls, so it is longer than the paint calls alone if
    // the label was measured again.
    EXPECT_LT(surface.paintDraws().size(), surface.draws.size()) << "no re-measurement";

    surface.clear();
    label.Shadow()->SetStyle(shsTop);
    EXPECT_EQ(changes.count(), 2);
    EXPECT_FALSE(surface.paintDraws().empty());
}

TEST_F(ShadowedLabel, CopyingALabelFillsTheOwnShadowCaptionAndFont)
{
    TDazLabel source;
    source.SetCaption("Source");
    source.Shadow()->SetStyle(shsBottom);
    source.Shadow()->SetSize(ssLong);
    source.Shadow()->SetColor(QColor(1, 2, 3));
    QFont font("DejaVu Serif", 14);
    font.setBold(true);
    source.setFont(font);
    source.SetFontColor(QColor(0, 128, 0));

    TDazShadow *ownShadow = label.Shadow();
    label.CopyFrom(&source);
    // The copy fills the shadow the label already owns instead of replacing it, so pointers and
    // signal connections to it stay good.
    EXPECT_EQ(label.Shadow(), ownShadow);
    EXPECT_EQ(label.Shadow()->Style(), shsBottom);
    EXPECT_EQ(label.Shadow()->Size(), ssLong);
    EXPECT_EQ(label.Shadow()->Color(), TColor(QColor(1, 2, 3)));
    EXPECT_EQ(label.Caption(), "Source");
    EXPECT_EQ(label.font(), font);
    EXPECT_EQ(label.FontColor(), TColor(QColor(0, 128, 0)));

    // A later change to the source must not reach the copy, which shows that the two share no
    // shadow.
    source.Shadow()->SetStyle(shsTop);
    EXPECT_EQ(label.Shadow()->Style(), shsBottom);
}

TEST(CopyRefusal, CopyFromTheWrongKindOrNothingFailsAndChangesNothing)
{
    TDazLabel label;
    TDazShadow shadow;
    shadow.SetStyle(shsTop);
    QSignalSpy changes(&shadow, &TDazShadow::OnChange);
    struct Case {
        TDazPersistent *destination;
        const TDazPersistent *source;
        const char *message;
    };
    // Covers both a null source and one of the wrong class, for each destination. The message
    // names the source's class, or "nil", and then the destination's.
    const Case cases[] = {
        {&shadow, nullptr, "Cannot assign a nil to a TDazShadow"},
        {&shadow, &label, "Cannot assign a TDazLabel to a TDazShadow"},
        {&label, &shadow, "Cannot assign a TDazShadow to a TDazLabel"},
        {&label, nullptr, "Cannot assign a nil to a TDazLabel"},
    };
    for (const Case &c : cases) {
        try {
            // Called through the common base, so the destination's own class decides what it
            // accepts.
            c.destination->CopyFrom(c.source);
            ADD_FAILURE() << "no error for: " << c.message;
        } catch (const EDazAssignError &error) {
            EXPECT_STREQ(error.what(), c.message);
        }
    }
    // The refusals must come before any field is touched or any change is announced.
    EXPECT_EQ(shadow.Style(), shsTop);
    EXPECT_EQ(changes.count(), 0);
}
