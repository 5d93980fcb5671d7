/*
 * Builds the calculator's fixed-size window and runs the calculation from the texts in its fields.
 * The button, the capitalisation list, the task choice, the steppers and the paging keys all end
 * in btComputeClick, which hands the raw texts to RunCalculation and shows the outcome in the
 * memo, in a message box or in both. Typing in a field does not recalculate by itself. The
 * constructor creates the controls first and binds their events afterwards, so that setting the
 * initial values starts no calculation.
 */
#include "ui/main_window.h"

#include "controls/makerlink.h"
#include "report/calculation.h"
#include "ui/capcombo.h"
#include "ui/pictures.h"
#include "ui/radiobutton.h"
#include "ui/taxnote.h"
#include "ui/title.h"
#include "ui/updown.h"

#include <QFontInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QScreen>
#include <QToolButton>

#include <algorithm>
#include <limits>

namespace
{

// The panels fill this exactly: 415 + 337 = 752 across, and the banner's 136 + 346 = 482 down.
constexpr QSize kClientSize(752, 482);
const QColor kSkyBlue(166, 202, 240);

QFont windowFont()
{
    QFont font;
    font.setFamilies({QStringLiteral("MS Sans Serif"), QStringLiteral("Microsoft Sans Serif"),
                      QStringLiteral("Liberation Sans"), QStringLiteral("Arimo"),
                      QStringLiteral("Nimbus Sans"), QStringLiteral("DejaVu Sans")});
    font.setStyleHint(QFont::SansSerif);
    // In pixels, not points: the controls have fixed pixel rectangles, which text scaled by the
    // screen's resolution would outgrow.
    font.setPixelSize(11);
    return font;
}

// The report lines up its columns only in a fixed-pitch font.
QFont memoFont()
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

// The labels end just left of their fields. A label sized to its text keeps that right
// edge and takes the width that the font in use needs, which differs from font to font.
QLabel *makeLabel(QWidget *parent, const char *name, const char *text, QRect rect,
                  Qt::Alignment alignment = Qt::AlignLeft, LabelWidth width = LabelWidth::FitText)
{
    auto *label = new QLabel(QString::fromUtf8(text), parent);
    label->setObjectName(QString::fromLatin1(name));
    label->setTextFormat(Qt::PlainText);
    label->setAlignment(alignment | Qt::AlignVCenter);
    if (width == LabelWidth::FitText) {
        // Measured in the font inherited from the parent, so the window's font has to be set
        // before its labels are made.
        const int needed = label->sizeHint().width();
        // right() is the last column inside, hence the + 1. For {113, 20, 105, 13} right() is 217;
        // a text needing 120 moves the left edge to 98, and the width becomes 120. A text needing
        // 230 would start at -12, so it is held at 2 and gets 216.
        rect.setLeft(std::max(2, rect.right() + 1 - needed));
    }
    label->setGeometry(rect);
    return label;
}

QLineEdit *makeEdit(QWidget *parent, const char *name, const char *text, QRect rect,
                    const QLabel *label)
{
    auto *edit = new QLineEdit(QString::fromUtf8(text), parent);
    edit->setObjectName(QString::fromLatin1(name));
    // No length limit: a pasted text is read whole, never cut to a different number.
    edit->setMaxLength(std::numeric_limits<int>::max());
    edit->setGeometry(rect);
    // The label is not tied to the field as a buddy, so its text is copied for assistive
    // technologies; the label must therefore be made first.
    edit->setAccessibleName(label->text());
    return edit;
}

TUpDown *makeUpDown(QWidget *parent, const char *name, QRect rect, const QLabel *label)
{
    auto *upDown = new TUpDown(parent);
    upDown->setObjectName(QString::fromLatin1(name));
    upDown->setGeometry(rect);
    // Named like the field it steps, since the arrows have no text of their own.
    upDown->setAccessibleName(label->text());
    return upDown;
}

QGroupBox *makeGroupBox(QWidget *parent, const char *name, const char *caption, QRect rect)
{
    auto *group = new QGroupBox(QString::fromUtf8(caption), parent);
    group->setObjectName(QString::fromLatin1(name));
    group->setGeometry(rect);
    return group;
}

TRadioButton *makeRadioButton(QWidget *parent, const char *name, const char *text, QRect rect)
{
    auto *button = new TRadioButton(QString::fromUtf8(text), parent);
    button->setObjectName(QString::fromLatin1(name));
    button->setGeometry(rect);
    // The fill is painted in the colour of the background role, so the role is set to Window and
    // only that colour is replaced; without the fill the group box would show through.
    button->setAutoFillBackground(true);
    button->setBackgroundRole(QPalette::Window);
    QPalette palette = button->palette();
    palette.setColor(QPalette::Window, kSkyBlue);
    button->setPalette(palette);
    return button;
}

// Takes any range of UTF-8 lines, the report's as well as the tax note's. Breaks go between lines
// only, and no lines give an empty text.
QString joinedLines(const auto &lines)
{
    QStringList texts;
    for (const auto &line : lines)
        texts << QString::fromUtf8(line);
    return texts.join(QLatin1Char('\n'));
}

} // namespace

