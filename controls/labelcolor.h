#pragma once

#include <QColor>
#include <QPalette>

#include <variant>

// A colour as a label's settings hold it: either fixed, or a role of the palette that is
// looked up when the label draws, so it follows the desktop's colour scheme.
class TColor
{
public:
    TColor() : m_value(QColor(Qt::black)) {}
    TColor(const QColor &fixed) : m_value(fixed) {}
    constexpr TColor(QPalette::ColorRole role) : m_value(role) {}

    QColor resolve(const QPalette &palette) const;

    bool operator==(const TColor &) const = default;

private:
    std::variant<QColor, QPalette::ColorRole> m_value;
};

// The system colours the labels use, mapped onto the palette's roles.
inline const TColor clHighlightText{QPalette::HighlightedText};
inline const TColor clBtnHighlight{QPalette::Light};
inline const TColor clBtnShadow{QPalette::Dark};
inline const TColor clBtnFace{QPalette::Window};
inline const TColor clWindow{QPalette::Base};
inline const TColor clWindowText{QPalette::WindowText};
inline const TColor clBlue{QColor(0, 0, 255)};
inline const TColor clRed{QColor(255, 0, 0)};
