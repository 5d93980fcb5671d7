/*
 * Draws lines of sums over months with axes, grid and legend, and lets the mouse or the keyboard
 * pick a month whose text appears in a tooltip. Changes to the data, the titles or the separator
 * drop the cached layout, and the next use measures the chart anew; the widget's drawing and its
 * hit testing share that layout, so they agree. Painting through a foreign painter computes a
 * layout of its own. The marked month, painted into the widget, and the month in the tooltip are
 * tracked apart, with 0 for none in both.
 */
#include "ui/widgets/savingschart.h"

#include <QFontMetricsF>
#include <QKeyEvent>
#include <QMouseEvent>
#include <QPaintDevice>
#include <QPainter>
#include <QPolygonF>
#include <QStyle>
#include <QStyleOptionFocusRect>
#include <QToolTip>

#include <algorithm>
#include <cmath>

namespace
{

constexpr int kMostSumIntervals = 10;
constexpr std::int32_t kMonthsAYear = 12;

// Blends towards the background instead of using a fixed grey, so that grid and axes suit light
// and dark palettes alike: black on white with a share of 0.15 gives a light grey of 0.85 in each
// channel.
QColor mixed(const QColor &ink, const QColor &paper, qreal inkShare)
{
    const auto channel = [&](qreal a, qreal b) { return inkShare * a + (1 - inkShare) * b; };
    return QColor::fromRgbF(float(channel(ink.redF(), paper.redF())),
                            float(channel(ink.greenF(), paper.greenF())),
                            float(channel(ink.blueF(), paper.blueF())));
}

// A line of one device pixel's width falls on a pixel row, not between two.
qreal onPixel(qreal position)
{
    // Both 10.0 and 10.9 become 10.5, the middle of pixel 10.
    return std::floor(position) + 0.5;
}

} // namespace

// Linear from the area's left edge to its right. The division needs last above first, which
// monthScale() ensures even for data of a single month.
double ChartPlot::monthX(double month) const
{
    const double span = months.last - months.first;
    return area.left() + (month - months.first) / span * area.width();
}

// Sums grow upwards while y grows downwards, hence the subtraction from the bottom: on an axis of
// 0 to 1000 over 200 pixels ending at y = 250, the sum 250 lands at 200. The share is worked out
// in Extended because the axis' ends may lie beyond a double's range; the resulting position does
// not.
double ChartPlot::sumY(Extended sum) const
{
    const Extended share = (sum - sums.low()) / (sums.high() - sums.low());
    return double(Extended(area.bottom()) - share * Extended(area.height()));
}

// The inverse of monthX(), rounded to the nearest month. With months 0 to 12 over 240 pixels from
// x = 100, x = 165 gives 3.25 and so month 3. The mouse handlers ask only for points inside the
// area, which rules out an area of no width.
std::int32_t ChartPlot::monthAt(double x) const
{
    const double span = months.last - months.first;
    const double month = months.first + (x - area.left()) / area.width() * span;
    // Clamped before rounding, so that a far-off position cannot overflow the integer.
    const std::int32_t nearest =
        std::int32_t(std::lround(std::clamp(month, 0.0, double(months.last))));
    // Month 0 can start the axis but cannot be picked, so its left edge yields month 1.
    return std::clamp(nearest, std::max(months.first, 1), months.last);
}

// The measurements of one drawing, in the device's pixels. Drawing reads them without measuring
// again, so a new element needs its room reserved here first.
struct SavingsChart::Layout {
    ChartPlot plot;
    qreal unit = 1; // a screen pixel at 96 dots an inch, in the device's pixels
    qreal lineHeight = 0;
    qreal gap = 0;
    qreal tickLength = 0;
    qreal margin = 0;
    std::vector<QString> sumLabels; // by k - sums.first
    QRectF monthTitle;
    QRectF sumTitle; // before the turn by a quarter: its width runs along the axis
    struct LegendEntry {
        // Points into the chart's own series list, so a layout must not outlive a change of that
        // list; setSeries() drops the cached one for this reason.
        const ChartSeries *series;
        QLineF sample;
        QRectF name;
    };
    std::vector<LegendEntry> legend;
};

// Defined here because the cached layout's unique_ptr can be destroyed only where Layout is a
// complete type.
SavingsChart::~SavingsChart() = default;