char RegionalDecimalSeparator()
{
    const QString point = QLocale::system().decimalPoint();
    // Only one printable ASCII character fits the char that parsing uses: ',' is taken, while a
    // separator outside ASCII, such as U+066B, falls back to '.'.
    if (point.size() == 1 && point.front().unicode() > 0x20 && point.front().unicode() < 0x7f)
        return static_cast<char>(point.front().unicode());
    return '.';
}

QPoint DesktopCentredPosition(const QRect &desktop, const QSize &outer)
{
    // A 758 by 511 window on a 1920 by 1080 desktop at the origin goes to (581, 284). A window
    // larger than the desktop would get a negative offset; zero keeps its title bar and left edge
    // in view.
    return {desktop.left() + std::max(0, (desktop.width() - outer.width()) / 2),
            desktop.top() + std::max(0, (desktop.height() - outer.height()) / 2)};
}

// Naming the hints replaces the default set, so the window has no minimise or maximise button.
// Boxes are shown by ShowModalMessageBox until setMessagePresenter replaces it.
TForm1::TForm1(char decimalSeparator, QWidget *parent)
    : QWidget(parent, Qt::Window | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                          Qt::WindowCloseButtonHint),
      m_separator(decimalSeparator), m_presenter(ShowModalMessageBox)
{
    setObjectName(QStringLiteral("Form1"));
    setWindowTitle(QString::fromUtf8(kProgramTitle));
    setWindowIcon(ApplicationIcon());
    setFont(windowFont());
    setFixedSize(kClientSize);

    // The order matters: bindEvents connects controls that must already exist, and the tab order
    // links them.
    createControls();
    bindEvents();
    arrangeTabOrder();

    // Selected by hand, because the focus event that comes with the window's activation is one for
    // which eventFilter leaves the selection alone.
    edBeginSavingsSize->setFocus(Qt::OtherFocusReason);
    edBeginSavingsSize->selectAll();
}

TForm1::~TForm1() = default;

void TForm1::setMessagePresenter(TMessagePresenter presenter)
{
    m_presenter = std::move(presenter);
}

