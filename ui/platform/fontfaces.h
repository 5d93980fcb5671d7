#pragma once

#include <QStringList>

// The faces the window asks for, first choice first; one list per platform, since each
// desktop has its own faces of the metrics the layout is drawn for.

// The window's captions: Arial's metrics.
QStringList windowFaces();

// The report's fixed-pitch face.
QStringList reportFaces();

class QFont;

// The desktop's font, for the windows laid out for any font (the schedule, the comparison),
// with the window's faces to stand in where the desktop lacks its own face.
QFont desktopFont();
