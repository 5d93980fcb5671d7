/*
 * Builds a fixed-size deposit calculator window and recalculates when a stepper, the
 * capitalisation list, the task choice or the button asks for it. calculate() gathers the raw
 * field texts through termTexts(), hands them to runCalculation() together with m_terms, and turns
 * the outcome into report lines, a message box or both. After a report, rememberSchedule() reads
 * m_terms to prepare the request that openSchedule() later uses, so it has to follow the
 * calculation. The controls must exist before captions are fitted, signals connected or the tab
 * order set, because those steps use the stored pointers. The inputs sit in m_inputs, indexed by
 * StepField, and most methods reach them through input().
 */
#include "ui/mainwindow.h"

#include "controls/makerlink.h"
#include "numtext/termtexts.h"
#include "report/calculation.h"
#include "ui/capitalisationcombobox.h"
#include "ui/comparisonwindow.h"
#include "ui/fontfaces.h"
#include "ui/objectnames.h"
#include "ui/pictures.h"
#include "ui/reporttext.h"
#include "ui/schedulewindow.h"
#include "ui/stepbuttons.h"
#include "ui/taskradiobutton.h"
#include "ui/taxnote.h"
#include "ui/title.h"

#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMenu>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QScreen>
#include <QSignalBlocker>
#include <QStyle>
#include <QToolButton>

#include <algorithm>
#include <limits>

namespace
{

// The banner and the two panels tile this area exactly: 415 + 337 = 752 across and 136 + 346 = 482
// down. A change here needs matching changes to their geometry in createControls().
constexpr QSize kClientSize(752, 482);
const QColor kSkyBlue(166, 202, 240);

// The size is in pixels, not points, because the controls have pixel boxes; a point size would
// grow with the screen's DPI and overrun them. The style hint steers the substitute when none of
// the listed faces is installed.
QFont windowFont()
{
    QFont font;
    font.setFamilies(windowFaces());
    font.setStyleHint(QFont::SansSerif);
    font.setPixelSize(11);
    return font;
}

// Labels never reach further left than this within their group.
constexpr int kLabelLeftMost = 2;
// fitFont() stops here even if the caption is still too wide, so callers cannot take a fit for
// granted.
constexpr int kSmallestCaptionPixels = 7;

// The layout's boxes hold their captions in the face it is drawn for. In a wider face a
// caption's font shrinks, a pixel at a time, until fits() holds.
template <typename Fits> void fitFont(QWidget *widget, const QFont &windowFont, Fits fits)
{
    // Each run starts from the full window font, not the widget's present one, so a caption shrunk
    // earlier can grow back when a narrower face comes into use.
    QFont font = windowFont;
    widget->setFont(font);
    // QFontInfo reports the size in real use, even for a font set in points, whose own pixelSize()
    // is -1. From 11 pixels the loop tries at most 10, 9, 8 and 7. The font is set before fits()
    // runs again, since fits() measures the widget as it stands.
    for (int size = QFontInfo(font).pixelSize(); !fits() && size > kSmallestCaptionPixels;) {
        font.setPixelSize(--size);
        widget->setFont(font);
    }
}

// Measures with the font the widget has at the moment of the call, so the candidate font must
// already be set on it.
bool textFits(const QWidget *widget, const QString &text, int width)
{
    return widget->fontMetrics().horizontalAdvance(text) <= width;
}

// The rectangle is relative to the parent. The group is also added to the caller's list, which
// fitCaptions() walks to shrink titles; a group made without this helper would be left out of
// that.
QGroupBox *makeGroupBox(QWidget *parent, const char *name, const char *caption, QRect rect,
                        std::vector<QGroupBox *> &groups)
{
    auto *group = new QGroupBox(QString::fromUtf8(caption), parent);
    group->setObjectName(QLatin1String(name));
    group->setGeometry(rect);
    groups.push_back(group);
    // Unnamed, a group inside another would be announced by the outer group's caption.
    group->setAccessibleName(group->title());
    return group;
}

TaskRadioButton *makeTaskButton(QWidget *parent, const char *name, const char *text, QRect rect)
{
    auto *button = new TaskRadioButton(QString::fromUtf8(text), parent);
    button->setObjectName(QLatin1String(name));
    button->setGeometry(rect);
    // A child widget normally lets its parent's background show through. Filling it with the
    // Window role is what makes the sky blue set in the palette below visible.
    button->setAutoFillBackground(true);
    button->setBackgroundRole(QPalette::Window);
    // The strip is sky blue whatever the desktop's colours, so its text is fixed too.
    QPalette palette = button->palette();
    palette.setColor(QPalette::Window, kSkyBlue);
    palette.setColor(QPalette::WindowText, Qt::black);
    palette.setColor(QPalette::ButtonText, Qt::black);
    button->setPalette(palette);
    return button;
}

} // namespace

