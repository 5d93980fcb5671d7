#include "ui/windows/scheduleprintout.h"

#include "ui/widgets/reporttext.h"
#include "ui/widgets/savingschart.h"

#include <QAbstractTextDocumentLayout>
#include <QFontMetricsF>
#include <QImage>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QTextCursor>
#include <QTextDocument>
#include <QTextObjectInterface>
#include <QTextTable>
#include <QUrl>

#include <algorithm>

namespace
{

// The finest the chart's picture is made: enough for paper, where the page's own 1200 dots
// an inch would make a picture of some 200 MB for an A4 page's width.
constexpr int kMostChartDotsPerInch = 300;

constexpr int kChartObject = QTextFormat::UserObject + 1;
constexpr int kChartSize = QTextFormat::UserProperty + 1;
const QUrl kChartPicture(QStringLiteral("nakopus-printout:chart"));

// The colours of paper, for the print-out and the PDF whatever the desktop's colours.
QPalette paperPalette()
{
    QPalette paper;
    paper.setColor(QPalette::Base, Qt::white);
    paper.setColor(QPalette::Text, Qt::black);
    return paper;
}

// The chart in the document: its picture drawn over the place the layout gives it, which is
// its size in the page's units. (Qt's own images are sized in screen pixels, scaled by the
// device's resolution.)
class ChartObject : public QObject, public QTextObjectInterface
{
    Q_OBJECT
    Q_INTERFACES(QTextObjectInterface)

public:
    QSizeF intrinsicSize(QTextDocument *, int, const QTextFormat &format) override
    {
        return format.property(kChartSize).toSizeF();
    }

