#include "controls/textdraw.h"

#include <QFontMetrics>
#include <QPainter>

QString shownText(const QString &text)
{
    QString shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] == u'&' && ++i == text.size())
            break;
        shown += text[i];
    }
    return shown;
}

PainterSurface::PainterSurface(QPaintDevice *device, QPainter *painter)
    : m_device(device), m_painter(painter)
{
}

void PainterSurface::drawText(const QString &text, QRect &rect, int flags, const QFont &font,
                              const QColor &color)
{
    // Qt shows a carriage return as a space: a lone one would join two lines, and the one
    // of "\r\n" would end its line in a space that shifts right-aligned text.
    QString lines = text;
    lines.replace(QLatin1String("\r\n"), QLatin1String("\n")).replace(u'\r', u'\n');
    // The alignment is visual already: Qt would mirror it again for right-to-left text. Left
    // is explicit, since Qt expands tabs only in text aligned at its reading start.
    flags |= Qt::AlignAbsolute;
    if (!(flags & (Qt::AlignRight | Qt::AlignHCenter)))
        flags |= Qt::AlignLeft;
    if (flags & Qt::TextDontPrint) {
        rect.setSize(QFontMetrics(font, m_device).boundingRect(rect, flags, lines).size());
        return;
    }
    if (!m_painter)
        return;
    m_painter->setFont(font);
    m_painter->setPen(color);
    m_painter->drawText(rect, flags, lines);
}

void PainterSurface::fillRect(const QRect &rect, const QColor &color)
{
    if (m_painter)
        m_painter->fillRect(rect, color);
}
