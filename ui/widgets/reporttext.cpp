/*
 * Builds the report's font, hinting at a fixed-pitch substitute should its faces be missing.
 */
#include "ui/widgets/reporttext.h"

#include "ui/platform/fontfaces.h"

QFont reportFont()
{
    QFont font;
    font.setFamilies(reportFaces());
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(11);
    return font;
}
