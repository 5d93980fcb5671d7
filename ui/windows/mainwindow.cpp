#include "ui/windows/mainwindow.h"

#include "calc/taxrule.h"
#include "controls/makerlink.h"
#include "numtext/monthtext.h"
#include "report/monthcalculation.h"
#include "report/monthfields.h"
#include "ui/platform/fontfaces.h"
#include "ui/platform/objectnames.h"
#include "ui/platform/pictures.h"
#include "ui/platform/title.h"
#include "ui/widgets/capitalisationcombobox.h"
#include "ui/widgets/numberfield.h"
#include "ui/widgets/reportedit.h"
#include "ui/widgets/reporttext.h"
#include "ui/widgets/stepbuttons.h"
#include "ui/widgets/taskchoice.h"
#include "ui/windows/taxnote.h"

#include <QComboBox>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPointer>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>
#include <QToolTip>

#include <algorithm>

namespace
{

// The tax group holds three more rows than the window was first drawn with: the tax rule and
// the income-tax rule's inputs. Everything below it moves down by them.
constexpr int kTaxRuleRows = 3 * 26;
constexpr QSize kClientSize(752, 482 + kTaxRuleRows);

// One of the stepped inputs as the window lays it out: the field of the terms it holds (its
// text and its steps in report/monthfields.h), the object name of its group, the field's place
// in the window's tab order, then the label before the field, the field and the stepper at its
// right, with their boxes. A label sized to its text keeps its box's right edge. A group's
// inputs are made in the table's order.
struct InputLayout {
    MonthField field;
    const char *group;
    std::size_t tabPosition;
    const char *caption;
    const char *labelName;
    QRect labelBox;
    Qt::Alignment labelAlignment;
    bool labelFitsText;
    const char *editName;
    QRect editBox;
    const char *stepperName;
    QRect stepperBox;
};

// Where the window's tab stops that are not fields stand in its tab order; the fields take
// the places kInputs gives them.
constexpr std::size_t kCapitalisationTab = 3;
constexpr std::size_t kTaxRuleTab = 6;
constexpr std::size_t kDepositStartTab = 7;
constexpr std::size_t kTimeTaskTab = 10;
constexpr std::size_t kSizeTaskTab = 12;
constexpr std::size_t kReportTab = 14;
constexpr std::size_t kCalculateTab = 15;
constexpr std::size_t kTabStops = 16;

const InputLayout kInputs[] = {
    {MonthField::InitialDeposit, ObjectName::termsGroup, 0,
     "Сумма вклада (руб.):", ObjectName::depositLabel, QRect(113, 20, 105, 13), Qt::AlignLeft, true,
     ObjectName::depositEdit, QRect(222, 16, 121, 21), ObjectName::depositStepper,
     QRect(343, 16, 18, 21)},
    {MonthField::MonthlyTopUp, ObjectName::termsGroup, 1, "Размер ежемесячных пополнений (руб.):",
     ObjectName::topUpLabel, QRect(11, 46, 207, 13), Qt::AlignRight, true, ObjectName::topUpEdit,
     QRect(222, 42, 121, 21), ObjectName::topUpStepper, QRect(343, 42, 18, 21)},
    {MonthField::InterestRate, ObjectName::termsGroup, 2, "Ставка по вкладу (% годовых):",
     ObjectName::rateLabel, QRect(51, 73, 167, 13), Qt::AlignRight, false, ObjectName::rateEdit,
     QRect(222, 68, 45, 21), ObjectName::rateStepper, QRect(267, 68, 18, 21)},
    {MonthField::TaxRate, ObjectName::taxGroup, 4, "Ставка налогооблажения (%):",
     ObjectName::taxRateLabel, QRect(66, 22, 150, 13), Qt::AlignLeft, true, ObjectName::taxRateEdit,
     QRect(220, 18, 45, 21), ObjectName::taxRateStepper, QRect(265, 18, 18, 21)},
    {MonthField::RefinancingRate, ObjectName::taxGroup, 5,
     "Ставка рефинансирования (% годовых):", ObjectName::refinancingRateLabel,
     QRect(13, 47, 202, 13), Qt::AlignLeft, true, ObjectName::refinancingRateEdit,
     QRect(220, 44, 45, 21), ObjectName::refinancingRateStepper, QRect(265, 44, 18, 21)},
    {MonthField::KeyRate, ObjectName::taxGroup, 8,
     "Ключевая ставка (% годовых):", ObjectName::keyRateLabel, QRect(13, 126, 204, 13),
     Qt::AlignLeft, true, ObjectName::keyRateEdit, QRect(220, 122, 45, 21),
     ObjectName::keyRateStepper, QRect(265, 122, 18, 21)},
    {MonthField::OtherInterest, ObjectName::taxGroup, 9,
     "Проценты по другим вкладам (руб. в год):", ObjectName::otherInterestLabel,
     QRect(13, 152, 204, 13), Qt::AlignLeft, true, ObjectName::otherInterestEdit,
     QRect(220, 148, 121, 21), ObjectName::otherInterestStepper, QRect(341, 148, 18, 21)},
    {MonthField::TargetSavings, ObjectName::taskGroup, 11, "Размер сбережений (т.руб.):",
     ObjectName::targetLabel, QRect(34, 42, 144, 13), Qt::AlignLeft, true, ObjectName::targetEdit,
     QRect(179, 39, 202, 21), ObjectName::targetStepper, QRect(382, 38, 18, 21)},
    {MonthField::TermMonths, ObjectName::taskGroup, 13, "Время формирования сбережений (мес.):",
     ObjectName::termLabel, QRect(32, 92, 212, 13), Qt::AlignLeft, true, ObjectName::termEdit,
     QRect(248, 88, 133, 21), ObjectName::termStepper, QRect(382, 88, 18, 21)},
};

// The tax rule's list; the first item is the rule the window starts with.
struct TaxRuleItem {
    TaxRule rule;
    const char *text;
};
const TaxRuleItem kTaxRuleItems[] = {
    {TaxRule::Refinancing, "Сверх ставки рефинансирования"},
    {TaxRule::IncomeTax, "НДФЛ с 2023 года"},
};
// The list keeps its right edge and widens to the left when an item needs more room.
constexpr QRect kTaxRuleComboBox(220, 70, 185, 21);
constexpr int kLabelGap = 3;

QFont windowFont()
{
    QFont font;
    font.setFamilies(windowFaces());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

// Why the schedule cannot be shown, in the menu entry's tip and when its key is pressed.
const QString kScheduleNeedsReport =
    QStringLiteral("Помесячный график строится по результату: сначала нажмите «Вычислить».");
const QString kScheduleNeedsFigures =
    QStringLiteral("У последнего результата нет помесячного графика.");

// Labels never reach further left than this within their group.
constexpr int kLabelLeftMost = 2;
constexpr int kSmallestCaptionPixels = 7;

// The layout's boxes hold their captions in the face it is drawn for. In a wider face a
// caption first narrows, keeping the window's font size, a step of the stretch at a time down
// to a condensed width; only then does its font shrink, a pixel at a time, until fits() holds.
template <typename Fits> void fitFont(QWidget *widget, const QFont &windowFont, Fits fits)
{
    QFont font = windowFont;
    widget->setFont(font);
    for (int stretch = QFont::Unstretched; !fits() && stretch > QFont::Condensed;) {
        stretch -= 5;
        font.setStretch(stretch);
        widget->setFont(font);
    }
    for (int size = QFontInfo(font).pixelSize(); !fits() && size > kSmallestCaptionPixels;) {
        font.setPixelSize(--size);
        widget->setFont(font);
    }
}

// The layout's boxes hold their captions in the face they were drawn for. A label keeps the
// window's font size in any face: a label sized to its text, or one whose text outgrows its
// box, keeps the box's right edge and takes the width the text needs, as far left as the
// group allows; a caption that still does not fit wraps onto further lines, against its
// field and centred on the line it was laid out on.
void fitLabel(QLabel *label, const QFont &windowFont, QRect box, bool fitsText)
{
    // Set here, as the window's own font change reaches its controls only after the window.
    label->setFont(windowFont);
    label->setWordWrap(false);
    const int needed = label->sizeHint().width();
    if (needed > box.right() + 1 - kLabelLeftMost) {
        box.setLeft(kLabelLeftMost);
        label->setAlignment(Qt::AlignRight | Qt::AlignVCenter);
        label->setWordWrap(true);
        const int height = label->heightForWidth(box.width());
        box = QRect(box.left(), box.center().y() + 1 - (height + 1) / 2, box.width(), height);
    } else if (fitsText || needed > box.width()) {
        box.setLeft(std::max(kLabelLeftMost, box.right() + 1 - needed));
    }
    label->setGeometry(box);
}

QString currentMonthText()
{
    return QString::fromStdString(monthText(currentCalendarMonth()));
}

bool textFits(const QWidget *widget, const QString &text, int width)
{
    return widget->fontMetrics().horizontalAdvance(text) <= width;
}

QGroupBox *makeGroupBox(QWidget *parent, const char *name, const char *caption)
{
    auto *group = new QGroupBox(QString::fromUtf8(caption), parent);
    group->setObjectName(QLatin1String(name));
    // Unnamed, a group inside another would be announced by the outer group's caption.
    group->setAccessibleName(group->title());
    return group;
}

} // namespace

char regionalDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.front().unicode() > 0x20 && point.front().unicode() < 0x7f)
        return static_cast<char>(point.front().unicode());
    return '.';
}

