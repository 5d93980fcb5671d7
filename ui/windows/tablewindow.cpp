#include "ui/windows/tablewindow.h"

#include "ui/models/texttablemodel.h"
#include "ui/platform/fontfaces.h"
#include "ui/platform/objectnames.h"
#include "ui/platform/savefile.h"
#include "ui/widgets/columnsharingtable.h"
#include "ui/widgets/reporttext.h"
#include "ui/widgets/savingschart.h"
#include "ui/windows/scheduleprintout.h"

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
#include <QVBoxLayout>

#include <algorithm>
#include <vector>

namespace
{

// Shows the busy pointer while the rows that were not yet needed are computed.
class BusyPointer
{
public:
    BusyPointer() { QApplication::setOverrideCursor(Qt::WaitCursor); }
    ~BusyPointer() { QApplication::restoreOverrideCursor(); }
    BusyPointer(const BusyPointer &) = delete;
    BusyPointer &operator=(const BusyPointer &) = delete;
};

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

} // namespace

TableWindow::TableWindow(char separator, QWidget *parent) : SecondaryWindow(separator, parent)
{
    setFont(desktopFont());
    setAttribute(Qt::WA_DeleteOnClose);
}

TableWindow::~TableWindow() = default;

void TableWindow::setUp(const Names &names, ReportLines header, TextTableModel *model,
                        SavingsChart *chart, QLabel *note)
{
    setObjectName(QLatin1String(names.window));
    header.pop_back(); // the dashed line
    m_terms = joinedLines(header);
    m_model = model;
    m_chart = chart;
    m_chart->setObjectName(QLatin1String(names.chart));
    m_chart->setMinimumHeight(260);

    auto *termsLabel = new QLabel(m_terms);
    termsLabel->setObjectName(QLatin1String(names.terms));
    termsLabel->setTextFormat(Qt::PlainText);
    termsLabel->setTextInteractionFlags(Qt::TextSelectableByMouse);
    termsLabel->setFont(reportFont());

    createTable(names);
    auto *splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(m_chart);
    splitter->addWidget(m_table);
    splitter->setChildrenCollapsible(false);
    splitter->setSizes({340, 300});

    auto *layout = new QVBoxLayout(this);
    layout->addWidget(termsLabel);
    if (note) {
        note->setWordWrap(true);
        layout->addWidget(note);
    }
    layout->addWidget(splitter, 1);
    layout->addLayout(createButtons());
    // In the window's font, now that the table is in the window.
    fitColumns();
    openWide();
}

void TableWindow::createTable(const Names &names)
{
    m_table = new ColumnSharingTable;
    m_table->setObjectName(QLatin1String(names.table));
    m_table->setModel(m_model);
    m_table->verticalHeader()->hide();
    m_table->verticalHeader()->setDefaultSectionSize(m_table->fontMetrics().height() + 6);
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    // A chosen row spans every column: titles lit up with it tell nothing.
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->setAlternatingRowColors(true);
    m_table->setAccessibleName(names.tableAccessibleName);
    if (const std::optional<int> marked = m_model->markedRow())
        // Once the window is laid out: the table's height decides what the centre is.
        QMetaObject::invokeMethod(
            m_table,
            [this, row = *marked] {
                m_table->scrollTo(m_model->index(row, 0), QAbstractItemView::PositionAtCenter);
            },
            Qt::QueuedConnection);
}

QHBoxLayout *TableWindow::createButtons()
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
                   QStringLiteral(".csv"), &TableWindow::saveCsv);
        }));
    buttons->addWidget(
        makeButton(ObjectName::printButton, QStringLiteral("Печать…"), [this] { print(); }));
    buttons->addWidget(
        makeButton(ObjectName::savePdfButton, QStringLiteral("Сохранить PDF…"), [this] {
            saveAs(QStringLiteral("Сохранить PDF"), QStringLiteral("Документы PDF (*.pdf)"),
                   QStringLiteral(".pdf"), &TableWindow::savePdf);
        }));
    return buttons;
}

// Each column's need: its title standing a word a line, and its widest text in the bold of
// the marked row. Measured from the model's widest texts, not from the contents, which would
// compute every row at once.
void TableWindow::fitColumns()
{
    const QFontMetrics titleMetrics = m_table->horizontalHeader()->fontMetrics();
    QFont bold = m_table->font();
    bold.setBold(true);
    const QFontMetrics figureMetrics(bold);
    const QStringList widest = m_model->widestTexts();
    std::vector<int> needs, shares;
    for (int column = 0; column < m_model->columnCount(); ++column) {
        int width = 0;
        for (const QString &word : m_model->title(column).split(QLatin1Char(' ')))
            width = std::max(width, titleMetrics.horizontalAdvance(word));
        width = std::max(width, figureMetrics.horizontalAdvance(widestForm(
                                    widest.value(column), figureMetrics, decimalSeparator())));
        // Room for the cell's and the header section's margins.
        needs.push_back(width + 12);
        shares.push_back(m_model->keepsWidth(column) ? 0 : 1);
    }
    m_table->setColumnWidths(std::move(needs), std::move(shares));
}

void TableWindow::openWide()
{
    // Wide enough for the whole table, as far as the screen allows.
    const QMargins margins = layout()->contentsMargins();
    const int tableWidth = 2 * m_table->frameWidth() +
                           style()->pixelMetric(QStyle::PM_ScrollBarExtent, nullptr, m_table) +
                           m_table->neededWidth();
    QSize size(std::max(margins.left() + tableWidth + margins.right(), 960), 860);
    if (const QScreen *screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size());
    resize(size);
}

bool TableWindow::saveCsv(const QString &path)
{
    const BusyPointer busy;
    const std::string bytes = csv();
    return saveWhole(this, messagePresenter(), path,
                     QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
}

bool TableWindow::savePdf(const QString &path)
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

void TableWindow::saveAs(const QString &caption, const QString &filter, const QString &suffix,
                         bool (TableWindow::*save)(const QString &))
{
    const QString path = askSavePath(this, caption, filter, suffix, fileName());
    if (!path.isEmpty())
        (this->*save)(path);
}

void TableWindow::print()
{
    QPrinter printer(QPrinter::HighResolution);
    printer.setDocName(windowTitle());
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) {
        const BusyPointer busy;
        printSchedule(printout(), printer);
    }
}

SchedulePrintout TableWindow::printout() const
{
    SchedulePrintout printout{windowTitle(), m_terms, m_chart, {}, {}, {}, std::nullopt, font()};
    // The narrow columns print narrow, the sums wide.
    for (int column = 0; column < m_model->columnCount(); ++column) {
        printout.titles.push_back(m_model->title(column));
        printout.columnWeights.push_back(m_model->keepsWidth(column) ? 1 : 2);
    }
    for (int row = 0; row < m_model->rowCount(); ++row)
        printout.rows.push_back(m_model->rowTexts(row));
    if (const std::optional<int> marked = m_model->markedRow())
        printout.boldRow = std::size_t(*marked);
    return printout;
}
