/*
 * Shows deposit offers side by side, as a table above a line chart, and lets the user add, rename,
 * remove, send back, open and save them. User actions go to the model or out as signals. When the
 * model reports a change, refresh() brings the horizon, the table, the chart and the buttons in
 * line with it; a mere renaming takes the shorter way through showName(). The savings kept by the
 * last updateChart() feed the chart's tooltip and its accessible description, matched by position
 * with the names taken from the model.
 */
#include "ui/windows/comparisonwindow.h"

#include "compare/comparisoncsv.h"
#include "compare/comparisonfile.h"
#include "compare/comparisonfileopen.h"
#include "compare/offer.h"
#include "compare/savingslines.h"
#include "ui/models/comparisonmodel.h"
#include "ui/platform/fontfaces.h"
#include "ui/platform/objectnames.h"
#include "ui/platform/savefile.h"
#include "ui/platform/title.h"
#include "ui/widgets/chartcolours.h"
#include "ui/widgets/columnsharingtable.h"
#include "ui/widgets/reporttext.h"
#include "ui/widgets/savingschart.h"

#include <QAction>
#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QItemSelectionModel>
#include <QLabel>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QVBoxLayout>

#include <algorithm>
#include <array>

namespace
{

// The offers' lines are told apart by hue and, should the hues not be told apart, by the dash.
const std::array<Qt::PenStyle, 4> kLineStyles = {Qt::SolidLine, Qt::DashLine, Qt::DashDotLine,
                                                 Qt::DotLine};

const QString kFileFilter = QStringLiteral("Сравнения вкладов (*.nakopus)");
const QString kFileSuffix = QStringLiteral(".nakopus");
const QString kSuggestedName = QStringLiteral("Сравнение вкладов");

// The figures' columns as wide as their texts; the terms, the longest text, take the width
// left and wrap, but never narrower than a few words a line: a window too narrow for that
// scrolls instead.
void fitOfferColumns(ColumnSharingTable &table)
{
    std::vector<int> needs, shares;
    for (int column = 0; column < ComparisonModel::ColumnCount; ++column) {
        const bool terms = column == ComparisonModel::Terms;
        // At an average character width of 7 pixels the terms ask for 28 * 7 = 196 pixels. Their
        // share of 1 against the others' 0 gives them all the spare width.
        needs.push_back(terms ? table.fontMetrics().averageCharWidth() * 28
                              : table.contentsWidth(column));
        shares.push_back(terms ? 1 : 0);
    }
    table.setColumnWidths(std::move(needs), std::move(shares));
}

} // namespace

ComparisonWindow::ComparisonWindow(char separator, QWidget *parent)
    : SecondaryWindow(separator, parent)
{
    setObjectName(QLatin1String(ObjectName::comparisonWindow));
    setFont(desktopFont());
    setWindowTitle(QStringLiteral("Сравнение вкладов — %1").arg(QString::fromUtf8(kProgramTitle)));
    // The model has to exist before createControls(), which hands it to the table.
    m_model = new ComparisonModel(separator, this);
    createControls();
    // Connected once the controls exist, since both slots use them. The first refresh() is called
    // directly, to fill the window before any change is reported.
    connect(m_model, &ComparisonModel::comparisonChanged, this, &ComparisonWindow::refresh);
    connect(m_model, &ComparisonModel::offerRenamed, this, &ComparisonWindow::showName);
    refresh();

    // Bounded by the screen's free area: where that is 1366 by 728, the window opens at 1240 by
    // 728.
    QSize size(1240, 860);
    if (const QScreen *screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size());
    resize(size);
}

ComparisonWindow::~ComparisonWindow() = default;

