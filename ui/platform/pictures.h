#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

// The pictures built into the program.

// The banner across the top of the window, decoded by libjpeg; null if it cannot be read.
QImage bannerPicture();

// The question mark of the tax-note button, with its background colour made transparent.
QPixmap noteGlyph();

// A pocket calculator at 16, 32 and 48 pixels.
QIcon applicationIcon();

// The image with every pixel of the given colour made fully transparent.
QImage withTransparentColour(const QImage &image, QRgb colour);
