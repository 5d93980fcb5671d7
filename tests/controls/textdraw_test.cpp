/*
 * Checks how text is stripped of mnemonic marks, measured and drawn. Expected extents come from
 * the metrics of one font, through measure and widthOf, instead of fixed pixel counts. Drawing is
 * judged by rendering two texts into images and comparing them, and the inequalities beside the
 * equalities show that a difference would be visible.
 */
#include "controls/textdraw.h"
#include "recordingsurface.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace
{

// The size is set in pixels, not points, so it does not depend on the screen's resolution.
QFont testFont()
{
    QFont font("DejaVu Sans");
    font.setPixelSize(16);
    return font;
}

QRect measure(const QString &text, QRect rect, int flags = 0)
{
    return measured(testFont(), text, rect, flags);
}

// No flags are passed, so an ampersand counts as a visible character: widthOf("&A") includes both.
int widthOf(const QString &text)
{
    return measure(text, {}).width();
}

QImage render(const QString &text, int flags, bool underlined = false)
{
    QImage image(120, 30, QImage::Format_RGB32);
    // A new QImage has uninitialised pixels; without this fill two equal drawings could compare
    // unequal.
    image.fill(Qt::white);
    QPainter painter(&image);
    PainterSurface surface(&image, &painter);
    QFont font = testFont();
    font.setUnderline(underlined);
    QRect rect(0, 0, 120, 30);
    surface.drawText(text, rect, flags, font, Qt::black);
    return image;
}

} // namespace

TEST(TextDrawing, ShownTextDropsTheMnemonicMarks)
{
    const std::pair<QString, QString> cases[] = {
        {"&File", "File"}, {"Save &As", "Save As"}, {"a&&b", "a&b"},
        {"end&", "end"},   {"plain", "plain"},
    };
    for (const auto &[text, shown] : cases)
        EXPECT_EQ(shownText(text), shown) << text.toStdString();
}

TEST(TextDrawing, MeasuringKeepsTheCornerAndGivesTheExtentOfTheFormattedLines)
{
    const int line = QFontMetrics(testFont()).height();
    struct Case {
        const char *name;
        QString text;
        QRect rect;
        int flags;
        QRect expected;
    };
    // The two spare pixels in the word-break row let "aaa bbb" fit but not "ccc", which gives two
    // lines. With mnemonics on, "&&&A" reads as a literal ampersand and a marked A, hence the
    // width of "&A".
    const Case cases[] = {
        {"from the rectangle's corner", "Abc", {5, 7, 0, 0}, 0, {5, 7, widthOf("Abc"), line}},
        {"line breaks", "Abc\nA\r\nB", {}, 0, {0, 0, widthOf("Abc"), 3 * line}},
        {"a carriage return alone breaks the line",
         "A\rAbc",
         {},
         0,
         {0, 0, widthOf("Abc"), 2 * line}},
        {"word break at the right edge",
         "aaa bbb ccc",
         {0, 0, widthOf("aaa bbb") + 2, 0},
         Qt::TextWordWrap,
         {0, 0, widthOf("aaa bbb"), 2 * line}},
        {"a long word keeps its line",
         "aaaaaaaa b",
         {0, 0, widthOf("aaa"), 0},
         Qt::TextWordWrap,
         {0, 0, widthOf("aaaaaaaa"), 2 * line}},
        {"accelerator mark takes no room",
         "&&&A",
         {},
         Qt::TextShowMnemonic,
         {0, 0, widthOf("&A"), line}},
        {"right-aligned text from the left edge",
         "Abc",
         {5, 7, 100, 40},
         Qt::AlignRight,
         {5, 7, widthOf("Abc"), line}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(measure(c.text, c.rect, c.flags), c.expected) << c.name;
}

// Measuring and drawing place a tab alike: an auto-sized label fits the text it shows.
TEST(TextDrawing, ExpandedTabsReachTheNextTabStop)
{
    const int flags = Qt::TextExpandTabs;
    EXPECT_EQ(measure("a\tb", {}, flags), measure("\tb", {}, flags));
    const int stop = measure("\tb", {}, flags).width() - widthOf("b");
    EXPECT_GT(stop, widthOf("aa "));
    // The strip runs from one pixel left of the stop to the right edge: a stop of 64 would give x
    // 63 and width 57. The leading a ends before it, so only the b is compared.
    const QRect afterStop(stop - 1, 0, 120 - stop + 1, 30);
    EXPECT_EQ(render("a\tb", flags).copy(afterStop), render("\tb", flags).copy(afterStop));
    EXPECT_NE(render("a\tb", flags).copy(afterStop), render("a b", flags).copy(afterStop));
}

TEST(TextDrawing, AcceleratorIsDrawnUnderlinedAndLiteralAmpersandIsDrawn)
{
    EXPECT_EQ(render("&W", Qt::TextShowMnemonic), render("W", 0, true));
    EXPECT_NE(render("&W", Qt::TextShowMnemonic), render("W", 0));
    EXPECT_EQ(render("&W", 0), render("&&W", Qt::TextShowMnemonic));
    EXPECT_NE(render("&W", 0), render("W", 0));
}

// The label hands over the alignment as it is to be seen; right-to-left reading must not
// mirror it a second time.
TEST(TextDrawing, RightToLeftReadingKeepsTheVisualAlignment)
{
    for (const int alignment : {0, int(Qt::AlignHCenter), int(Qt::AlignRight)})
        EXPECT_EQ(render("Abc", alignment | Qt::TextForceRightToLeft), render("Abc", alignment))
            << alignment;
    // Shows that alignment does move the pixels; otherwise the equalities above would prove
    // nothing.
    EXPECT_NE(render("Abc", Qt::AlignRight), render("Abc", 0));
}