QPoint desktopCentredPosition(const QRect &desktop, const QSize &outer)
{
    return {desktop.left() + std::max(0, (desktop.width() - outer.width()) / 2),
            desktop.top() + std::max(0, (desktop.height() - outer.height()) / 2)};
}

MainWindow::MainWindow(char decimalSeparator, QWidget *parent)
    : ProgramWindow(decimalSeparator, parent,
                    Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                        Qt::WindowCloseButtonHint)
{
    setObjectName(QLatin1String(ObjectName::mainWindow));
    setWindowTitle(QString::fromUtf8(kProgramTitle));
    setWindowIcon(applicationIcon());
    setFont(windowFont());
    setFixedSize(kClientSize);

    createControls();
    enableTaxRuleFields(taxRule());
    fitCaptions();
    connectSignals();
    addHelpKeys();
    arrangeTabOrder();

    NumberField *first = input(MonthField::InitialDeposit).edit;
    first->setFocus(Qt::OtherFocusReason);
    first->selectAll();
}

MainWindow::~MainWindow() = default;

void MainWindow::createControls()
{
    auto *banner = new QLabel(this);
    banner->setObjectName(QLatin1String(ObjectName::banner));
    banner->setGeometry(0, 0, 752, 136);
    banner->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Drawn at its natural size from the corner: the picture is wider than the window.
    banner->setPixmap(QPixmap::fromImage(bannerPicture()));
    // Created after the banner, so it lies above it.
    UrlLabel *makerLink = createMakerLink(this);
    makerLink->setObjectName(QLatin1String(ObjectName::makerLink));
    connect(makerLink, &UrlLabel::actionFailed, this,
            [this](const LinkAction &action) { showMessage(linkNotOpenedBox(action.path)); });

    auto *inputPanel = new QWidget(this);
    inputPanel->setObjectName(QLatin1String(ObjectName::inputPanel));
    inputPanel->setGeometry(0, 136, 415, 346 + kTaxRuleRows);
    auto *resultPanel = new QWidget(this);
    resultPanel->setObjectName(QLatin1String(ObjectName::resultPanel));
    resultPanel->setGeometry(415, 136, 337, 346 + kTaxRuleRows);

    QGroupBox *termsGroup = makeGroupBox(inputPanel, ObjectName::termsGroup, "Исходные данные");
    termsGroup->setGeometry(0, 0, 415, 225 + kTaxRuleRows);
    m_taskChoice = new TaskChoice(inputPanel);
    m_taskChoice->setGeometry(0, 225 + kTaxRuleRows, 415, 120);

    addInputs(termsGroup);
    QLabel *label = addLabel(termsGroup, ObjectName::capitalisationLabel,
                             "Капитализация процентов:", {80, 98, 137, 13});
    m_capitalisationCombo = new CapitalisationComboBox(termsGroup);
    m_capitalisationCombo->setObjectName(QLatin1String(ObjectName::capitalisationCombo));
    m_capitalisationCombo->setGeometry(222, 94, 138, 21);
    m_capitalisationCombo->setAccessibleName(label->text());
    label->setBuddy(m_capitalisationCombo);

    QGroupBox *taxGroup = createTaxGroup(termsGroup);

    m_taskChoice->button(Task::Time)->setGeometry(12, 18, 388, 17);
    m_taskChoice->button(Task::Size)->setGeometry(12, 66, 388, 17);
    addInputs(m_taskChoice);
    // Assistive technologies read a group in the order of its children: each task's button
    // before that task's field.
    m_taskChoice->button(Task::Size)->stackUnder(input(MonthField::TermMonths).label);

    QGroupBox *resultGroup = createResultGroup(resultPanel);
    m_groups = {termsGroup, m_taskChoice, taxGroup, resultGroup};
    createActions();
}

