/*
 * Checks the program's pictures by their pixels: the banner, the note glyph and the icon, then how
 * the main window shows the first two. The plain tests call the picture functions directly, while
 * those on the window fixture read the finished widgets. The desktop position is checked here too,
 * as plain arithmetic on rectangles without a window.
 */
#include "window_fixture.h"

#include "ui/platform/jpegimage.h"
#include "ui/platform/pictures.h"

#include <QFile>
#include <QLabel>
#include <QToolButton>

#include <algorithm>

TEST(bannerPicture, IsA760By136JpegWithAPlainBlueFieldUnderTheLinkLabel)
{
    const QImage banner = bannerPicture();
    ASSERT_FALSE(banner.isNull());
    EXPECT_EQ(banner.size(), QSize(760, 136));

    const QRect labelArea(66, 47, 199, 25);
    // The centre pixel stands for the whole field, and the other pixels are measured against it.
    const QColor reference = banner.pixelColor(labelArea.center());
    EXPECT_GT(reference.blue(), reference.red() + 60) << "a blue against white letters";
    // The largest difference in any one channel of any pixel. A few steps are allowed because JPEG
    // does not keep colours exactly.
    int worst = 0;
    // bottom() and right() of a QRect lie inside it: from 47 with a height of 25 the last row is
    // 71, hence the <= in both loops.
    for (int y = labelArea.top(); y <= labelArea.bottom(); ++y) {
        for (int x = labelArea.left(); x <= labelArea.right(); ++x) {
            const QColor pixel = banner.pixelColor(x, y);
            worst = std::max({worst, std::abs(pixel.red() - reference.red()),
                              std::abs(pixel.green() - reference.green()),
                              std::abs(pixel.blue() - reference.blue())});
        }
    }
    EXPECT_LE(worst, 6) << "the field under the label is plain";
}

TEST(bannerPicture, DecoderRejectsWhatIsNoJpegWithoutEndingTheProgram)
{
    EXPECT_TRUE(decodeJpeg(QByteArray()).isNull());
    EXPECT_TRUE(decodeJpeg(QByteArray("not a picture at all")).isNull());

    QFile file(QStringLiteral(":/assets/banner.jpg"));
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray whole = file.readAll();
    // The first 40 bytes hold too little for a picture and give a null image, while half the file
    // gives one of full size.
    EXPECT_TRUE(decodeJpeg(whole.left(40)).isNull());
    EXPECT_EQ(decodeJpeg(whole.left(whole.size() / 2)).size(), QSize(760, 136))
        << "a cut-off picture shows what there is of it";
}

TEST(noteGlyph, IsTransparentWhereItsCornerColourIs)
{
    const QPixmap glyph = noteGlyph();
    ASSERT_EQ(glyph.size(), QSize(24, 24));
    const QImage image = glyph.toImage();
    for (const QPoint corner : {QPoint(0, 0), QPoint(23, 0), QPoint(0, 23), QPoint(23, 23)})
        EXPECT_EQ(qAlpha(image.pixel(corner)), 0) << corner.x() << "," << corner.y();
    // The middle must be opaque, or a glyph that is transparent throughout would pass the corner
    // checks.
    EXPECT_EQ(qAlpha(image.pixel(12, 12)), 255);
    const QColor disc = image.pixelColor(4, 12);
    EXPECT_GT(disc.blue(), disc.red() + 80) << "a blue disc";
}

TEST(noteGlyph, TransparentColourTakesOnlyThatColour)
{
    QImage image(2, 1, QImage::Format_RGB32);
    image.setPixel(0, 0, qRgb(0, 0, 0));
    // One step of blue away from the transparent colour. The match has to be exact, so this pixel
    // stays opaque and unchanged.
    image.setPixel(1, 0, qRgb(0, 0, 1));
    const QImage result = withTransparentColour(image, qRgb(0, 0, 0));
    EXPECT_EQ(qAlpha(result.pixel(0, 0)), 0);
    EXPECT_EQ(result.pixel(1, 0), qRgba(0, 0, 1, 255));
}

TEST(applicationIcon, HasTheThreeSizes)
{
    const QList<QSize> sizes = applicationIcon().availableSizes();
    for (const int size : {16, 32, 48})
        EXPECT_TRUE(sizes.contains(QSize(size, size))) << size;
}

TEST(DesktopPosition, CentresTheOuterRectangleOnTheWholeDesktop)
{
    struct Case {
        QRect desktop;
        QSize outer;
        QPoint expected;
    };
    // The position is the desktop's corner plus half the space left over: (1920 - 760) / 2 = 580
    // and (1080 - 510) / 2 = 285, with an odd pixel dropped. A window larger than the desktop goes
    // to 0, 0 instead of a negative position. A desktop that starts at -1280 may still give one:
    // -1280 + (3200 - 752) / 2 = -56.
    const Case cases[] = {
        {{0, 0, 1920, 1080}, {760, 510}, {580, 285}},
        {{0, 0, 1921, 1081}, {760, 510}, {580, 285}},
        {{0, 0, 3840, 1080}, {752, 482}, {1544, 299}},
        {{0, 0, 640, 480}, {760, 510}, {0, 0}},
        {{-1280, 0, 3200, 1024}, {752, 482}, {-56, 271}},
    };
    for (const Case &c : cases)
        EXPECT_EQ(desktopCentredPosition(c.desktop, c.outer), c.expected)
            << c.desktop.width() << "x" << c.desktop.height();
}

TEST_F(WindowTest, TheBannerIsDrawnFromTheCornerWithItsLastColumnsCutOff)
{
    auto *banner = control<QLabel>(ObjectName::banner);
    EXPECT_EQ(banner->pixmap().size(), QSize(760, 136));
    // The label is 8 pixels narrower than the picture. Aligned left it loses the last 8 columns;
    // centred, it would lose 4 on each side.
    EXPECT_EQ(banner->width(), 752);
    EXPECT_EQ(banner->alignment(), Qt::AlignLeft | Qt::AlignTop);

    const QImage shown = banner->grab().toImage();
    const QImage picture = bannerPicture();
    // Equal pixels at equal positions show that the picture is neither moved nor scaled. The point
    // 751, 135 is the last one visible.
    for (const QPoint at : {QPoint(0, 0), QPoint(100, 60), QPoint(751, 135), QPoint(600, 100)})
        EXPECT_EQ(shown.pixel(at), picture.pixel(at)) << at.x() << "," << at.y();
}

TEST_F(WindowTest, TheNoteButtonIsAFlatGlyphButtonWithoutFocus)
{
    auto *button = control<QToolButton>(ObjectName::taxNoteButton);
    EXPECT_TRUE(button->autoRaise());
    // Without a focus policy a click on the button leaves the keyboard focus where it was.
    EXPECT_EQ(button->focusPolicy(), Qt::NoFocus);
    EXPECT_TRUE(button->text().isEmpty());
    EXPECT_FALSE(button->icon().isNull());
}
