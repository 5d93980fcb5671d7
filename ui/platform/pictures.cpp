/*
 * Loads the pictures from the Qt resources built into the program and makes one colour of an image
 * transparent where needed. A banner or glyph that cannot be read comes back null.
 */
#include "ui/platform/pictures.h"

#include "ui/platform/jpegimage.h"

#include <QFile>

QImage bannerPicture()
{
    QFile file(QStringLiteral(":/assets/banner.jpg"));
    if (!file.open(QIODevice::ReadOnly))
        return {};
    return decodeJpeg(file.readAll());
}

QImage withTransparentColour(const QImage &image, QRgb colour)
{
    // Format_ARGB32 stores each pixel as one QRgb, which the cast below relies on; the caller's
    // image stays unchanged.
    QImage result = image.convertToFormat(QImage::Format_ARGB32);
    // The colour's own alpha is ignored: 0x00c0c0c0 gives the key 0xffc0c0c0. A pixel 0x80c0c0c0
    // has that colour but fails the alpha test, so it is kept.
    const QRgb key = colour | 0xff000000u;
    for (int y = 0; y < result.height(); ++y) {
        auto *line = reinterpret_cast<QRgb *>(result.scanLine(y));
        for (int x = 0; x < result.width(); ++x) {
            if ((line[x] | 0xff000000u) == key && qAlpha(line[x]) == 255)
                line[x] = 0;
        }
    }
    return result;
}

QPixmap noteGlyph()
{
    const QImage glyph(QStringLiteral(":/assets/note-glyph.png"));
    if (glyph.isNull())
        return {};
    // The glyph's bottom-left pixel holds its background colour.
    return QPixmap::fromImage(withTransparentColour(glyph, glyph.pixel(0, glyph.height() - 1)));
}

QIcon applicationIcon()
{
    QIcon icon;
    for (const int size : {16, 32, 48})
        icon.addFile(QStringLiteral(":/assets/icon-%1.png").arg(size), QSize(size, size));
    return icon;
}