void ComparisonWindow::createControls()
{
    auto *horizonLabel = new QLabel(QStringLiteral("Срок сравнения (мес.):"));
    m_horizonSpin = new QSpinBox;
    m_horizonSpin->setObjectName(QLatin1String(ObjectName::horizonSpin));
    m_horizonSpin->setRange(1, kMaxTermMonths);
    m_horizonSpin->setAccessibleName(horizonLabel->text());
    horizonLabel->setBuddy(m_horizonSpin);
    connect(m_horizonSpin, &QSpinBox::valueChanged, this,
            [this](int months) { m_model->setHorizon(months); });

    const auto makeButton = [this](const char *name, const QString &text, auto handler) {
        auto *button = new QPushButton(text);
        button->setObjectName(QLatin1String(name));
        // In a dialog a push button is auto-default unless told otherwise, and Enter typed in
        // another field could press it.
        button->setAutoDefault(false);
        // Whatever a button opens opens once the click has been handled.
        connect(button, &QPushButton::clicked, this, handler, Qt::QueuedConnection);
        return button;
    };
    QPushButton *addButton =
        makeButton(ObjectName::addOfferButton, QStringLiteral("Добавить текущие условия"),
                   [this] { emit currentTermsRequested(); });
    addButton->setToolTip(QStringLiteral("Добавляет вклад с условиями, набранными в главном окне"));
    // The row is looked up when the queued handler runs, not at the click, so each row button
    // checks it again although it is enabled only with a row chosen.
    m_renameButton =
        makeButton(ObjectName::renameOfferButton, QStringLiteral("Переименовать"), [this] {
            if (const int row = selectedRow(); row >= 0)
                m_table->edit(m_model->index(row, ComparisonModel::Name));
        });
    m_removeButton = makeButton(ObjectName::removeOfferButton, QStringLiteral("Удалить"), [this] {
        if (const int row = selectedRow(); row >= 0)
            m_model->removeOffer(row);
    });
    m_sendBackButton =
        makeButton(ObjectName::sendBackButton, QStringLiteral("Перенести в главное окно"), [this] {
            if (const int row = selectedRow(); row >= 0)
                sendBack(row);
        });
    m_sendBackButton->setToolTip(QStringLiteral(
        "Переносит условия выбранного вклада в поля главного окна или окна вклада по датам"));
    const QList<QPushButton *> fileButtons = {
        makeButton(ObjectName::openComparisonButton, QStringLiteral("Открыть…"),
                   [this] { askOpen(); }),
        makeButton(ObjectName::saveComparisonButton, QStringLiteral("Сохранить…"),
                   [this] { askSave(); }),
        makeButton(ObjectName::saveComparisonCsvButton, QStringLiteral("Сохранить CSV…"),
                   [this] { askSaveCsv(); }),
    };

    // The table comes after the buttons because createTable() ties the Delete key to
    // m_removeButton. The layout comes last: it needs the table and the chart, and it gives the
    // widgets made without a parent their place in the window.
    createTable();
    createChart();
    layOut(horizonLabel, {addButton, m_renameButton, m_removeButton, m_sendBackButton},
           fileButtons);
    addFileKeys();
    // The window opens ready to take the main window's terms.
    addButton->setFocus(Qt::OtherFocusReason);
}

