#include "ui/schedulewindow.h"

#include "report/report.h"
#include "report/scheduletexts.h"
#include "ui/objectnames.h"
#include "ui/reporttext.h"
#include "ui/schedulemodel.h"
#include "ui/title.h"

#include <QApplication>
#include <QChart>
#include <QChartView>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QLineSeries>
#include <QMessageBox>
#include <QPainter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QSaveFile>
#include <QSplitter>
#include <QTableView>
#include <QToolTip>
#include <QVBoxLayout>
#include <QValueAxis>

#include <algorithm>
#include <cmath>

namespace
{

// The report's restatement of the terms, which is what this schedule was made for.
QString termsText(const DepositTerms &terms, char separator)
{
    ReportLines lines;
    writeReportHeader(lines, terms, separator);
    lines.pop_back(); // the dashed line that separates the figures in the report
    return joinedLines(lines);
}

// Shows the busy pointer while the rows that were not yet needed are computed.
class BusyPointer
{
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};

// Relative widths of the printed columns: the month is narrow, the sums wide.
constexpr int kColumnWeights[kScheduleColumnCount] = {1, 2, 2, 2, 2, 2, 2};

} // namespace

ScheduleWindow::ScheduleWindow(const DepositTerms &terms, std::int32_t months,
                               std::optional<std::int32_t> targetMonth, char separator,
                               QWidget *parent)
    : QWidget(parent, Qt::Window), m_schedule(terms, months), m_targetMonth(targetMonth),
      m_separator(separator)
{
    setObjectName(QLatin1String(ObjectName::scheduleWindow));
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Помесячный график — %1").arg(QString::fromUtf8(kProgramTitle)));

    auto *termsLabel = new QLabel(termsText(terms, separator));
    termsLabel->setObjectName(QLatin1String(ObjectName::scheduleTerms));
    termsLabel->setTextFormat(Qt::PlainText);
    termsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    termsLabel->setFont(reportFont());

    m_model = new ScheduleModel(m_schedule, targetMonth, separator, this);
    auto *table = new QTableView;
    table->setObjectName(QLatin1String(ObjectName::scheduleTable));
    table->setModel(m_model);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    table->setAlternatingRowColors(true);
    // Widths from the titles, not from the contents: measuring the contents would compute
    // every row at once.
    table->horizontalHeader()->setSectionResizeMode(QHeaderView::Stretch);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    // The titles stand a word a line; no column gets narrower than its longest word.
    int widestWord = 0;
    for (const char *title : kScheduleColumnTitles)
        for (const QString &word : QString::fromUtf8(title).split(QLatin1Char(' ')))
            widestWord = std::max(widestWord,
                                  table->horizontalHeader()->fontMetrics().horizontalAdvance(word));
    table->horizontalHeader()->setMinimumSectionSize(widestWord + 12);
    table->setAccessibleName(QStringLiteral("Помесячный график"));
    if (targetMonth)
        // Once the window is laid out: the table's height decides what the centre is.
        QMetaObject::invokeMethod(
            table,
            [this, table] {
                table->scrollTo(m_model->index(*m_targetMonth - 1, 0),
                                QAbstractItemView::PositionAtCenter);
            },
            Qt::QueuedConnection);

    m_chart = createChart();

    auto *splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(m_chart);
    splitter->addWidget(table);
    splitter->setChildrenCollapsible(false);
    splitter->setSizes({340, 300});

    auto *saveCsvButton = new QPushButton(QStringLiteral("Сохранить CSV…"));
    saveCsvButton->setObjectName(QLatin1String(ObjectName::saveCsvButton));
    auto *printButton = new QPushButton(QStringLiteral("Печать…"));
    printButton->setObjectName(QLatin1String(ObjectName::printButton));
    auto *savePdfButton = new QPushButton(QStringLiteral("Сохранить PDF…"));
    savePdfButton->setObjectName(QLatin1String(ObjectName::savePdfButton));
    // The dialogs open once the click has been handled, not inside the mouse handler.
    connect(
        saveCsvButton, &QPushButton::clicked, this,
        [this] {
            saveAs(QStringLiteral("Сохранить CSV"), QStringLiteral("Таблицы CSV (*.csv)"),
                   QStringLiteral(".csv"), &ScheduleWindow::saveCsv);
        },
        Qt::QueuedConnection);
    connect(printButton, &QPushButton::clicked, this, &ScheduleWindow::print, Qt::QueuedConnection);
    connect(
        savePdfButton, &QPushButton::clicked, this,
        [this] {
            saveAs(QStringLiteral("Сохранить PDF"), QStringLiteral("Документы PDF (*.pdf)"),
                   QStringLiteral(".pdf"), &ScheduleWindow::savePdf);
        },
        Qt::QueuedConnection);

    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(saveCsvButton);
    buttons->addWidget(printButton);
    buttons->addWidget(savePdfButton);

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(termsLabel);
    if (m_schedule.fault()) {
        auto *fault = new QLabel(QStringLiteral("График обрывается: в месяце %1 вычисление "
                                                "прерывается ошибкой (%2).")
                                     .arg(m_schedule.months() + 1)
                                     .arg(QString::fromUtf8(faultName(*m_schedule.fault()))));
        fault->setWordWrap(true);
        layout->addWidget(fault);
    }
    layout->addWidget(splitter, 1);
    layout->addLayout(buttons);
    resize(960, 860);
}

