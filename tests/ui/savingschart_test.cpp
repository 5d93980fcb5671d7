// The chart widget on its own: its drawing on the screen, in a dark palette and at a
// printer's resolution, and the month it shows to the pointer and to the keyboard.
#include "ui/widgets/savingschart.h"

#include <QApplication>
#include <QImage>
#include <QPainter>
#include <QTest>
#include <QToolTip>

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <memory>

namespace
{

// The two colours differ clearly in red and blue, so pixels of one line are not counted as the
// other's. The thickness measurement also relies on orange having more red than blue, and this
// blue less.
const QColor kBlue(0x3a, 0x80, 0xe0);
const QColor kOrange(0xc8, 0x64, 0x00);

// Two lines over five years: one growing faster than the other.
std::vector<ChartSeries> fiveYears()
{
    // The lines cross at month 20, where both are 400000, and end at 3600000 and 1200000. Away
    // from the crossing each can be found by its colour.
    std::vector<QPointF> fast, slow;
    for (int month = 1; month <= 60; ++month) {
        fast.emplace_back(month, 1000.0 * month * month);
        slow.emplace_back(month, 20000.0 * month);
    }
    return {{QStringLiteral("Быстрая"), kBlue, Qt::SolidLine, fast},
            {QStringLiteral("Медленная"), kOrange, Qt::SolidLine, slow}};
}

// Each channel may differ by the tolerance, so that pixels blended at the edge of a line or letter
// still count in part.
bool near(const QColor &a, const QColor &b, int tolerance = 40)
{
    return std::abs(a.red() - b.red()) <= tolerance &&
           std::abs(a.green() - b.green()) <= tolerance &&
           std::abs(a.blue() - b.blue()) <= tolerance;
}

// The area is cut to the image first, so a rectangle reaching over its edge counts just the pixels
// that exist.
int countIn(const QImage &image, const QRect &area, const QColor &colour, int tolerance = 40)
{
    int count = 0;
    for (int y = std::max(area.top(), 0); y <= std::min(area.bottom(), image.height() - 1); ++y)
        for (int x = std::max(area.left(), 0); x <= std::min(area.right(), image.width() - 1); ++x)
            count += near(image.pixelColor(x, y), colour, tolerance) ? 1 : 0;
    return count;
}

// Base and Window get the same colour, as do the two text roles, so the result does not depend on
// which of each pair the chart uses.
QPalette colours(const QColor &base, const QColor &text)
{
    QPalette palette;
    palette.setColor(QPalette::Base, base);
    palette.setColor(QPalette::Text, text);
    palette.setColor(QPalette::Window, base);
    palette.setColor(QPalette::WindowText, text);
    return palette;
}

// An image of a resolution, as a printer's page or a screen.
QImage page(QSize size, int dotsPerInch)
{
    // The new image holds undefined pixels until it is filled. Qt keeps the resolution in dots per
    // metre, and an inch is 0.0254 m: 96 dots per inch become 3780.
    QImage image(size, QImage::Format_RGB32);
    image.setDotsPerMeterX(int(std::lround(dotsPerInch / 0.0254)));
    image.setDotsPerMeterY(int(std::lround(dotsPerInch / 0.0254)));
    return image;
}

// Every test gets a new chart of the same size with the same two lines. It starts hidden, which is
// enough for grabbing its picture and asking for its plot; tests of keys, focus and pointer call
// showActive first.
class SavingsChartTest : public ::testing::Test
{
protected:
    void SetUp() override
    {
        chart = std::make_unique<SavingsChart>();
        chart->setSeries(fiveYears());
        chart->setAxisTitles(QStringLiteral("Месяц"), QStringLiteral("Сумма, руб."));
        // The text names the month it was asked for, so the tool tip tells the tests which month
        // the chart chose.
        chart->setMonthText(
            [](std::int32_t month) { return QStringLiteral("месяц %1").arg(month); });
        chart->resize(640, 360);
    }

