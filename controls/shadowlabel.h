#pragma once

#include "controls/textlabel.h"

// Where a label's shadow lies relative to its text; Frame is an outline all around it.
enum class ShadowStyle {
    None,
    Frame,
    LeftTop,
    Left,
    LeftBottom,
    Bottom,
    RightBottom,
    Right,
    RightTop,
    Top,
};

enum class ShadowSize { Small, Medium, Long };

// The distance of a shadow of this size: 1, 2 or 3 pixels.
int shadowPixels(ShadowSize size);

struct Shadow {
    ShadowStyle style = ShadowStyle::LeftTop;
    LabelColor color = QPalette::HighlightedText;
    ShadowSize size = ShadowSize::Small;

    int pixels() const { return shadowPixels(size); }

    bool operator==(const Shadow &) const = default;
};

// What one label's settings give another: the shadow, the caption and the font.
struct LabelSettings {
    Shadow shadow;
    QString caption;
    QFont font;
    LabelColor fontColor = QPalette::WindowText;
};

// A label that paints a drop shadow or an outline behind its caption. A disabled label
// shows embossed text instead.
class ShadowLabel : public TextLabel
{
    Q_OBJECT

public:
    explicit ShadowLabel(QWidget *parent = nullptr);

    const Shadow &shadow() const { return m_shadow; }
    // A different shadow re-measures the label and repaints it at once.
    void setShadow(const Shadow &shadow);

    LabelSettings settings() const;
    void setSettings(const LabelSettings &settings);

protected:
    void drawLabelText(TextSurface &surface, QRect &rect, int flags) override;

private:
    Shadow m_shadow;
};
