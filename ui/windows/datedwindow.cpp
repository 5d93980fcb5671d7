/*
 * Takes a deposit's terms in a form and shows the report on them beside it, computed again after
 * each change. Data runs in a loop: texts() gathers the controls into a DatedTexts, calculate()
 * saves and runs it, and the report, the refusal line and the statement are set from the result.
 * setTexts() goes the other way, filling the controls from a DatedTexts with m_filling set, so
 * that one calculation follows instead of many. The controls, m_amounts and the key actions must
 * exist before the first calculation, which fixes the order of steps in the constructor. A
 * statement, an offer and a file that is not a lone deposit leave the window as signals.
 */
#include "ui/windows/datedwindow.h"

#include "compare/comparison.h"
#include "compare/comparisonfile.h"
#include "compare/comparisonfileopen.h"
#include "compare/datedoffer.h"
#include "report/capitalisationnames.h"
#include "report/datedcalculation.h"
#include "report/datedfields.h"
#include "report/datedreport.h"
#include "ui/models/datedlistmodel.h"
#include "ui/platform/fontfaces.h"
#include "ui/platform/objectnames.h"
#include "ui/platform/savefile.h"
#include "ui/platform/title.h"
#include "ui/widgets/datedelegate.h"
#include "ui/widgets/numberfield.h"
#include "ui/widgets/reportedit.h"
#include "ui/widgets/reporttext.h"
#include "ui/widgets/stepbuttons.h"
#include "ui/windows/datednote.h"
#include "ui/windows/datedsettings.h"

#include <QAction>
#include <QComboBox>
#include <QDateEdit>
#include <QFileDialog>
#include <QFileInfo>
#include <QFormLayout>
#include <QGroupBox>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QScrollArea>
#include <QScrollBar>
#include <QSpinBox>
#include <QSplitter>
#include <QTableView>
#include <QTextDocument>
#include <QVBoxLayout>
#include <QtMath>

#include <algorithm>
#include <filesystem>

namespace
{

const QString kFileFilter = QStringLiteral("Вклады и сравнения Накопуса (*.nakopus)");
// The range of the opening date. The tables' dates start on the same day but run on to
// kLastEventDate.
const QDate kFirstDate(2021, 1, 1);
const QDate kLastDate(2100, 12, 31);
// Operations and rate steps fall within the longest term from the last opening.
const QDate kLastEventDate(2200, 12, 31);

// The refused text as its field shows it: a date as DD.MM.YYYY, the rest as typed.
std::string shownText(const DatedTexts &texts, const DatedInputError &error)
{
    // Dates travel as ISO texts, so a refused 2026-03-01 is shown as 01.03.2026. A date text that
    // does not parse is shown as it stands.
    const std::string typed = refusedText(texts, error);
    const bool date = error.field == DatedField::Opening ||
                      error.field == DatedField::OperationDate ||
                      error.field == DatedField::RateStepDate;
    if (const std::optional<Date> day = parseIsoDate(typed); date && day)
        return dateText(*day);
    return typed;
}

QDate qDate(const std::string &iso)
{
    // A text that is no ISO date gives an invalid QDate. setTexts puts today in its place for the
    // opening, but hands it on unchanged for a table's row.
    return QDate::fromString(qText(iso), Qt::ISODate);
}

std::string isoText(const QDate &date)
{
    // An invalid date gives an empty text.
    return date.toString(Qt::ISODate).toStdString();
}

// A list of choices whose items' indices are the enumeration's values.
QComboBox *choiceBox(const char *name, const QStringList &items)
{
    // texts() casts the current index to the enumeration and setTexts casts it back, so reordering
    // the items would change what kept settings and saved choices mean. The box has no parent yet;
    // the layout it is added to gives it one.
    auto *box = new QComboBox;
    box->setObjectName(QLatin1String(name));
    box->addItems(items);
    return box;
}

// A label's text as a screen reader should say it: no mnemonic, no colon.
QString spokenName(QString caption)
{
    // "Сумма &вклада:" becomes "Сумма вклада". Each ampersand goes, a doubled one included, and
    // one colon at the end.
    caption.remove(QLatin1Char('&'));
    if (caption.endsWith(QLatin1Char(':')))
        caption.chop(1);
    return caption;
}

} // namespace