// The accepted range 0x21 to 0x7e leaves out the space and control characters and makes the cast
// to char lossless. A comma passes; a separator such as U+066B, or one of several characters,
// gives the point.
char regionalDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    if (point.size() == 1 && point.front().unicode() > 0x20 && point.front().unicode() < 0x7f)
        return static_cast<char>(point.front().unicode());
    return '.';
}

// Half the spare space goes on each side. A desktop starting at -1920 and 3840 wide with a window
// 760 wide gives -1920 + 1540 = -380. A window larger than the desktop has negative spare space,
// which max() turns into 0, so its title bar and left edge stay reachable.
QPoint desktopCentredPosition(const QRect &desktop, const QSize &outer)
{
    return {desktop.left() + std::max(0, (desktop.width() - outer.width()) / 2),
            desktop.top() + std::max(0, (desktop.height() - outer.height()) / 2)};
}

// The font is set before the controls are made, and fitCaptions() reads it back as the starting
// size. Signals are connected only after createControls() has checked the initial task button, so
// opening the window starts no calculation and leaves the report empty.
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
    fitCaptions();
    connectSignals();
    arrangeTabOrder();

    // The text is selected here explicitly because eventFilter() selects nothing when focus
    // arrives through window activation.
    QLineEdit *first = input(StepField::InitialDeposit).edit;
    first->setFocus(Qt::OtherFocusReason);
    first->selectAll();
}

MainWindow::~MainWindow() = default;

// Takes effect for a message already queued by showMessage(), since the presenter is looked up
// when the box opens. A comparison window that already exists keeps the presenter it was given on
// creation.
void MainWindow::setMessagePresenter(MessagePresenter presenter)
{
    m_presenter = std::move(presenter);
}

