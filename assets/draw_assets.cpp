// Draws the program's pictures into the folder given as the argument: the banner as a
// baseline JPEG written with libjpeg, the note glyph and the calculator icons as PNG, and the
// same icons in one Windows icon file.
#include <QBuffer>
#include <QFile>
#include <QImage>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

#include <cstdint>
#include <cstdio>
#include <string>
#include <vector>

#include <jpeglib.h>

namespace
{

// The banner's flat left field and the first stop of its gradient share this colour, so the two
// meet at x = 320 without a seam.
const QColor kMidBlue(58, 116, 196);
const QColor kSkyBlue(166, 202, 240);

bool writeJpeg(const QImage &picture, const std::string &path)
{
    // The file is opened before libjpeg is set up, so a failure here returns with nothing to
    // release.
    std::FILE *file = std::fopen(path.c_str(), "wb");
    if (!file)
        return false;
    // Three bytes a pixel in the order red, green, blue, as input_components and JCS_RGB declare
    // below; the banner itself is drawn with four.
    const QImage rgb = picture.convertToFormat(QImage::Format_RGB888);

    jpeg_compress_struct info;
    jpeg_error_mgr error;
    // The error handler must be in place before jpeg_create_compress, which may already report
    // through it.
    info.err = jpeg_std_error(&error);
    jpeg_create_compress(&info);
    jpeg_stdio_dest(&info, file);
    info.image_width = static_cast<JDIMENSION>(rgb.width());
    info.image_height = static_cast<JDIMENSION>(rgb.height());
    info.input_components = 3;
    info.in_color_space = JCS_RGB;
    // The defaults depend on in_color_space, so that is set first; the quality comes after, or
    // this call would reset it.
    jpeg_set_defaults(&info); // sequential (baseline) coding
    jpeg_set_quality(&info, 92, TRUE);
    jpeg_start_compress(&info, TRUE);
    // jpeg_write_scanlines advances next_scanline itself, so the loop needs no counter. The cast
    // is there because libjpeg's row type is not const, though it only reads the row.
    while (info.next_scanline < info.image_height) {
        JSAMPROW row = const_cast<uchar *>(rgb.constScanLine(static_cast<int>(info.next_scanline)));
        jpeg_write_scanlines(&info, &row, 1);
    }
    // This writes out what the compressor still holds, so it must come before the destroy call and
    // the fclose.
    jpeg_finish_compress(&info);
    jpeg_destroy_compress(&info);
    // stdio flushes its buffer on closing, so a late failure such as a full disk shows up only
    // here.
    return std::fclose(file) == 0;
}

// `centre` is the middle of the top face, and the coin's side reaches 4 below it. The parts go
// from back to front: side, bottom ellipse, then the face over both.
void drawCoin(QPainter &painter, QPointF centre)
{
    const QRectF face(centre.x() - 17, centre.y() - 5, 34, 10);
    painter.setPen(QPen(QColor(150, 105, 20), 1));
    painter.setBrush(QColor(212, 160, 40));
    painter.drawRect(QRectF(face.left(), centre.y(), face.width(), 4));
    painter.drawEllipse(face.translated(0, 4));
    painter.setPen(Qt::NoPen);
    // Slightly narrower and without a pen, this covers the outlines that cross the side but leaves
    // its left and right edges and the bottom arc.
    painter.drawRect(QRectF(face.left() + 0.5, centre.y(), face.width() - 1, 4));
    painter.setPen(QPen(QColor(150, 105, 20), 1));
    QRadialGradient shine(centre - QPointF(6, 2), 20);
    shine.setColorAt(0, QColor(255, 236, 150));
    shine.setColorAt(1, QColor(230, 182, 60));
    painter.setBrush(shine);
    painter.drawEllipse(face);
}

// The puffs are given relative to `at` and multiplied by `scale`: at (650, 40) and 0.8 the middle
// one starts at (661.2, 40) and measures 24 by 17.6. Where puffs overlap, the translucent white is
// laid twice and looks denser.
void drawCloud(QPainter &painter, QPointF at, qreal scale)
{
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 150));
    const QRectF puffs[] = {{0, 8, 44, 18}, {14, 0, 30, 22}, {32, 6, 36, 20}};
    for (const QRectF &puff : puffs)
        painter.drawEllipse(QRectF(at.x() + puff.x() * scale, at.y() + puff.y() * scale,
                                   puff.width() * scale, puff.height() * scale));
}

