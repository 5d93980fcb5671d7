/*
 * Returns a fixed colour unchanged and looks a role up in the palette's Active group, even for a
 * disabled label.
 */
#include "controls/labelcolor.h"

QColor LabelColor::resolve(const QPalette &palette) const
{
    if (const auto *role = std::get_if<QPalette::ColorRole>(&m_value))
        return palette.color(QPalette::Active, *role);
    return std::get<QColor>(m_value);
}