SavingsChart::SavingsChart(QWidget *parent) : QWidget(parent)
{
    // Focus by click or Tab brings the keys for moving the mark, and tracking brings mouse moves
    // without a pressed button. The opaque attribute spares Qt the background, which obliges
    // draw() to fill the whole rectangle.
    setFocusPolicy(Qt::StrongFocus);
    setMouseTracking(true);
    setAttribute(Qt::WA_OpaquePaintEvent);
}

void SavingsChart::setSeries(std::vector<ChartSeries> series)
{
    m_series = std::move(series);
    double firstMonth = 0, lastMonth = 0;
    bool any = false;
    // The sums' range starts from 0 rather than from the first point, so the sum axis includes 0
    // whatever the data.
    m_lowest = 0;
    m_highest = 0;
    for (const ChartSeries &line : m_series)
        for (const QPointF &point : line.points) {
            // The months' range starts from the first point instead: data from month 24 on begin
            // the axis there, not at 0.
            firstMonth = any ? std::min(firstMonth, point.x()) : point.x();
            lastMonth = any ? std::max(lastMonth, point.x()) : point.x();
            any = true;
            m_lowest = std::min<Extended>(m_lowest, point.y());
            m_highest = std::max<Extended>(m_highest, point.y());
        }
    // Rounded outwards to whole months, so that points at 2.5 and 34.2 lie within months 2 to 35.
    // Without points the range is 0 to 1, which still gives an axis.
    m_lastMonth = std::max(std::int32_t(std::ceil(lastMonth)), 1);
    m_firstMonth = std::clamp(std::int32_t(std::floor(firstMonth)), 0, m_lastMonth);
    // An existing mark survives new data, moved into the new range if it fell outside.
    if (m_markedMonth != 0)
        m_markedMonth = std::clamp(m_markedMonth, std::max(m_firstMonth, 1), m_lastMonth);
    // Makes showMonth() fetch the text again even for the same month, as its figures may have
    // changed.
    m_shownMonth = 0;
    forgetLayout();
}

void SavingsChart::setAxisTitles(const QString &months, const QString &sums)
{
    m_monthTitle = months;
    m_sumTitle = sums;
    forgetLayout();
}

void SavingsChart::setDecimalSeparator(char separator)
{
    // The separator is part of the sum labels, whose widths set the plot's left edge.
    m_separator = separator;
    forgetLayout();
}

void SavingsChart::setMonthText(std::function<QString(std::int32_t)> text)
{
    // No new layout or repaint: the text is used for the tooltip alone.
    m_monthText = std::move(text);
}

// Depends on nothing cached, so it serves the widget and other devices alike. The distances are
// multiples of the font's line height and grow with it, while line widths follow the resolution:
// 96 dots an inch give a unit of 1, 192 give 2. The legend comes first because its top limits the
// plot.
SavingsChart::Layout SavingsChart::layout(const QRectF &rect, const QFont &font,
                                          const QPaintDevice &device) const
{
    Layout frame;
    const QFontMetricsF metrics(font, &device);
    frame.unit = device.logicalDpiY() / 96.0;
    frame.lineHeight = metrics.height();
    frame.gap = frame.lineHeight * 0.35;
    frame.tickLength = frame.lineHeight * 0.3;
    frame.margin = frame.lineHeight * 0.75;
    const qreal legendTop = layoutLegend(frame, rect, metrics);
    QFont bold = font;
    bold.setBold(true);
    layoutPlot(frame, rect, legendTop, metrics, QFontMetricsF(bold, &device));
    return frame;
}

