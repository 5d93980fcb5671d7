#include "ui/schedulewindow.h"

#include "calc/depositinsurance.h"
#include "numtext/fixedfield.h"
#include "report/faulttexts.h"
#include "report/report.h"
#include "report/schedulefilename.h"
#include "report/scheduletexts.h"
#include "ui/columnsharingtable.h"
#include "ui/fontfaces.h"
#include "ui/objectnames.h"
#include "ui/reporttext.h"
#include "ui/savefile.h"
#include "ui/savingschart.h"
#include "ui/schedulemodel.h"
#include "ui/scheduleprintout.h"
#include "ui/title.h"

#include <QApplication>
#include <QBuffer>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QLabel>
#include <QPdfWriter>
#include <QPrintDialog>
#include <QPrinter>
#include <QPushButton>
#include <QScreen>
#include <QSplitter>
#include <QStyle>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <utility>
#include <vector>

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

// The lines' colours, each at least 3:1 against white and against the dark greys of dark
// desktop themes, and told apart by hue: blue and orange.
const QColor kSavingsColour(0x3a, 0x80, 0xe0);
const QColor kPaidInColour(0xc8, 0x64, 0x00);
const QColor kInsuranceLimitColour(0x20, 0x98, 0x60);

// The widest text a figure of the same form can take: each digit the font's widest, and in
// the exponent form every one of the eighteen significant digits present.
QString widestForm(QString text, const QFontMetrics &metrics, char separator)
{
    if (const qsizetype power = text.indexOf(QLatin1Char('E')); power >= 0) {
        const QString mantissa = text.left(power);
        const auto digits =
            std::count_if(mantissa.begin(), mantissa.end(), [](QChar c) { return c.isDigit(); });
        const QString missing(18 - std::min<qsizetype>(digits, 18), QLatin1Char('0'));
        text.insert(power, digits == 1 ? QLatin1Char(separator) + missing.left(17) : missing);
    }
    QChar widest = QLatin1Char('0');
    for (char digit = '1'; digit <= '9'; ++digit)
        if (metrics.horizontalAdvance(QLatin1Char(digit)) > metrics.horizontalAdvance(widest))
            widest = QLatin1Char(digit);
    for (QChar &c : text)
        if (c.isDigit())
            c = widest;
    return text;
}

// What each of the table's columns needs: its title standing a word a line, and its widest
// figure in the bold of the target's row. Measured from the titles and the last row, not
// from the contents, which would compute every row at once: the figures grow with the
// months, so the last row holds the widest of each column, save that an earlier figure in
// the exponent form may have more digits.
std::vector<int> columnNeeds(const QTableView &table, const std::vector<ScheduleColumn> &columns,
                             const QStringList &lastRow, char separator)
{
    const QFontMetrics titleMetrics = table.horizontalHeader()->fontMetrics();
    QFont bold = table.font();
    bold.setBold(true);
    const QFontMetrics figureMetrics(bold);
    std::vector<int> needs;
    for (std::size_t column = 0; column < columns.size(); ++column) {
        int width = 0;
        for (const QString &word :
             QString::fromUtf8(scheduleColumnTitle(columns[column])).split(QLatin1Char(' ')))
            width = std::max(width, titleMetrics.horizontalAdvance(word));
        width = std::max(width, figureMetrics.horizontalAdvance(widestForm(
                                    lastRow.value(int(column)), figureMetrics, separator)));
        // Room for the cell's and the header section's margins.
        needs.push_back(width + 12);
    }
    return needs;
}

} // namespace

ScheduleWindow::ScheduleWindow(const DepositTerms &terms, std::int32_t months,
                               std::optional<std::int32_t> targetMonth, char separator,
                               QWidget *parent)
    : SecondaryWindow(separator, parent), m_targetMonth(targetMonth)
{
    setObjectName(QLatin1String(ObjectName::scheduleWindow));
    setFont(desktopFont());
    setAttribute(Qt::WA_DeleteOnClose);
    setWindowTitle(QStringLiteral("Помесячный график — %1").arg(QString::fromUtf8(kProgramTitle)));

    auto *termsLabel = new QLabel(termsText(terms, separator));
    termsLabel->setObjectName(QLatin1String(ObjectName::scheduleTerms));
    termsLabel->setTextFormat(Qt::PlainText);
    termsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    termsLabel->setFont(reportFont());

    m_model = new ScheduleModel(Schedule(terms, months), targetMonth, separator, this);
    const Schedule &schedule = m_model->schedule();
    ColumnSharingTable *table = createTable();
    m_chart = createChart();
    auto *splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(m_chart);
    splitter->addWidget(table);
    splitter->setChildrenCollapsible(false);
    splitter->setSizes({340, 300});

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(termsLabel);
    if (schedule.fault()) {
        auto *fault = new QLabel(QStringLiteral("График обрывается: в месяце %1 вычисление "
                                                "прерывается ошибкой (%2).")
                                     .arg(schedule.months() + 1)
                                     .arg(QString::fromUtf8(faultTexts(*schedule.fault()).name)));
        fault->setWordWrap(true);
        layout->addWidget(fault);
    }
    layout->addWidget(splitter, 1);
    layout->addLayout(createButtons());
    // In the window's font, now that the table is in the window.
    fitColumns(*table);
    openWide(*table);
}