    void drawObject(QPainter *painter, const QRectF &rect, QTextDocument *document, int,
                    const QTextFormat &) override
    {
        painter->drawImage(
            rect, document->resource(QTextDocument::ImageResource, kChartPicture).value<QImage>());
    }
};

// The chart drawn for a place of the given size on the device, as it would draw itself
// there, at the device's resolution or the finest kept for pictures.
QImage chartPicture(const SavingsChart &chart, QSize size, const QPaintDevice &device,
                    const QFont &font)
{
    const int deviceDpi = device.logicalDpiX();
    const int dpi = std::min(deviceDpi, kMostChartDotsPerInch);
    QImage picture(size.width() * dpi / deviceDpi, size.height() * dpi / deviceDpi,
                   QImage::Format_RGB32);
    const int dotsPerMetre = qRound(dpi / 0.0254);
    picture.setDotsPerMeterX(dotsPerMetre);
    picture.setDotsPerMeterY(dotsPerMetre);
    picture.fill(Qt::white);
    QPainter painter(&picture);
    painter.setFont(font);
    chart.paint(painter, QRectF(picture.rect()), paperPalette());
    return picture;
}

// Pages of the device's own size and units: the document prints as laid out, unscaled,
// with neither the margins nor the page numbers Qt adds to a document without pages.
void setUpDocument(QTextDocument &document, QPagedPaintDevice &device, const QFont &body)
{
    document.documentLayout()->setPaintDevice(&device);
    document.setPageSize(QSizeF(device.width(), device.height()));
    document.setDocumentMargin(0);
    document.setDefaultFont(body);
    // Lines break between words only, as the titles' cells want; a word wider than its cell
    // would rather reach into the margin beside it than lose its last letters to a line.
    QTextOption wrapping = document.defaultTextOption();
    wrapping.setWrapMode(QTextOption::WordWrap);
    document.setDefaultTextOption(wrapping);
}

// The title, then the terms in the report's fixed-pitch face, lined up in columns of blanks.
void insertTitle(QTextCursor &cursor, const SchedulePrintout &printout, const QTextCharFormat &text,
                 qreal lineHeight)
{
    QTextCharFormat heading = text;
    heading.setFontPointSize(12);
    heading.setFontWeight(QFont::Bold);
    QTextBlockFormat headingBlock;
    headingBlock.setTopMargin(lineHeight / 3);
    headingBlock.setBottomMargin(lineHeight / 2);
    cursor.setBlockFormat(headingBlock);
    cursor.insertText(printout.title, heading);

    QTextCharFormat fixedPitch = text;
    QFont termsFont = reportFont();
    termsFont.setPointSizeF(9);
    fixedPitch.setFont(termsFont);
    QTextBlockFormat termsBlock;
    termsBlock.setNonBreakableLines(true);
    const QStringList termsLines = printout.terms.split(QLatin1Char('\n'));
    for (const QString &line : termsLines) {
        if (&line == &termsLines.back())
            termsBlock.setBottomMargin(lineHeight);
        cursor.insertBlock(termsBlock, fixedPitch);
        cursor.insertText(line);
    }
}

void insertChart(QTextCursor &cursor, const SavingsChart &chart, QPagedPaintDevice &device,
                 const QFont &body, const QTextCharFormat &text, qreal lineHeight)
{
    const QSize chartSize(device.width(), std::min(device.width() * 9 / 16, device.height() / 2));
    cursor.document()->addResource(QTextDocument::ImageResource, kChartPicture,
                                   chartPicture(chart, chartSize, device, body));
    QTextCharFormat format;
    format.setObjectType(kChartObject);
    format.setProperty(kChartSize, QSizeF(chartSize));
    QTextBlockFormat chartBlock;
    chartBlock.setBottomMargin(lineHeight);
    cursor.insertBlock(chartBlock, text);
    cursor.insertText(QString(QChar::ObjectReplacementCharacter), format);
}

// The table across the page, its header row repeated on every page it continues on.
QTextTable *insertTable(QTextCursor &cursor, const SchedulePrintout &printout, qreal lineHeight)
{
    QTextTableFormat tableFormat;
    tableFormat.setHeaderRowCount(1);
    tableFormat.setBorder(0);
    tableFormat.setBorderCollapse(true);
    tableFormat.setCellSpacing(0);
    tableFormat.setCellPadding(lineHeight / 8);
    tableFormat.setWidth(QTextLength(QTextLength::PercentageLength, 100));
    int totalWeight = 0;
    for (const int weight : printout.columnWeights)
        totalWeight += weight;
    QList<QTextLength> widths;
    for (const int weight : printout.columnWeights)
        widths << QTextLength(QTextLength::PercentageLength, 100.0 * weight / totalWeight);
    tableFormat.setColumnWidthConstraints(widths);
    return cursor.insertTable(int(printout.rows.size()) + 1, int(printout.titles.size()),
                              tableFormat);
}

// The titles centred and wrapped a word a line where they must, over a rule.
void fillHeader(QTextTable &table, const QStringList &titles, const QTextCharFormat &text,
                qreal lineHeight)
{
    QTextTableCellFormat headerCell;
    headerCell.setVerticalAlignment(QTextCharFormat::AlignMiddle);
    headerCell.setTopPadding(lineHeight / 2);
    headerCell.setBottomPadding(lineHeight / 2);
    headerCell.setBottomBorder(0.5);
    headerCell.setBottomBorderStyle(QTextFrameFormat::BorderStyle_Solid);
    headerCell.setBottomBorderBrush(Qt::black);
    QTextBlockFormat centred;
    centred.setAlignment(Qt::AlignHCenter);
    for (int column = 0; column < titles.size(); ++column) {
        QTextTableCell cell = table.cellAt(0, column);
        cell.setFormat(headerCell);
        QTextCursor cellCursor = cell.firstCursorPosition();
        cellCursor.setBlockFormat(centred);
        cellCursor.insertText(titles[column], text);
    }
}

// Every row's texts at the right of their cells, the bold row's in bold.
void fillRows(QTextTable &table, const SchedulePrintout &printout, const QTextCharFormat &text)
{
    QTextBlockFormat right;
    right.setAlignment(Qt::AlignRight);
    QTextCharFormat bold = text;
    bold.setFontWeight(QFont::Bold);
    for (std::size_t row = 0; row < printout.rows.size(); ++row) {
        const QTextCharFormat &format = printout.boldRow == row ? bold : text;
        int column = 0;
        for (const QString &cellText : printout.rows[row]) {
            QTextCursor cellCursor = table.cellAt(int(row) + 1, column++).firstCursorPosition();
            cellCursor.setBlockFormat(right);
            cellCursor.insertText(cellText, format);
        }
    }
}

} // namespace

void printSchedule(const SchedulePrintout &printout, QPagedPaintDevice &device)
{
    QFont body = printout.font;
    body.setPointSizeF(9);
    // The document's margins, paddings and borders are in pixels of the screen's resolution,
    // which it scales to the device's; so is this height, measured without a device.
    const qreal lineHeight = QFontMetricsF(body).height();

    QTextDocument document;
    setUpDocument(document, device, body);
    ChartObject chartObject;
    document.documentLayout()->registerHandler(kChartObject, &chartObject);

    QTextCharFormat text;
    text.setForeground(Qt::black);
    QTextCursor cursor(&document);
    // One edit: the document is laid out once, not after each cell.
    cursor.beginEditBlock();
    insertTitle(cursor, printout, text, lineHeight);
    if (printout.chart)
        insertChart(cursor, *printout.chart, device, body, text, lineHeight);
    QTextTable *table = insertTable(cursor, printout, lineHeight);
    fillHeader(*table, printout.titles, text, lineHeight);
    fillRows(*table, printout, text);
    cursor.endEditBlock();

    document.print(&device);
}

#include "scheduleprintout.moc"