// Creation order matters: a later sibling is stacked above an earlier one. Every control has a Qt
// parent, which owns and deletes it, so the member pointers are plain references. Coordinates are
// relative to the enclosing panel or group.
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

    QGroupBox *termsGroup = makeGroupBox(inputPanel, ObjectName::termsGroup, "Исходные данные",
                                         {0, 0, 415, 225}, m_groups);
    QGroupBox *taskGroup =
        makeGroupBox(inputPanel, ObjectName::taskGroup, "Задача:", {0, 225, 415, 120}, m_groups);

    // A default-constructed TermTexts supplies the starting text of the fields and the task that
    // is chosen at first.
    const TermTexts initial;
    // A field with its initial text and the stepper at its right, both named by the label.
    const auto addInput = [this](StepField field, const QLabel *label, const char *editName,
                                 const std::string &text, QRect editBox, const char *stepperName,
                                 QRect stepperBox) {
        // The field goes into the same parent as its label, so the boxes of label, field and
        // stepper share one coordinate system.
        auto *edit = new QLineEdit(QString::fromStdString(text), label->parentWidget());
        edit->setObjectName(QLatin1String(editName));
        // No length limit: a pasted text is read whole, never cut to a different number.
        edit->setMaxLength(std::numeric_limits<int>::max());
        edit->setGeometry(editBox);
        edit->setAccessibleName(label->text());
        auto *stepper = new StepButtons(label->parentWidget());
        stepper->setObjectName(QLatin1String(stepperName));
        stepper->setGeometry(stepperBox);
        stepper->setAccessibleName(label->text());
        // The enumerator's value is the array index. connectSignals() walks the whole array and
        // dereferences both pointers, so an entry without an addInput() call would crash there.
        m_inputs[std::size_t(field)] = {edit, stepper};
    };

    QLabel *label =
        addLabel(termsGroup, ObjectName::depositLabel, "Сумма вклада (руб.):", {113, 20, 105, 13});
    addInput(StepField::InitialDeposit, label, ObjectName::depositEdit, initial.initialDeposit,
             {222, 16, 121, 21}, ObjectName::depositStepper, {343, 16, 18, 21});
    label = addLabel(termsGroup, ObjectName::topUpLabel,
                     "Размер ежемесячных пополнений (руб.):", {11, 46, 207, 13}, Qt::AlignRight);
    addInput(StepField::MonthlyTopUp, label, ObjectName::topUpEdit, initial.monthlyTopUp,
             {222, 42, 121, 21}, ObjectName::topUpStepper, {343, 42, 18, 21});
    label = addLabel(termsGroup, ObjectName::rateLabel,
                     "Ставка по вкладу (% годовых):", {51, 73, 167, 13}, Qt::AlignRight, false);
    addInput(StepField::InterestRate, label, ObjectName::rateEdit, initial.interestRate,
             {222, 68, 45, 21}, ObjectName::rateStepper, {267, 68, 18, 21});
    label = addLabel(termsGroup, ObjectName::capitalisationLabel,
                     "Капитализация процентов:", {80, 98, 137, 13});
    m_capitalisationCombo = new CapitalisationComboBox(termsGroup);
    m_capitalisationCombo->setObjectName(QLatin1String(ObjectName::capitalisationCombo));
    m_capitalisationCombo->setGeometry(222, 94, 138, 21);
    // The order of these items carries meaning: termTexts() passes on the index, not the caption,
    // so moving an item would change which capitalisation is calculated.
    m_capitalisationCombo->addItems({QStringLiteral("без капитализации"),
                                     QStringLiteral("ежемесячная"),
                                     QStringLiteral("ежеквартальная"),
                                     QStringLiteral("полугодовая"), QStringLiteral("ежегодная")});
    m_capitalisationCombo->setEditText(QStringLiteral("без капитализации"));
    m_capitalisationCombo->setMaxVisibleItems(8);
    m_capitalisationCombo->setAccessibleName(label->text());
    label->setBuddy(m_capitalisationCombo);

    QGroupBox *taxGroup = makeGroupBox(termsGroup, ObjectName::taxGroup,
                                       "Параметры налогообложения:", {2, 120, 411, 103}, m_groups);
    label = addLabel(taxGroup, ObjectName::taxRateLabel,
                     "Ставка налогооблажения (%):", {66, 22, 150, 13});
    addInput(StepField::TaxRate, label, ObjectName::taxRateEdit, initial.taxRate, {220, 18, 45, 21},
             ObjectName::taxRateStepper, {265, 18, 18, 21});
    label = addLabel(taxGroup, ObjectName::refinancingRateLabel,
                     "Ставка рефинансирования (% годовых):", {13, 47, 202, 13});
    addInput(StepField::RefinancingRate, label, ObjectName::refinancingRateEdit,
             initial.refinancingRate, {220, 44, 45, 21}, ObjectName::refinancingRateStepper,
             {265, 44, 18, 21});
    m_taxNoteButton = new QToolButton(taxGroup);
    m_taxNoteButton->setObjectName(QLatin1String(ObjectName::taxNoteButton));
    m_taxNoteButton->setGeometry(328, 18, 28, 28);
    m_taxNoteButton->setAutoRaise(true);
    // Clicking the note button leaves the focus, and any selection, in the field being edited, and
    // Tab passes the button by.
    m_taxNoteButton->setFocusPolicy(Qt::NoFocus);
    m_taxNoteButton->setIcon(noteGlyph());
    m_taxNoteButton->setIconSize(QSize(24, 24));
    m_taxNoteButton->setAccessibleName(QStringLiteral("Справка о ставках налога"));
    m_taxNoteButton->setAccessibleDescription(QStringLiteral(
        "Показывает в поле результата справку о ставках налога на доходы по вкладам"));

    m_timeTaskButton = makeTaskButton(taskGroup, ObjectName::timeTaskButton,
                                      "Определить время формирования заданного объема сбережений",
                                      {12, 18, 388, 17});
    // The toggled signal is not connected yet, so this sets the choice without calculating.
    m_timeTaskButton->setChecked(initial.timeTaskChosen);
    label = addLabel(taskGroup, ObjectName::targetLabel,
                     "Размер сбережений (т.руб.):", {34, 42, 144, 13});
    addInput(StepField::TargetSavings, label, ObjectName::targetEdit, initial.targetSavings,
             {179, 39, 202, 21}, ObjectName::targetStepper, {382, 38, 18, 21});
    m_sizeTaskButton = makeTaskButton(
        taskGroup, ObjectName::sizeTaskButton,
        "Определить объем сбережений через заданный промежуток времени", {12, 66, 388, 17});
    // Each button needs a pointer to the other, so the link is made only once both exist.
    m_timeTaskButton->setPartner(m_sizeTaskButton);
    m_sizeTaskButton->setPartner(m_timeTaskButton);
    label = addLabel(taskGroup, ObjectName::termLabel,
                     "Время формирования сбережений (мес.):", {32, 92, 212, 13});
    addInput(StepField::TermMonths, label, ObjectName::termEdit, initial.termMonths,
             {248, 88, 133, 21}, ObjectName::termStepper, {382, 88, 18, 21});

    QGroupBox *resultGroup = makeGroupBox(resultPanel, ObjectName::resultGroup,
                                          "Результат:", {0, 0, 337, 346}, m_groups);
    m_report = new QPlainTextEdit(resultGroup);
    m_report->setObjectName(QLatin1String(ObjectName::report));
    m_report->setGeometry(2, 15, 333, 329);
    m_report->setFont(reportFont());
    m_report->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    m_report->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    m_report->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Tab moves on to the next control instead of putting a tab character into the report, which
    // would otherwise trap keyboard users.
    m_report->setTabChangesFocus(true);
    m_report->setAccessibleName(resultGroup->title());
    // Created after the report, so it lies on top of the report's lower-left corner.
    m_calculateButton = new QPushButton(QStringLiteral("Вычислить"), resultGroup);
    m_calculateButton->setObjectName(QLatin1String(ObjectName::calculateButton));
    m_calculateButton->setGeometry(22, 305, 75, 25);
    // Qt acts on a default button only inside a QDialog. This window is a plain QWidget, so the
    // Enter key is handled in keyPressEvent().
    m_calculateButton->setDefault(true);

    m_scheduleAction = new QAction(QStringLiteral("Помесячный график…"), this);
    m_scheduleAction->setObjectName(QLatin1String(ObjectName::scheduleAction));
    // No control of the window takes Ctrl+G for itself.
    m_scheduleAction->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_G));
    m_scheduleAction->setShortcutContext(Qt::WindowShortcut);
    // There is nothing to show until a calculation has produced a schedule; rememberSchedule()
    // switches the action on and off. While disabled, its shortcut does nothing either.
    m_scheduleAction->setEnabled(false);
    // A shortcut works only while its action belongs to a widget. The report's menu holds the
    // action just briefly, so the window itself has to carry it.
    addAction(m_scheduleAction);
    m_comparisonAction = new QAction(QStringLiteral("Сравнение вкладов…"), this);
    m_comparisonAction->setObjectName(QLatin1String(ObjectName::comparisonAction));
    // Neither the window nor a field or the report takes Ctrl+Shift+C for itself.
    m_comparisonAction->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    m_comparisonAction->setShortcutContext(Qt::WindowShortcut);
    addAction(m_comparisonAction);
    // Makes the report emit customContextMenuRequested instead of opening its standard menu, so
    // that showReportMenu() can add the two actions.
    m_report->setContextMenuPolicy(Qt::CustomContextMenu);
}