    void TearDown() override
    {
        // The tip is hidden while the chart it was shown for still exists.
        QToolTip::hideText();
        chart.reset();
    }

    void showActive()
    {
        chart->show();
        chart->activateWindow();
        // A failed assertion here leaves only this helper; the calling test is marked as failed
        // but runs on.
        ASSERT_TRUE(QTest::qWaitForWindowActive(chart.get()));
    }

    // The event goes to the native window, which exists only once the chart has been shown.
    // Processing events afterwards lets the chart handle the move before the test looks at the
    // tip.
    void pointAt(QPointF at)
    {
        QTest::mouseMove(chart->windowHandle(), at.toPoint());
        QCoreApplication::processEvents();
    }

    // An empty string means that no tip is visible, so one comparison checks both the presence of
    // the tip and its text.
    static QString shownText() { return QToolTip::isVisible() ? QToolTip::text() : QString(); }

    std::unique_ptr<SavingsChart> chart;
};

TEST_F(SavingsChartTest, BackgroundAndLabelsTakeThePalettesColours)
{
    const QPalette light = colours(Qt::white, Qt::black);
    const QPalette dark = colours(QColor(0x2a, 0x2a, 0x2a), QColor(0xee, 0xee, 0xee));
    for (const QPalette &palette : {light, dark}) {
        chart->setPalette(palette);
        // Grabbing draws the chart even though it is hidden. The plot is then asked for at the
        // same size, so its coordinates fit the image.
        const QImage image = chart->grab().toImage();
        const ChartPlot plot = chart->plot();
        const QColor base = palette.color(QPalette::Base);
        const QColor text = palette.color(QPalette::Text);
        // Two opposite corners, outside the plot and its labels, show the bare background.
        EXPECT_EQ(image.pixelColor(2, 2), base) << base.name().toStdString();
        EXPECT_EQ(image.pixelColor(image.width() - 3, image.height() - 3), base);
        // The sum axis' labels, left of the plot, are written in the text colour.
        const QRect labels(0, int(plot.area.top()), int(plot.area.left()) - 4,
                           int(plot.area.height()));
        // Letters are thin and blended at their edges, so some pixels near the text colour are
        // enough. The strip ends 4 pixels before the plot to keep its edge out of the count.
        EXPECT_GT(countIn(image, labels, text, 30), 20) << base.name().toStdString();
        // And the lines keep their own colours.
        EXPECT_GT(countIn(image, plot.area.toRect(), kBlue), 100);
        EXPECT_GT(countIn(image, plot.area.toRect(), kOrange), 100);
    }
}

TEST_F(SavingsChartTest, APrintersPageGetsTheScreensDrawingAtItsOwnResolution)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    // A size in points grows with the resolution: 9 points are 12 pixels at 96 dots per inch and
    // 48 at 384.
    font.setPointSizeF(9);
    // Takes the image by value and returns it drawn. The painter has to end before the image is
    // handed on.
    const auto drawn = [&](QImage image) {
        image.fill(Qt::white);
        QPainter painter(&image);
        painter.setFont(font);
        chart->paint(painter, QRectF(QPointF(0, 0), image.size()), colours(Qt::white, Qt::black));
        painter.end();
        return image;
    };
    // Both images measure the same in inches, 640 / 96 and 2560 / 384, so the second should be the
    // first with four times the pixels each way.
    const QImage screen = drawn(page(QSize(640, 360), 96));
    const QImage printed = drawn(page(QSize(2560, 1440), 384));