// Returns the y above which the plot's part may extend. The rows are filled first and placed
// afterwards, since their number decides where the legend starts. Series without a name get no
// entry.
qreal SavingsChart::layoutLegend(Layout &frame, const QRectF &rect,
                                 const QFontMetricsF &metrics) const
{
    // The entries in rows as wide as the chart allows, each row centred under the plot.
    const qreal line = frame.lineHeight;
    const qreal sampleLength = 2 * line;
    const qreal entrySpacing = 1.5 * line;
    const qreal rowHeight = 1.25 * line;
    std::vector<std::vector<std::pair<const ChartSeries *, qreal>>> rows;
    qreal rowWidth = 0;
    for (const ChartSeries &series : m_series) {
        if (series.name.isEmpty())
            continue;
        const qreal width = sampleLength + frame.gap + metrics.horizontalAdvance(series.name);
        // With a line height of 20, a width of 400 leaves 370 for a row. Entries of 147 fit twice
        // with 30 between them (324), and a third starts a new row. An entry wider than that gets
        // a row of its own.
        if (rows.empty() || rowWidth + entrySpacing + width > rect.width() - 2 * frame.margin) {
            rows.emplace_back();
            rowWidth = width;
        } else {
            rowWidth += entrySpacing + width;
        }
        rows.back().emplace_back(&series, width);
    }
    const qreal legendTop = rect.bottom() - frame.margin - qreal(rows.size()) * rowHeight;
    for (std::size_t row = 0; row < rows.size(); ++row) {
        // Starts one spacing below zero, as the loop adds a spacing before the first entry too.
        qreal width = -entrySpacing;
        for (const auto &entry : rows[row])
            width += entrySpacing + entry.second;
        qreal x = rect.center().x() - width / 2;
        const qreal y = legendTop + qreal(row) * rowHeight;
        for (const auto &[series, entryWidth] : rows[row]) {
            const qreal middle = y + rowHeight / 2;
            frame.legend.push_back({series, QLineF(x, middle, x + sampleLength, middle),
                                    QRectF(x + sampleLength + frame.gap, y,
                                           entryWidth - sampleLength - frame.gap, rowHeight)});
            x += entryWidth + entrySpacing;
        }
    }
    return rows.empty() ? legendTop : legendTop - frame.gap;
}

void SavingsChart::layoutPlot(Layout &frame, const QRectF &rect, qreal legendTop,
                              const QFontMetricsF &metrics, const QFontMetricsF &boldMetrics) const
{
    // The plot's height decides how many sum ticks fit, their labels its left edge, and its
    // width how many month ticks fit.
    const qreal line = frame.lineHeight;
    // The half line is for the top tick's label, which is centred on the tick and rises above the
    // plot.
    const qreal top = rect.top() + frame.margin + line / 2;
    const qreal monthTitleTop = legendTop - boldMetrics.height();
    // Counted upwards from the legend: the title, a gap, the month labels and the tick marks.
    const qreal bottom = monthTitleTop - frame.gap - line - frame.tickLength;
    ChartPlot &plot = frame.plot;
    // At least 2.2 line heights for each interval: a height of 300 with lines of 20 allows 6. In a
    // very low chart the count may drop to 0 or below, which sumScale() raises to 1.
    plot.sums = sumScale(m_lowest, m_highest,
                         std::min(int((bottom - top) / (2.2 * line)), kMostSumIntervals));
    qreal widestLabel = 0;
    for (std::int64_t k = plot.sums.first; k <= plot.sums.last; ++k) {
        frame.sumLabels.push_back(QString::fromStdString(sumTickText(plot.sums, k, m_separator)));
        widestLabel = std::max(widestLabel, metrics.horizontalAdvance(frame.sumLabels.back()));
    }
    const qreal left = rect.left() + frame.margin + boldMetrics.height() + frame.gap + widestLabel +
                       frame.gap + frame.tickLength;
    // The last month has the widest number. Half of it stays free on the right, as the label is
    // centred on its tick, and its full width plus some air is what a month interval needs.
    const qreal lastLabel = metrics.horizontalAdvance(QString::number(m_lastMonth));
    const qreal right = rect.right() - frame.margin - lastLabel / 2;
    plot.months =
        monthScale(m_firstMonth, m_lastMonth, int((right - left) / (lastLabel + 2.5 * line)));
    // A rectangle too small for the plot gives an empty area instead of a negative one, which
    // draw() and the mouse handlers recognise.
    plot.area = QRectF(QPointF(left, top), QPointF(std::max(right, left), std::max(bottom, top)));

    frame.monthTitle = QRectF(left, monthTitleTop, plot.area.width(), boldMetrics.height());
    frame.sumTitle =
        QRectF(rect.left() + frame.margin, top, plot.area.height(), boldMetrics.height());
}

// Makes the widget's layout at its first use and keeps it. The reference holds until the layout is
// remade or forgotten, so it must not be kept across a setter.
const SavingsChart::Layout &SavingsChart::widgetLayout() const
{
    // A hidden widget is resized without a resize event, and the screen's resolution may
    // change under it: what the layout was made for is checked at each use.
    if (!m_layout || m_layoutSize != size() || m_layoutFont != font() ||
        m_layoutDpi != logicalDpiY()) {
        m_layout = std::make_unique<Layout>(layout(rect(), font(), *this));
        m_layoutSize = size();
        m_layoutFont = font();
        m_layoutDpi = logicalDpiY();
    }
    return *m_layout;
}