// Stores the designed box beside the label, because fitCaptions() changes the label's geometry and
// must start again from the design on the next run. With fitsText unset the label keeps the whole
// box, and only its font adapts.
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

// Can be run again at any time, as changeEvent() does: fonts restart from the window's font and
// label positions from the stored boxes, so nothing accumulates between runs.
void MainWindow::fitCaptions()
{
    const QFont windowFont = font();
    // The labels end just left of their fields. A label sized to its text keeps that right
    // edge and takes the width that the font in use needs, which differs from face to face.
    for (const PlacedLabel &placed : m_labels) {
        QLabel *label = placed.label;
        // QRect::right() is left + width - 1, hence the + 1. For a box {113, 20, 105, 13} with
        // fitsText set, the right edge is 218 and the room 216. A text 120 wide then starts at 98,
        // one 90 wide at 128, and both end at 218.
        const int room =
            placed.fitsText ? placed.box.right() + 1 - kLabelLeftMost : placed.box.width();
        fitFont(label, windowFont, [&] { return label->sizeHint().width() <= room; });
        QRect box = placed.box;
        // At the smallest font the text may still exceed the room; max() then holds the left edge
        // at kLabelLeftMost rather than letting the label start outside its group.
        if (placed.fitsText)
            box.setLeft(std::max(kLabelLeftMost, box.right() + 1 - label->sizeHint().width()));
        label->setGeometry(box);
    }
    for (QGroupBox *group : m_groups) {
        // The title stands between the frame's corners.
        fitFont(group, windowFont,
                [&] { return textFits(group, group->title(), group->width() - 16); });
    }
    for (TaskRadioButton *button : {m_timeTaskButton, m_sizeTaskButton})
        fitFont(button, windowFont, [&] { return button->sizeHint().width() <= button->width(); });
    // The style reserves this margin on both sides of the caption. With a margin of 4, for
    // instance, the 75 pixel button leaves 67 for its text.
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
    for (TaskRadioButton *button : {m_timeTaskButton, m_sizeTaskButton}) {
        TaskRadioButton *other = button == m_timeTaskButton ? m_sizeTaskButton : m_timeTaskButton;
        // A change of task can signal from both buttons, but only the one becoming checked goes
        // past the early return, so there is one calculation per change. The other button is
        // unchecked first because calculate() and termTexts() read the choice from the time button
        // alone.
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
        // Copied into the lambda by value, since the loop counter is gone by the time a stepper
        // signals.
        const auto field = static_cast<StepField>(i);
        connect(m_inputs[i].stepper, &StepButtons::stepped, this,
                [this, field](StepDirection direction) { step(field, direction); });
        // The filter lets the window see a field's keys and focus changes before the field does.
        m_inputs[i].edit->installEventFilter(this);
    }

    connect(m_taxNoteButton, &QToolButton::clicked, this, &MainWindow::showTaxNote);
    connect(m_report, &QWidget::customContextMenuRequested, this, &MainWindow::showReportMenu);
    // The window opens once the key or the menu has been handled.
    connect(m_scheduleAction, &QAction::triggered, this, &MainWindow::openSchedule,
            Qt::QueuedConnection);
    connect(m_comparisonAction, &QAction::triggered, this, &MainWindow::showComparison,
            Qt::QueuedConnection);
}