void ComparisonWindow::createTable()
{
    m_table = new ColumnSharingTable;
    m_table->setObjectName(QLatin1String(ObjectName::comparisonTable));
    m_table->setModel(m_model);
    m_table->setWordWrap(true);
    m_table->verticalHeader()->setSectionResizeMode(QHeaderView::ResizeToContents);
    m_table->setAccessibleName(QStringLiteral("Сравнение вкладов"));
    m_table->setSelectionBehavior(QAbstractItemView::SelectRows);
    m_table->setSelectionMode(QAbstractItemView::SingleSelection);
    // A chosen row spans every column: titles lit up with it tell nothing.
    m_table->horizontalHeader()->setHighlightSections(false);
    m_table->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::EditKeyPressed);
    m_table->setAlternatingRowColors(true);
    m_table->verticalHeader()->hide();
    m_table->horizontalHeader()->setDefaultAlignment(Qt::AlignCenter);
    m_table->setMinimumHeight(140);
    // setModel() gives the view a new selection model, so this connection has to follow it; made
    // earlier, it would listen to the wrong object.
    connect(m_table->selectionModel(), &QItemSelectionModel::currentRowChanged, this,
            &ComparisonWindow::updateButtons);
    auto *removeAction = new QAction(m_table);
    removeAction->setShortcut(QKeySequence::Delete);
    // Works only with the focus on the table itself: while a name is being edited the focus is in
    // the editor, where Delete must remove a character and not the offer.
    removeAction->setShortcutContext(Qt::WidgetShortcut);
    m_table->addAction(removeAction);
    // Going through click() makes the key obey the button's state: with no row chosen the button
    // is disabled and nothing happens.
    connect(removeAction, &QAction::triggered, m_removeButton, &QPushButton::click);
}

void ComparisonWindow::createChart()
{
    m_chart = new SavingsChart;
    m_chart->setObjectName(QLatin1String(ObjectName::comparisonChart));
    m_chart->setAxisTitles(QStringLiteral("Месяц"), QStringLiteral("Сбережения, руб."));
    m_chart->setDecimalSeparator(decimalSeparator());
    // The names and savings are read each time a text is asked for, so the callback needs no
    // renewal after a change.
    m_chart->setMonthText([this](std::int32_t month) { return monthText(month); });
    m_chart->setAccessibleName(QStringLiteral("График сбережений по вкладам"));
    m_chart->setMinimumHeight(260);
}

void ComparisonWindow::layOut(QLabel *horizonLabel, const QList<QPushButton *> &offerButtons,
                              const QList<QPushButton *> &fileButtons)
{
    auto *top = new QHBoxLayout;
    top->addWidget(horizonLabel);
    top->addWidget(m_horizonSpin);
    top->addStretch();
    for (QPushButton *button : offerButtons)
        top->addWidget(button);

    auto *splitter = new QSplitter(Qt::Vertical);
    splitter->addWidget(m_table);
    splitter->addWidget(m_chart);
    splitter->setChildrenCollapsible(false);
    // The splitter treats these as proportions of the height it really has: 810 pixels for the two
    // would be shared as 360 and 450, as long as both minimum heights are kept.
    splitter->setSizes({320, 400});

    auto *bottom = new QHBoxLayout;
    bottom->addStretch();
    for (QPushButton *button : fileButtons)
        bottom->addWidget(button);

    auto *layout = new QVBoxLayout(this);
    layout->addLayout(top);
    layout->addWidget(splitter, 1);
    layout->addLayout(bottom);

    // The order they stand in, top to bottom, left to right.
    QList<QWidget *> order{m_horizonSpin};
    order.append(QList<QWidget *>(offerButtons.begin(), offerButtons.end()));
    order << m_table << m_chart;
    order.append(QList<QWidget *>(fileButtons.begin(), fileButtons.end()));
    // setTabOrder() needs both widgets in the same window, which holds only after the layouts
    // above have taken them in.
    for (qsizetype i = 1; i < order.size(); ++i)
        setTabOrder(order[i - 1], order[i]);
}

// The shortcuts keep Qt's default context, the window, so they work wherever the focus is inside
// it. The queued connections open the file dialogs after the key press has been dealt with.
void ComparisonWindow::addFileKeys()
{
    auto *openAction = new QAction(this);
    openAction->setShortcut(QKeySequence::Open);
    connect(openAction, &QAction::triggered, this, &ComparisonWindow::askOpen,
            Qt::QueuedConnection);
    addAction(openAction);
    auto *saveAction = new QAction(this);
    saveAction->setShortcut(QKeySequence::Save);
    connect(saveAction, &QAction::triggered, this, &ComparisonWindow::askSave,
            Qt::QueuedConnection);
    addAction(saveAction);
}

