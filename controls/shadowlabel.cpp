/*
 * Paints a caption with a shadow or outline by drawing the same text again at shifted places, the
 * shadow's copies first and the text itself on top. The base class calls drawLabelText to measure
 * as well as to paint, so the shifts left in rect are part of the result: fitToText takes the
 * label's size from the far edges of the moved rectangle.
 */
#include "controls/shadowlabel.h"

#include <vector>

namespace
{

struct Offset {
    int dx;
    int dy;
};

// Where the text sits, where a single shadow lies relative to the text, and how far the
// measured rectangle is pushed out beyond the text's place (only its positive parts count).
struct ShadowPlacement {
    Offset text;
    Offset shadow;
    Offset extra;
};

// Shadows to the left or above push the text away instead, so no copy starts before the
// rectangle's own corner. With px 2, LeftTop puts the text at (2, 2) and its shadow back at (0,
// 0), while RightBottom leaves the text at (0, 0) and puts the shadow at (2, 2).
ShadowPlacement placementOf(ShadowStyle style, int px)
{
    switch (style) {
    case ShadowStyle::None:
        return {{0, 0}, {0, 0}, {0, 0}};
    case ShadowStyle::Frame:
        return {{px, px}, {0, 0}, {2 * px, 2 * px}};
    case ShadowStyle::LeftTop:
        return {{px, px}, {-px, -px}, {-px, -px}};
    case ShadowStyle::Left:
        return {{px, 0}, {-px, 0}, {-px, 0}};
    case ShadowStyle::LeftBottom:
        return {{px, 0}, {-px, px}, {-px, px}};
    case ShadowStyle::Bottom:
        return {{0, 0}, {0, px}, {0, px}};
    case ShadowStyle::RightBottom:
        return {{0, 0}, {px, px}, {px, px}};
    case ShadowStyle::Right:
        return {{0, 0}, {px, 0}, {px, 0}};
    case ShadowStyle::RightTop:
        return {{0, px}, {px, -px}, {px, -px}};
    case ShadowStyle::Top:
        return {{0, px}, {0, -px}, {0, -px}};
    }
    return {};
}

void appendAxis(std::vector<Offset> &ring, int d)
{
    ring.insert(ring.end(), {{d, 0}, {-d, 0}, {0, d}, {0, -d}});
}

void appendDiagonal(std::vector<Offset> &ring, int d)
{
    ring.insert(ring.end(), {{d, d}, {d, -d}, {-d, -d}, {-d, d}});
}

// The outline's copies relative to the text. The ring distances are those of the fixed
// sizes, whatever the shadow's own size; the medium outline has no 1-pixel axis copies.
std::vector<Offset> framePositions(ShadowSize size)
{
    const int small = shadowPixels(ShadowSize::Small);
    const int medium = shadowPixels(ShadowSize::Medium);
    const int longest = shadowPixels(ShadowSize::Long);
    // Small gives 4 copies, Medium 8 and Long 20.
    std::vector<Offset> positions;
    if (size != ShadowSize::Medium)
        appendAxis(positions, small);
    if (size != ShadowSize::Small) {
        appendDiagonal(positions, small);
        appendAxis(positions, medium);
    }
    if (size == ShadowSize::Long) {
        appendDiagonal(positions, medium);
        appendAxis(positions, longest);
    }
    return positions;
}

} // namespace

int shadowPixels(ShadowSize size)
{
    // Relies on the order of the enumerators, Small being 0: reordering them changes the
    // distances.
    return int(size) + 1;
}

ShadowLabel::ShadowLabel(QWidget *parent) : TextLabel(parent)
{
    // The first fit has to wait for this constructor: drawLabelText is pure virtual in TextLabel
    // and cannot be reached while the base is being built.
    fitToText();
}

void ShadowLabel::setShadow(const Shadow &shadow)
{
    if (shadow == m_shadow)
        return;
    m_shadow = shadow;
    fitToText();
    repaint();
}

LabelSettings ShadowLabel::settings() const
{
    return {m_shadow, caption(), font(), fontColor()};
}

void ShadowLabel::setSettings(const LabelSettings &settings)
{
    setShadow(settings.shadow);
    setCaption(settings.caption);
    setFont(settings.font);
    setFontColor(settings.fontColor);
}

void ShadowLabel::drawLabelText(TextSurface &surface, QRect &rect, int flags)
{
    QString text = caption();
    // An empty or mnemonic-only caption still measures one line high.
    if ((flags & Qt::TextDontPrint) && (text.isEmpty() || (showMnemonic() && text == "&")))
        text += u' ';
    if (showMnemonic())
        flags |= Qt::TextShowMnemonic;
    flags = withReadingDirection(flags);
    const QPalette colours = palette();
    const QColor textColor = fontColor().resolve(colours);
    auto draw = [&](const QColor &color) { surface.drawText(text, rect, flags, font(), color); };
    const int px = m_shadow.pixels();

    // Keeps the right-aligned text and its shadow clear of the label's right edge.
    if (!autoSize() && (alignment() & Qt::AlignRight))
        rect.translate(-(px + 1), 0);

    // The light copy lies one pixel right of and below the dark one that covers it. The return
    // skips the placement, so a disabled label measures without room for a shadow.
    if (!isEnabled()) {
        rect.translate(1, 1);
        draw(colours.color(QPalette::Active, QPalette::Light));
        rect.translate(-1, -1);
        draw(colours.color(QPalette::Active, QPalette::Dark));
        return;
    }

    const ShadowPlacement placement = placementOf(m_shadow.style, px);
    rect.translate(placement.text.dx, placement.text.dy);
    const QColor shadowColor = m_shadow.color.resolve(colours);
    if (m_shadow.style == ShadowStyle::Frame) {
        for (const Offset &position : framePositions(m_shadow.size)) {
            // Each copy is offset from the text's place, so the shift is undone before the next
            // one.
            rect.translate(position.dx, position.dy);
            draw(shadowColor);
            rect.translate(-position.dx, -position.dy);
        }
    } else if (m_shadow.style != ShadowStyle::None) {
        rect.translate(placement.shadow.dx, placement.shadow.dy);
        draw(shadowColor);
        rect.translate(-placement.shadow.dx, -placement.shadow.dy);
    }
    draw(textColor);
    // Adds the room a shadow takes on the right or below. For RightBottom with px 2, a text 50
    // wide moves to 2 and ends at 52, where the shadow ends. Negative parts are skipped because
    // the text's own shift has already made that room.
    if (placement.extra.dx > 0)
        rect.translate(placement.extra.dx, 0);
    if (placement.extra.dy > 0)
        rect.translate(0, placement.extra.dy);
}
