#pragma once

#include <QStringList>

// The faces the window asks for, first choice first; one list per platform, since each
// desktop has its own faces of the metrics the layout is drawn for.

// The window's captions: Arial's metrics.
QStringList windowFaces();

// The report's fixed-pitch face.
QStringList reportFaces();
