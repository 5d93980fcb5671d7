#pragma once

#include <QColor>

#include <array>

// The charts' colours, each at least 3:1 against white and against the dark greys of dark
// desktop themes. The lines take them in turn, told apart by hue: the savings or the balance
// blue, what was paid in orange, and a comparison's offers all six.
inline const std::array<QColor, 6> kChartLineColours = {
    QColor(0x3a, 0x80, 0xe0), QColor(0xc8, 0x64, 0x00), QColor(0x2a, 0x9a, 0x3a),
    QColor(0xb0, 0x60, 0xe0), QColor(0xe0, 0x48, 0x8a), QColor(0x0e, 0x96, 0x96),
};

// The deposit insurance's limit, drawn dashed.
inline const QColor kInsuranceLimitColour(0x20, 0x98, 0x60);
