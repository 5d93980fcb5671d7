#pragma once

#include "calc/datedrun.h"
#include "compare/comparisonfile.h"
#include "numtext/datedtexts.h"
#include "numtext/steps.h"
#include "ui/windows/secondarywindow.h"

#include <QString>

#include <optional>
#include <vector>

class DatedListModel;
class NumberField;
class QAction;
class QComboBox;
class QDateEdit;
class QLabel;
class QPushButton;
class QRadioButton;
class QSpinBox;
class QSplitter;
class QTableView;
class ReportEdit;
class StepButtons;

// A deposit counted by dates, as a bank counts it: its terms in a form on the left, and on
// the right its report, the console tool's to the byte, written again after every change. A
// text that does not read leaves the last report greyed with a line that says which and why.
// The window keeps its last deposit between runs. It knows no other window: it asks for its
// statement and its comparison by signals, and whoever owns it connects them.
class DatedWindow : public SecondaryWindow
{
    Q_OBJECT

public:
    explicit DatedWindow(char separator, QWidget *parent = nullptr);
    ~DatedWindow() override;

    // What the form holds, typed with the window's separator.
    DatedTexts texts() const;

    // The statement of the last report, if it has one, with the deposit and the saver's
    // circumstances it is of.
    struct Statement {
        DatedInput input;
        DatedRun run;
    };
    const std::optional<Statement> &statement() const { return m_statement; }

    // Opens a .nakopus file: one dated deposit fills the form; offers to compare go to the
    // comparison (comparisonFileOpened). A file that does not open says why in a message box.
    bool openFile(const QString &path);
    // The same for a file already read from the path.
    bool openFile(const QString &path, const ComparisonFileResult &file);
    // Writes the deposit as a comparison of this one offer; false, and a message box, when the
    // file cannot be written.
    bool saveFile(const QString &path);

public slots:
    // Puts the texts into the form, as if the user had typed them, and calculates.
    void setTexts(const DatedTexts &texts);
    // The form's initial texts: today's opening, the month model's figures.
    void reset();

signals:
    // The user asks for the statement of the last report ("Выписка…", Ctrl+G).
    void statementRequested(const DatedInput &input, const DatedRun &run);
    // The user sends the deposit to the comparison as an offer.
    void offerRequested(const DatedTexts &texts);
    // A file the user opened holds a comparison of several offers, not one dated deposit: the
    // file as read, for the comparison to take.
    void comparisonFileOpened(const QString &path, const ComparisonFileResult &file);

protected:
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // The text of a field of the deposit (report/datedfields.h) with its stepper.
    struct AmountInput {
        DatedField field = DatedField::Deposit;
        QLabel *label = nullptr;
        NumberField *edit = nullptr;
        StepButtons *stepper = nullptr;
    };

    QWidget *createForm();
    QWidget *createTerm();
    QWidget *createTable(DatedListModel *model, QTableView *&view, const char *name,
                         const QString &accessibleName);
    QWidget *createReport();
    QLayout *createButtons();
    AmountInput addAmount(const QString &caption, const char *name, DatedField field,
                          const QString &tip = {});
    AmountInput &amount(DatedField field);
    void connectChanges();
    void addKeys();

    void calculate();
    void showRefusal(const QString &line);
    void markRefusedCell(const DatedInputError &error, const QString &reason);
    void showMaturity();
    void step(AmountInput &input, StepDirection direction);
    void addEntry(DatedListModel *model, QTableView *view);
    void removeEntries(DatedListModel *model, QTableView *view);
    void showNote();
    void requestStatement();
    void open();
    void save();

    std::vector<AmountInput> m_amounts; // the deposit, the top-up, the rate and the rest
    QDateEdit *m_openingEdit = nullptr;
    QSpinBox *m_termSpin = nullptr;
    QComboBox *m_termUnitCombo = nullptr;
    QLabel *m_maturityLabel = nullptr;
    QComboBox *m_capitalisationCombo = nullptr;
    QComboBox *m_creditDayCombo = nullptr;
    QComboBox *m_interestToCombo = nullptr;
    QComboBox *m_basisCombo = nullptr;
    DatedListModel *m_operations = nullptr;
    DatedListModel *m_rateSteps = nullptr;
    QTableView *m_operationsView = nullptr;
    QTableView *m_rateStepsView = nullptr;
    QRadioButton *m_sizeTaskButton = nullptr;
    QRadioButton *m_timeTaskButton = nullptr;
    ReportEdit *m_report = nullptr;
    QLabel *m_refusalLabel = nullptr;
    QPushButton *m_statementButton = nullptr;
    QAction *m_statementAction = nullptr;

    QSplitter *m_splitter = nullptr;
    int m_formWidth = 0; // the form's whole width
    bool m_shown = false;
    QString m_lastReport; // the last report's text, shown greyed while a text is refused
    // Filling the form from texts: no calculation until it is whole.
    bool m_filling = false;
    std::optional<Statement> m_statement;
};