void SavingsChart::forgetLayout()
{
    m_layout.reset();
    update();
}

ChartPlot SavingsChart::plot(const QRectF &rect, const QFont &font,
                             const QPaintDevice &device) const
{
    return layout(rect, font, device).plot;
}

ChartPlot SavingsChart::plot() const
{
    return widgetLayout().plot;
}

// Takes font and device from the painter and leaves the widget's cache alone. The marked month and
// the focus frame belong to the widget and are not drawn here.
void SavingsChart::paint(QPainter &painter, const QRectF &rect, const QPalette &colours) const
{
    draw(painter, layout(rect, painter.font(), *painter.device()), rect, colours);
}

void SavingsChart::draw(QPainter &painter, const Layout &frame, const QRectF &rect,
                        const QPalette &colours) const
{
    const QColor paper = colours.color(QPalette::Base);
    const QColor ink = colours.color(QPalette::Text);
    painter.save();
    painter.fillRect(rect, paper);
    // Without room for a plot, the background and the legend are still drawn.
    if (!frame.plot.area.isEmpty()) {
        drawAxes(painter, frame, rect, ink, paper);
        // After the axes, so that the series lie over the grid.
        drawLines(painter, frame, ink);
    }
    drawLegend(painter, frame, ink);
    painter.restore();
}

void SavingsChart::drawAxes(QPainter &painter, const Layout &frame, const QRectF &rect,
                            const QColor &ink, const QColor &paper) const
{
    const ChartPlot &plot = frame.plot;
    const qreal unit = frame.unit;
    const QPen gridPen(mixed(ink, paper, 0.15), unit);
    const QPen axisPen(mixed(ink, paper, 0.6), unit);
    // Snapping suits lines one pixel wide; at other resolutions the exact position is kept.
    const auto snapped = [unit](qreal position) {
        return unit == 1 ? onPixel(position) : position;
    };
    const qreal left = snapped(plot.area.left());
    const qreal bottom = snapped(plot.area.bottom());

    for (std::int64_t k = plot.sums.first; k <= plot.sums.last; ++k) {
        const qreal y = snapped(plot.sumY(plot.sums.tick(k)));
        // Tick 0 is the sum 0, so its line stands out from the grid when the axis also runs below
        // zero.
        painter.setPen(k == 0 ? axisPen : gridPen);
        painter.drawLine(QPointF(left, y), QPointF(plot.area.right(), y));
        painter.setPen(axisPen);
        painter.drawLine(QPointF(left - frame.tickLength, y), QPointF(left, y));
        painter.setPen(ink);
        const qreal labelRight = left - frame.tickLength - frame.gap;
        painter.drawText(QRectF(rect.left(), y - frame.lineHeight / 2, labelRight - rect.left(),
                                frame.lineHeight),
                         Qt::AlignRight | Qt::AlignVCenter,
                         frame.sumLabels[std::size_t(k - plot.sums.first)]);
    }
    for (const std::int32_t month : plot.months.ticks) {
        const qreal x = snapped(plot.monthX(month));
        painter.setPen(gridPen);
        painter.drawLine(QPointF(x, plot.area.top()), QPointF(x, bottom));
        painter.setPen(axisPen);
        painter.drawLine(QPointF(x, bottom), QPointF(x, bottom + frame.tickLength));
        painter.setPen(ink);
        // The box below is wider than a month's number needs and serves to centre it on the tick.
        const qreal labelTop = bottom + frame.tickLength + frame.gap / 2;
        painter.drawText(
            QRectF(x - 4 * frame.lineHeight, labelTop, 8 * frame.lineHeight, frame.lineHeight),
            Qt::AlignHCenter | Qt::AlignTop, QString::number(month));
    }
    // The two axes are drawn last, over the paler grid lines that start on them.
    painter.setPen(axisPen);
    painter.drawLine(QPointF(left, plot.area.top()), QPointF(left, bottom));
    painter.drawLine(QPointF(left, bottom), QPointF(plot.area.right(), bottom));
    drawAxisTitles(painter, frame, ink);
}

