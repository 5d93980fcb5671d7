#include "dazurllabel.h"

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

// The six attributes that hovering swaps, in the order they travel. Qt fonts carry no
// character set, so that one travels as nothing.
void copyFontAttributes(QFont &font, TColor &color, const QFont &sourceFont,
                        const TColor &sourceColor, qreal dotsPerInch)
{
    font.setFixedPitch(sourceFont.fixedPitch());
    font.setStyleHint(sourceFont.styleHint(), font.styleStrategy());
    color = sourceColor;
    font.setFamily(sourceFont.family());
    if (!sourceFont.families().isEmpty())
        font.setFamilies(sourceFont.families());
    font.setPointSizeF(pointSizeOf(sourceFont, dotsPerInch));
    copyFontStyle(font, sourceFont);
}

} // namespace

TDazURLLabel::TDazURLLabel(QWidget *parent) : TDazLabel(parent)
{
    QFont underlined = font();
    underlined.setUnderline(true);
    // An explicit font no longer follows the parent's.
    underlined.setResolveMask(QFont::AllPropertiesResolved);
    setFont(underlined);
    SetFontColor(clBlue);
    copyFontStyle(m_fontHover, font());
    m_fontHoverColor = clRed;
    setCursor(Qt::PointingHandCursor);
    m_action = std::make_unique<TDazAction>(this);
    Shadow()->SetStyle(shsFrame);
}

TDazURLLabel::~TDazURLLabel() = default;

void TDazURLLabel::SetAction(const TDazAction *value)
{
    m_action->CopyFrom(value);
}

void TDazURLLabel::applyFontAttributes(const FontAttributes &source)
{
    QFont changed = font();
    TColor color = FontColor();
    copyFontAttributes(changed, color, source.font, source.color, logicalDpiY());
    setFont(changed);
    SetFontColor(color);
}

void TDazURLLabel::DoMouseEnter()
{
    if (!SavedFont) {
        FontAttributes saved{QFont(), clWindowText};
        copyFontAttributes(saved.font, saved.color, font(), FontColor(), logicalDpiY());
        SavedFont = saved;
    }
    applyFontAttributes({m_fontHover, m_fontHoverColor});
    TDazLabel::DoMouseEnter();
}

void TDazURLLabel::DoMouseLeave()
{
    if (SavedFont) {
        applyFontAttributes(*SavedFont);
        SavedFont.reset();
    }
    TDazLabel::DoMouseLeave();
}

void TDazURLLabel::Click()
{
    if (!m_action->Execute())
        TDazLabel::Click();
}

void TDazURLLabel::CopyTo(TDazPersistent *destination) const
{
    auto *label = dynamic_cast<TDazURLLabel *>(destination);
    if (!label) {
        TDazLabel::CopyTo(destination);
        return;
    }
    if (label->Shadow())
        label->Shadow()->CopyFrom(Shadow());
    if (label->Action())
        label->Action()->CopyFrom(m_action.get());
    label->SetCaption(Caption());
    label->setFont(font());
    label->SetFontColor(FontColor());
}