    // The image is passed along as the device whose resolution sets the size of the text, and with
    // it the margins around the plot.
    const ChartPlot onScreen = chart->plot(QRectF(0, 0, 640, 360), font, screen);
    const ChartPlot onPaper = chart->plot(QRectF(0, 0, 2560, 1440), font, printed);
    // Text sizes are rounded to whole pixels differently at the two resolutions, so the edges may
    // differ by up to 3 screen pixels.
    EXPECT_NEAR(onPaper.area.left() / 4, onScreen.area.left(), 3);
    EXPECT_NEAR(onPaper.area.right() / 4, onScreen.area.right(), 3);
    EXPECT_NEAR(onPaper.area.top() / 4, onScreen.area.top(), 3);
    EXPECT_NEAR(onPaper.area.bottom() / 4, onScreen.area.bottom(), 3);
    // The choice of ticks and of the top sum must not depend on the resolution, so these are
    // compared exactly.
    EXPECT_EQ(onPaper.months.ticks, onScreen.months.ticks);
    EXPECT_EQ(onPaper.sums.high(), onScreen.sums.high());

    // The lines are as thick, for their size, as on the screen: four times the pixels. The
    // orange line's ink in a pixel column, from how much more red than blue each pixel is
    // (white, greys and the blue line have none).
    const auto thickness = [](const QImage &image, const ChartPlot &plot) {
        // At month 30 the lines stand well apart, at 900000 and 600000.
        const int x = int(plot.monthX(30));
        double ink = 0;
        for (int y = 0; y < image.height(); ++y) {
            const QColor pixel = image.pixelColor(x, y);
            // Full orange counts as 1, from (200 - 0) / 200. A pixel half orange and half white
            // has red 227 and blue 127 and counts as 0.5. The blue line gives a negative value,
            // which the clamp turns into 0.
            ink += std::clamp((pixel.red() - pixel.blue()) / double(kOrange.red() - kOrange.blue()),
                              0.0, 1.0);
        }
        return ink;
    };
    // The expected ratio is 4; the margin on both sides allows for blended edges.
    const double ratio = thickness(printed, onPaper) / thickness(screen, onScreen);
    EXPECT_GT(ratio, 3.0);
    EXPECT_LT(ratio, 5.0);
}

TEST_F(SavingsChartTest, ASingleMonthStandsAtTheRightEndOfItsAxis)
{
    // The first and the last month are the same here, so the axis has no span to divide by, and
    // the point must still get a definite place.
    chart->setSeries({{QStringLiteral("Один месяц"), kBlue, Qt::SolidLine, {QPointF(1, 5000)}}});
    const QImage image = chart->grab().toImage();
    const ChartPlot plot = chart->plot();
    EXPECT_EQ(plot.months.ticks, std::vector<std::int32_t>{1});
    EXPECT_DOUBLE_EQ(plot.monthX(1), plot.area.right());
    // One pixel inward from the plot's right edge, so that the small square around it lies over
    // the end of the line.
    const QPoint end(int(plot.monthX(1)) - 1, int(plot.sumY(5000)));
    EXPECT_GT(countIn(image, QRect(end - QPoint(2, 2), QSize(5, 5)), kBlue), 5);
}

TEST_F(SavingsChartTest, TheKeyboardMarksAMonthAndShowsItsText)
{
    EXPECT_EQ(chart->focusPolicy(), Qt::StrongFocus) << "by Tab and by click";
    showActive();
    chart->setFocus(Qt::TabFocusReason);
    ASSERT_TRUE(chart->hasFocus());

    struct Step {
        Qt::Key key;
        std::int32_t month;
    };
    // Left with nothing marked starts at the end; the marks stop at the first and last month.
    const Step steps[] = {
        {Qt::Key_Left, 60},     {Qt::Key_Left, 59}, {Qt::Key_PageUp, 47},
        {Qt::Key_Home, 1},      {Qt::Key_Left, 1},  {Qt::Key_Right, 2},
        {Qt::Key_PageDown, 14}, {Qt::Key_End, 60},  {Qt::Key_PageDown, 60},
    };
    for (const Step &step : steps) {
        QTest::keyClick(chart.get(), step.key);
        EXPECT_EQ(chart->markedMonth(), step.month) << step.key;
        EXPECT_EQ(shownText(), QStringLiteral("месяц %1").arg(step.month)) << step.key;
    }
}

