#include "ui/platform/fontfaces.h"

#include <QApplication>
#include <QFont>

QFont desktopFont()
{
    // Wine without the Windows faces would otherwise take a mathematical face, whose text a
    // line edit does not draw at all.
    QFont font = QApplication::font();
    font.setFamilies(QStringList{font.family()} + windowFaces());
    return font;
}
