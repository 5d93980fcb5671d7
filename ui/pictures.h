#pragma once

#include <QIcon>
#include <QImage>
#include <QPixmap>

// The pictures built into the program.

// The banner across the top of the window, decoded by libjpeg; null if it cannot be read.
QImage BannerPicture();

// The question mark of the tax-note button, with its background colour made transparent.
QPixmap NoteGlyph();

// A pocket calculator at 16, 32 and 48 pixels.
QIcon ApplicationIcon();

// The image with every pixel of the given colour made fully transparent.
QImage WithTransparentColour(const QImage &image, QRgb colour);
