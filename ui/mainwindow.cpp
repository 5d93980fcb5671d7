#include "ui/mainwindow.h"

#include "controls/makerlink.h"
#include "numtext/termtexts.h"
#include "report/calculation.h"
#include "ui/capitalisationcombobox.h"
#include "ui/objectnames.h"
#include "ui/pictures.h"
#include "ui/stepbuttons.h"
#include "ui/taskradiobutton.h"
#include "ui/taxnote.h"
#include "ui/title.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QToolButton>

#include <algorithm>
#include <limits>

namespace
{

constexpr QSize kClientSize(752, 482);
const QColor kSkyBlue(166, 202, 240);

QFont windowFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

// The report lines up its columns only in a fixed-pitch font.
QFont reportFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("Lucida Console"), QStringLiteral("DejaVu Sans Mono"),
                      QStringLiteral("Liberation Mono"), QStringLiteral("Noto Sans Mono"),
                      QStringLiteral("Nimbus Mono PS")});
    font.setStyleHint(QFont::Monospace);
    font.setFixedPitch(true);
    font.setPixelSize(11);
    return font;
}

enum class LabelWidth { FitText, Fixed };

// A caption to the left of its input.
struct LabelSpec {
    const char *name;
    const char *text;
    QRect rect;
    Qt::Alignment alignment = Qt::AlignLeft;
    LabelWidth width = LabelWidth::FitText;
};

