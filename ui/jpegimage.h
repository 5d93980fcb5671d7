#pragma once

#include <QByteArray>
#include <QImage>

// Decodes a JPEG with libjpeg into an RGB image; a null image when the data is not a
// JPEG that libjpeg can read.
QImage decodeJpeg(const QByteArray &data);