void TForm1::createControls()
{
    Image1 = new QLabel(this);
    Image1->setObjectName(QStringLiteral("Image1"));
    Image1->setGeometry(0, 0, 752, 136);
    Image1->setAlignment(Qt::AlignLeft | Qt::AlignTop);
    // Drawn at its natural size from the corner: the picture is wider than the window.
    Image1->setPixmap(QPixmap::fromImage(BannerPicture()));
    DazURLLabel1 = createMakerLinkLabel(this); // created after the banner, so it lies above it

    // Rectangles are relative to the parent: the panels' to the window, the group boxes' to their
    // panel, the fields' to their group box.
    Panel1 = new QWidget(this);
    Panel1->setObjectName(QStringLiteral("Panel1"));
    Panel1->setGeometry(0, 136, 415, 346);
    Panel2 = new QWidget(this);
    Panel2->setObjectName(QStringLiteral("Panel2"));
    Panel2->setGeometry(415, 136, 337, 346);

    GroupBox1 = makeGroupBox(Panel1, "GroupBox1", "Исходные данные", {0, 0, 415, 225});
    GroupBox2 = makeGroupBox(Panel1, "GroupBox2", "Задача:", {0, 225, 415, 120});

    Label1 = makeLabel(GroupBox1, "Label1", "Сумма вклада (руб.):", {113, 20, 105, 13});
    edBeginSavingsSize =
        makeEdit(GroupBox1, "edBeginSavingsSize", "50000", {222, 16, 121, 21}, Label1);
    // The stepper starts where its field ends, 222 + 121 = 343; whoever moves or widens a field
    // has to move its stepper too.
    udBeginSavingsSize = makeUpDown(GroupBox1, "udBeginSavingsSize", {343, 16, 18, 21}, Label1);
    Label5 = makeLabel(GroupBox1, "Label5",
                       "Размер ежемесячных пополнений (руб.):", {11, 46, 207, 13}, Qt::AlignRight);
    edRenewalSize = makeEdit(GroupBox1, "edRenewalSize", "0", {222, 42, 121, 21}, Label5);
    udRenewalSize = makeUpDown(GroupBox1, "udRenewalSize", {343, 42, 18, 21}, Label5);
    // Fixed keeps this label's rectangle as given, whatever width its text needs; the other labels
    // grow to the left.
    Label2 = makeLabel(GroupBox1, "Label2", "Ставка по вкладу (% годовых):", {51, 73, 167, 13},
                       Qt::AlignRight, LabelWidth::Fixed);
    edProfit = makeEdit(GroupBox1, "edProfit", "10", {222, 68, 45, 21}, Label2);
    udProfit = makeUpDown(GroupBox1, "udProfit", {267, 68, 18, 21}, Label2);
    Label9 = makeLabel(GroupBox1, "Label9", "Капитализация процентов:", {80, 98, 137, 13});
    cbCap = new TCapComboBox(GroupBox1);
    cbCap->setObjectName(QStringLiteral("cbCap"));
    cbCap->setGeometry(222, 94, 138, 21);
    // btComputeClick passes on the item's index, not its text, so the order of these items has a
    // meaning for the calculation.
    cbCap->addItems({QStringLiteral("без капитализации"), QStringLiteral("ежемесячная"),
                     QStringLiteral("ежеквартальная"), QStringLiteral("полугодовая"),
                     QStringLiteral("ежегодная")});
    cbCap->setEditText(QStringLiteral("без капитализации"));
    cbCap->setMaxVisibleItems(8);
    cbCap->setAccessibleName(Label9->text());

    GroupBox4 =
        makeGroupBox(GroupBox1, "GroupBox4", "Параметры налогообложения:", {2, 120, 411, 103});
    Label6 = makeLabel(GroupBox4, "Label6", "Ставка налогооблажения (%):", {66, 22, 150, 13});
    edTaxRate = makeEdit(GroupBox4, "edTaxRate", "35", {220, 18, 45, 21}, Label6);
    udTaxRate = makeUpDown(GroupBox4, "udTaxRate", {265, 18, 18, 21}, Label6);
    Label7 =
        makeLabel(GroupBox4, "Label7", "Ставка рефинансирования (% годовых):", {13, 47, 202, 13});
    edRefinRate = makeEdit(GroupBox4, "edRefinRate", "11", {220, 44, 45, 21}, Label7);
    udRefinRate = makeUpDown(GroupBox4, "udRefinRate", {265, 44, 18, 21}, Label7);
    SpeedButton1 = new QToolButton(GroupBox4);
    SpeedButton1->setObjectName(QStringLiteral("SpeedButton1"));
    SpeedButton1->setGeometry(328, 18, 28, 28);
    SpeedButton1->setAutoRaise(true);
    // A click leaves the focus in the field being edited, and Tab passes the button by.
    SpeedButton1->setFocusPolicy(Qt::NoFocus);
    SpeedButton1->setIcon(NoteGlyph());
    SpeedButton1->setIconSize(QSize(24, 24));

    rbTaskTime = makeRadioButton(GroupBox2, "rbTaskTime",
                                 "Определить время формирования заданного объема сбережений",
                                 {12, 18, 388, 17});
    // Checked before bindEvents connects toggled, so this starts no calculation.
    rbTaskTime->setChecked(true);
    Label3 = makeLabel(GroupBox2, "Label3", "Размер сбережений (т.руб.):", {34, 42, 144, 13});
    edEndSavingSize = makeEdit(GroupBox2, "edEndSavingSize", "100", {179, 39, 202, 21}, Label3);
    udEndSavingSize = makeUpDown(GroupBox2, "udEndSavingSize", {382, 38, 18, 21}, Label3);
    rbTaskSize = makeRadioButton(GroupBox2, "rbTaskSize",
                                 "Определить объем сбережений через заданный промежуток времени",
                                 {12, 66, 388, 17});
    Label4 =
        makeLabel(GroupBox2, "Label4", "Время формирования сбережений (мес.):", {32, 92, 212, 13});
    edDepositTime = makeEdit(GroupBox2, "edDepositTime", "12", {248, 88, 133, 21}, Label4);
    udDepositTime = makeUpDown(GroupBox2, "udDepositTime", {382, 88, 18, 21}, Label4);

    GroupBox3 = makeGroupBox(Panel2, "GroupBox3", "Результат:", {0, 0, 337, 346});
    mmOut = new QPlainTextEdit(GroupBox3);
    mmOut->setObjectName(QStringLiteral("mmOut"));
    mmOut->setGeometry(2, 15, 333, 329);
    mmOut->setFont(memoFont());
    // With both scroll bars off, a long line wraps instead of running out of sight; lines below
    // the bottom edge are reached by moving the caret.
    mmOut->setLineWrapMode(QPlainTextEdit::WidgetWidth);
    mmOut->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    mmOut->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOff);
    // Otherwise Tab would type a tab character into the memo and never reach Button1.
    mmOut->setTabChangesFocus(true);
    mmOut->setAccessibleName(GroupBox3->title());
    // Created after the memo, so it lies on top of the memo's lower-left corner.
    Button1 = new QPushButton(QStringLiteral("Вычислить"), GroupBox3);
    Button1->setObjectName(QStringLiteral("Button1"));
    Button1->setGeometry(22, 305, 75, 25);
    // Outside a dialog this gives only the look of a default button; keyPressEvent is what makes
    // Enter press it.
    Button1->setDefault(true);
}