// setTabOrder() places its second widget directly after its first, so the pairs have to be linked
// from first to last for the chain to hold. The steppers and the note button are not part of it.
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

// Does no range check: the field must be one of the enumerators that createControls() filled. The
// entry is const, but the widgets it points to are not, so callers may change them through it.
const MainWindow::SteppedInput &MainWindow::input(StepField field) const
{
    return m_inputs[std::size_t(field)];
}

std::string MainWindow::text(StepField field) const
{
    return input(field).edit->text().toStdString();
}

// Returns the index into m_inputs, or -1 for anything that is not one of the input fields. Only
// addresses are compared; the object itself is not touched.
int MainWindow::fieldOf(const QObject *object) const
{
    for (std::size_t i = 0; i < m_inputs.size(); ++i)
        if (m_inputs[i].edit == object)
            return int(i);
    return -1;
}

// Returning true ends the event here, while false lets the field have it too. Objects other than
// the input fields go straight to the base class.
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
            // insert() replaces the selected text, just as typing would. With Ctrl, Alt or Meta
            // held the key is left alone, so shortcuts keep working.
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
        // Arriving by Tab selects the whole text, ready to be overtyped. A click must leave the
        // caret where it landed, and returning from a popup or another window must not disturb the
        // selection the user had.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason &&
            reason != Qt::ActiveWindowFocusReason)
            edit->selectAll();
    }
    return QWidget::eventFilter(watched, event);
}

// The calculate button is the last control created of those fitCaptions() touches, so a non-null
// pointer means the rest exist as well. Refitting sets fonts on the children only, so it does not
// bring the window back here.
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
    QWidget::keyPressEvent(event);
}

