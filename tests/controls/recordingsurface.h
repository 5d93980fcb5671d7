#pragma once

#include "textdraw.h"

#include <vector>

struct DrawCall {
    QString text;
    TextRect rect; // as handed to the draw
    QColor color;
    TextDrawFlags flags;
    QFont font;
};

// Lists every draw a label makes; measures for real so auto-sizing still works.
class RecordingSurface : public TextSurface
{
public:
    void setFont(const QFont &font, const QColor &color) override
    {
        m_font = font;
        m_color = color;
    }
    void setFontColor(const QColor &color) override { m_color = color; }
    void drawText(const QString &text, TextRect &rect, TextDrawFlags flags) override
    {
        draws.push_back({text, rect, m_color, flags, m_font});
        if (flags & TextDrawFlag::MeasureOnly)
            rect = measureText(m_font, text, rect, flags);
    }
    void fillRect(const TextRect &rect, const QColor &color) override
    {
        fills.push_back({QString(), rect, color, {}, QFont()});
    }

    std::vector<DrawCall> paintDraws() const
    {
        std::vector<DrawCall> painted;
        for (const DrawCall &draw : draws)
            if (!(draw.flags & TextDrawFlag::MeasureOnly))
                painted.push_back(draw);
        return painted;
    }

    void clear()
    {
        draws.clear();
        fills.clear();
    }

    std::vector<DrawCall> draws;
    std::vector<DrawCall> fills;

private:
    QFont m_font;
    QColor m_color;
};

inline TextRect moved(TextRect rect, int dx, int dy)
{
    rect.offset(dx, dy);
    return rect;
}

inline void PrintTo(const TextRect &rect, std::ostream *os)
{
    *os << "(" << rect.left << ", " << rect.top << ", " << rect.right << ", " << rect.bottom << ")";
}