DatedWindow::DatedWindow(char separator, QWidget *parent) : SecondaryWindow(separator, parent)
{
    setObjectName(QLatin1String(ObjectName::datedWindow));
    setFont(desktopFont());
    setWindowTitle(QStringLiteral("Вклад по датам — %1").arg(QString::fromUtf8(kProgramTitle)));

    m_splitter = new QSplitter(Qt::Horizontal);
    QSplitter *splitter = m_splitter;
    // createForm sets m_formWidth and createReport sets m_report, and the size worked out below
    // needs both.
    splitter->addWidget(createForm());
    splitter->addWidget(createReport());
    splitter->setChildrenCollapsible(false);
    // Width gained when the window grows goes to the report; the form keeps its own.
    splitter->setStretchFactor(1, 1);
    auto *layout = new QVBoxLayout(this);
    layout->addWidget(splitter, 1);
    layout->addLayout(createButtons());
    // Wired once the controls exist, since the connections take their pointers. The first
    // calculation comes from setTexts or reset below and also touches m_statementAction, so
    // addKeys has to run before that.
    connectChanges();
    addKeys();
    // Wide enough for the form and the report's lines whole, as far as the screen allows: the
    // window's margins, the splitter's handle and the report's frame and margins come on top.
    const QMargins margins = layout->contentsMargins();
    // Room for 84 digits in the report's own font, which createReport has set by now. The frame
    // and the document's margin stand on both sides, hence the doubling; the margin may be a
    // fraction and is rounded up so that the last column is not cut.
    const int reportWidth =
        m_report->fontMetrics().horizontalAdvance(QString(84, QLatin1Char('0'))) +
        2 * (m_report->frameWidth() + qCeil(m_report->document()->documentMargin()));
    // The size hint and the computed width with a height of 760 are both lower bounds, the larger
    // winning in each direction. The screen's free area is applied after them and so has the last
    // word: on a screen with 700 free, the height is 700.
    QSize size = sizeHint().expandedTo(QSize(
        margins.left() + m_formWidth + splitter->handleWidth() + reportWidth + margins.right(),
        760));
    if (const QScreen *screen = this->screen())
        size = size.boundedTo(screen->availableGeometry().size());
    resize(size);

    // Either branch ends in calculate(), so the report or a refusal is in place before the window
    // is first shown. It also writes the texts back to the settings.
    if (const std::optional<DatedTexts> kept = loadDatedTexts())
        setTexts(*kept);
    else
        reset();
}

DatedWindow::~DatedWindow() = default;