void TForm1::bindEvents()
{
    // btComputeClick ignores which control it is given; every trigger runs the same calculation on
    // the current fields.
    connect(Button1, &QPushButton::clicked, this, [this] { btComputeClick(Button1); });
    connect(cbCap, &TCapComboBox::changed, this, [this] { btComputeClick(cbCap); });
    for (TRadioButton *button : {rbTaskTime, rbTaskSize}) {
        TRadioButton *other = button == rbTaskTime ? rbTaskSize : rbTaskTime;
        connect(button, &QRadioButton::toggled, this, [this, button, other](bool checked) {
            // Once the choice has changed, only the checked one is a tab stop; the other is
            // still clickable.
            button->setFocusPolicy(checked ? Qt::StrongFocus : Qt::ClickFocus);
            // The button losing its check has had its focus policy updated and stops here, so one
            // change of task gives one calculation.
            if (!checked)
                return;
            // Has to come before the calculation: btComputeClick asks only rbTaskTime, and if that
            // were still checked after a click on rbTaskSize, the wrong task would be run.
            other->setChecked(false);
            btComputeClick(button);
        });
    }

    // Ties a stepper to the member function that steps its field. Everything is captured by value,
    // since the connection outlives this function.
    const auto bindStepper = [this](TUpDown *upDown, auto handler) {
        connect(upDown, &TUpDown::clicked, this,
                [this, upDown, handler](TUDBtnType button) { (this->*handler)(upDown, button); });
    };
    bindStepper(udBeginSavingsSize, &TForm1::edBeginSavingsSizeClick);
    bindStepper(udRenewalSize, &TForm1::udRenewalSizeClick);
    bindStepper(udProfit, &TForm1::udProfitClick);
    bindStepper(udEndSavingSize, &TForm1::udEndSavingSizeClick);
    bindStepper(udDepositTime, &TForm1::udDepositTimeClick);
    bindStepper(udTaxRate, &TForm1::udTaxRateClick);
    bindStepper(udRefinRate, &TForm1::udRefinRateClick);

    // Keep this list in step with isSteppedField: a field missing there is filtered without
    // effect, and one missing here never reaches the filter.
    for (QLineEdit *field : {edBeginSavingsSize, edRenewalSize, edProfit, edEndSavingSize,
                             edDepositTime, edTaxRate, edRefinRate})
        field->installEventFilter(this);

    connect(SpeedButton1, &QToolButton::clicked, this, [this] { SpeedButton1Click(SpeedButton1); });
}