TEST_F(SavingsChartTest, PointingAtThePlotShowsTheMonthUnderThePointer)
{
    showActive();
    // Taken after the chart is shown, so that the positions belong to the window the pointer moves
    // over.
    const ChartPlot plot = chart->plot();
    const double middle = plot.area.center().y();
    // Two pixels to the right of month 7, and below two to the left of month 30: the chart has to
    // pick the nearest month, not round always in one direction.
    pointAt(QPointF(plot.monthX(7) + 2, middle));
    EXPECT_EQ(shownText(), QStringLiteral("месяц 7"));
    pointAt(QPointF(plot.monthX(30) - 2, middle));
    EXPECT_EQ(shownText(), QStringLiteral("месяц 30"));
    pointAt(QPointF(plot.area.left() - 20, middle));
    // Qt may hide a tip after a short delay, so its going is waited for and not checked at once.
    EXPECT_TRUE(QTest::qWaitFor([] { return !QToolTip::isVisible(); })) << "off the plot";

    // A click marks the month and takes the focus, for the keys to go on from there.
    QTest::mouseClick(chart->windowHandle(), Qt::LeftButton, Qt::NoModifier,
                      QPointF(plot.monthX(12), middle).toPoint());
    QCoreApplication::processEvents();
    EXPECT_TRUE(chart->hasFocus());
    EXPECT_EQ(chart->markedMonth(), 12);
    EXPECT_EQ(shownText(), QStringLiteral("месяц 12"));
    // The key goes on from the clicked month, 12 + 1 = 13, so the pointer and the keyboard share
    // one mark.
    QTest::keyClick(chart.get(), Qt::Key_Right);
    EXPECT_EQ(shownText(), QStringLiteral("месяц 13"));
}

} // namespace

TEST_F(SavingsChartTest, TheShownPlotFollowsEveryChangeOfSizeFontAndLines)
{
    // Ten times the sums over the same months: the sum axis must change while the months stay.
    std::vector<ChartSeries> tenfold = fiveYears();
    for (ChartSeries &series : tenfold)
        for (QPointF &point : series.points)
            point.setY(point.y() * 10);
    struct Change {
        const char *what;
        std::function<void()> make;
    };
    const Change changes[] = {
        {"size", [&] { chart->resize(900, 500); }},
        {"font",
         [&] {
             QFont font = chart->font();
             // The real pixel size comes from QFontInfo, because a font set in points gives -1 for
             // its own.
             font.setPixelSize(2 * QFontInfo(font).pixelSize());
             chart->setFont(font);
         }},
        {"lines", [&] { chart->setSeries(tenfold); }},
    };
    // The hidden chart comes first, since it stays shown once showActive has run. A hidden widget
    // may get its resize event late, and its plot must be right even so.
    for (const bool shown : {false, true}) {
        if (shown)
            showActive();
        for (const Change &change : changes) {
            const ChartPlot before = chart->plot();
            change.make();
            const ChartPlot after = chart->plot();
            // Worked out from the chart's present rectangle, font and resolution, as the measure
            // for what plot() gives without arguments.
            const ChartPlot fresh = chart->plot(chart->rect(), chart->font(), *chart);
            // A change that moved nothing would let an outdated plot pass the comparisons below.
            EXPECT_TRUE(after.area != before.area || after.sums.high() != before.sums.high())
                << change.what << ": the change moves the plot";
            EXPECT_EQ(after.area, fresh.area) << change.what << (shown ? ", shown" : "");
            EXPECT_EQ(after.sums.high(), fresh.sums.high()) << change.what;
            EXPECT_EQ(after.months.ticks, fresh.months.ticks) << change.what;
        }
        // The changes add up within a round, so the starting state is restored for the round with
        // the chart shown.
        chart->resize(640, 360);
        chart->setFont(QFont());
        chart->setSeries(fiveYears());
    }
}