void ComparisonWindow::refresh()
{
    {
        // The spin box shows the horizon in use, the default too; only the user's change
        // sets one.
        const QSignalBlocker quiet(m_horizonSpin);
        m_horizonSpin->setValue(m_model->horizon());
    }
    // Spans belong to row numbers, not to offers. Without clearing them, an offer that now has
    // figures could keep the merged cell of one that stood in its row before.
    m_table->clearSpans();
    // A row without figures gets one cell from Savings to the last column: with Savings at index 3
    // of 7 columns it would cover 7 - 3 = 4.
    for (int row = 0; row < m_model->rowCount(); ++row)
        if (m_model->table().rows[std::size_t(row)].outcome != OfferOutcome::Figures)
            m_table->setSpan(row, ComparisonModel::Savings, 1,
                             ComparisonModel::ColumnCount - ComparisonModel::Savings);
    fitOfferColumns(*m_table);
    updateChart();
    updateButtons();
}

void ComparisonWindow::updateChart()
{
    // The table's own projections: each offer's savings are computed once for both.
    const std::vector<ComparisonRow> &rows = m_model->table().rows;
    // Filled anew before chartDescription() reads it at the end.
    m_savings.clear();
    for (const ComparisonRow &row : rows)
        m_savings.push_back(row.savings);
    std::vector<ChartSeries> series;
    // Every row gets a series, even one with no savings and so no points: series i must stay offer
    // i, as showName() finds the line by its row.
    for (std::size_t i = 0; i < rows.size(); ++i) {
        const std::vector<double> &savings = m_savings[i];
        std::vector<QPointF> points;
        // Months count from 1 and the vector from 0: three sums stand at x = 1, 2 and 3.
        for (std::size_t m = 0; m < savings.size(); ++m)
            points.emplace_back(double(m + 1), savings[m]);
        // The dashes repeat after four offers, so those at 0 and 4 are both solid. Colours cycle
        // by their own count, and a colour with its dash comes back only when both cycles end
        // together.
        series.push_back({QString::fromStdString(rows[i].name),
                          kChartLineColours[i % kChartLineColours.size()],
                          kLineStyles[i % kLineStyles.size()], std::move(points)});
    }
    m_chart->setSeries(std::move(series));
    m_chart->setAccessibleDescription(chartDescription());
}

void ComparisonWindow::showName(int row)
{
    // A new name changes no figure: the chart keeps its lines and takes the name.
    std::vector<ChartSeries> series = m_chart->series();
    // The row is checked against the lines the chart holds, and the same index then serves for the
    // model's offers, so both must be in the same order.
    if (row < 0 || std::size_t(row) >= series.size())
        return;
    series[std::size_t(row)].name =
        QString::fromStdString(m_model->comparison().offers[std::size_t(row)].name);
    m_chart->setSeries(std::move(series));
    m_chart->setAccessibleDescription(chartDescription());
    // The new name may be wider or narrower than the old one, so the columns are measured again.
    fitOfferColumns(*m_table);
}

// Read from the comparison itself and not from the chart, so a new name is there at once. The
// order must match m_savings, since monthText() and chartDescription() pass the two lists
// together.
std::vector<std::string> ComparisonWindow::offerNames() const
{
    std::vector<std::string> names;
    for (const Offer &offer : m_model->comparison().offers)
        names.push_back(offer.name);
    return names;
}

QString ComparisonWindow::monthText(std::int32_t month) const
{
    return joinedLines(monthStandingLines(offerNames(), m_savings, month, decimalSeparator()));
}

QString ComparisonWindow::chartDescription() const
{
    return QString::fromStdString(
        savingsLinesDescription(offerNames(), m_savings, m_model->horizon(), decimalSeparator()));
}

// Goes by the current row, whose change is also what calls updateButtons(); -1 means there is
// none.
int ComparisonWindow::selectedRow() const
{
    const QModelIndex current = m_table->selectionModel()->currentIndex();
    return current.isValid() ? current.row() : -1;
}

