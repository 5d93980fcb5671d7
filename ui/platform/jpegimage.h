#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a JPEG with libjpeg into an RGB image; a null image when the data is not a
// JPEG that libjpeg can read. Called directly rather than through QImage, whose JPEG reader is
// a plug-in that the program would then have to find and ship: the banner is part of the window.
QImage decodeJpeg(const QByteArray &data);
