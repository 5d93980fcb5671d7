#pragma once

#include <QColor>
#include <QFont>
#include <QRect>
#include <QString>

class QPainter;
class QPaintDevice;

// The text as it reads on screen with its mnemonics shown: "&x" is x, "&&" is one "&".
QString shownText(const QString &text);

// The surface a label draws its text copies on. The flags are Qt's text and alignment flags,
// the alignment already mirrored for right-to-left reading. With Qt::TextDontPrint a draw
// measures instead: rect keeps its left and top edges and takes the size of the formatted
// text.
class TextSurface
{
public:
    virtual ~TextSurface() = default;
    virtual void drawText(const QString &text, QRect &rect, int flags, const QFont &font,
                          const QColor &color) = 0;
    virtual void fillRect(const QRect &rect, const QColor &color) = 0;
};

// Draws through a QPainter; without a painter it can only measure, at the device's
// resolution (null means the screen).
class PainterSurface : public TextSurface
{
public:
    explicit PainterSurface(QPaintDevice *device, QPainter *painter = nullptr);
    void drawText(const QString &text, QRect &rect, int flags, const QFont &font,
                  const QColor &color) override;
    void fillRect(const QRect &rect, const QColor &color) override;

private:
    QPaintDevice *m_device;
    QPainter *m_painter;
};
