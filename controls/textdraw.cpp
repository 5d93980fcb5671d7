#include "textdraw.h"

#include <QFontMetrics>
#include <QPainter>
#include <QTextLayout>

#include <algorithm>
#include <cmath>

namespace
{

struct ShownText {
    QString text;
    std::vector<int> accelerators;
};

// "&x" shows x underlined, "&&" shows one "&", and a final lone "&" shows nothing.
ShownText resolvePrefixes(const QString &text, TextDrawFlags flags)
{
    if (flags & TextDrawFlag::NoPrefix)
        return {text, {}};
    ShownText shown;
    for (qsizetype i = 0; i < text.size(); ++i) {
        if (text[i] != u'&') {
            shown.text += text[i];
            continue;
        }
        if (++i == text.size())
            break;
        if (text[i] != u'&')
            shown.accelerators.push_back(int(shown.text.size()));
        shown.text += text[i];
    }
    return shown;
}

QTextOption lineOptions(const QFont &font, QPaintDevice *device, TextDrawFlags flags)
{
    QTextOption option(Qt::AlignLeft | Qt::AlignAbsolute);
    option.setWrapMode(QTextOption::NoWrap);
    option.setFlags(QTextOption::IncludeTrailingSpaces);
    option.setTextDirection((flags & TextDrawFlag::RightToLeft) ? Qt::RightToLeft
                                                                : Qt::LeftToRight);
    option.setTabStopDistance(8 * QFontMetrics(font, device).averageCharWidth());
    return option;
}

// Tabs stand for spaces unless they are expanded to tab stops.
QString shownLineText(const QString &text, TextDrawFlags flags)
{
    if (flags & TextDrawFlag::ExpandTabs)
        return text;
    QString plain = text;
    plain.replace(u'\t', u' ');
    return plain;
}

class LineMeasure
{
public:
    LineMeasure(const QFont &font, QPaintDevice *device, TextDrawFlags flags)
        : m_font(font), m_device(device), m_flags(flags), m_option(lineOptions(font, device, flags))
    {
    }

    int width(const QString &text) const
    {
        QTextLayout layout(shownLineText(text, m_flags), m_font, m_device);
        layout.setTextOption(m_option);
        layout.beginLayout();
        QTextLine line = layout.createLine();
        if (line.isValid())
            line.setLineWidth(1e6);
        layout.endLayout();
        return line.isValid() ? int(std::ceil(line.naturalTextWidth())) : 0;
    }

private:
    QFont m_font;
    QPaintDevice *m_device;
    TextDrawFlags m_flags;
    QTextOption m_option;
};

bool isBreakSpace(QChar c)
{
    return c == u' ' || c == u'\t';
}

struct LineSpan {
    qsizetype start;
    qsizetype length;
};

// Greedy word break: a line takes whole words while they fit; a word wider than the
// rectangle gets a line of its own. Spaces at a break belong to neither line.
std::vector<LineSpan> breakParagraph(const QString &text, qsizetype start, qsizetype end,
                                     int maxWidth, const LineMeasure &measure)
{
    std::vector<LineSpan> spans;
    qsizetype pos = start;
    do {
        qsizetype lineEnd = pos;
        while (lineEnd < end) {
            qsizetype next = lineEnd;
            while (next < end && isBreakSpace(text[next]))
                ++next;
            while (next < end && !isBreakSpace(text[next]))
                ++next;
            qsizetype visibleEnd = next;
            while (visibleEnd > pos && isBreakSpace(text[visibleEnd - 1]))
                --visibleEnd;
            const bool fits = measure.width(text.mid(pos, visibleEnd - pos)) <= maxWidth;
            if (lineEnd != pos && !fits)
                break;
            lineEnd = next;
        }
        if (lineEnd < end) {
            qsizetype visibleEnd = lineEnd;
            while (visibleEnd > pos && isBreakSpace(text[visibleEnd - 1]))
                --visibleEnd;
            spans.push_back({pos, visibleEnd - pos});
            pos = lineEnd;
            while (pos < end && isBreakSpace(text[pos]))
                ++pos;
        } else {
            spans.push_back({pos, end - pos});
            pos = end;
        }
    } while (pos < end);
    return spans;
}

std::vector<LineSpan> splitLines(const QString &text, TextDrawFlags flags, int maxWidth,
                                 const LineMeasure &measure)
{
    std::vector<LineSpan> spans;
    if (text.isEmpty())
        return spans;
    qsizetype start = 0;
    for (;;) {
        qsizetype end = start;
        while (end < text.size() && text[end] != u'\n' && text[end] != u'\r')
            ++end;
        if (flags & TextDrawFlag::WordBreak) {
            auto paragraph = breakParagraph(text, start, end, maxWidth, measure);
            spans.insert(spans.end(), paragraph.begin(), paragraph.end());
        } else {
            spans.push_back({start, end - start});
        }
        if (end == text.size())
            break;
        start = end + 1;
        if (text[end] == u'\r' && start < text.size() && text[start] == u'\n')
            ++start;
    }
    return spans;
}

} // namespace

