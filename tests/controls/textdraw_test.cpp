#include "textdraw.h"

#include <QFontMetrics>
#include <QImage>
#include <QPainter>

#include <gtest/gtest.h>

namespace
{

QFont testFont()
{
    QFont font("DejaVu Sans");
    font.setPixelSize(16);
    return font;
}

int widthOf(const QString &text)
{
    return measureText(testFont(), text, {}, TextDrawFlag::MeasureOnly | TextDrawFlag::NoPrefix)
        .right;
}

} // namespace

TEST(TextDrawing, AmpersandMarksTheNextCharacterUnlessPrefixesAreOff)
{
    struct Case {
        QString text;
        TextDrawFlags flags;
        QString shown;
        std::vector<int> accelerators;
    };
    const Case cases[] = {
        {"&File", {}, "File", {0}},
        {"Save &As", {}, "Save As", {5}},
        {"a&&b", {}, "a&b", {}},
        {"end&", {}, "end", {}},
        {"&File", TextDrawFlag::NoPrefix, "&File", {}},
        {"a&&b", TextDrawFlag::NoPrefix, "a&&b", {}},
    };
    for (const Case &c : cases) {
        const TextLayout layout = layoutText(testFont(), c.text, {0, 0, 500, 100}, c.flags);
        ASSERT_EQ(layout.lines.size(), 1u) << c.text.toStdString();
        EXPECT_EQ(layout.lines[0].text, c.shown) << c.text.toStdString();
        EXPECT_EQ(layout.lines[0].accelerators, c.accelerators) << c.text.toStdString();
    }
}

TEST(TextDrawing, MeasuringGivesTheExtentOfTheFormattedLines)
{
    const QFontMetrics metrics(testFont());
    const int line = metrics.height();
    const int tab = 8 * metrics.averageCharWidth();
    struct Case {
        const char *name;
        QString text;
        TextRect rect;
        TextDrawFlags flags;
        TextRect expected;
    };
    const Case cases[] = {
        {"empty text has no extent", "", {5, 7, 5, 7}, {}, {5, 7, 5, 7}},
        {"from the rectangle's corner",
         "Abc",
         {5, 7, 0, 0},
         {},
         {5, 7, 5 + widthOf("Abc"), 7 + line}},
        {"line breaks", "Abc\nA\r\nB", {0, 0, 0, 0}, {}, {0, 0, widthOf("Abc"), 3 * line}},
        {"tab to the next stop",
         "\tb",
         {0, 0, 0, 0},
         TextDrawFlag::ExpandTabs,
         {0, 0, tab + widthOf("b"), line}},
        {"word break at the right edge",
         "aaa bbb ccc",
         {0, 0, widthOf("aaa bbb") + 2, 0},
         TextDrawFlag::WordBreak,
         {0, 0, widthOf("aaa bbb"), 2 * line}},
        {"a long word keeps its line",
         "aaaaaaaa b",
         {0, 0, widthOf("aaa"), 0},
         TextDrawFlag::WordBreak,
         {0, 0, widthOf("aaaaaaaa"), 2 * line}},
        {"accelerator mark takes no room", "&&&A", {0, 0, 0, 0}, {}, {0, 0, widthOf("&A"), line}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(measureText(testFont(), c.text, c.rect, c.flags | TextDrawFlag::MeasureOnly),
                  c.expected)
            << c.name;
}

TEST(TextDrawing, LinesAreAlignedWithinTheRectangle)
{
    const int width = widthOf("Abc");
    const TextRect box{10, 0, 110, 50};
    EXPECT_EQ(layoutText(testFont(), "Abc", box, {}).lines[0].x, 10);
    EXPECT_EQ(layoutText(testFont(), "Abc", box, TextDrawFlag::AlignRight).lines[0].x, 110 - width);
    EXPECT_EQ(layoutText(testFont(), "Abc", box, TextDrawFlag::AlignHCenter).lines[0].x,
              10 + (100 - width) / 2);
}

TEST(TextDrawing, AcceleratorIsDrawnUnderlinedAndLiteralAmpersandIsDrawn)
{
    auto render = [](const QString &text, TextDrawFlags flags, bool underlined) {
        QImage image(60, 30, QImage::Format_RGB32);
        image.fill(Qt::white);
        QPainter painter(&image);
        PainterSurface surface(&painter, &image);
        QFont font = testFont();
        font.setUnderline(underlined);
        surface.setFont(font, Qt::black);
        TextRect rect{0, 0, 60, 30};
        surface.drawText(text, rect, flags);
        return image;
    };
    EXPECT_EQ(render("&W", {}, false), render("W", {}, true));
    EXPECT_NE(render("&W", {}, false), render("W", {}, false));
    EXPECT_EQ(render("&W", TextDrawFlag::NoPrefix, false), render("&&W", {}, false));
    EXPECT_NE(render("&W", TextDrawFlag::NoPrefix, false), render("W", {}, false));
}