void TForm1::arrangeTabOrder()
{
    // Each call places a widget right after the one before it, so the pairs must be linked from
    // first to last: 12 widgets, 11 calls. The steppers and SpeedButton1 are not part of the
    // chain.
    QWidget *const order[] = {edBeginSavingsSize, edRenewalSize, edProfit,   cbCap,
                              edTaxRate,          edRefinRate,   rbTaskTime, edEndSavingSize,
                              rbTaskSize,         edDepositTime, mmOut,      Button1};
    for (std::size_t i = 1; i < std::size(order); ++i)
        QWidget::setTabOrder(order[i - 1], order[i]);
}

bool TForm1::isSteppedField(QObject *object) const
{
    for (const QLineEdit *field : {edBeginSavingsSize, edRenewalSize, edProfit, edEndSavingSize,
                                   edDepositTime, edTaxRate, edRefinRate})
        if (object == field)
            return true;
    return false;
}

bool TForm1::eventFilter(QObject *watched, QEvent *event)
{
    // Also what makes the cast below valid: past this point the object is one of the seven line
    // edits.
    if (!isSteppedField(watched))
        return QWidget::eventFilter(watched, event);
    auto *field = static_cast<QLineEdit *>(watched);

    if (event->type() == QEvent::KeyPress) {
        const auto *key = static_cast<QKeyEvent *>(event);
        // The keypad's decimal key stands for the separator the numbers are read with.
        if ((key->modifiers() & Qt::KeypadModifier) &&
            (key->key() == Qt::Key_Period || key->key() == Qt::Key_Comma) &&
            !(key->modifiers() & (Qt::ControlModifier | Qt::AltModifier | Qt::MetaModifier))) {
            // insert replaces a selection just as typing does, and returning true stops the key's
            // own character: with ',' as the separator, the keypad's '.' enters a single ','.
            field->insert(QString(QLatin1Char(m_separator)));
            return true;
        }
        edKeyDown(field, key->key(), key->modifiers());
        // The key goes on to the field, which has no use for the paging keys.
        return false;
    }
    if (event->type() == QEvent::FocusIn) {
        // Arriving by Tab selects the whole text, ready to be overtyped. A click keeps the caret
        // where it was put, and closing a pop-up or returning to the window keeps the selection
        // the user had.
        const Qt::FocusReason reason = static_cast<QFocusEvent *>(event)->reason();
        if (reason != Qt::MouseFocusReason && reason != Qt::PopupFocusReason &&
            reason != Qt::ActiveWindowFocusReason)
            field->selectAll();
    }
    return QWidget::eventFilter(watched, event);
}

void TForm1::keyPressEvent(QKeyEvent *event)
{
    // Reached only by keys that no control took for itself: the memo keeps its Enter.
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        // A line edit passes Enter on to its parent, so Enter in a field calculates by way of the
        // button's clicked signal.
        Button1->click();
        return;
    }
    QWidget::keyPressEvent(event);
}

void TForm1::showEvent(QShowEvent *event)
{
    // Only the first showing by the program places the window: m_placed keeps a position the user
    // chose when it is shown again, and a spontaneous event, such as restoring from the taskbar,
    // does not move it.
    if (!m_placed && !event->spontaneous()) {
        m_placed = true;
        // virtualGeometry spans all the screens of the desktop, so the centre is that of the
        // whole.
        move(DesktopCentredPosition(screen()->virtualGeometry(), frameGeometry().size()));
    }
    QWidget::showEvent(event);
}