// The labels end just left of their fields. A label sized to its text keeps that right
// edge and takes the width that the font in use needs, which differs from font to font.
QLabel *makeLabel(QWidget *parent, const LabelSpec &spec)
{
    auto *label = new QLabel(QString::fromUtf8(spec.text), parent);
    label->setObjectName(QLatin1String(spec.name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(spec.alignment | Qt::AlignVCenter);
    QRect rect = spec.rect;
    if (spec.width == LabelWidth::FitText) {
        const int needed = label->sizeHint().width();
        rect.setLeft(std::max(2, rect.right() + 1 - needed));
    }
    label->setGeometry(rect);
    return label;
}

QGroupBox *makeGroupBox(QWidget *parent, const char *name, const char *caption, QRect rect)
{
    auto *group = new QGroupBox(QString::fromUtf8(caption), parent);
    group->setObjectName(QLatin1String(name));
    group->setGeometry(rect);
    // Unnamed, a group inside another would be announced by the outer group's caption.
    group->setAccessibleName(group->title());
    return group;
}

TaskRadioButton *makeTaskButton(QWidget *parent, const char *name, const char *text, QRect rect)
{
    auto *button = new TaskRadioButton(QString::fromUtf8(text), parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(rect);
    button->setAutoFillBackground(true);
    button->setBackgroundRole(QPalette::Window);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Window, kSkyBlue);
    button->setPalette(palette);
    return button;
}

QString joinedLines(const auto &lines)
{
    QStringList texts;
    for (const auto &line : lines)
        texts << QString::fromUtf8(line);
    return texts.join(QLatin1Char('\n'));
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
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_separator(decimalSeparator), m_presenter(showModalMessageBox)
{
    setObjectName(QLatin1String(ObjectName::mainWindow));
    setWindowTitle(QString::fromUtf8(kProgramTitle));
    setWindowIcon(applicationIcon());
    setFont(windowFont());
    setFixedSize(kClientSize);

    createControls();
    connectSignals();
    arrangeTabOrder();

    QLineEdit *first = input(StepField::InitialDeposit).edit;
    first->setFocus(Qt::OtherFocusReason);
    first->selectAll();
}

MainWindow::~MainWindow() = default;

void MainWindow::setMessagePresenter(MessagePresenter presenter)
{
    m_presenter = std::move(presenter);
}

void MainWindow::createControls()
{
    auto *banner = new QLabel(this);
    banner->setObjectName(QLatin1String(ObjectName::banner));
    banner->setGeometry(0, 0, 752, 136);
    banner->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Drawn at its natural size from the corner: the picture is wider than the window.
    banner->setPixmap(QPixmap::fromImage(bannerPicture()));
    // Created after the banner, so it lies above it.
    createMakerLink(this)->setObjectName(QLatin1String(ObjectName::makerLink));

    auto *inputPanel = new QWidget(this);
    inputPanel->setObjectName(QLatin1String(ObjectName::inputPanel));
    inputPanel->setGeometry(0, 136, 415, 346);
    auto *resultPanel = new QWidget(this);
    resultPanel->setObjectName(QLatin1String(ObjectName::resultPanel));
    resultPanel->setGeometry(415, 136, 337, 346);

    QGroupBox *termsGroup =
        makeGroupBox(inputPanel, ObjectName::termsGroup, "Исходные данные", {0, 0, 415, 225});
    QGroupBox *taskGroup =
        makeGroupBox(inputPanel, ObjectName::taskGroup, "Задача:", {0, 225, 415, 120});

    const TermTexts initial;
    // A label, its field with the initial text, and the stepper at the field's right.
    const auto addInput = [this](QWidget *parent, StepField field, const LabelSpec &label,
                                 const char *editName, const std::string &text, QRect editRect,
                                 const char *stepperName, QRect stepperRect) {
        const QString caption = makeLabel(parent, label)->text();
        auto *edit = new QLineEdit(QString::fromStdString(text), parent);
        edit->setObjectName(QLatin1String(editName));
        // No length limit: a pasted text is read whole, never cut to a different number.
        edit->setMaxLength(std::numeric_limits<int>::max());
        edit->setGeometry(editRect);
        edit->setAccessibleName(caption);
        auto *stepper = new StepButtons(parent);
        stepper->setObjectName(QLatin1String(stepperName));
        stepper->setGeometry(stepperRect);
        stepper->setAccessibleName(caption);
        m_inputs[std::size_t(field)] = {edit, stepper};
    };

    addInput(termsGroup, StepField::InitialDeposit,
             {ObjectName::depositLabel, "Сумма вклада (руб.):", {113, 20, 105, 13}},
             ObjectName::depositEdit, initial.initialDeposit, {222, 16, 121, 21},
             ObjectName::depositStepper, {343, 16, 18, 21});
    addInput(termsGroup, StepField::MonthlyTopUp,
             {ObjectName::topUpLabel,
              "Размер ежемесячных пополнений (руб.):",
              {11, 46, 207, 13},
              Qt::AlignRight},
             ObjectName::topUpEdit, initial.monthlyTopUp, {222, 42, 121, 21},
             ObjectName::topUpStepper, {343, 42, 18, 21});
    addInput(termsGroup, StepField::InterestRate,
             {ObjectName::rateLabel,
              "Ставка по вкладу (% годовых):",
              {51, 73, 167, 13},
              Qt::AlignRight,
              LabelWidth::Fixed},
             ObjectName::rateEdit, initial.interestRate, {222, 68, 45, 21}, ObjectName::rateStepper,
             {267, 68, 18, 21});
    const QLabel *capitalisationLabel =
        makeLabel(termsGroup,
                  {ObjectName::capitalisationLabel, "Капитализация процентов:", {80, 98, 137, 13}});
    m_capitalisationCombo = new CapitalisationComboBox(termsGroup);
    m_capitalisationCombo->setObjectName(QLatin1String(ObjectName::capitalisationCombo));
    m_capitalisationCombo->setGeometry(222, 94, 138, 21);
    m_capitalisationCombo->addItems({QStringLiteral("без капитализации"),
                                     QStringLiteral("ежемесячная"),
                                     QStringLiteral("ежеквартальная"),
                                     QStringLiteral("полугодовая"), QStringLiteral("ежегодная")});
    m_capitalisationCombo->setEditText(QStringLiteral("без капитализации"));
    m_capitalisationCombo->setMaxVisibleItems(8);
    m_capitalisationCombo->setAccessibleName(capitalisationLabel->text());

    QGroupBox *taxGroup = makeGroupBox(termsGroup, ObjectName::taxGroup,
                                       "Параметры налогообложения:", {2, 120, 411, 103});
    addInput(taxGroup, StepField::TaxRate,
             {ObjectName::taxRateLabel, "Ставка налогооблажения (%):", {66, 22, 150, 13}},
             ObjectName::taxRateEdit, initial.taxRate, {220, 18, 45, 21},
             ObjectName::taxRateStepper, {265, 18, 18, 21});
    addInput(taxGroup, StepField::RefinancingRate,
             {ObjectName::refinancingRateLabel,
              "Ставка рефинансирования (% годовых):",
              {13, 47, 202, 13}},
             ObjectName::refinancingRateEdit, initial.refinancingRate, {220, 44, 45, 21},
             ObjectName::refinancingRateStepper, {265, 44, 18, 21});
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

    m_timeTaskButton = makeTaskButton(taskGroup, ObjectName::timeTaskButton,
                                      "Определить время формирования заданного объема сбережений",
                                      {12, 18, 388, 17});
    m_timeTaskButton->setChecked(initial.timeTaskChosen);
    addInput(taskGroup, StepField::TargetSavings,
             {ObjectName::targetLabel, "Размер сбережений (т.руб.):", {34, 42, 144, 13}},
             ObjectName::targetEdit, initial.targetSavings, {179, 39, 202, 21},
             ObjectName::targetStepper, {382, 38, 18, 21});
    m_sizeTaskButton = makeTaskButton(
        taskGroup, ObjectName::sizeTaskButton,
        "Определить объем сбережений через заданный промежуток времени", {12, 66, 388, 17});
    addInput(taskGroup, StepField::TermMonths,
             {ObjectName::termLabel, "Время формирования сбережений (мес.):", {32, 92, 212, 13}},
             ObjectName::termEdit, initial.termMonths, {248, 88, 133, 21}, ObjectName::termStepper,
             {382, 88, 18, 21});

    QGroupBox *resultGroup =
        makeGroupBox(resultPanel, ObjectName::resultGroup, "Результат:", {0, 0, 337, 346});
    m_report = new QPlainTextEdit(resultGroup);
    m_report->setObjectName(QLatin1String(ObjectName::report));
    m_report->setGeometry(2, 15, 333, 329);
    m_report->setFont(reportFont());
    m_report->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_report->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_report->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_report->setTabChangesFocus(true);
    m_report->setAccessibleName(resultGroup->title());
    // Created after the report, so it lies on top of the report's lower-left corner.
    m_calculateButton = new QPushButton(QStringLiteral("Вычислить"), resultGroup);
    m_calculateButton->setObjectName(QLatin1String(ObjectName::calculateButton));
    m_calculateButton->setGeometry(22, 305, 75, 25);
    m_calculateButton->setDefault(true);
}

void MainWindow::connectSignals()
{
    connect(m_calculateButton, &QPushButton::clicked, this, &MainWindow::calculate);
    connect(m_capitalisationCombo, &CapitalisationComboBox::changed, this, &MainWindow::calculate);
    for (TaskRadioButton *button : {m_timeTaskButton, m_sizeTaskButton}) {
        TaskRadioButton *other = button == m_timeTaskButton ? m_sizeTaskButton : m_timeTaskButton;
        connect(button, &QRadioButton::toggled, this, [this, button, other](bool checked) {
            // Once the choice has changed, only the checked one is a tab stop; the other is
            // still clickable.
            button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
            if (!checked)
                return;
            other->setChecked(false);
            calculate();
        });
    }

    for (std::size_t i = 0; i < m_inputs.size(); ++i) {
        const auto field = static_cast<StepField>(i);
        connect(m_inputs[i].stepper, &StepButtons::stepped, this,
                [this, field](StepDirection direction) { step(field, direction); });
        m_inputs[i].edit->installEventFilter(this);
    }

    connect(m_taxNoteButton, &QToolButton::clicked, this, &MainWindow::showTaxNote);
}

void MainWindow::arrangeTabOrder()
{
    QWidget *const order[] = {input(StepField::InitialDeposit).edit,
                              input(StepField::MonthlyTopUp).edit,
                              input(StepField::InterestRate).edit,
                              m_capitalisationCombo,
                              input(StepField::TaxRate).edit,
                              input(StepField::RefinancingRate).edit,
                              m_timeTaskButton,
                              input(StepField::TargetSavings).edit,
                              m_sizeTaskButton,
                              input(StepField::TermMonths).edit,
                              m_report,
                              m_calculateButton};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

const MainWindow::SteppedInput &MainWindow::input(StepField field) const
{
    return m_inputs[std::size_t(field)];
}

std::string MainWindow::text(StepField field) const
{
    return input(field).edit->text().toStdString();
}

int MainWindow::fieldOf(const QObject *object) const
{
    for (std::size_t i = 0; i < m_inputs.size(); ++i)
        if (m_inputs[i].edit == object)
            return int(i);
    return -1;
}

bool MainWindow::eventFilter(QObject *watched, QEvent *event)
{
    const int field = fieldOf(watched);
    if (field < 0)
        return QWidget::eventFilter(watched, event);
    QLineEdit *edit = m_inputs[std::size_t(field)].edit;

    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The keypad's decimal key stands for the separator the numbers are read with.
        if ((key->modifiers() & Qt::KeypadModifier) &&
            (key->key() == Qt::Key_Period || key->key() == Qt::Key_Comma) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            edit->insert(QString(QLatin1Char(m_separator)));
            return true;
        }
        if (key->key() == Qt::Key_PageUp)
            step(static_cast<StepField>(field), StepDirection::Up);
        else if (key->key() == Qt::Key_PageDown)
            step(static_cast<StepField>(field), StepDirection::Down);
        // The key goes on to the field, which has no use for the paging keys.
        return false;
    }
    if (event->type() == QEvent::FocusIn) {
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason &&
            reason != Qt::ActiveWindowFocusReason)
            edit->selectAll();
    }
    return QWidget::eventFilter(watched, event);
}

void MainWindow::keyPressEvent(QKeyEvent *event)
{
    // Reached only by keys that no control took for itself: the report keeps its Enter.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        m_calculateButton->click();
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

void MainWindow::calculate()
{
    const bool timeTask = m_timeTaskButton->isChecked();
    for (const StepField field : {StepField::TargetSavings, StepField::TermMonths}) {
        const bool enabled = (field == StepField::TargetSavings) == timeTask;
        input(field).edit->setEnabled(enabled);
        input(field).stepper->setEnabled(enabled);
    }

    TermTexts texts;
    texts.initialDeposit = text(StepField::InitialDeposit);
    texts.monthlyTopUp = text(StepField::MonthlyTopUp);
    texts.interestRate = text(StepField::InterestRate);
    texts.targetSavings = text(StepField::TargetSavings);
    texts.termMonths = text(StepField::TermMonths);
    texts.taxRate = text(StepField::TaxRate);
    texts.refinancingRate = text(StepField::RefinancingRate);
    texts.capitalisationIndex = m_capitalisationCombo->itemIndex();
    texts.timeTaskChosen = timeTask;
    texts.separator = m_separator;

    const CalculationOutcome outcome = runCalculation(texts, m_terms);
    switch (outcome.kind) {
    case CalculationOutcome::Kind::ErrorBox:
        m_presenter(this, inputErrorBox());
        return;
    case CalculationOutcome::Kind::Report:
        showLines(outcome.lines);
        return;
    case CalculationOutcome::Kind::Fault:
        showLines(outcome.lines);
        m_presenter(this, faultReportBox(outcome.fault));
        return;
    }
}

void MainWindow::step(StepField field, StepDirection direction)
{
    QLineEdit *edit = input(field).edit;
    edit->setText(QString::fromStdString(
        steppedText(field, edit->text().toStdString(), direction, m_separator)));
    calculate();
}

void MainWindow::showLines(const std::vector<std::string> &lines)
{
    m_report->setPlainText(joinedLines(lines));
}

void MainWindow::showTaxNote()
{
    m_report->setPlainText(joinedLines(kTaxNoteLines));
}
