#pragma once

#include "ui/widgets/chartscale.h"

#include <QColor>
#include <QFont>
#include <QPointF>
#include <QRectF>
#include <QString>
#include <QWidget>

#include <cstdint>
#include <functional>
#include <memory>
#include <vector>

class QFontMetricsF;
class QPaintDevice;
class QPainter;

// One line of a chart: sums by month, in month order.
struct ChartSeries {
    QString name;
    QColor colour; // an invalid colour draws in the palette's text colour
    Qt::PenStyle style = Qt::SolidLine;
    std::vector<QPointF> points; // x the month, y the sum
};

// Where a chart's plot stands, with its axes: the months run from the left edge to the right
// one, the sums from the bottom up.
struct ChartPlot {
    QRectF area;
    MonthScale months;
    SumScale sums;

    double monthX(double month) const;
    double sumY(Extended sum) const;
    // The month nearest to x, within the axis' months from 1 on.
    std::int32_t monthAt(double x) const;
};

// Named lines of sums over months with round axes and a legend, drawn by the program itself
// so that the printer and the PDF get the same drawing as the screen. Pointing at the plot
// shows that month's figures as a tooltip; with the focus, the arrow keys, Home and End (and
// Page Up and Down, by a year) mark a month and show its figures in the same way.
class SavingsChart : public QWidget
{
    Q_OBJECT

public:
    explicit SavingsChart(QWidget *parent = nullptr);
    ~SavingsChart() override;

    void setSeries(std::vector<ChartSeries> series);
    const std::vector<ChartSeries> &series() const { return m_series; }
    void setAxisTitles(const QString &months, const QString &sums);
    // The decimal separator of the sum axis' fractional ticks.
    void setDecimalSeparator(char separator);
    // The tooltip's text for a month; without it no tooltip shows.
    void setMonthText(std::function<QString(std::int32_t)> text);

    // The month the keyboard or a click marked; 0 for none.
    std::int32_t markedMonth() const { return m_markedMonth; }
    // Marks the month (taken into the data's months) and shows its figures.
    void markMonth(std::int32_t month);

    // The chart in rect, at the painter's font and its device's resolution, in the given
    // colours (the background in Base, text and axes in Text): axes, grid, lines and legend.
    void paint(QPainter &painter, const QRectF &rect, const QPalette &colours) const;
    // Where paint() puts the plot for rect on a device in a font.
    ChartPlot plot(const QRectF &rect, const QFont &font, const QPaintDevice &device) const;
    // The plot as the widget shows it: its layout is kept until the size, the font, the lines,
    // the titles or the separator change.
    ChartPlot plot() const;

    QSize sizeHint() const override;
    QSize minimumSizeHint() const override;

protected:
    void paintEvent(QPaintEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void mousePressEvent(QMouseEvent *event) override;
    void mouseReleaseEvent(QMouseEvent *event) override;
    void mouseMoveEvent(QMouseEvent *event) override;
    void leaveEvent(QEvent *event) override;
    void focusOutEvent(QFocusEvent *event) override;

private:
    struct Layout;
    Layout layout(const QRectF &rect, const QFont &font, const QPaintDevice &device) const;
    // Places the legend's entries at the foot of rect; where the space above it ends.
    qreal layoutLegend(Layout &frame, const QRectF &rect, const QFontMetricsF &metrics) const;
    // Places the plot, its ticks and the axes' titles above the legend.
    void layoutPlot(Layout &frame, const QRectF &rect, qreal legendTop,
                    const QFontMetricsF &metrics, const QFontMetricsF &boldMetrics) const;
    const Layout &widgetLayout() const;
    void forgetLayout();

    void draw(QPainter &painter, const Layout &frame, const QRectF &rect,
              const QPalette &colours) const;
    void drawAxes(QPainter &painter, const Layout &frame, const QRectF &rect, const QColor &ink,
                  const QColor &paper) const;
    void drawAxisTitles(QPainter &painter, const Layout &frame, const QColor &ink) const;
    void drawLines(QPainter &painter, const Layout &frame, const QColor &ink) const;
    void drawLegend(QPainter &painter, const Layout &frame, const QColor &ink) const;
    void showMonth(std::int32_t month, const QPoint &at);
    void hideMonth();

    std::vector<ChartSeries> m_series;
    QString m_monthTitle;
    QString m_sumTitle;
    char m_separator = ',';
    std::function<QString(std::int32_t)> m_monthText;
    // The data's months and sums, 0 always among the sums.
    std::int32_t m_firstMonth = 0;
    std::int32_t m_lastMonth = 1;
    Extended m_lowest = 0;
    Extended m_highest = 0;
    std::int32_t m_markedMonth = 0;
    std::int32_t m_shownMonth = 0; // the month whose figures the tooltip shows
    // The widget's own layout, made on the first need after a change, and what it was made
    // for.
    mutable std::unique_ptr<Layout> m_layout;
    mutable QSize m_layoutSize;
    mutable QFont m_layoutFont;
    mutable int m_layoutDpi = 0;
};