void TForm1::btComputeClick(QObject *)
{
    // The task decides which result field can be edited: the target sum when looking for the time,
    // the number of months when looking for the sum. The other field and its stepper are disabled
    // but keep their text.
    const bool timeTask = rbTaskTime->isChecked();
    edEndSavingSize->setEnabled(timeTask);
    udEndSavingSize->setEnabled(timeTask);
    edDepositTime->setEnabled(!timeTask);
    udDepositTime->setEnabled(!timeTask);

    // All seven texts are passed unparsed, the disabled field's included; converting them, and
    // refusing them, is left to RunCalculation.
    TTermTexts texts;
    texts.BeginSavingsSize = edBeginSavingsSize->text().toStdString();
    texts.RenewalSize = edRenewalSize->text().toStdString();
    texts.Profit = edProfit->text().toStdString();
    texts.EndSavingSize = edEndSavingSize->text().toStdString();
    texts.DepositTime = edDepositTime->text().toStdString();
    texts.TaxRate = edTaxRate->text().toStdString();
    texts.RefinRate = edRefinRate->text().toStdString();
    texts.CapIndex = cbCap->itemIndex();
    texts.TaskTimeChecked = timeTask;
    texts.Separator = m_separator;

    const TCalculationOutcome outcome = RunCalculation(texts, m_terms);
    switch (outcome.kind) {
    // The memo is left as it was, so an earlier report stays on view behind the error box.
    case TCalculationOutcome::okErrorBox:
        m_presenter(this, InputErrorBox());
        return;
    case TCalculationOutcome::okReport:
        showLines(outcome.Lines);
        return;
    // The lines reached before the fault are shown first, since a modal box holds up this function
    // until it is closed.
    case TCalculationOutcome::okFault:
        showLines(outcome.Lines);
        m_presenter(this, FaultReportBox(outcome.Fault));
        return;
    }
}

void TForm1::showLines(const std::vector<std::string> &lines)
{
    // Replaces the whole memo, including anything the user typed into it.
    mmOut->setPlainText(joinedLines(lines));
}

void TForm1::stepField(QLineEdit *field, TStepField which, QObject *sender, TUDBtnType button)
{
    // The text is stepped as it stands in the field, read and written with the window's separator.
    // setText alone triggers nothing, so the calculation is started afterwards and sees the new
    // value.
    field->setText(QString::fromStdString(
        SteppedText(which, field->text().toStdString(), button, m_separator)));
    btComputeClick(sender);
}

// Called by the stepper udBeginSavingsSize, not by a click in the field its name suggests.
void TForm1::edBeginSavingsSizeClick(QObject *sender, TUDBtnType button)
{
    stepField(edBeginSavingsSize, TStepField::BeginSavingsSize, sender, button);
}

void TForm1::udRenewalSizeClick(QObject *sender, TUDBtnType button)
{
    stepField(edRenewalSize, TStepField::RenewalSize, sender, button);
}

void TForm1::udProfitClick(QObject *sender, TUDBtnType button)
{
    stepField(edProfit, TStepField::Profit, sender, button);
}

void TForm1::udEndSavingSizeClick(QObject *sender, TUDBtnType button)
{
    stepField(edEndSavingSize, TStepField::EndSavingSize, sender, button);
}

void TForm1::udDepositTimeClick(QObject *sender, TUDBtnType button)
{
    stepField(edDepositTime, TStepField::DepositTime, sender, button);
}

void TForm1::udTaxRateClick(QObject *sender, TUDBtnType button)
{
    stepField(edTaxRate, TStepField::TaxRate, sender, button);
}

void TForm1::udRefinRateClick(QObject *sender, TUDBtnType button)
{
    stepField(edRefinRate, TStepField::RefinRate, sender, button);
}

void TForm1::edKeyDown(QObject *sender, int key, Qt::KeyboardModifiers)
{
    TUDBtnType button;
    // Page Up steps as btNext and Page Down as btPrev, whatever modifiers are held; other keys
    // leave before button is read. A held key repeats, and each repeat steps and recalculates.
    if (key == Qt::Key_PageUp)
        button = btNext;
    else if (key == Qt::Key_PageDown)
        button = btPrev;
    else
        return;

    // Goes through the same handlers as the arrows, so key and mouse step a field alike. A sender
    // that is none of these fields changes nothing.
    if (sender == edBeginSavingsSize)
        edBeginSavingsSizeClick(sender, button);
    else if (sender == edRenewalSize)
        udRenewalSizeClick(sender, button);
    else if (sender == edProfit)
        udProfitClick(sender, button);
    else if (sender == edEndSavingSize)
        udEndSavingSizeClick(sender, button);
    else if (sender == edDepositTime)
        udDepositTimeClick(sender, button);
    else if (sender == edTaxRate)
        udTaxRateClick(sender, button);
    else if (sender == edRefinRate)
        udRefinRateClick(sender, button);
}

void TForm1::SpeedButton1Click(QObject *)
{
    // The note takes the report's place in the memo, and the next calculation that yields lines
    // replaces it in turn.
    mmOut->setPlainText(joinedLines(kTaxNoteLines));
}