void MainWindow::showEvent(QShowEvent *event)
{
    // Only the first show by the program positions the window. Spontaneous events come from the
    // window system, such as restoring from minimised, and later shows keep the place the user
    // chose.
    if (!m_placed && !event->spontaneous()) {
        m_placed = true;
        move(desktopCentredPosition(screen()->virtualGeometry(), frameGeometry().size()));
    }
    QWidget::showEvent(event);
}

void MainWindow::calculate()
{
    const bool timeTask = m_timeTaskButton->isChecked();
    const StepField taskField = timeTask ? StepField::TargetSavings : StepField::TermMonths;
    // Read before the fields are switched, because disabling the focused field already moves the
    // focus elsewhere. It is null when no control has the focus.
    QWidget *const focused = focusWidget();
    for (const StepField field : {StepField::TargetSavings, StepField::TermMonths}) {
        input(field).edit->setEnabled(field == taskField);
        input(field).stepper->setEnabled(field == taskField);
    }
    // Qt hands the focus of a field that was just disabled to the next tab stop, which may
    // be the report, where Enter no longer recalculates: it goes to the task's field instead.
    if (focused && !focused->isEnabled())
        input(taskField).edit->setFocus(Qt::OtherFocusReason);

    // An input error leaves the earlier report and the remembered schedule in place. A fault
    // replaces the report's lines and also queues a box, but likewise leaves the schedule request
    // alone.
    const CalculationOutcome outcome = runCalculation(termTexts(), m_terms);
    switch (outcome.kind) {
    case CalculationOutcome::Kind::ErrorBox:
        showMessage(inputErrorBox());
        return;
    case CalculationOutcome::Kind::Report:
        showLines(outcome.lines);
        // Relies on a Report outcome carrying a task; the optional is dereferenced without a
        // check. It must come after runCalculation(), since it combines the task with m_terms.
        rememberSchedule(*outcome.task);
        return;
    case CalculationOutcome::Kind::Fault:
        showLines(outcome.lines);
        showMessage(faultReportBox(outcome.fault));
        return;
    }
}

// Serves both the stepper buttons and the Page Up and Page Down keys. Setting the text does not
// calculate by itself, as no text signal is connected, hence the explicit call.
void MainWindow::step(StepField field, StepDirection direction)
{
    QLineEdit *edit = input(field).edit;
    edit->setText(QString::fromStdString(
        steppedText(field, edit->text().toStdString(), direction, m_separator)));
    calculate();
}

// The box is captured by value because the caller's object is gone when the queued call runs. With
// this window as the context, Qt drops the call if the window is destroyed first.
void MainWindow::showMessage(const MessageBox &box)
{
    // A calculation runs inside a key filter, a mouse handler or a list's signals; a modal
    // box opened there would run its own event loop in the middle of them. It opens as soon
    // as they have returned, before any further input is taken.
    QMetaObject::invokeMethod(
        this, [this, box] { m_presenter(this, box); }, Qt::QueuedConnection);
}

void MainWindow::showReportMenu(const QPoint &position)
{
    QMenu *menu = m_report->createStandardContextMenu();
    // The caller owns the standard menu, and popup() returns at once, so the menu has to delete
    // itself on closing. The two added actions belong to the window and survive it.
    menu->setAttribute(Qt::WA_DeleteOnClose);
    // Taken before anything is inserted, so that all three insertions go before the same original
    // first entry. The result reads schedule, comparison, separator, standard entries. For an
    // empty list value(0) is null, and the insertions append instead.
    const QList<QAction *> standard = menu->actions();
    menu->insertAction(standard.value(0), m_scheduleAction);
    menu->insertAction(standard.value(0), m_comparisonAction);
    menu->insertSeparator(standard.value(0));
    // For a scroll area the requested position is in the viewport's coordinates, not those of the
    // frame around it.
    menu->popup(m_report->viewport()->mapToGlobal(position));
}

void MainWindow::rememberSchedule(const TaskOutcome &task)
{
    // Cleared first, so a task without a schedule leaves no request from an earlier calculation
    // behind, and the action ends up disabled.
    m_scheduleRequest.reset();
    if (const std::optional<std::int32_t> months = scheduleMonths(task)) {
        // Set only when the time task produced figures. If it found 30 months, the target month is
        // 30; for the size task it stays empty, since the term was an input there.
        std::optional<std::int32_t> targetMonth;
        if (const auto *figures = std::get_if<TaskFigures>(&task);
            figures && m_terms.task == Task::Time)
            targetMonth = figures->months;
        m_scheduleRequest = ScheduleRequest{m_terms, *months, targetMonth};
    }
    m_scheduleAction->setEnabled(m_scheduleRequest.has_value());
}

