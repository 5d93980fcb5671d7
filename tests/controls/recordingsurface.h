#pragma once

#include "controls/textdraw.h"

#include <ostream>
#include <vector>

struct DrawCall {
    QString text;
    QRect rect; // as handed to the draw
    QColor color;
    int flags;
    QFont font;
};

// The rectangle a label measures for text, as the label's own drawing measures it.
inline QRect measured(const QFont &font, const QString &text, QRect rect, int flags,
                      QPaintDevice *device = nullptr)
{
    PainterSurface(device).drawText(text, rect, flags | Qt::TextDontPrint, font, QColor());
    return rect;
}

// Lists every draw a label makes; measures for real so auto-sizing still works.
class RecordingSurface : public TextSurface
{
public:
    void drawText(const QString &text, QRect &rect, int flags, const QFont &font,
                  const QColor &color) override
    {
        draws.push_back({text, rect, color, flags, font});
        if (flags & Qt::TextDontPrint)
            rect = measured(font, text, rect, flags);
    }
    void fillRect(const QRect &rect, const QColor &color) override
    {
        fills.push_back({QString(), rect, color, 0, QFont()});
    }

    std::vector<DrawCall> paintDraws() const
    {
        std::vector<DrawCall> painted;
        for (const DrawCall &draw : draws)
            if (!(draw.flags & Qt::TextDontPrint))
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
};

inline void PrintTo(const QRect &rect, std::ostream *os)
{
    *os << "(" << rect.x() << ", " << rect.y() << " " << rect.width() << "x" << rect.height()
        << ")";
}