ColumnSharingTable *ScheduleWindow::createTable()
{
    auto *table = new ColumnSharingTable;
    table->setObjectName(QLatin1String(ObjectName::scheduleTable));
    table->setModel(m_model);
    table->verticalHeader()->hide();
    table->verticalHeader()->setDefaultSectionSize(table->fontMetrics().height() + 6);
    table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A chosen row spans every column: titles lit up with it tell nothing.
    table->horizontalHeader()->setHighlightSections(false);
    table->setAlternatingRowColors(true);
    table->setAccessibleName(QStringLiteral("Помесячный график"));
    if (m_targetMonth)
        // Once the window is laid out: the table's height decides what the centre is.
        QMetaObject::invokeMethod(
            table,
            [this, table] {
                table->scrollTo(m_model->index(*m_targetMonth - 1, 0),
                                QAbstractItemView::PositionAtCenter);
            },
            Qt::QueuedConnection);
    return table;
}

QHBoxLayout *ScheduleWindow::createButtons()
{
    const auto makeButton = [this](const char *name, const QString &text, auto handler) {
        auto *button = new QPushButton(text);
        button->setObjectName(QLatin1String(name));
        // The dialogs open once the click has been handled, not inside the mouse handler.
        connect(button, &QPushButton::clicked, this, handler, Qt::QueuedConnection);
        return button;
    };
    auto *buttons = new QHBoxLayout;
    buttons->addStretch();
    buttons->addWidget(
        makeButton(ObjectName::saveCsvButton, QStringLiteral("Сохранить CSV…"), [this] {
            saveAs(QStringLiteral("Сохранить CSV"), QStringLiteral("Таблицы CSV (*.csv)"),
                   QStringLiteral(".csv"), &ScheduleWindow::saveCsv);
        }));
    buttons->addWidget(
        makeButton(ObjectName::printButton, QStringLiteral("Печать…"), [this] { print(); }));
    buttons->addWidget(
        makeButton(ObjectName::savePdfButton, QStringLiteral("Сохранить PDF…"), [this] {
            saveAs(QStringLiteral("Сохранить PDF"), QStringLiteral("Документы PDF (*.pdf)"),
                   QStringLiteral(".pdf"), &ScheduleWindow::savePdf);
        }));
    return buttons;
}

void ScheduleWindow::fitColumns(ColumnSharingTable &table)
{
    const Schedule &schedule = m_model->schedule();
    // The sums share the width left over; the months keep their own.
    std::vector<int> shares;
    for (const ScheduleColumn column : m_model->columns())
        shares.push_back(
            column == ScheduleColumn::Month || column == ScheduleColumn::CalendarMonth ? 0 : 1);
    table.setColumnWidths(
        columnNeeds(table, m_model->columns(),
                    schedule.months() > 0 ? m_model->rowTexts(schedule.months()) : QStringList(),
                    decimalSeparator()),
        std::move(shares));
}

void ScheduleWindow::openWide(const ColumnSharingTable &table)
{
    // Wide enough for the whole table, as far as the screen allows.
    const QMargins margins = layout()->contentsMargins();
    const int tableWidth = 2 * table.frameWidth() +
                           style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, &table) +
                           table.neededWidth();
    QSize size(std::max(margins.left() + tableWidth + margins.right(), 960), 860);
    if (const QScreen *screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size());
    resize(size);
}

ScheduleWindow::~ScheduleWindow() = default;

SavingsChart *ScheduleWindow::createChart()
{
    const Schedule &schedule = m_model->schedule();
    const std::int32_t months = schedule.months();
    std::vector<QPointF> savings, paidIn;
    for (std::int32_t month = 1; month <= months; ++month) {
        savings.emplace_back(month, schedule.savings(month));
        paidIn.emplace_back(month, schedule.paidIn(month));
    }
    std::vector<ChartSeries> series;
    series.push_back({QStringLiteral("Сбережения"), kSavingsColour, Qt::SolidLine, savings});
    series.push_back({QStringLiteral("Внесено"), kPaidInColour, Qt::SolidLine, paidIn});
    if (schedule.terms().task == Task::Time) {
        // Across the whole month axis, which for a single month starts at month 0.
        const double target = schedule.terms().targetSavings;
        series.push_back(
            {QStringLiteral("Заданный объем"),
             QColor(),
             Qt::DashLine,
             {QPointF(std::min(months - 1, 1), target), QPointF(std::max(months, 1), target)}});
    }

    // Once the savings pass the limit the chart shows where it lies: the saver asks how much
    // of the deposit is insured.
    if (const std::optional<double> limit = passedInsuranceLimit(schedule)) {
        series.push_back({QStringLiteral("Страховое возмещение"),
                          kInsuranceLimitColour,
                          Qt::DashLine,
                          {QPointF(std::min(months - 1, 1), *limit), QPointF(months, *limit)}});
    }

    auto *chart = new SavingsChart;
    chart->setObjectName(QLatin1String(ObjectName::scheduleChart));
    chart->setSeries(std::move(series));
    chart->setAxisTitles(QStringLiteral("Месяц"), QStringLiteral("Сумма, руб."));
    chart->setDecimalSeparator(decimalSeparator());
    if (months > 0)
        chart->setMonthText([this](std::int32_t month) { return monthText(month); });
    chart->setMinimumHeight(260);
    chart->setAccessibleName(QStringLiteral("График сбережений по месяцам"));
    chart->setAccessibleDescription(chartDescription());
    return chart;
}