QWidget *DatedWindow::createForm()
{
    auto *form = new QFormLayout;
    form->setFieldGrowthPolicy(QFormLayout::ExpandingFieldsGrow);

    m_openingEdit = new DateField(kFirstDate, kLastDate);
    m_openingEdit->setObjectName(QLatin1String(ObjectName::openingEdit));
    form->addRow(QStringLiteral("&Дата открытия:"), m_openingEdit);
    auto *termLabel = new QLabel(QStringLiteral("С&рок:"));
    form->addRow(termLabel, createTerm());
    // The row's field is the container that createTerm returns, so the form layout cannot pair the
    // label with the number by itself. m_termSpin exists only after createTerm has run.
    termLabel->setBuddy(m_termSpin);

    const auto addAmountRow = [&](const QString &caption, const char *name, DatedField field,
                                  const QString &tip = {}) {
        // The step buttons sit flush against their field, and the stretch takes the width that the
        // field's maximum leaves over. The copy put into m_amounts is what texts(), setTexts() and
        // connectChanges() work through, so a field not added there would be neither read nor
        // filled.
        AmountInput input = addAmount(caption, name, field, tip);
        auto *row = new QHBoxLayout;
        row->setSpacing(0);
        row->addWidget(input.edit, 1);
        row->addWidget(input.stepper);
        row->addStretch();
        form->addRow(input.label, row);
        m_amounts.push_back(input);
    };
    addAmountRow(QStringLiteral("Сумма &вклада:"), ObjectName::datedDepositEdit,
                 DatedField::Deposit);
    addAmountRow(QStringLiteral("Ежемесячное &пополнение:"), ObjectName::datedTopUpEdit,
                 DatedField::MonthlyTopUp,
                 QStringLiteral("Вносится каждый месяц в день открытия, пока вклад не закончится"));
    addAmountRow(QStringLiteral("Ставка по вкладу (% &годовых):"), ObjectName::datedRateEdit,
                 DatedField::Rate);
    addAmountRow(QStringLiteral("&Неснижаемый остаток:"), ObjectName::minimumBalanceEdit,
                 DatedField::MinimumBalance,
                 QStringLiteral("Снятие, после которого на вкладе осталось бы меньше, банк не "
                                "примет"));

    // The items follow the order of kCapitalisationNames. That order has to be the enumeration's
    // own, because texts() casts the index to Capitalisation.
    QStringList modes;
    for (const CapitalisationName &name : kCapitalisationNames)
        modes << QString::fromUtf8(name.item);
    m_capitalisationCombo = choiceBox(ObjectName::datedCapitalisationCombo, modes);
    form->addRow(QStringLiteral("&Капитализация:"), m_capitalisationCombo);
    m_creditDayCombo = choiceBox(ObjectName::creditDayCombo, {QStringLiteral("в день открытия"),
                                                              QStringLiteral("в конце месяца")});
    m_creditDayCombo->setToolTip(
        QStringLiteral("В какой день проценты присоединяются к вкладу или уходят на карту: "
                       "того же числа, что и день открытия, или в последний день месяца"));
    form->addRow(QStringLiteral("На&числение процентов:"), m_creditDayCombo);
    m_interestToCombo = choiceBox(ObjectName::interestToCombo,
                                  {QStringLiteral("на вклад"), QStringLiteral("на карту")});
    m_interestToCombo->setToolTip(QStringLiteral(
        "На вклад: проценты присоединяются к вкладу (капитализация); на карту: выплачиваются"));
    form->addRow(QStringLiteral("Проц&енты:"), m_interestToCombo);
    m_basisCombo = choiceBox(ObjectName::dayBasisCombo,
                             {QStringLiteral("365/366 дней"), QStringLiteral("365 дней")});
    m_basisCombo->setToolTip(QStringLiteral("Длина года, на которую делится годовая ставка: в "
                                            "високосном году 366 дней, или всегда 365"));
    form->addRow(QStringLiteral("Ба&за:"), m_basisCombo);

    m_operations = new DatedListModel(QStringLiteral("Дата"), QStringLiteral("Сумма, руб."), this);
    auto *operationsLabel = new QLabel(QStringLiteral("Пополнения и сн&ятия:"));
    operationsLabel->setToolTip(QStringLiteral("Сумма больше нуля — пополнение, меньше нуля — "
                                               "снятие; Insert добавляет строку, Delete удаляет"));
    form->addRow(operationsLabel,
                 createTable(m_operations, m_operationsView, ObjectName::operationsTable,
                             QStringLiteral("Пополнения и снятия")));
    // createTable sets m_operationsView through its reference parameter, so the buddy can be given
    // only after that call. The rate steps below follow the same order.
    operationsLabel->setBuddy(m_operationsView);
    m_rateSteps = new DatedListModel(QStringLiteral("С даты"), QStringLiteral("Ставка, %"), this);
    auto *stepsLabel = new QLabel(QStringLiteral("&Ставки:"));
    stepsLabel->setToolTip(QStringLiteral("С этой даты вклад приносит новую ставку"));
    form->addRow(stepsLabel, createTable(m_rateSteps, m_rateStepsView, ObjectName::rateStepsTable,
                                         QStringLiteral("Ставки")));
    stepsLabel->setBuddy(m_rateStepsView);

    addAmountRow(QStringLiteral("Кл&ючевая ставка:"), ObjectName::datedKeyRateEdit,
                 DatedField::KeyRate,
                 QStringLiteral("С 2026 года необлагаемая сумма — 1 000 000 руб. × ключевая "
                                "ставка"));
    addAmountRow(QStringLiteral("Проценты по др&угим вкладам:"), ObjectName::datedOtherInterestEdit,
                 DatedField::OtherInterest,
                 QStringLiteral("Проценты по другим вкладам за год: они первыми расходуют "
                                "необлагаемую сумму"));

    auto *task = new QGroupBox(QStringLiteral("Задача"));
    task->setAccessibleName(task->title());
    auto *taskLayout = new QFormLayout(task);
    // Both buttons end up as children of the group box, and Qt makes radio buttons with one parent
    // exclude each other. Another pair of radio buttons in the form would need a parent or a
    // button group of its own.
    m_sizeTaskButton = new QRadioButton(QStringLiteral("Су&мма через срок"));
    m_sizeTaskButton->setObjectName(QLatin1String(ObjectName::datedSizeTaskButton));
    m_timeTaskButton = new QRadioButton(QStringLiteral("Срок до &цели"));
    m_timeTaskButton->setObjectName(QLatin1String(ObjectName::datedTimeTaskButton));
    taskLayout->addRow(m_sizeTaskButton);
    taskLayout->addRow(m_timeTaskButton);
    // The target is laid out by hand because addAmountRow adds to the outer form, not to the group
    // box. It joins m_amounts all the same, so it is read, filled, wired and stepped like the
    // other amounts.
    AmountInput target = addAmount(QStringLiteral("Размер сбережений (&т.руб.):"),
                                   ObjectName::datedTargetEdit, DatedField::Target);
    auto *targetRow = new QHBoxLayout;
    targetRow->setSpacing(0);
    targetRow->addWidget(target.edit, 1);
    targetRow->addWidget(target.stepper);
    targetRow->addStretch();
    taskLayout->addRow(target.label, targetRow);
    m_amounts.push_back(target);
    form->addRow(task);

    auto *terms = new QWidget;
    terms->setLayout(form);
    auto *scroll = new QScrollArea;
    scroll->setWidget(terms);
    scroll->setWidgetResizable(true);
    scroll->setFrameShape(QFrame::NoFrame);
    // The whole form where there is room; on a small screen it scrolls, the report keeps its
    // lines.
    scroll->setMinimumWidth(terms->sizeHint().width() / 2);
    // The width at which the form shows whole even with its vertical scroll bar out. The
    // constructor sizes the window by it and showEvent the splitter.
    m_formWidth = terms->sizeHint().width() + scroll->verticalScrollBar()->sizeHint().width();
    return scroll;
}

QWidget *DatedWindow::createTerm()
{
    m_termSpin = new QSpinBox;
    m_termSpin->setObjectName(QLatin1String(ObjectName::datedTermSpin));
    // The limit starts as the one for months because the unit box starts on its first item. The
    // handler in connectChanges swaps it when the unit changes.
    m_termSpin->setRange(1, kMaxDatedMonths);
    m_termSpin->setAccessibleName(QStringLiteral("Срок"));
    m_termUnitCombo =
        choiceBox(ObjectName::termUnitCombo, {QStringLiteral("мес."), QStringLiteral("дн.")});
    m_termUnitCombo->setAccessibleName(QStringLiteral("Единица срока"));
    m_maturityLabel = new QLabel;
    m_maturityLabel->setObjectName(QLatin1String(ObjectName::maturityLabel));
    auto *term = new QWidget;
    auto *row = new QHBoxLayout(term);
    row->setContentsMargins(0, 0, 0, 0);
    row->addWidget(m_termSpin);
    row->addWidget(m_termUnitCombo);
    row->addWidget(m_maturityLabel, 1);
    // The label names the number; its unit and the maturity stand beside it.
    term->setFocusProxy(m_termSpin);
    return term;
}

