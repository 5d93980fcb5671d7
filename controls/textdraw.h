#pragma once

#include <QColor>
#include <QFlags>
#include <QFont>
#include <QString>

#include <vector>

class QPainter;
class QPaintDevice;

// A rectangle with integer edges; right and bottom lie just outside it.
struct TextRect {
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    // Moves all four edges.
    void offset(int dx, int dy)
    {
        left += dx;
        right += dx;
        top += dy;
        bottom += dy;
    }

    bool operator==(const TextRect &) const = default;
};

// How a text is drawn in its rectangle. Left alignment is the absence of AlignRight and
// AlignHCenter.
enum class TextDrawFlag {
    AlignRight = 0x1,
    AlignHCenter = 0x2,
    WordBreak = 0x4,    // break lines between words at the rectangle's right edge
    ExpandTabs = 0x8,   // tab stops every eight average character widths
    MeasureOnly = 0x10, // set right and bottom to the text's extent, draw nothing
    NoPrefix = 0x20,    // "&" is an ordinary character
    RightToLeft = 0x40,
};
Q_DECLARE_FLAGS(TextDrawFlags, TextDrawFlag)
Q_DECLARE_OPERATORS_FOR_FLAGS(TextDrawFlags)

// One line of laid-out text: the characters shown (accelerator marks removed), where the
// line starts, and which characters are underlined as accelerators.
struct TextLine {
    QString text;
    int x = 0;
    int y = 0;
    int width = 0;
    std::vector<int> accelerators;
};

struct TextLayout {
    std::vector<TextLine> lines;
    int lineHeight = 0;
    TextRect extent; // rect.left/top plus the widest line and the lines' total height
};

// The text as it reads on screen: without its accelerator marks, unless NoPrefix is set.
QString shownText(const QString &text, TextDrawFlags flags = {});

// Breaks the text into lines and places them in the rectangle as the flags ask. The device
// gives the resolution of the font metrics; null means the screen.
TextLayout layoutText(const QFont &font, const QString &text, const TextRect &rect,
                      TextDrawFlags flags, QPaintDevice *device = nullptr);

// The measuring mode: the rectangle with its right and bottom edges set to the text's extent.
TextRect measureText(const QFont &font, const QString &text, const TextRect &rect,
                     TextDrawFlags flags, QPaintDevice *device = nullptr);

// The surface a label draws its text copies on: a font with its own colour, and a draw-text
// operation that measures instead of drawing with MeasureOnly.
class TextSurface
{
public:
    virtual ~TextSurface() = default;
    virtual void setFont(const QFont &font, const QColor &color) = 0;
    virtual void setFontColor(const QColor &color) = 0;
    virtual void drawText(const QString &text, TextRect &rect, TextDrawFlags flags) = 0;
    virtual void fillRect(const TextRect &rect, const QColor &color) = 0;
};

// Draws through a QPainter; without a painter it can only measure.
class PainterSurface : public TextSurface
{
public:
    PainterSurface(QPainter *painter, QPaintDevice *device);
    void setFont(const QFont &font, const QColor &color) override;
    void setFontColor(const QColor &color) override;
    void drawText(const QString &text, TextRect &rect, TextDrawFlags flags) override;
    void fillRect(const TextRect &rect, const QColor &color) override;

private:
    QPainter *m_painter;
    QPaintDevice *m_device;
    QFont m_font;
    QColor m_color;
};
