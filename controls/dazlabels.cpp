/*
 * Measures and draws a label's text together with the shadow or outline behind it. DrawLabelText
 * does both jobs on one rectangle that it moves step by step: the offset of each shadow copy is
 * undone before the next drawing, while the text's own shift and the room for the shadow stay in
 * the result. placementOf supplies the offsets of a single shadow, framePositions those of an
 * outline's copies.
 */
#include "dazlabels.h"

#include <array>
#include <vector>

namespace
{

struct Offset {
    int dx;
    int dy;
};

// Where the text sits (T), where a single shadow lies relative to the text (D), and how
// far the measured rectangle is pushed out beyond T (E, only its positive parts count).
struct ShadowPlacement {
    Offset text;
    Offset shadow;
    Offset extra;
};

// Where the shadow falls left of or above the text, the text moves in and the shadow takes the
// starting edge. For shsLeftTop at 2 pixels the text shifts by (2, 2) and the shadow lies (-2, -2)
// from it, back at the start; the negative extra adds nothing. For shsRightBottom the text stays,
// the shadow lies at (2, 2), and the extra of (2, 2) makes room for it.
ShadowPlacement placementOf(TDazShadowStyle style, int px)
{
    switch (style) {
    case shsNone:
        return {{0, 0}, {0, 0}, {0, 0}};
    case shsFrame:
        return {{px, px}, {0, 0}, {2 * px, 2 * px}};
    case shsLeftTop:
        return {{px, px}, {-px, -px}, {-px, -px}};
    case shsLeft:
        return {{px, 0}, {-px, 0}, {-px, 0}};
    case shsLeftBottom:
        return {{px, 0}, {-px, px}, {-px, px}};
    case shsBottom:
        return {{0, 0}, {0, px}, {0, px}};
    case shsRightBottom:
        return {{0, 0}, {px, px}, {px, px}};
    case shsRight:
        return {{0, 0}, {px, 0}, {px, 0}};
    case shsRightTop:
        return {{0, px}, {px, -px}, {px, -px}};
    case shsTop:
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
std::vector<Offset> framePositions(TDazShadowSize size)
{
    const int small = TDazShadow::SizeToPixels(ssSmall);
    const int medium = TDazShadow::SizeToPixels(ssMedium);
    const int longer = TDazShadow::SizeToPixels(ssLong);
    std::vector<Offset> positions;
    // Small gives 4 copies, medium 8 and long 20. The farthest lie 1, 2 and 3 pixels out, the same
    // distance by which placementOf moves the text in for an outline of that size.
    if (size != ssMedium)
        appendAxis(positions, small);
    if (size != ssSmall) {
        appendDiagonal(positions, small);
        appendAxis(positions, medium);
    }
    if (size == ssLong) {
        appendDiagonal(positions, medium);
        appendAxis(positions, longer);
    }
    return positions;
}

} // namespace

void TDazShadow::SetStyle(TDazShadowStyle value)
{
    if (value == m_style)
        return;
    m_style = value;
    Changed();
}

void TDazShadow::SetColor(const TColor &value)
{
    if (value == m_color)
        return;
    m_color = value;
    Changed();
}

void TDazShadow::SetSize(TDazShadowSize value)
{
    if (value == m_size)
        return;
    m_size = value;
    Changed();
}

void TDazShadow::Changed()
{
    emit OnChange(this);
}

void TDazShadow::CopyTo(TDazPersistent *destination) const
{
    auto *shadow = dynamic_cast<TDazShadow *>(destination);
    if (!shadow) {
        TDazPersistent::CopyTo(destination);
        return;
    }
    // Writes the fields directly and announces once; the setters could make the label re-measure
    // and repaint up to three times. Unlike them, this announces even when nothing differs.
    shadow->m_style = m_style;
    shadow->m_color = m_color;
    shadow->m_size = m_size;
    shadow->Changed();
}

TDazCustomLabel::TDazCustomLabel(QWidget *parent)
    : TextLabel(parent), m_shadow(std::make_unique<TDazShadow>())
{
    connect(m_shadow.get(), &TDazShadow::OnChange, this, &TDazCustomLabel::ShadowChanged);
    // Virtual calls made while the base constructor runs do not reach this class's DrawLabelText,
    // and m_shadow does not exist then, so bounds that count the shadow can be set only from here
    // on.
    AdjustBounds();
}

TDazCustomLabel::~TDazCustomLabel() = default;

void TDazCustomLabel::SetShadow(const TDazShadow *value)
{
    // Only settings are copied. The label's own shadow object must stay, as it is the one
    // connected to ShadowChanged.
    m_shadow->CopyFrom(value);
}

void TDazCustomLabel::ShadowChanged(TDazShadow *)
{
    AdjustBounds();
    repaint();
}

void TDazCustomLabel::MouseEnter()
{
    TextLabel::MouseEnter();
    DoMouseEnter();
}

void TDazCustomLabel::MouseLeave()
{
    TextLabel::MouseLeave();
    DoMouseLeave();
}

void TDazCustomLabel::DrawLabelText(TextSurface &surface, TextRect &rect, DrawFlags flags)
{
    QString text = Caption();
    // An empty or accelerator-only caption still measures one line high.
    if ((flags & dtCalcRect) && (text.isEmpty() || (ShowAccelChar() && text == "&")))
        text += u' ';
    if (!ShowAccelChar())
        flags |= dtNoPrefix;
    flags = DrawTextBiDiModeFlags(flags);
    const QPalette colours = palette();
    const QColor fontColor = FontColor().resolve(colours);
    surface.setFont(font(), fontColor);
    const int px = m_shadow->Pixels();

    // Keeps the right-aligned text and its shadow clear of the label's right edge.
    if (!AutoSize() && Alignment() == taRightJustify)
        rect.offset(-(px + 1), 0);

    // A disabled label looks engraved: a highlight copy one pixel right and down, then the text
    // over it in its usual place. Returning here skips the shadow, the text's shift and the extra,
    // so measuring a disabled label leaves no room for a shadow.
    if (!isEnabled()) {
        rect.offset(1, 1);
        surface.setFontColor(clBtnHighlight.resolve(colours));
        surface.drawText(text, rect, flags);
        rect.offset(-1, -1);
        surface.setFontColor(clBtnShadow.resolve(colours));
        surface.drawText(text, rect, flags);
        return;
    }

    const TDazShadowStyle style = m_shadow->Style();
    const ShadowPlacement placement = placementOf(style, px);
    rect.offset(placement.text.dx, placement.text.dy);
    const QColor shadowColor = m_shadow->Color().resolve(colours);
    if (style == shsFrame) {
        surface.setFontColor(shadowColor);
        for (const Offset &position : framePositions(m_shadow->Size())) {
            rect.offset(position.dx, position.dy);
            surface.drawText(text, rect, flags);
            rect.offset(-position.dx, -position.dy);
        }
        surface.setFontColor(fontColor);
    } else if (style != shsNone) {
        rect.offset(placement.shadow.dx, placement.shadow.dy);
        surface.setFontColor(shadowColor);
        surface.drawText(text, rect, flags);
        rect.offset(-placement.shadow.dx, -placement.shadow.dy);
        surface.setFontColor(fontColor);
    }
    // The text is drawn last so that it covers the shadow where they overlap.
    surface.drawText(text, rect, flags);
    // Both edges move, so the room needed shows in the right and bottom edges, not in the width or
    // height. With shsRight at 3 pixels, a text measured from 0 to 50 ends as 3 to 53.
    if (placement.extra.dx > 0)
        rect.offset(placement.extra.dx, 0);
    if (placement.extra.dy > 0)
        rect.offset(0, placement.extra.dy);
}

void TDazCustomLabel::CopyTo(TDazPersistent *destination) const
{
    auto *label = dynamic_cast<TDazCustomLabel *>(destination);
    if (!label) {
        TDazPersistent::CopyTo(destination);
        return;
    }
    // Setting the shadow through CopyFrom makes the destination re-measure itself.
    if (label->Shadow())
        label->Shadow()->CopyFrom(m_shadow.get());
    label->SetCaption(Caption());
    label->setFont(font());
    label->SetFontColor(FontColor());
}

TDazLabel::TDazLabel(QWidget *parent) : TDazCustomLabel(parent) {}