QGroupBox *MainWindow::createTaxGroup(QWidget *termsGroup)
{
    QGroupBox *taxGroup =
        makeGroupBox(termsGroup, ObjectName::taxGroup, "Параметры налогообложения:");
    taxGroup->setGeometry(2, 120, 411, 103 + kTaxRuleRows);
    addInputs(taxGroup);
    m_taxNoteButton = new QToolButton(taxGroup);
    m_taxNoteButton->setObjectName(QLatin1String(ObjectName::taxNoteButton));
    m_taxNoteButton->setGeometry(328, 18, 28, 28);
    m_taxNoteButton->setAutoRaise(true);
    m_taxNoteButton->setFocusPolicy(Qt::NoFocus);
    m_taxNoteButton->setIcon(noteGlyph());
    m_taxNoteButton->setIconSize(QSize(24, 24));
    m_taxNoteButton->setAccessibleName(QStringLiteral("Справка о ставках налога"));
    m_taxNoteButton->setAccessibleDescription(QStringLiteral(
        "Показывает в поле результата справку о ставках налога на доходы по вкладам"));

    m_taxRuleLabel =
        addLabel(taxGroup, ObjectName::taxRuleLabel, "Правило налога:", {13, 74, 204, 13});
    m_taxRuleCombo = new QComboBox(taxGroup);
    m_taxRuleCombo->setObjectName(QLatin1String(ObjectName::taxRuleCombo));
    m_taxRuleCombo->setGeometry(kTaxRuleComboBox);
    for (const TaxRuleItem &item : kTaxRuleItems)
        m_taxRuleCombo->addItem(QString::fromUtf8(item.text), int(item.rule));
    m_taxRuleCombo->setAccessibleName(m_taxRuleLabel->text());
    m_taxRuleLabel->setBuddy(m_taxRuleCombo);

    m_depositStartLabel = addLabel(taxGroup, ObjectName::depositStartLabel,
                                   "Начало вклада (мм.гггг):", {13, 100, 204, 13});
    m_depositStartEdit = new QLineEdit(currentMonthText(), taxGroup);
    m_depositStartEdit->setObjectName(QLatin1String(ObjectName::depositStartEdit));
    m_depositStartEdit->setGeometry(220, 96, 63, 21);
    m_depositStartEdit->setAccessibleName(m_depositStartLabel->text());
    m_depositStartLabel->setBuddy(m_depositStartEdit);
    // Assistive technologies read a group in the order of its children: the note and the
    // rule after the rates it was first drawn with, then the income-tax rule's inputs.
    QLabel *const keyRateLabel = input(MonthField::KeyRate).label;
    for (QWidget *widget :
         {static_cast<QWidget *>(m_taxNoteButton), static_cast<QWidget *>(m_taxRuleLabel),
          static_cast<QWidget *>(m_taxRuleCombo), static_cast<QWidget *>(m_depositStartLabel),
          static_cast<QWidget *>(m_depositStartEdit)})
        widget->stackUnder(keyRateLabel);
    return taxGroup;
}