ScheduleWindow::~ScheduleWindow() = default;

QChartView *ScheduleWindow::createChart()
{
    auto *savings = new QLineSeries;
    savings->setName(QStringLiteral("Сбережения"));
    auto *paidIn = new QLineSeries;
    paidIn->setName(QStringLiteral("Внесено"));
    double lowest = 0, highest = 0;
    for (std::int32_t month = 1; month <= m_schedule.months(); ++month) {
        savings->append(month, m_schedule.savings(month));
        paidIn->append(month, m_schedule.paidIn(month));
        lowest = std::min({lowest, m_schedule.savings(month), m_schedule.paidIn(month)});
        highest = std::max({highest, m_schedule.savings(month), m_schedule.paidIn(month)});
    }

    auto *chart = new QChart;
    chart->addSeries(savings);
    chart->addSeries(paidIn);
    const std::int32_t lastMonth = std::max(m_schedule.months(), 2);
    if (m_schedule.terms().task == Task::Time) {
        auto *target = new QLineSeries;
        target->setName(QStringLiteral("Заданный объем"));
        const double targetSavings = m_schedule.terms().targetSavings;
        target->append(1, targetSavings);
        target->append(lastMonth, targetSavings);
        QPen dashed = target->pen();
        dashed.setStyle(Qt::DashLine);
        target->setPen(dashed);
        chart->addSeries(target);
        lowest = std::min(lowest, targetSavings);
        highest = std::max(highest, targetSavings);
    }

    auto *months = new QValueAxis;
    months->setTitleText(QStringLiteral("Месяц"));
    months->setLabelFormat(QStringLiteral("%i"));
    months->setRange(1, lastMonth);
    auto *sums = new QValueAxis;
    sums->setTitleText(QStringLiteral("Сумма, руб."));
    sums->setLabelFormat(std::max(std::fabs(lowest), std::fabs(highest)) < 1e12
                             ? QStringLiteral("%.0f")
                             : QStringLiteral("%.3g"));
    sums->setRange(lowest, highest > lowest ? highest : lowest + 1);
    sums->applyNiceNumbers();
    chart->addAxis(months, Qt::AlignBottom);
    chart->addAxis(sums, Qt::AlignLeft);
    for (QAbstractSeries *series : chart->series()) {
        series->attachAxis(months);
        series->attachAxis(sums);
    }
    connect(savings, &QLineSeries::hovered, this,
            [this](const QPointF &point, bool shown) { showMonth(point.x(), shown); });
    connect(paidIn, &QLineSeries::hovered, this,
            [this](const QPointF &point, bool shown) { showMonth(point.x(), shown); });
    chart->legend()->setAlignment(Qt::AlignBottom);

    auto *view = new QChartView(chart);
    view->setObjectName(QLatin1String(ObjectName::scheduleChart));
    view->setRenderHint(QPainter::Antialiasing);
    view->setMinimumHeight(260);
    view->setAccessibleName(QStringLiteral("График сбережений по месяцам"));
    return view;
}

void ScheduleWindow::showMonth(double month, bool shown)
{
    if (!shown || m_schedule.months() == 0) {
        QToolTip::hideText();
        return;
    }
    const auto row =
        std::clamp<std::int32_t>(std::int32_t(std::lround(month)), 1, m_schedule.months());
    const QStringList texts = m_model->rowTexts(row);
    QStringList lines;
    for (std::size_t column = 0; column < kScheduleColumnCount; ++column)
        lines << QStringLiteral("%1: %2")
                     .arg(QString::fromUtf8(kScheduleColumnTitles[column]))
                     .arg(texts.value(int(column)));
    QToolTip::showText(QCursor::pos(), lines.join(QLatin1Char('\n')), m_chart);
}

