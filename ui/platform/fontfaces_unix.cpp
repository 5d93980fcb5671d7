/*
 * Lists the font families for the windows and the report on Unix-like systems, in the order in
 * which they are preferred.
 */
#include "ui/platform/fontfaces.h"

// Liberation Sans, which the package installs, has Arial's metrics.
QStringList windowFaces()
{
    return {QStringLiteral("MS Sans Serif"),   QStringLiteral("Microsoft Sans Serif"),
            QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
            QStringLiteral("Nimbus Sans"),     QStringLiteral("DejaVu Sans")};
}

// Every face here is fixed-width, so falling back to another keeps characters aligned in columns.
QStringList reportFaces()
{
    return {QStringLiteral("Lucida Console"), QStringLiteral("DejaVu Sans Mono"),
            QStringLiteral("Liberation Mono"), QStringLiteral("Noto Sans Mono"),
            QStringLiteral("Nimbus Mono PS")};
}
