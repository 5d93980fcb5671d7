#include "ui/platform/fontfaces.h"

// Arial and Lucida Console come with every Windows. MS Sans Serif is a bitmap face that Qt does
// not draw, and its scalable namesake is narrower than Arial, so neither is asked for. The
// faces after the first stand in where a Windows-like system lacks it (Wine without Arial).
QStringList windowFaces()
{
    return {QStringLiteral("Arial"), QStringLiteral("Liberation Sans"), QStringLiteral("Arimo")};
}

QStringList reportFaces()
{
    return {QStringLiteral("Lucida Console"), QStringLiteral("Courier New"),
            QStringLiteral("DejaVu Sans Mono"), QStringLiteral("Liberation Mono")};
}