// A sky-blue banner whose left part is a plain mid-blue field: the link label with its
// white letters lies there. Rising coin stacks on the right stand for growing savings.
QImage drawBanner()
{
    QImage banner(760, 136, QImage::Format_RGB32);
    QPainter painter(&banner);
    painter.setRenderHint(QPainter::Antialiasing);

    // A new QImage holds undefined pixels, so the whole banner is filled before anything else is
    // drawn.
    painter.fillRect(banner.rect(), kMidBlue);
    QLinearGradient sky(320, 0, 760, 0);
    sky.setColorAt(0, kMidBlue);
    sky.setColorAt(1, kSkyBlue);
    painter.fillRect(QRect(320, 0, 440, 136), sky);

    drawCloud(painter, {470, 14}, 1.0);
    drawCloud(painter, {650, 40}, 0.8);
    drawCloud(painter, {560, 92}, 0.6);

    const int heights[] = {2, 3, 5, 7, 10};
    for (int stack = 0; stack < 5; ++stack) {
        const qreal x = 450 + stack * 58;
        // Coins go from the bottom up, 7 apart, so each one covers the face of the coin below. The
        // lowest ends at 118 + 4 + 5 = 127, above the band at 130; the tenth of the last stack has
        // its face at 118 - 63 = 55.
        for (int coin = 0; coin < heights[stack]; ++coin)
            drawCoin(painter, {x, 118.0 - coin * 7});
    }

    QPainterPath rise;
    rise.moveTo(420, 112);
    rise.cubicTo(520, 104, 620, 70, 712, 22);
    painter.setBrush(Qt::NoBrush);
    painter.setPen(QPen(QColor(255, 255, 255, 210), 3, Qt::SolidLine, Qt::RoundCap));
    painter.drawPath(rise);
    // The curve's end at (712, 22) lies inside this triangle, so line and head join without a gap.
    QPainterPath head;
    head.moveTo(722, 16);
    head.lineTo(700, 19);
    head.lineTo(711, 34);
    head.closeSubpath();
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(255, 255, 255, 230));
    painter.drawPath(head);

    painter.fillRect(QRect(0, 130, 760, 6), QColor(40, 92, 168));
    return banner;
}

// A white question mark on a blue disc. The black of the corners is the glyph's
// transparent colour, so the disc's edge is drawn without blending into it.
QImage drawNoteGlyph()
{
    QImage glyph(24, 24, QImage::Format_RGB32);
    glyph.fill(Qt::black);
    QPainter painter(&glyph);
    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(30, 96, 200));
    painter.drawEllipse(QRect(1, 1, 22, 22));
    painter.setBrush(QColor(70, 136, 230));
    painter.drawEllipse(QRect(4, 3, 14, 10));

    // Smoothing is turned on only after the disc. The mark lies wholly inside it, so its soft
    // edges blend with blue and never with the transparent black.
    painter.setRenderHint(QPainter::Antialiasing);
    QPainterPath mark;
    mark.moveTo(8.2, 9.0);
    mark.cubicTo(8.2, 6.2, 10.0, 5.0, 12.0, 5.0);
    mark.cubicTo(14.2, 5.0, 15.8, 6.4, 15.8, 8.4);
    mark.cubicTo(15.8, 10.6, 12.2, 11.2, 12.2, 14.2);
    // The flat cap ends the stroke at 14.2, and the dot starts at 17.6 - 1.6 = 16. A round cap
    // would add 1.3 and nearly close that gap.
    painter.setPen(QPen(Qt::white, 2.6, Qt::SolidLine, Qt::FlatCap, Qt::RoundJoin));
    painter.setBrush(Qt::NoBrush);
    painter.drawPath(mark);
    painter.setPen(Qt::NoPen);
    painter.setBrush(Qt::white);
    painter.drawEllipse(QPointF(12.2, 17.6), 1.6, 1.6);
    return glyph;
}