QString shownText(const QString &text, TextDrawFlags flags)
{
    return resolvePrefixes(text, flags).text;
}

TextLayout layoutText(const QFont &font, const QString &text, const TextRect &rect,
                      TextDrawFlags flags, QPaintDevice *device)
{
    const ShownText shown = resolvePrefixes(text, flags);
    const LineMeasure measure(font, device, flags);
    TextLayout layout;
    layout.lineHeight = QFontMetrics(font, device).height();
    layout.extent = {rect.left, rect.top, rect.left, rect.top};

    const int boxWidth = rect.right - rect.left;
    int y = rect.top;
    for (const LineSpan &span : splitLines(shown.text, flags, boxWidth, measure)) {
        TextLine line;
        line.text = shown.text.mid(span.start, span.length);
        for (int index : shown.accelerators)
            if (index >= span.start && index < span.start + span.length)
                line.accelerators.push_back(int(index - span.start));
        line.width = measure.width(line.text);
        if (flags & TextDrawFlag::AlignRight)
            line.x = rect.right - line.width;
        else if (flags & TextDrawFlag::AlignHCenter)
            line.x = rect.left + (boxWidth - line.width) / 2;
        else
            line.x = rect.left;
        line.y = y;
        y += layout.lineHeight;
        layout.extent.right = std::max(layout.extent.right, rect.left + line.width);
        layout.lines.push_back(std::move(line));
    }
    layout.extent.bottom = y;
    return layout;
}

TextRect measureText(const QFont &font, const QString &text, const TextRect &rect,
                     TextDrawFlags flags, QPaintDevice *device)
{
    return layoutText(font, text, rect, flags, device).extent;
}

PainterSurface::PainterSurface(QPainter *painter, QPaintDevice *device)
    : m_painter(painter), m_device(device)
{
}

void PainterSurface::setFont(const QFont &font, const QColor &color)
{
    m_font = font;
    m_color = color;
}

void PainterSurface::setFontColor(const QColor &color)
{
    m_color = color;
}

void PainterSurface::drawText(const QString &text, TextRect &rect, TextDrawFlags flags)
{
    const TextLayout layout = layoutText(m_font, text, rect, flags, m_device);
    if (flags & TextDrawFlag::MeasureOnly) {
        rect = layout.extent;
        return;
    }
    if (!m_painter)
        return;
    m_painter->save();
    m_painter->setClipRect(
        QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top),
        Qt::IntersectClip);
    m_painter->setPen(m_color);
    const QTextOption option = lineOptions(m_font, m_device, flags);
    for (const TextLine &line : layout.lines) {
        QTextLayout text(shownLineText(line.text, flags), m_font, m_device);
        text.setTextOption(option);
        QList<QTextLayout::FormatRange> underlines;
        for (int index : line.accelerators) {
            QTextLayout::FormatRange range;
            range.start = index;
            range.length = 1;
            range.format.setFontUnderline(true);
            underlines.append(range);
        }
        text.setFormats(underlines);
        text.beginLayout();
        QTextLine textLine = text.createLine();
        if (textLine.isValid())
            textLine.setLineWidth(line.width);
        text.endLayout();
        text.draw(m_painter, QPointF(line.x, line.y));
    }
    m_painter->restore();
}

void PainterSurface::fillRect(const TextRect &rect, const QColor &color)
{
    if (m_painter)
        m_painter->fillRect(
            QRect(rect.left, rect.top, rect.right - rect.left, rect.bottom - rect.top), color);
}