// Makes a label, a field and its step buttons but places none of them: the caller lays them out
// and adds the result to m_amounts. The field tells the other methods which member of DatedTexts
// the input stands for.
DatedWindow::AmountInput DatedWindow::addAmount(const QString &caption, const char *name,
                                                DatedField field, const QString &tip)
{
    AmountInput input;
    input.field = field;
    input.label = new QLabel(caption);
    input.edit = new NumberField(QString(), decimalSeparator());
    input.edit->setObjectName(QLatin1String(name));
    // Room for a sum of millions with kopecks, no more: the report needs the width.
    input.edit->setMaximumWidth(
        input.edit->fontMetrics().horizontalAdvance(QString(16, QLatin1Char('0'))));
    input.edit->setAccessibleName(spokenName(caption));
    input.label->setBuddy(input.edit);
    input.stepper = new StepButtons;
    input.stepper->setAccessibleName(spokenName(caption));
    input.stepper->setFixedWidth(18);
    if (!tip.isEmpty()) {
        input.label->setToolTip(tip);
        input.edit->setToolTip(tip);
    }
    return input;
}

QWidget *DatedWindow::createTable(DatedListModel *model, QTableView *&view, const char *name,
                                  const QString &accessibleName)
{
    // view refers to a member of the window, so this assignment is what fills m_operationsView or
    // m_rateStepsView.
    view = new QTableView;
    view->setObjectName(QLatin1String(name));
    view->setModel(model);
    view->setAccessibleName(accessibleName);
    view->setItemDelegateForColumn(DatedListModel::DateColumn,
                                   new DateDelegate(kFirstDate, kLastEventDate, view));
    view->verticalHeader()->hide();
    view->horizontalHeader()->setStretchLastSection(true);
    // The date column as wide as the field that edits its dates.
    view->horizontalHeader()->resizeSection(
        DatedListModel::DateColumn,
        std::max(view->horizontalHeader()->defaultSectionSize(),
                 DateField(kFirstDate, kLastEventDate).sizeHint().width()));
    view->setSelectionBehavior(QAbstractItemView::SelectRows);
    view->setMinimumHeight(view->fontMetrics().height() * 6);
    view->setMaximumWidth(view->fontMetrics().horizontalAdvance(QString(30, QLatin1Char('0'))));
    // Typing in a cell edits it; moving to a cell does not, so that Delete removes a row.
    view->setEditTriggers(QAbstractItemView::DoubleClicked | QAbstractItemView::SelectedClicked |
                          QAbstractItemView::EditKeyPressed | QAbstractItemView::AnyKeyPressed);

    auto *addButton = new QPushButton(QStringLiteral("Добавить"));
    // The buttons' object names come from the table's, so the two tables' buttons can be told
    // apart by name.
    addButton->setObjectName(QLatin1String(name) + QStringLiteral("Add"));
    auto *removeButton = new QPushButton(QStringLiteral("Удалить"));
    removeButton->setObjectName(QLatin1String(name) + QStringLiteral("Remove"));
    // Capturing view by copy copies the table's pointer as it is now, not the reference, so view
    // has to be assigned before this. The same holds for the three handlers below.
    connect(addButton, &QPushButton::clicked, this, [this, model, view] { addEntry(model, view); });
    connect(removeButton, &QPushButton::clicked, this,
            [this, model, view] { removeEntries(model, view); });
    // Insert and Delete where the table itself has the focus: a cell being edited keeps them.
    auto *insertAction = new QAction(view);
    insertAction->setShortcut(QKeySequence(Qt::Key_Insert));
    insertAction->setShortcutContext(Qt::WidgetShortcut);
    connect(insertAction, &QAction::triggered, this,
            [this, model, view] { addEntry(model, view); });
    view->addAction(insertAction);
    auto *deleteAction = new QAction(view);
    deleteAction->setShortcut(QKeySequence::Delete);
    deleteAction->setShortcutContext(Qt::WidgetShortcut);
    connect(deleteAction, &QAction::triggered, this,
            [this, model, view] { removeEntries(model, view); });
    view->addAction(deleteAction);

    auto *box = new QWidget;
    auto *layout = new QHBoxLayout(box);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(view, 1);
    auto *buttons = new QVBoxLayout;
    buttons->addWidget(addButton);
    buttons->addWidget(removeButton);
    buttons->addStretch();
    layout->addLayout(buttons);
    layout->addStretch();
    return box;
}