// A pocket calculator: dark body, green display, a grid of keys with an orange one.
QImage drawCalculator(int size)
{
    QImage icon(size, size, QImage::Format_ARGB32);
    icon.fill(Qt::transparent);
    QPainter painter(&icon);
    // All measures below are in sixteenths of the side, so one drawing serves every size: at 32, u
    // is 2 and the body is 24 pixels wide.
    const qreal u = size / 16.0;
    // At 16 pixels a unit is one pixel, so smoothing, outline and digits are dropped and the keys
    // get whole-pixel sizes.
    painter.setRenderHint(QPainter::Antialiasing, size > 16);

    painter.setPen(size > 16 ? QPen(QColor(30, 32, 38), u * 0.5) : Qt::NoPen);
    painter.setBrush(QColor(66, 72, 84));
    painter.drawRoundedRect(QRectF(2 * u, 0.5 * u, 12 * u, 15 * u), u, u);

    painter.setPen(Qt::NoPen);
    painter.setBrush(QColor(176, 214, 150));
    painter.drawRect(QRectF(3.5 * u, 2 * u, 9 * u, 3 * u));
    if (size > 16) {
        painter.setBrush(QColor(40, 60, 36));
        for (int digit = 0; digit < 4; ++digit)
            painter.drawRect(QRectF((8.2 + digit * 1.05) * u, 2.8 * u, 0.7 * u, 1.4 * u));
    }

    for (int row = 0; row < 4; ++row) {
        for (int column = 0; column < 3; ++column) {
            const bool equals = row == 3 && column == 2;
            painter.setBrush(equals ? QColor(240, 140, 40) : QColor(222, 226, 232));
            painter.drawRect(QRectF((3.5 + column * 3.2) * u, (6.5 + row * 2.1) * u,
                                    size > 16 ? 2.4 * u : 2 * u, size > 16 ? 1.5 * u : u));
        }
    }
    return icon;
}

// Writes the lowest `size` bytes of the value, low byte first, and drops higher ones: 70 in four
// bytes becomes 70, 0, 0, 0. `size` may be at most 4, the width of the value.
void appendLittleEndian(QByteArray &bytes, std::uint32_t value, int size)
{
    for (int i = 0; i < size; ++i)
        bytes.append(char((value >> (8 * i)) & 0xff));
}

// A Windows icon file whose images are PNG streams, as Windows has read them since Vista:
// a directory of 16-byte entries, then the images. A side of 256 is written as 0.
bool writeIco(const std::vector<QImage> &icons, const std::string &path)
{
    // The images are encoded first, because the directory in front of them needs their lengths.
    std::vector<QByteArray> images;
    for (const QImage &icon : icons) {
        QByteArray png;
        QBuffer buffer(&png);
        buffer.open(QIODevice::WriteOnly);
        if (!icon.save(&buffer, "PNG"))
            return false;
        images.push_back(png);
    }
    QByteArray file;
    appendLittleEndian(file, 0, 2);
    appendLittleEndian(file, 1, 2); // an icon, not a cursor
    appendLittleEndian(file, std::uint32_t(icons.size()), 2);
    // The first image follows the 6-byte header and the directory: with four icons at 6 + 64 = 70.
    // Each further offset adds the length of the image before it.
    std::uint32_t offset = 6 + 16 * std::uint32_t(icons.size());
    for (std::size_t i = 0; i < icons.size(); ++i) {
        appendLittleEndian(file, std::uint32_t(icons[i].width() % 256), 1);
        appendLittleEndian(file, std::uint32_t(icons[i].height() % 256), 1);
        appendLittleEndian(file, 0, 2);  // no palette, reserved
        appendLittleEndian(file, 1, 2);  // planes
        appendLittleEndian(file, 32, 2); // bits a pixel
        appendLittleEndian(file, std::uint32_t(images[i].size()), 4);
        appendLittleEndian(file, offset, 4);
        offset += std::uint32_t(images[i].size());
    }
    // The images must follow in directory order and without gaps, as the offsets were summed.
    for (const QByteArray &image : images)
        file += image;
    QFile out(QString::fromStdString(path));
    // A short write counts as failure, and the flush brings out errors that buffering would hide.
    return out.open(QIODevice::WriteOnly) && out.write(file) == file.size() && out.flush();
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc != 2) {
        std::fprintf(stderr, "usage: %s ASSET-FOLDER\n", argv[0]);
        return 2;
    }
    const std::string folder = argv[1];
    bool written = writeJpeg(drawBanner(), folder + "/banner.jpg");
    // `written` stands last so that the save runs even after an earlier failure; in front, it
    // would skip the remaining pictures.
    written = drawNoteGlyph().save(QString::fromStdString(folder + "/note-glyph.png")) && written;
    for (const int size : {16, 32, 48}) {
        const std::string path = folder + "/icon-" + std::to_string(size) + ".png";
        written = drawCalculator(size).save(QString::fromStdString(path)) && written;
    }
    written =
        writeIco({drawCalculator(16), drawCalculator(32), drawCalculator(48), drawCalculator(256)},
                 folder + "/nakopus.ico") &&
        written;
    if (!written) {
        std::fprintf(stderr, "could not write the pictures into %s\n", folder.c_str());
        return 1;
    }
    return 0;
}
