#pragma once

#include <QColor>
#include <QPalette>

#include <variant>

// A colour as a label's settings hold it: either fixed, or a role of the palette that is
// looked up when the label draws, so it follows the desktop's colour scheme.
class LabelColor
{
public:
    LabelColor(const QColor &fixed) : m_value(fixed) {}
    LabelColor(QPalette::ColorRole role) : m_value(role) {}

    QColor resolve(const QPalette &palette) const;

    bool operator==(const LabelColor &) const = default;

private:
    std::variant<QColor, QPalette::ColorRole> m_value;
};