QWidget *DatedWindow::createReport()
{
    m_report = new ReportEdit;
    m_report->setObjectName(QLatin1String(ObjectName::datedReport));
    m_report->setFont(reportFont());
    m_report->setReadOnly(true);
    // The report's columns stay columns: a narrow window scrolls them rather than wrap them.
    m_report->setLineWrapMode(QPlainTextEdit::NoWrap);
    m_report->setAccessibleName(QStringLiteral("Результат"));
    m_refusalLabel = new QLabel;
    m_refusalLabel->setObjectName(QLatin1String(ObjectName::refusalLabel));
    m_refusalLabel->setWordWrap(true);
    // The refusal is built with what the user typed. As plain text, a typed <b> shows as those
    // characters instead of being taken for markup.
    m_refusalLabel->setTextFormat(Qt::PlainText);
    m_refusalLabel->hide();
    auto *pane = new QWidget;
    auto *layout = new QVBoxLayout(pane);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(m_refusalLabel);
    layout->addWidget(m_report, 1);
    // Most of a report line in view; the rest scrolls into it in a narrow window.
    m_report->setMinimumWidth(
        m_report->fontMetrics().horizontalAdvance(QString(30, QLatin1Char('0'))));
    return pane;
}

QLayout *DatedWindow::createButtons()
{
    const auto makeButton = [this](const char *name, const QString &text) {
        auto *button = new QPushButton(text);
        button->setObjectName(QLatin1String(name));
        return button;
    };
    m_statementButton = makeButton(ObjectName::statementButton, QStringLiteral("Выписка…"));
    QPushButton *compare =
        makeButton(ObjectName::toComparisonButton, QStringLiteral("В сравнение"));
    QPushButton *openButton = makeButton(ObjectName::openDatedButton, QStringLiteral("Открыть…"));
    QPushButton *saveButton = makeButton(ObjectName::saveDatedButton, QStringLiteral("Сохранить…"));
    QPushButton *resetButton = makeButton(ObjectName::resetButton, QStringLiteral("Сбросить"));
    resetButton->setToolTip(QStringLiteral("Вернуть начальные условия"));
    // The windows and dialogs open once the click has been handled.
    connect(m_statementButton, &QPushButton::clicked, this, &DatedWindow::requestStatement,
            Qt::QueuedConnection);
    // The texts go out as they stand in the form, even when the calculation refuses them: a dated
    // deposit's row in the comparison tells why it has no figures.
    connect(compare, &QPushButton::clicked, this, [this] { emit offerRequested(texts()); });
    connect(openButton, &QPushButton::clicked, this, &DatedWindow::open, Qt::QueuedConnection);
    connect(saveButton, &QPushButton::clicked, this, &DatedWindow::save, Qt::QueuedConnection);
    // reset opens no window or dialog, so it runs within the click, unlike the queued handlers
    // above.
    connect(resetButton, &QPushButton::clicked, this, &DatedWindow::reset);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(m_statementButton);
    buttons->addWidget(compare);
    buttons->addStretch();
    buttons->addWidget(openButton);
    buttons->addWidget(saveButton);
    buttons->addWidget(resetButton);
    return buttons;
}

void DatedWindow::connectChanges()
{
    const auto changed = [this] { calculate(); };
    connect(m_openingEdit, &QDateEdit::dateChanged, this, changed);
    connect(m_termSpin, &QSpinBox::valueChanged, this, changed);
    // The maximum changes before the calculation so that texts() reads a number allowed for the
    // new unit. If the number is above the new maximum, the spin box lowers it to that maximum,
    // and valueChanged then computes once before the call here does. While setTexts fills the form
    // the maximum still changes, but calculate() returns at once.
    connect(m_termUnitCombo, &QComboBox::currentIndexChanged, this, [this] {
        m_termSpin->setMaximum(m_termUnitCombo->currentIndex() == 0 ? kMaxDatedMonths
                                                                    : kMaxDatedDays);
        calculate();
    });
    for (QComboBox *box :
         {m_capitalisationCombo, m_creditDayCombo, m_interestToCombo, m_basisCombo})
        connect(box, &QComboBox::currentIndexChanged, this, changed);
    // stepIt keeps a reference to the element of m_amounts itself. The vector must not grow,
    // shrink or be reordered from here on, since moved elements would leave these references
    // dangling; that is why createForm adds the inputs before this runs.
    for (AmountInput &input : m_amounts) {
        connect(input.edit, &QLineEdit::textChanged, this, changed);
        const auto stepIt = [this, &input](StepDirection direction) { step(input, direction); };
        connect(input.stepper, &StepButtons::stepped, this, stepIt);
        connect(input.edit, &NumberField::stepRequested, this, stepIt);
        // Enter computes, as it does in the main window.
        connect(input.edit, &QLineEdit::returnPressed, this, changed);
    }
    connect(m_operations, &DatedListModel::entriesChanged, this, changed);
    connect(m_rateSteps, &DatedListModel::entriesChanged, this, changed);
    // The two buttons exclude each other, so a switch either way toggles this one. Watching the
    // other as well would compute twice.
    connect(m_sizeTaskButton, &QRadioButton::toggled, this, changed);
}

void DatedWindow::addKeys()
{
    connect(addHelpAction(), &QAction::triggered, this, &DatedWindow::showNote);
    m_statementAction = new QAction(this);
    m_statementAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    m_statementAction->setShortcutContext(Qt::WindowShortcut);
    // Queued like the button's click, so both ways to the statement behave alike. calculate() and
    // showRefusal() also enable and disable the two together.
    connect(m_statementAction, &QAction::triggered, this, &DatedWindow::requestStatement,
            Qt::QueuedConnection);
    addAction(m_statementAction);
}