QGroupBox *MainWindow::createResultGroup(QWidget *resultPanel)
{
    QGroupBox *resultGroup = makeGroupBox(resultPanel, ObjectName::resultGroup, "Результат:");
    resultGroup->setGeometry(0, 0, 337, 346 + kTaxRuleRows);
    m_report = new ReportEdit(resultGroup);
    m_report->setObjectName(QLatin1String(ObjectName::report));
    m_report->setGeometry(2, 15, 333, 329 + kTaxRuleRows);
    m_report->setFont(reportFont());
    m_report->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_report->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_report->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_report->setTabChangesFocus(true);
    m_report->setAccessibleName(resultGroup->title());
    // Created after the report, so it lies on top of the report's lower-left corner.
    m_calculateButton = new QPushButton(QStringLiteral("Вычислить"), resultGroup);
    m_calculateButton->setObjectName(QLatin1String(ObjectName::calculateButton));
    m_calculateButton->setGeometry(22, 305 + kTaxRuleRows, 75, 25);
    m_calculateButton->setDefault(true);
    // The field's last line scrolls clear of the button, with a few pixels to spare.
    m_report->setBottomMargin(m_report->geometry().bottom() - m_calculateButton->geometry().top() +
                              4);
    return resultGroup;
}

void MainWindow::createActions()
{
    m_scheduleAction = new QAction(QStringLiteral("Помесячный график…"), this);
    m_scheduleAction->setObjectName(QLatin1String(ObjectName::scheduleAction));
    // No control of the window takes Ctrl+G for itself.
    m_scheduleAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    m_scheduleAction->setShortcutContext(Qt::WindowShortcut);
    m_scheduleAction->setEnabled(false);
    addAction(m_scheduleAction);
    m_comparisonAction = new QAction(QStringLiteral("Сравнение вкладов…"), this);
    m_comparisonAction->setObjectName(QLatin1String(ObjectName::comparisonAction));
    // Neither the window nor a field or the report takes Ctrl+Shift+C for itself.
    m_comparisonAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    m_comparisonAction->setShortcutContext(Qt::WindowShortcut);
    addAction(m_comparisonAction);
    m_datedAction = new QAction(QStringLiteral("Вклад по датам…"), this);
    m_datedAction->setObjectName(QLatin1String(ObjectName::datedAction));
    m_datedAction->setToolTip(QStringLiteral("Вклад, проценты по которому считаются по дням, "
                                             "как их считает банк"));
    // No control of the window takes Ctrl+D for itself.
    m_datedAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_D));
    m_datedAction->setShortcutContext(Qt::WindowShortcut);
    addAction(m_datedAction);
    m_report->setContextMenuPolicy(Qt::CustomContextMenu);
}