void SavingsChart::drawAxisTitles(QPainter &painter, const Layout &frame, const QColor &ink) const
{
    painter.save();
    QFont bold = painter.font();
    bold.setBold(true);
    painter.setFont(bold);
    painter.setPen(ink);
    painter.drawText(frame.monthTitle, Qt::AlignCenter, m_monthTitle);
    // The sum axis' title reads upwards along the axis.
    painter.translate(frame.sumTitle.left(), frame.plot.area.bottom());
    // After this turn x runs up from the plot's bottom and y runs to the right, so a rectangle
    // from 0, 0 covers the strip kept free left of the sum labels.
    painter.rotate(-90);
    painter.drawText(QRectF(0, 0, frame.sumTitle.width(), frame.sumTitle.height()), Qt::AlignCenter,
                     m_sumTitle);
    painter.restore();
}

void SavingsChart::drawLines(QPainter &painter, const Layout &frame, const QColor &ink) const
{
    const ChartPlot &plot = frame.plot;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const qreal lineWidth = 2 * frame.unit;
    // The clip is wider than the plot by a line's width, so that a line along the edge, such as
    // one at 0, keeps its full thickness.
    painter.setClipRect(plot.area.adjusted(-lineWidth, -lineWidth, lineWidth, lineWidth));
    for (const ChartSeries &series : m_series) {
        QPen pen(series.colour.isValid() ? series.colour : ink, lineWidth, series.style,
                 Qt::RoundCap, Qt::RoundJoin);
        painter.setPen(pen);
        // A polyline of one point would show nothing, so a dot stands in for it.
        if (series.points.size() == 1) {
            const QPointF &point = series.points.front();
            painter.setBrush(pen.color());
            painter.drawEllipse(QPointF(plot.monthX(point.x()), plot.sumY(point.y())),
                                2 * lineWidth, 2 * lineWidth);
            painter.setBrush(Qt::NoBrush);
            continue;
        }
        QPolygonF polyline;
        polyline.reserve(qsizetype(series.points.size()));
        for (const QPointF &point : series.points)
            polyline << QPointF(plot.monthX(point.x()), plot.sumY(point.y()));
        painter.drawPolyline(polyline);
    }
    painter.restore();
}

void SavingsChart::drawLegend(QPainter &painter, const Layout &frame, const QColor &ink) const
{
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    for (const Layout::LegendEntry &entry : frame.legend) {
        const ChartSeries &series = *entry.series;
        // Flat caps keep the sample to its measured length, clear of the name.
        painter.setPen(QPen(series.colour.isValid() ? series.colour : ink, 2 * frame.unit,
                            series.style, Qt::FlatCap));
        painter.drawLine(entry.sample);
        painter.setPen(ink);
        painter.drawText(entry.name, Qt::AlignLeft | Qt::AlignVCenter, series.name);
    }
    painter.restore();
}

void SavingsChart::paintEvent(QPaintEvent *)
{
    QPainter painter(this);
    draw(painter, widgetLayout(), rect(), palette());

    // The mark is painted over the finished chart. Its line is snapped to a pixel, while the dots
    // keep the exact x of the series' points.
    if (m_markedMonth != 0) {
        const ChartPlot &marked = widgetLayout().plot;
        const qreal x = marked.monthX(m_markedMonth);
        painter.setRenderHint(QPainter::Antialiasing);
        painter.setPen(QPen(palette().color(QPalette::Text), 1, Qt::DotLine));
        painter.drawLine(QPointF(onPixel(x), marked.area.top()),
                         QPointF(onPixel(x), marked.area.bottom()));
        for (const ChartSeries &series : m_series) {
            // A dot needs a point at exactly the marked month: with points at 6 and 12, a mark at
            // 7 shows the line without one. If two points share the month, the first gets the dot.
            const auto point =
                std::find_if(series.points.begin(), series.points.end(),
                             [this](const QPointF &p) { return p.x() == m_markedMonth; });
            if (point == series.points.end())
                continue;
            // The rim in the background's colour sets the dot off from the lines beneath it.
            painter.setPen(QPen(palette().color(QPalette::Base), 1.5));
            painter.setBrush(series.colour.isValid() ? series.colour
                                                     : palette().color(QPalette::Text));
            painter.drawEllipse(QPointF(x, marked.sumY(point->y())), 4.5, 4.5);
        }
    }
    if (hasFocus()) {
        QStyleOptionFocusRect option;
        option.initFrom(this);
        option.backgroundColor = palette().color(QPalette::Base);
        option.rect = rect().adjusted(2, 2, -2, -2);
        style()->drawPrimitive(QStyle::PE_FrameFocusRect, &option, &painter, this);
    }
}