DatedTexts DatedWindow::texts() const
{
    DatedTexts texts;
    // The separator goes along with the numbers, which stay as typed: whoever parses these texts
    // needs it to read them.
    texts.separator = decimalSeparator();
    texts.opening = isoText(m_openingEdit->date());
    texts.term = std::to_string(m_termSpin->value());
    texts.termUnit = m_termUnitCombo->currentIndex() == 0 ? TermUnit::Months : TermUnit::Days;
    // A field's table entry holds a pointer to a member of DatedTexts, so one loop reads the
    // amounts whatever their number. setTexts writes back through the same pointers, which keeps
    // the two in step.
    for (const AmountInput &input : m_amounts)
        texts.*datedFieldText(input.field)->text = input.edit->text().toStdString();
    texts.capitalisation = Capitalisation(m_capitalisationCombo->currentIndex());
    texts.creditDay = CreditDay(m_creditDayCombo->currentIndex());
    texts.interestTo = InterestTo(m_interestToCombo->currentIndex());
    texts.basis = DayBasis(m_basisCombo->currentIndex());
    for (const DatedEntry &entry : m_operations->entries())
        texts.operations.push_back({isoText(entry.date), entry.value.toStdString()});
    for (const DatedEntry &entry : m_rateSteps->entries())
        texts.rateSteps.push_back({isoText(entry.date), entry.value.toStdString()});
    texts.timeTaskChosen = m_timeTaskButton->isChecked();
    return texts;
}

void DatedWindow::setTexts(const DatedTexts &texts)
{
    // Each setter below can fire a change signal. Without the flag, calculate() would run on a
    // half-filled form and save that mixture over the deposit kept in the settings.
    m_filling = true;
    const QDate opening = qDate(texts.opening);
    // An opening that is missing or does not parse becomes today, so the form has a date to
    // compute from.
    m_openingEdit->setDate(opening.isValid() ? opening : QDate::currentDate());
    // The unit goes in before the number, because its change sets the spin box's maximum. The
    // other way round, a number above the old unit's limit would be cut to that limit.
    m_termUnitCombo->setCurrentIndex(texts.termUnit == TermUnit::Months ? 0 : 1);
    // A term that is empty or no number reads as 0, which the spin box raises to its minimum of 1.
    m_termSpin->setValue(QString::fromStdString(texts.term).toInt());
    for (AmountInput &input : m_amounts)
        input.edit->setText(qText(texts.*datedFieldText(input.field)->text));
    m_capitalisationCombo->setCurrentIndex(int(texts.capitalisation));
    m_creditDayCombo->setCurrentIndex(int(texts.creditDay));
    m_interestToCombo->setCurrentIndex(int(texts.interestTo));
    m_basisCombo->setCurrentIndex(int(texts.basis));
    std::vector<DatedEntry> operations, steps;
    for (const OperationText &operation : texts.operations)
        operations.push_back({qDate(operation.date), qText(operation.amount)});
    for (const RateStepText &rateStep : texts.rateSteps)
        steps.push_back({qDate(rateStep.date), qText(rateStep.rate)});
    // The old rows are replaced as a whole, so an empty list clears the table.
    m_operations->setEntries(std::move(operations));
    m_rateSteps->setEntries(std::move(steps));
    (texts.timeTaskChosen ? m_timeTaskButton : m_sizeTaskButton)->setChecked(true);
    m_filling = false;
    // The one calculation for the whole fill. It has to come after the flag is cleared, or it
    // would return at once and leave the old report standing.
    calculate();
}

void DatedWindow::reset()
{
    // What is not set here keeps the defaults of DatedTexts. Passing through setTexts ends in a
    // calculation, which saves, so the deposit kept in the settings is replaced by these starting
    // terms.
    DatedTexts texts;
    texts.opening = isoText(QDate::currentDate());
    // A saver who opens a deposit asks first what it brings over its term.
    texts.timeTaskChosen = false;
    setTexts(texts);
}

