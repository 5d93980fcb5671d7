/*
 * Builds the report font, hinting Qt towards monospace should the listed families be missing.
 */
#include "ui/reporttext.h"

#include "ui/fontfaces.h"

QFont reportFont()
{
    QFont font;
    font.setFamilies(reportFaces());
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(11);
    return font;
}