QSize SavingsChart::sizeHint() const
{
    const int line = fontMetrics().height();
    // Sizes follow the font: a line height of 16 asks for 800 by 352.
    return {50 * line, 22 * line};
}

QSize SavingsChart::minimumSizeHint() const
{
    const int line = fontMetrics().height();
    return {24 * line, 14 * line};
}

// Accepts months outside the range and stops at its ends, so the key handler can add and subtract
// freely: 12 back from month 5 gives month 1. The tooltip appears at the top of the plot, above
// the marked month.
void SavingsChart::markMonth(std::int32_t month)
{
    m_markedMonth = std::clamp(month, std::max(m_firstMonth, 1), m_lastMonth);
    update();
    const ChartPlot marked = plot();
    showMonth(m_markedMonth,
              mapToGlobal(QPoint(int(marked.monthX(m_markedMonth)), int(marked.area.top()))));
}

// With nothing marked yet, the backward keys start at the last month and the forward keys at the
// first. Keys that move the mark are accepted even at the range's end, so they do not reach the
// parent.
void SavingsChart::keyPressEvent(QKeyEvent *event)
{
    const std::int32_t first = std::max(m_firstMonth, 1);
    const std::int32_t marked = m_markedMonth;
    switch (event->key()) {
    case Qt::Key_Left:
        markMonth(marked == 0 ? m_lastMonth : marked - 1);
        break;
    case Qt::Key_Right:
        markMonth(marked == 0 ? first : marked + 1);
        break;
    case Qt::Key_PageUp:
        markMonth(marked == 0 ? m_lastMonth : marked - kMonthsAYear);
        break;
    case Qt::Key_PageDown:
        markMonth(marked == 0 ? first : marked + kMonthsAYear);
        break;
    case Qt::Key_Home:
        markMonth(first);
        break;
    case Qt::Key_End:
        markMonth(m_lastMonth);
        break;
    default:
        QWidget::keyPressEvent(event);
        return;
    }
    event->accept();
}

void SavingsChart::mousePressEvent(QMouseEvent *event)
{
    const ChartPlot current = plot();
    if (event->button() == Qt::LeftButton && current.area.contains(event->position())) {
        // Sets the mark without markMonth(), whose tooltip this same click would close again.
        m_markedMonth = current.monthAt(event->position().x());
        update();
    }
    QWidget::mousePressEvent(event);
}

// A tooltip closes on any click; the clicked month's figures come back once it is over.
void SavingsChart::mouseReleaseEvent(QMouseEvent *event)
{
    const ChartPlot current = plot();
    if (event->button() == Qt::LeftButton && current.area.contains(event->position()))
        showMonth(current.monthAt(event->position().x()), event->globalPosition().toPoint());
    QWidget::mouseReleaseEvent(event);
}

// Hovering changes the tooltip and leaves the mark where it is.
void SavingsChart::mouseMoveEvent(QMouseEvent *event)
{
    const ChartPlot current = plot();
    if (current.area.contains(event->position()))
        showMonth(current.monthAt(event->position().x()), event->globalPosition().toPoint());
    else
        hideMonth();
    QWidget::mouseMoveEvent(event);
}

void SavingsChart::leaveEvent(QEvent *event)
{
    hideMonth();
    QWidget::leaveEvent(event);
}

void SavingsChart::focusOutEvent(QFocusEvent *event)
{
    // The mark outlasts the focus; just the tooltip goes.
    hideMonth();
    QWidget::focusOutEvent(event);
}

void SavingsChart::showMonth(std::int32_t month, const QPoint &at)
{
    if (!m_monthText)
        return;
    // Moves within one month leave the open tooltip in place and do not build its text again. One
    // that has closed by itself is shown anew.
    if (month == m_shownMonth && QToolTip::isVisible())
        return;
    m_shownMonth = month;
    // The rectangle makes Qt close the tooltip once the cursor leaves the plot.
    QToolTip::showText(at, m_monthText(month), this, plot().area.toAlignedRect());
}

void SavingsChart::hideMonth()
{
    // Tooltips are shared by the whole application, so this closes one only if the chart has shown
    // a month.
    if (m_shownMonth != 0)
        QToolTip::hideText();
    m_shownMonth = 0;
}