QString ScheduleWindow::chartDescription()
{
    const Schedule &schedule = m_model->schedule();
    const std::int32_t months = schedule.months();
    if (months == 0)
        return QStringLiteral("В графике нет ни одного месяца.");
    QString text = QStringLiteral("По горизонтали месяцы с 1 по %1, по вертикали сумма в рублях. "
                                  "Синяя линия «Сбережения» доходит до %2 руб. в месяце %1, "
                                  "оранжевая «Внесено» — до %3 руб.")
                       .arg(months)
                       .arg(m_model->cellText(months, ScheduleColumn::Savings),
                            m_model->cellText(months, ScheduleColumn::PaidIn));
    if (schedule.terms().task == Task::Time)
        text += QStringLiteral(" Пунктир «Заданный объем» — %1 руб.")
                    .arg(QString::fromStdString(
                        fixedNumberText(schedule.terms().targetSavings, decimalSeparator())));
    if (const std::optional<double> limit = passedInsuranceLimit(schedule))
        text += QStringLiteral(" Пунктир «Страховое возмещение» — %1 руб.: сбережения сверх него "
                               "банк не застрахует.")
                    .arg(QString::fromStdString(fixedNumberText(*limit, decimalSeparator())));
    return text;
}

QString ScheduleWindow::monthText(std::int32_t month) const
{
    const QStringList texts = m_model->rowTexts(month);
    const std::vector<ScheduleColumn> &columns = m_model->columns();
    QStringList lines;
    for (std::size_t column = 0; column < columns.size(); ++column)
        lines << QStringLiteral("%1: %2")
                     .arg(QString::fromUtf8(scheduleColumnTitle(columns[column])))
                     .arg(texts.value(int(column)));
    return lines.join(QLatin1Char('\n'));
}

bool ScheduleWindow::saveCsv(const QString &path)
{
    const BusyPointer busy;
    const std::string csv = scheduleCsv(m_model->schedule(), decimalSeparator());
    return saveWhole(this, messagePresenter(), path,
                     QByteArray::fromRawData(csv.data(), qsizetype(csv.size())));
}

bool ScheduleWindow::savePdf(const QString &path)
{
    const BusyPointer busy;
    // Made in memory, then written as the CSV is.
    QBuffer pdf;
    pdf.open(QIODevice::WriteOnly);
    {
        // The page a PDF printer is given, as a print to a file would have it.
        QPrinter pdfPrinter(QPrinter::HighResolution);
        pdfPrinter.setOutputFormat(QPrinter::PdfFormat);
        QPdfWriter writer(&pdf);
        writer.setResolution(pdfPrinter.resolution());
        writer.setPageLayout(pdfPrinter.pageLayout());
        writer.setTitle(windowTitle());
        printSchedule(printout(), writer);
    }
    return saveWhole(this, messagePresenter(), path, pdf.data());
}

void ScheduleWindow::saveAs(const QString &caption, const QString &filter, const QString &suffix,
                            bool (ScheduleWindow::*save)(const QString &))
{
    const Schedule &schedule = m_model->schedule();
    const QString path = askSavePath(this, caption, filter, suffix,
                                     QString::fromStdString(scheduleFileName(
                                         schedule.terms(), schedule.months(), decimalSeparator())));
    if (!path.isEmpty())
        (this->*save)(path);
}

void ScheduleWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) {
        const BusyPointer busy;
        printSchedule(printout(), printer);
    }
}

SchedulePrintout ScheduleWindow::printout()
{
    Schedule &schedule = m_model->schedule();
    SchedulePrintout printout{windowTitle(),
                              termsText(schedule.terms(), decimalSeparator()),
                              m_chart,
                              {},
                              {},
                              {},
                              std::nullopt,
                              font()};
    // The months are narrow, the sums wide.
    for (const ScheduleColumn column : m_model->columns()) {
        printout.titles.push_back(QString::fromUtf8(scheduleColumnTitle(column)));
        printout.columnWeights.push_back(column == ScheduleColumn::Month ? 1 : 2);
    }
    for (std::int32_t month = 1; month <= schedule.months(); ++month)
        printout.rows.push_back(m_model->rowTexts(month));
    if (m_targetMonth)
        printout.boldRow = std::size_t(*m_targetMonth - 1);
    return printout;
}