bool ScheduleWindow::saveCsv(const QString &path)
{
    const BusyPointer busy;
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        return false;
    const std::string csv = scheduleCsv(m_schedule, m_separator);
    file.write(csv.data(), qint64(csv.size()));
    return file.commit();
}

bool ScheduleWindow::savePdf(const QString &path)
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(path);
    printer.setDocName(windowTitle());
    render(printer);
    const QFileInfo written(path);
    return written.exists() && written.size() > 0;
}

void ScheduleWindow::saveAs(const QString &caption, const QString &filter, const QString &suffix,
                            bool (ScheduleWindow::*save)(const QString &))
{
    QString path = QFileDialog::getSaveFileName(this, caption, QString(), filter);
    if (path.isEmpty())
        return;
    if (!path.endsWith(suffix, Qt::CaseInsensitive))
        path += suffix;
    if (!(this->*save)(path))
        QMessageBox::warning(this, QString::fromUtf8(kProgramTitle),
                             QStringLiteral("Не удалось записать файл %1.").arg(path));
}

void ScheduleWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted)
        render(printer);
}

void ScheduleWindow::render(QPrinter &printer)
{
    const BusyPointer busy;
    const std::vector<ScheduleRow> rows = m_schedule.rows();
    QPainter painter;
    if (!painter.begin(&printer))
        return;

    QFont font = this->font();
    font.setPointSizeF(9);
    painter.setFont(font);
    const QFontMetrics metrics(font, &printer);
    const int lineHeight = metrics.height();
    const int pageWidth = painter.viewport().width();
    const int pageHeight = painter.viewport().height();
    int y = 0;

    QFont heading = font;
    heading.setPointSizeF(12);
    heading.setBold(true);
    painter.setFont(heading);
    painter.drawText(QRect(0, y, pageWidth, 2 * lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                     windowTitle());
    y += 2 * lineHeight;
    QFont fixedPitch = reportFont();
    fixedPitch.setPointSizeF(9);
    painter.setFont(fixedPitch);
    for (const QString &line :
         termsText(m_schedule.terms(), m_separator).split(QLatin1Char('\n'))) {
        painter.drawText(QRect(0, y, pageWidth, lineHeight), Qt::AlignLeft | Qt::AlignVCenter,
                         line);
        y += lineHeight;
    }
    y += lineHeight;

    const int chartHeight = std::min(pageWidth * 9 / 16, pageHeight / 2);
    m_chart->render(&painter, QRectF(0, y, pageWidth, chartHeight));
    y += chartHeight + lineHeight;

    painter.setFont(font);
    int totalWeight = 0;
    for (const int weight : kColumnWeights)
        totalWeight += weight;
    const auto drawRow = [&](const QStringList &cells, bool header) {
        int x = 0;
        const int rowHeight = header ? 3 * lineHeight : lineHeight * 5 / 4;
        for (std::size_t column = 0; column < kScheduleColumnCount; ++column) {
            const int width = pageWidth * kColumnWeights[column] / totalWeight;
            const QRect cell(x, y, width, rowHeight);
            if (header)
                painter.drawText(cell.adjusted(2, 0, -2, 0), Qt::AlignCenter | Qt::TextWordWrap,
                                 cells.value(int(column)));
            else
                painter.drawText(cell.adjusted(2, 0, -4, 0), Qt::AlignRight | Qt::AlignVCenter,
                                 cells.value(int(column)));
            x += width;
        }
        y += rowHeight;
        if (header)
            painter.drawLine(0, y - 1, pageWidth, y - 1);
    };
    QStringList titles;
    for (const char *title : kScheduleColumnTitles)
        titles << QString::fromUtf8(title);

    // The table's header starts it and every page it continues on.
    drawRow(titles, true);
    for (const ScheduleRow &row : rows) {
        if (y + lineHeight * 5 / 4 > pageHeight) {
            printer.newPage();
            y = 0;
            drawRow(titles, true);
        }
        QStringList cells;
        for (const std::string &text : scheduleRowTexts(row, m_separator))
            cells << QString::fromStdString(text);
        QFont rowFont = font;
        rowFont.setBold(m_targetMonth == row.figures.months);
        painter.setFont(rowFont);
        drawRow(cells, false);
        painter.setFont(font);
    }
    painter.end();
}
