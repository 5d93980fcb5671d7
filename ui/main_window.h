#pragma once

#include "calc/steps.h"
#include "calc/terms.h"
#include "ui/messagebox.h"

#include <QWidget>

class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class QToolButton;
class TCapComboBox;
class TDazURLLabel;
class TRadioButton;
class TUpDown;

// The user's decimal separator from the system locale, when it is a single ASCII
// character; otherwise a point.
char RegionalDecimalSeparator();

// Where a window of the given outer size stands when centred on the desktop spanning all
// monitors, never beyond its left or top edge.
QPoint DesktopCentredPosition(const QRect &desktop, const QSize &outer);

// The main window: the inputs, the task choice and the result memo. It collects the
// texts, hands them to the calculation and shows the lines that come back.
class TForm1 : public QWidget
{
    Q_OBJECT

public:
    explicit TForm1(char decimalSeparator = RegionalDecimalSeparator(), QWidget *parent = nullptr);
    ~TForm1() override;

    void setMessagePresenter(TMessagePresenter presenter);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;
    bool eventFilter(QObject *watched, QEvent *event) override;

private:
    void createControls();
    void bindEvents();
    void arrangeTabOrder();

    void btComputeClick(QObject *sender);
    void edBeginSavingsSizeClick(QObject *sender, TUDBtnType button);
    void udRenewalSizeClick(QObject *sender, TUDBtnType button);
    void udProfitClick(QObject *sender, TUDBtnType button);
    void udEndSavingSizeClick(QObject *sender, TUDBtnType button);
    void udDepositTimeClick(QObject *sender, TUDBtnType button);
    void udTaxRateClick(QObject *sender, TUDBtnType button);
    void udRefinRateClick(QObject *sender, TUDBtnType button);
    void edKeyDown(QObject *sender, int key, Qt::KeyboardModifiers shift);
    void SpeedButton1Click(QObject *sender);

    void stepField(QLineEdit *field, TStepField which, QObject *sender, TUDBtnType button);
    void showLines(const std::vector<std::string> &lines);
    bool isSteppedField(QObject *object) const;

    const char m_separator;
    TMessagePresenter m_presenter;
    TDepositTerms m_terms;
    bool m_placed = false;

    QLabel *Image1 = nullptr;
    TDazURLLabel *DazURLLabel1 = nullptr;
    QWidget *Panel1 = nullptr;
    QWidget *Panel2 = nullptr;
    QGroupBox *GroupBox1 = nullptr;
    QGroupBox *GroupBox2 = nullptr;
    QGroupBox *GroupBox3 = nullptr;
    QGroupBox *GroupBox4 = nullptr;
    QLabel *Label1 = nullptr;
    QLabel *Label2 = nullptr;
    QLabel *Label3 = nullptr;
    QLabel *Label4 = nullptr;
    QLabel *Label5 = nullptr;
    QLabel *Label6 = nullptr;
    QLabel *Label7 = nullptr;
    QLabel *Label9 = nullptr;
    QLineEdit *edBeginSavingsSize = nullptr;
    QLineEdit *edRenewalSize = nullptr;
    QLineEdit *edProfit = nullptr;
    QLineEdit *edEndSavingSize = nullptr;
    QLineEdit *edDepositTime = nullptr;
    QLineEdit *edTaxRate = nullptr;
    QLineEdit *edRefinRate = nullptr;
    TUpDown *udBeginSavingsSize = nullptr;
    TUpDown *udRenewalSize = nullptr;
    TUpDown *udProfit = nullptr;
    TUpDown *udEndSavingSize = nullptr;
    TUpDown *udDepositTime = nullptr;
    TUpDown *udTaxRate = nullptr;
    TUpDown *udRefinRate = nullptr;
    TCapComboBox *cbCap = nullptr;
    TRadioButton *rbTaskTime = nullptr;
    TRadioButton *rbTaskSize = nullptr;
    QToolButton *SpeedButton1 = nullptr;
    QPlainTextEdit *mmOut = nullptr;
    QPushButton *Button1 = nullptr;
};