void MainWindow::openSchedule()
{
    // The call is queued, so a calculation may have cleared the request between the trigger and
    // this point. Each call opens a new window, which this window as parent deletes at the latest
    // when it goes itself.
    if (!m_scheduleRequest)
        return;
    auto *window = new ScheduleWindow(m_scheduleRequest->terms, m_scheduleRequest->months,
                                      m_scheduleRequest->targetMonth, m_separator, this);
    window->show();
}

// The texts go out exactly as typed, unparsed. The separator travels with them so that they are
// read with the same character that the keypad key inserts.
TermTexts MainWindow::termTexts() const
{
    TermTexts texts;
    texts.initialDeposit = text(StepField::InitialDeposit);
    texts.monthlyTopUp = text(StepField::MonthlyTopUp);
    texts.interestRate = text(StepField::InterestRate);
    texts.targetSavings = text(StepField::TargetSavings);
    texts.termMonths = text(StepField::TermMonths);
    texts.taxRate = text(StepField::TaxRate);
    texts.refinancingRate = text(StepField::RefinancingRate);
    texts.capitalisationIndex = m_capitalisationCombo->itemIndex();
    texts.timeTaskChosen = m_timeTaskButton->isChecked();
    texts.separator = m_separator;
    return texts;
}

// The counterpart of termTexts(), except that texts.separator is not used: the window keeps the
// one it was built with. The report and the remembered schedule are not touched.
void MainWindow::setTermTexts(const TermTexts &texts)
{
    // Points into the caller's texts to avoid copying them; the table does not outlive this call.
    const std::pair<StepField, const std::string *> fields[] = {
        {StepField::InitialDeposit, &texts.initialDeposit},
        {StepField::MonthlyTopUp, &texts.monthlyTopUp},
        {StepField::InterestRate, &texts.interestRate},
        {StepField::TargetSavings, &texts.targetSavings},
        {StepField::TermMonths, &texts.termMonths},
        {StepField::TaxRate, &texts.taxRate},
        {StepField::RefinancingRate, &texts.refinancingRate},
    };
    for (const auto &[field, text] : fields)
        input(field).edit->setText(QString::fromStdString(*text));
    m_capitalisationCombo->setItemIndex(texts.capitalisationIndex);

    // A choice that calculates nothing: the buttons' signals would.
    for (TaskRadioButton *button : {m_timeTaskButton, m_sizeTaskButton}) {
        // Blocking the signals also silences the handler that adjusts the tab stops, so the focus
        // policy is set by hand below.
        const QSignalBlocker quiet(button);
        // With the size task chosen, the time button gives true == false, so unchecked, and the
        // size button false == false, so checked.
        const bool checked = (button == m_timeTaskButton) == texts.timeTaskChosen;
        if (button->isChecked() != checked) {
            button->setChecked(checked);
            button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
        }
    }
    // The chosen task's field takes the typing, as after a calculation.
    for (const StepField field : {StepField::TargetSavings, StepField::TermMonths}) {
        const bool used = (field == StepField::TargetSavings) == texts.timeTaskChosen;
        input(field).edit->setEnabled(used);
        input(field).stepper->setEnabled(used);
    }
}

// The window is created on first use and reused afterwards. Raising and activating it matters when
// it is already open behind others, where show() alone would change nothing.
ComparisonWindow *MainWindow::showComparison()
{
    if (!m_comparison) {
        m_comparison = new ComparisonWindow(this, m_separator);
        m_comparison->setMessagePresenter(m_presenter);
    }
    m_comparison->show();
    m_comparison->raise();
    m_comparison->activateWindow();
    return m_comparison;
}

void MainWindow::showLines(const std::vector<std::string> &lines)
{
    m_report->setPlainText(joinedLines(lines));
}

// Replaces the report's text only. The remembered schedule stays available, and the next
// calculation that yields lines overwrites the note.
void MainWindow::showTaxNote()
{
    m_report->setPlainText(joinedLines(kTaxNoteLines));
}