void DatedWindow::calculate()
{
    if (m_filling)
        return;
    const DatedTexts current = texts();
    // Without capitalisation the boxes for the interest's place and its day are disabled but keep
    // their choices. texts() still reads them, and they are back in use once capitalisation is
    // chosen again.
    const bool capitalised = current.capitalisation != Capitalisation::None;
    m_interestToCombo->setEnabled(capitalised);
    m_creditDayCombo->setEnabled(capitalised);
    // The term and the target trade places: the first is open for the sum after a term, the second
    // for the time to a goal. A disabled field keeps its text, so switching the task back loses
    // nothing typed.
    m_termSpin->setEnabled(!current.timeTaskChosen);
    m_termUnitCombo->setEnabled(!current.timeTaskChosen);
    amount(DatedField::Target).edit->setEnabled(current.timeTaskChosen);
    amount(DatedField::Target).stepper->setEnabled(current.timeTaskChosen);
    showMaturity();
    // Saved before the calculation, so terms that it refuses are kept too and come back at the
    // next start.
    saveDatedTexts(current);

    const DatedCalculation calculation = runDatedCalculation(current);
    // Both tables lose their old mark before the result is looked at, since the mark may belong to
    // a cell that has been corrected by now. markRefusedCell then sets one at most.
    m_operations->setRefusal(std::nullopt);
    m_rateSteps->setRefusal(std::nullopt);
    switch (calculation.kind) {
    case DatedCalculation::Kind::InvalidInput: {
        // Relies on unread being set whenever the kind is InvalidInput. The row in the error
        // serves both the name in the refusal line and the marked cell.
        const DatedInputError &error = *calculation.unread;
        const QString reason = qText(datedRefusalText(error, shownText(current, error)));
        markRefusedCell(error, reason);
        showRefusal(qText(datedFieldName(error.field, error.row)) + QStringLiteral(": ") + reason);
        return;
    }
    case DatedCalculation::Kind::Refused:
        showRefusal(qText(refusalLine(calculation, current.separator)));
        return;
    // A fault goes the way of a report: the lines it has are shown, with one more line at the end
    // saying that the calculation broke off.
    case DatedCalculation::Kind::Fault:
    case DatedCalculation::Kind::Report:
        break;
    }
    m_refusalLabel->hide();
    m_report->setEnabled(true);
    // showNote may have left wrapping on, which would break the report's columns.
    m_report->setLineWrapMode(QPlainTextEdit::NoWrap);
    ReportLines lines = calculation.lines;
    if (calculation.kind == DatedCalculation::Kind::Fault)
        lines.push_back("Вычисление прервано: переполнение.");
    // Kept apart from the control, whose text the note may replace, so that showRefusal can bring
    // the report back.
    m_lastReport = joinedLines(lines);
    m_report->setPlainText(m_lastReport);
    // Dropped first and set again only when this calculation yields a run, so a statement cannot
    // outlive the terms it was made from. Reading the input here relies on an outcome coming
    // together with its input.
    m_statement.reset();
    if (calculation.outcome) {
        if (std::optional<DatedRun> run =
                statementRun(calculation.input->deposit, *calculation.outcome))
            m_statement = Statement{*calculation.input, std::move(*run)};
    }
    m_statementButton->setEnabled(m_statement.has_value());
    m_statementAction->setEnabled(m_statement.has_value());
}

void DatedWindow::showRefusal(const QString &line)
{
    // The last report stays, greyed: it is not the form's.
    m_report->setLineWrapMode(QPlainTextEdit::NoWrap);
    // Set again rather than just greyed, because the note may be standing in the report's place.
    // Before the first report this text is empty.
    m_report->setPlainText(m_lastReport);
    m_report->setEnabled(false);
    m_refusalLabel->setText(line);
    m_refusalLabel->show();
    // The statement goes although the old report stays in view: it would describe terms that the
    // form no longer holds.
    m_statement.reset();
    m_statementButton->setEnabled(false);
    m_statementAction->setEnabled(false);
}

void DatedWindow::markRefusedCell(const DatedInputError &error, const QString &reason)
{
    // The error's row counts from 0 in the order in which texts() read the model's entries, so it
    // serves as the model's row unchanged.
    const auto mark = [&](DatedListModel *model, int column) {
        model->setRefusal(model->index(int(error.row), column), reason);
    };
    switch (error.field) {
    case DatedField::OperationDate:
        mark(m_operations, DatedListModel::DateColumn);
        break;
    case DatedField::OperationAmount:
        mark(m_operations, DatedListModel::ValueColumn);
        break;
    case DatedField::RateStepDate:
        mark(m_rateSteps, DatedListModel::DateColumn);
        break;
    case DatedField::RateStepRate:
        mark(m_rateSteps, DatedListModel::ValueColumn);
        break;
    // The other fields have no table cell to mark; the refusal line names them.
    default:
        break;
    }
}

void DatedWindow::showMaturity()
{
    // The date passes through its ISO text to become the Date that maturityText takes. If that
    // fails, the label is emptied rather than left with an earlier maturity.
    const std::optional<Date> opening = parseIsoDate(isoText(m_openingEdit->date()));
    const DatedTerm term{m_termSpin->value(),
                         m_termUnitCombo->currentIndex() == 0 ? TermUnit::Months : TermUnit::Days};
    m_maturityLabel->setText(opening ? qText(maturityText(*opening, term)) : QString());
}

DatedWindow::AmountInput &DatedWindow::amount(DatedField field)
{
    // The field must be one that createForm added to m_amounts. One without an input there, such
    // as DatedField::Opening, has no element to return. The reference points into the vector, as
    // those in connectChanges do.
    return *std::find_if(m_amounts.begin(), m_amounts.end(),
                         [field](const AmountInput &input) { return input.field == field; });
}

void DatedWindow::step(AmountInput &input, StepDirection direction)
{
    // No call to calculate() is needed: a changed text fires textChanged, which computes. The
    // steps are dereferenced, so a field added to m_amounts needs them in its table entry.
    input.edit->setText(
        qText(steppedText(*datedFieldText(input.field)->steps, input.edit->text().toStdString(),
                          direction, decimalSeparator())));
}