void MainWindow::addInputs(QWidget *group)
{
    const MonthTexts initial;
    for (const InputLayout &layout : kInputs) {
        if (group->objectName() != QLatin1String(layout.group))
            continue;
        QLabel *label = addLabel(group, layout.labelName, layout.caption, layout.labelBox,
                                 layout.labelAlignment, layout.labelFitsText);
        // The field and its stepper are both named by the label.
        auto *edit =
            new NumberField(QString::fromStdString(initial.*monthFieldText(layout.field).text),
                            decimalSeparator(), group);
        edit->setObjectName(QLatin1String(layout.editName));
        edit->setGeometry(layout.editBox);
        edit->setAccessibleName(label->text());
        auto *stepper = new StepButtons(group);
        stepper->setObjectName(QLatin1String(layout.stepperName));
        stepper->setGeometry(layout.stepperBox);
        stepper->setAccessibleName(label->text());
        m_inputs[std::size_t(layout.field)] = {label, edit, stepper};
    }
}

QLabel *MainWindow::addLabel(QWidget *parent, const char *name, const char *text, QRect box,
                             Qt::Alignment alignment, bool fitsText)
{
    auto *label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QLatin1String(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    label->setGeometry(box);
    m_labels.push_back({label, box, fitsText});
    return label;
}

void MainWindow::fitTaxRuleCombo()
{
    // Set here for the size it asks for, as with the labels.
    m_taxRuleCombo->setFont(font());
    QRect box = kTaxRuleComboBox;
    box.setLeft(std::min(box.left(), box.right() + 1 - m_taxRuleCombo->sizeHint().width()));
    m_taxRuleCombo->setGeometry(box);
    for (PlacedLabel &placed : m_labels) {
        if (placed.label == m_taxRuleLabel)
            placed.box.setRight(box.left() - 1 - kLabelGap);
    }
}

void MainWindow::fitCaptions()
{
    const QFont windowFont = font();
    fitTaxRuleCombo();
    for (const PlacedLabel &placed : m_labels)
        fitLabel(placed.label, windowFont, placed.box, placed.fitsText);
    for (QGroupBox *group : m_groups) {
        // The title stands between the frame's corners.
        fitFont(group, windowFont,
                [&] { return textFits(group, group->title(), group->width() - 16); });
    }
    for (QRadioButton *button :
         {m_taskChoice->button(Task::Time), m_taskChoice->button(Task::Size)})
        fitFont(button, windowFont, [&] { return button->sizeHint().width() <= button->width(); });
    const int buttonMargin =
        style()->pixelMetric(QStyle::PM_ButtonMargin, nullptr, m_calculateButton);
    fitFont(m_calculateButton, windowFont, [&] {
        return textFits(m_calculateButton, m_calculateButton->text(),
                        m_calculateButton->width() - 2 * buttonMargin);
    });
}

void MainWindow::connectSignals()
{
    connect(m_calculateButton, &QPushButton::clicked, this, &MainWindow::calculate);
    connect(m_capitalisationCombo, &CapitalisationComboBox::changed, this, &MainWindow::calculate);
    connect(m_taskChoice, &TaskChoice::taskChanged, this, &MainWindow::calculate);
    connect(m_taxRuleCombo, &QComboBox::currentIndexChanged, this, [this] {
        enableTaxRuleFields(taxRule());
        calculate();
    });
    for (const InputLayout &layout : kInputs) {
        const MonthField field = layout.field;
        const auto stepField = [this, field](StepDirection direction) { step(field, direction); };
        connect(input(field).stepper, &StepButtons::stepped, this, stepField);
        connect(input(field).edit, &NumberField::stepRequested, this, stepField);
    }
    connect(m_taxNoteButton, &QToolButton::clicked, this, &MainWindow::showTaxNote);
    connect(m_report, &QWidget::customContextMenuRequested, this, &MainWindow::showReportMenu);
    // The window opens once the key or the menu has been handled.
    connect(m_scheduleAction, &QAction::triggered, this, &MainWindow::requestSchedule,
            Qt::QueuedConnection);
    connect(m_comparisonAction, &QAction::triggered, this, &MainWindow::comparisonRequested,
            Qt::QueuedConnection);
    connect(m_datedAction, &QAction::triggered, this, &MainWindow::datedRequested,
            Qt::QueuedConnection);
}

void MainWindow::addHelpKeys()
{
    // The note is the program's help, and its button takes no keyboard focus.
    connect(addHelpAction(), &QAction::triggered, this, &MainWindow::showTaxNote);
    m_taxNoteButton->setToolTip(QStringLiteral("Справка о ставках налога (F1)"));
    m_scheduleAction->setToolTip(kScheduleNeedsReport);
}

void MainWindow::arrangeTabOrder()
{
    std::array<QWidget *, kTabStops> order{};
    for (const InputLayout &layout : kInputs)
        order[layout.tabPosition] = input(layout.field).edit;
    order[kCapitalisationTab] = m_capitalisationCombo;
    order[kTaxRuleTab] = m_taxRuleCombo;
    order[kDepositStartTab] = m_depositStartEdit;
    order[kTimeTaskTab] = m_taskChoice->button(Task::Time);
    order[kSizeTaskTab] = m_taskChoice->button(Task::Size);
    order[kReportTab] = m_report;
    order[kCalculateTab] = m_calculateButton;
    for (std::size_t i = 1; i < order.size(); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

const MainWindow::SteppedInput &MainWindow::input(MonthField field) const
{
    return m_inputs[std::size_t(field)];
}

QLineEdit *MainWindow::fieldOf(MonthField field) const
{
    // The start month is the one text with no stepper.
    return field == MonthField::DepositStart ? m_depositStartEdit : input(field).edit;
}

MonthTexts MainWindow::termTexts() const
{
    MonthTexts texts;
    for (const InputLayout &layout : kInputs)
        texts.*monthFieldText(layout.field).text = input(layout.field).edit->text().toStdString();
    texts.capitalisationIndex = m_capitalisationCombo->itemIndex();
    texts.timeTaskChosen = m_taskChoice->task() == Task::Time;
    texts.separator = decimalSeparator();
    texts.taxRule = taxRule();
    texts.depositStart = m_depositStartEdit->text().toStdString();
    return texts;
}

void MainWindow::setTermTexts(const MonthTexts &texts)
{
    for (const InputLayout &layout : kInputs)
        input(layout.field)
            .edit->setText(QString::fromStdString(texts.*monthFieldText(layout.field).text));
    m_capitalisationCombo->setItemIndex(texts.capitalisationIndex);
    {
        const QSignalBlocker quiet(m_taskChoice);
        m_taskChoice->setTask(texts.timeTaskChosen ? Task::Time : Task::Size);
    }
    {
        const QSignalBlocker quiet(m_taxRuleCombo);
        m_taxRuleCombo->setCurrentIndex(m_taxRuleCombo->findData(int(texts.taxRule)));
    }
    m_depositStartEdit->setText(texts.depositStart.empty()
                                    ? currentMonthText()
                                    : QString::fromStdString(texts.depositStart));
    enableTaskField(texts.timeTaskChosen);
    enableTaxRuleFields(texts.taxRule);
}

void MainWindow::calculateTermTexts(const MonthTexts &texts)
{
    setTermTexts(texts);
    calculate();
}

void MainWindow::changeEvent(QEvent *event)
{
    // The window's own font is set before its controls exist.
    if (event->type() == QEvent::FontChange && m_calculateButton)
        fitCaptions();
    QWidget::changeEvent(event);
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // Reached only by keys that no control took for itself: the report keeps its Enter.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_calculateButton->click();
        return;
    }
    // A disabled action's key comes here: it says why there is nothing to show.
    if (!m_scheduleAction->isEnabled() &&
        m_scheduleAction->shortcuts().contains(QKeySequence(event->keyCombination()))) {
        QWidget *at = focusWidget() ? focusWidget() : m_report;
        QToolTip::showText(at->mapToGlobal(QPoint(0, at->height())), m_scheduleAction->toolTip(),
                           at);
        return;
    }
    QWidget::keyPressEvent(event);
}

void MainWindow::showEvent(QShowEvent *event)
{
    if (!m_placed && !event->spontaneous()) {
        m_placed = true;
        move(desktopCentredPosition(screen()->virtualGeometry(), frameGeometry().size()));
    }
    QWidget::showEvent(event);
}

void MainWindow::enableTaskField(bool timeTaskChosen)
{
    const MonthField taskField =
        timeTaskChosen ? MonthField::TargetSavings : MonthField::TermMonths;
    QWidget *const focused = focusWidget();
    for (const MonthField field : {MonthField::TargetSavings, MonthField::TermMonths}) {
        input(field).edit->setEnabled(field == taskField);
        input(field).stepper->setEnabled(field == taskField);
    }
    // Qt hands the focus of a field that was just disabled to the next tab stop, which may
    // be the report, where Enter no longer recalculates: it goes to the task's field instead.
    if (focused && !focused->isEnabled())
        input(taskField).edit->setFocus(Qt::OtherFocusReason);
}

TaxRule MainWindow::taxRule() const
{
    return static_cast<TaxRule>(m_taxRuleCombo->currentData().toInt());
}

void MainWindow::enableTaxRuleFields(TaxRule rule)
{
    QWidget *const focused = focusWidget();
    for (const InputLayout &layout : kInputs) {
        const std::optional<RuleInput> ruleInput = monthFieldText(layout.field).ruleInput;
        if (!ruleInput)
            continue;
        const SteppedInput &stepped = input(layout.field);
        const bool used = readsInput(rule, *ruleInput);
        for (QWidget *widget :
             {static_cast<QWidget *>(stepped.label), static_cast<QWidget *>(stepped.edit),
              static_cast<QWidget *>(stepped.stepper)})
            widget->setEnabled(used);
    }
    const bool startUsed = readsInput(rule, RuleInput::DepositStart);
    m_depositStartLabel->setEnabled(startUsed);
    m_depositStartEdit->setEnabled(startUsed);
    // A field that was just disabled would hand the focus on to the next tab stop.
    if (focused && !focused->isEnabled())
        m_taxRuleCombo->setFocus(Qt::OtherFocusReason);
}

void MainWindow::calculate()
{
    const MonthTexts texts = termTexts();
    enableTaskField(texts.timeTaskChosen);

    const MonthCalculation outcome = runMonthCalculation(texts, m_terms, m_circumstances);
    switch (outcome.kind) {
    case MonthCalculation::Kind::InvalidInput:
        // Once the box is closed, the text that did not convert is there to be typed over.
        showMessage(inputErrorBox(), [this, edit = QPointer<QLineEdit>(fieldOf(*outcome.unread))] {
            if (!edit)
                return;
            edit->setFocus(Qt::OtherFocusReason);
            edit->selectAll();
        });
        return;
    case MonthCalculation::Kind::Report:
        showLines(outcome.lines);
        rememberSchedule(*outcome.task);
        return;
    case MonthCalculation::Kind::Fault:
        showLines(outcome.lines);
        showMessage(faultReportBox(outcome.fault));
        return;
    }
}

void MainWindow::step(MonthField field, StepDirection direction)
{
    NumberField *edit = input(field).edit;
    edit->setText(QString::fromStdString(steppedText(
        *monthFieldText(field).steps, edit->text().toStdString(), direction, decimalSeparator())));
    calculate();
}

void MainWindow::showReportMenu(const QPoint &position)
{
    QMenu *menu = m_report->createStandardContextMenu();
    menu->setAttribute(Qt::WA_DeleteOnClose);
    menu->setToolTipsVisible(true);
    const QList<QAction *> standard = menu->actions();
    menu->insertAction(standard.value(0), m_scheduleAction);
    menu->insertAction(standard.value(0), m_comparisonAction);
    menu->insertAction(standard.value(0), m_datedAction);
    menu->insertSeparator(standard.value(0));
    menu->popup(m_report->viewport()->mapToGlobal(position));
}

void MainWindow::rememberSchedule(const TaskOutcome &task)
{
    m_scheduleRequest.reset();
    if (const std::optional<std::int32_t> months = scheduleMonths(task)) {
        std::optional<std::int32_t> targetMonth;
        if (const auto *figures = std::get_if<TaskFigures>(&task);
            figures && m_terms.task == Task::Time)
            targetMonth = figures->months;
        m_scheduleRequest = ScheduleRequest{m_terms, m_circumstances, *months, targetMonth};
    }
    m_scheduleAction->setEnabled(m_scheduleRequest.has_value());
    m_scheduleAction->setToolTip(
        m_scheduleRequest ? QStringLiteral("Сбережения по месяцам для последнего результата")
                          : kScheduleNeedsFigures);
}

void MainWindow::requestSchedule()
{
    if (m_scheduleRequest)
        emit scheduleRequested(*m_scheduleRequest);
}

void MainWindow::showLines(const std::vector<std::string> &lines)
{
    m_report->setPlainText(joinedLines(lines));
}

void MainWindow::showTaxNote()
{
    m_report->setPlainText(joinedLines(kTaxNoteLines));
}