// Called from refresh() as well as on a change of row, because a selection model drops its current
// index on a model reset without sending a signal.
void ComparisonWindow::updateButtons()
{
    const bool selected = selectedRow() >= 0;
    for (QPushButton *button : {m_renameButton, m_removeButton, m_sendBackButton})
        button->setEnabled(selected);
}

void ComparisonWindow::addOffer(const DepositTexts &terms)
{
    // Refused terms leave the comparison as it was; the user sees the input error message instead.
    if (!takenAsOffer(terms)) {
        showMessage(inputErrorBox());
        return;
    }
    m_model->addOffer({defaultOfferName(terms), terms});
    // The new offer is taken to be the last row: added to two others, it is row 2. Making it
    // current also enables the row buttons through currentRowChanged.
    const int row = m_model->rowCount() - 1;
    m_table->setCurrentIndex(m_model->index(row, ComparisonModel::Name));
}

// Changes nothing in the comparison: the offer stays in the table and its terms go out by signal,
// prepared with this window's decimal separator.
void ComparisonWindow::sendBack(int row)
{
    const std::vector<Offer> &offers = m_model->comparison().offers;
    if (row < 0 || std::size_t(row) >= offers.size())
        return;
    emit offerSentBack(::sentBack(offers[std::size_t(row)].terms, decimalSeparator()));
}

// Reads the file and leaves the outcome to the other overload, which also serves a caller that
// already has a result.
bool ComparisonWindow::openFile(const QString &path)
{
    return openFile(path, openComparisonFile(QFileInfo(path).filesystemFilePath()));
}

bool ComparisonWindow::openFile(const QString &path, const ComparisonFileResult &result)
{
    // A refused file leaves the model untouched, so the comparison shown before stays. A result
    // without a comparison must carry a refusal, as it is dereferenced here.
    if (!result.comparison) {
        // In the console tool's words, from the same reasons.
        showMessage({QString::fromUtf8(kProgramTitle),
                     QString::fromStdString(comparisonFileMessage(
                         QDir::toNativeSeparators(path).toStdString(), *result.refusal)),
                     QMessageBox::Warning});
        return false;
    }
    m_model->setComparison(*result.comparison);
    return true;
}

bool ComparisonWindow::saveFile(const QString &path)
{
    return saveBytes(path, writeComparisonFile(m_model->comparison()));
}

bool ComparisonWindow::saveCsv(const QString &path)
{
    // Writes the computed table, whereas saveFile() writes the comparison that the table is made
    // from.
    return saveBytes(path, comparisonCsv(m_model->table()));
}

bool ComparisonWindow::saveBytes(const QString &path, const std::string &bytes)
{
    // fromRawData() copies nothing, so the bytes must last as long as the call uses them. The
    // temporary strings from saveFile() and saveCsv() do: they live until the end of the full
    // return statement.
    return saveWhole(this, messagePresenter(), path,
                     QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
}

void ComparisonWindow::askOpen()
{
    const QString path = QFileDialog::getOpenFileName(this, QStringLiteral("Открыть сравнение"),
                                                      QString(), kFileFilter);
    // An empty path means the dialog was cancelled; the comparison then stays as it is.
    if (!path.isEmpty())
        openFile(path);
}

void ComparisonWindow::askSave()
{
    const QString path = askSavePath(this, QStringLiteral("Сохранить сравнение"), kFileFilter,
                                     kFileSuffix, kSuggestedName);
    if (!path.isEmpty())
        saveFile(path);
}

void ComparisonWindow::askSaveCsv()
{
    const QString path =
        askSavePath(this, QStringLiteral("Сохранить CSV"), QStringLiteral("Таблицы CSV (*.csv)"),
                    QStringLiteral(".csv"), kSuggestedName);
    if (!path.isEmpty())
        saveCsv(path);
}