void DatedWindow::addEntry(DatedListModel *model, QTableView *view)
{
    // A month after the last entry, or after the opening; the value to be typed.
    const QDate after =
        model->entries().empty() ? m_openingEdit->date() : model->entries().back().date;
    // A new rate step starts with the deposit's own rate as its value, an operation with an empty
    // one.
    const QString value = model == m_rateSteps ? amount(DatedField::Rate).edit->text() : QString();
    // addMonths stops at the end of a shorter month: after 31 January 2026 comes 28 February. The
    // row to edit is the one the model returns, so nothing here depends on where the model puts
    // the entry.
    const int row = model->addEntry({after.addMonths(1), value});
    const QModelIndex cell = model->index(row, DatedListModel::ValueColumn);
    view->setCurrentIndex(cell);
    view->setFocus(Qt::OtherFocusReason);
    view->edit(cell);
}

void DatedWindow::removeEntries(DatedListModel *model, QTableView *view)
{
    // Goes by the current cell, not by the selection: one row goes at a time, and nothing happens
    // when the table has no current cell.
    const QModelIndex current = view->currentIndex();
    if (!current.isValid())
        return;
    model->removeRows(current.row(), 1);
}

void DatedWindow::showNote()
{
    // A refusal may have greyed the control. m_lastReport is left alone, so the next refusal can
    // show the report again in the note's place.
    m_report->setEnabled(true);
    // The note is prose: it wraps, until the next report.
    m_report->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_report->setPlainText(joinedLines(kDatedNoteLines));
}

void DatedWindow::requestStatement()
{
    // The button and the key both arrive queued, so a change may have dropped the statement
    // between the press and this call.
    if (m_statement)
        emit statementRequested(m_statement->input, m_statement->run);
}

void DatedWindow::showEvent(QShowEvent *event)
{
    // Once laid out at its size: the form whole first; the report takes what is left,
    // scrolling its longest lines in a narrow window.
    if (!m_shown) {
        // Done at the first showing only, so a splitter that the user has moved stays where it is
        // when the window is hidden and shown again.
        m_shown = true;
        const int total = m_splitter->width() - m_splitter->handleWidth();
        // The form gets its whole width but at most three quarters of the room, the report what is
        // left and at least 1. For a form of 400, a room of 1200 gives 400 and 800; a room of 400
        // gives 300 and 1, since 400 less 400 is 0. QSplitter takes the sizes as proportions when
        // they do not add up to its width, and the minimum widths of both panes still hold.
        m_splitter->setSizes(
            {std::min(m_formWidth, total / 2 + total / 4), std::max(1, total - m_formWidth)});
    }
    SecondaryWindow::showEvent(event);
}

void DatedWindow::keyPressEvent(QKeyEvent *event)
{
    // Reached only by keys that no control took for itself: Enter computes.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // Return is the main key and Enter the one on the number pad. Neither goes on to the base
        // class.
        calculate();
        return;
    }
    SecondaryWindow::keyPressEvent(event);
}

void DatedWindow::open()
{
    const QString path =
        QFileDialog::getOpenFileName(this, QStringLiteral("Открыть вклад"), QString(), kFileFilter);
    // A cancelled dialog gives an empty path.
    if (!path.isEmpty())
        openFile(path);
}

bool DatedWindow::openFile(const QString &path)
{
    // The path is handed over as a filesystem path, not as a narrow string, so that a name in
    // Cyrillic does not depend on the system's code page.
    return openFile(
        path, openComparisonFile(std::filesystem::path(QFileInfo(path).filesystemFilePath())));
}

bool DatedWindow::openFile(const QString &path, const ComparisonFileResult &file)
{
    // A result without a comparison has to carry its refusal, which is dereferenced here. The form
    // and the kept settings stay as they were.
    if (!file.comparison) {
        showMessage(
            {QString::fromUtf8(kProgramTitle),
             qText(comparisonFileMessage(QFileInfo(path).fileName().toStdString(), *file.refusal)),
             QMessageBox::Warning});
        return false;
    }
    if (const DatedTexts *deposit = loneDatedDeposit(*file.comparison)) {
        // The file's numbers may be written with the other decimal separator, so they are turned
        // to this window's before they fill the fields. The calculation that follows also makes
        // this deposit the one kept in the settings.
        setTexts(withSeparator(*deposit, decimalSeparator()));
        return true;
    }
    // Offers to compare: the comparison takes the file, as read.
    emit comparisonFileOpened(path, file);
    // True means that the file was read, not that this window shows it: the form is unchanged, and
    // the result goes along with the signal so that the file need not be read again.
    return true;
}

bool DatedWindow::saveFile(const QString &path)
{
    const DatedTexts current = texts();
    // A deposit is written as a comparison with one offer in it, so one file format serves both
    // windows. The texts are taken as they stand in the form, without asking whether the
    // calculation accepts them.
    const std::string bytes =
        writeComparisonFile({{{defaultOfferName(current), current}}, std::nullopt});
    // fromRawData does not copy: the array points into bytes, which therefore has to live until
    // saveWhole returns.
    return saveWhole(this, messagePresenter(), path,
                     QByteArray::fromRawData(bytes.data(), qsizetype(bytes.size())));
}

void DatedWindow::save()
{
    // The suggested name is made from the opening date. The parsed date is dereferenced without a
    // test, which rests on texts() writing the opening as ISO text from a date field.
    const QString path = askSavePath(this, QStringLiteral("Сохранить вклад"), kFileFilter,
                                     QStringLiteral(".nakopus"),
                                     qText(datedDepositFileName(*parseIsoDate(texts().opening))));
    if (!path.isEmpty())
        saveFile(path);
}
