#include "controls/urllabel.h"

#include <QPointer>

namespace
{

void copyFontStyle(QFont &destination, const QFont &source)
{
    destination.setWeight(source.weight());
    destination.setStyle(source.style());
    destination.setUnderline(source.underline());
    destination.setStrikeOut(source.strikeOut());
}

// A font set by pixel height has no point size of its own: convert at the device's
// resolution, so the size travels in points either way.
qreal pointSizeOf(const QFont &font, qreal dotsPerInch)
{
    if (font.pointSizeF() > 0)
        return font.pointSizeF();
    return font.pixelSize() * 72.0 / dotsPerInch;
}

// The font attributes that hovering swaps, in the order they travel; the colour travels
// beside the font. Qt fonts carry no character set, so that one travels as nothing.
void copyFontAttributes(QFont &font, const QFont &source, qreal dotsPerInch)
{
    font.setFixedPitch(source.fixedPitch());
    font.setStyleHint(source.styleHint(), font.styleStrategy());
    font.setFamily(source.family());
    if (!source.families().isEmpty())
        font.setFamilies(source.families());
    font.setPointSizeF(pointSizeOf(source, dotsPerInch));
    copyFontStyle(font, source);
}

} // namespace

UrlLabel::UrlLabel(QWidget *parent) : ShadowLabel(parent)
{
    QFont underlined = font();
    underlined.setUnderline(true);
    // An explicit font no longer follows the parent's.
    underlined.setResolveMask(QFont::AllPropertiesResolved);
    setFont(underlined);
    setFontColor(QColor(Qt::blue));
    copyFontStyle(m_hoverFont, font());
    setCursor(Qt::PointingHandCursor);
    Shadow outline = shadow();
    outline.style = ShadowStyle::Frame;
    setShadow(outline);
}

void UrlLabel::applyFontAttributes(const FontAttributes &source)
{
    QFont changed = font();
    copyFontAttributes(changed, source.font, logicalDpiY());
    setFont(changed);
    setFontColor(source.color);
}

void UrlLabel::enterEvent(QEnterEvent *event)
{
    ShadowLabel::enterEvent(event);
    // Entering again re-applies the hover font but keeps the font saved first.
    if (!m_savedFont) {
        QFont saved;
        copyFontAttributes(saved, font(), logicalDpiY());
        m_savedFont = FontAttributes{saved, fontColor()};
    }
    applyFontAttributes({m_hoverFont, m_hoverFontColor});
}

void UrlLabel::leaveEvent(QEvent *event)
{
    ShadowLabel::leaveEvent(event);
    if (m_savedFont) {
        applyFontAttributes(*m_savedFont);
        m_savedFont.reset();
    }
}

void UrlLabel::click()
{
    if (!m_action.isSet()) {
        ShadowLabel::click();
        return;
    }
    // The reply may come once the desktop's program has ended: after the label is gone, or
    // with another action set meanwhile.
    m_action.run([label = QPointer<UrlLabel>(this), action = m_action](bool carriedOut) {
        if (!carriedOut && label)
            emit label->actionFailed(action);
    });
}
