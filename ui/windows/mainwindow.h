#pragma once

#include "calc/tasks.h"
#include "calc/terms.h"
#include "numtext/monthtexts.h"
#include "numtext/steps.h"
#include "report/monthfields.h"
#include "ui/platform/messagebox.h"
#include "ui/windows/programwindow.h"
#include "ui/windows/schedulerequest.h"

#include <array>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

class CapitalisationComboBox;
class QAction;
class QComboBox;
class QGroupBox;
class QLineEdit;
class NumberField;
class QLabel;
class ReportEdit;
class QPushButton;
class QToolButton;
class StepButtons;
class TaskChoice;

// The user's decimal separator from the system locale, when it is a single ASCII
// character; otherwise a point.
char regionalDecimalSeparator();

// Where a window of the given outer size stands when centred on the desktop spanning all
// monitors, never beyond its left or top edge.
QPoint desktopCentredPosition(const QRect &desktop, const QSize &outer);

// The main window: the inputs, the task choice and the report. It collects the texts,
// hands them to the calculation and shows the lines that come back.
class MainWindow : public ProgramWindow
{
    Q_OBJECT

public:
    explicit MainWindow(char decimalSeparator = regionalDecimalSeparator(),
                        QWidget *parent = nullptr);
    ~MainWindow() override;

    // What a calculation reads: the field texts, the selected capitalisation item, the task
    // choice, the tax rule and the window's decimal separator.
    MonthTexts termTexts() const;

public slots:
    // Puts the texts into the fields, the list and the task choice, as if the user had
    // typed and chosen them, without a calculation: the report stays as it is. No item
    // selected (-1) shows the list's text as at start, and no month the deposit opens the
    // current month. The separator stays the window's.
    void setTermTexts(const MonthTexts &texts);
    // The same, then the calculation, as a change of the capitalisation runs it: the report and
    // the schedule are the texts' own.
    void calculateTermTexts(const MonthTexts &texts);

signals:
    // The user asks for the comparison of offers, by its menu entry or its key.
    void comparisonRequested();
    // The user asks for the schedule of the last report, by its menu entry or its key.
    void scheduleRequested(const ScheduleRequest &request);
    // The user asks for the dated deposit's window, by its menu entry or its key.
    void datedRequested();

protected:
    void changeEvent(QEvent *event) override;
    void keyPressEvent(QKeyEvent *event) override;
    void showEvent(QShowEvent *event) override;

private:
    // One of the inputs that its stepper and the paging keys change.
    struct SteppedInput {
        QLabel *label = nullptr;
        NumberField *edit = nullptr;
        StepButtons *stepper = nullptr;
    };

    // A label as the layout places it: its box, and whether it takes the width its text
    // needs, keeping the box's right edge.
    struct PlacedLabel {
        QLabel *label = nullptr;
        QRect box;
        bool fitsText = true;
    };

    void createControls();
    QGroupBox *createTaxGroup(QWidget *termsGroup);
    QGroupBox *createResultGroup(QWidget *resultPanel);
    void createActions();
    // The stepped inputs that the layout puts into this group, in its order.
    void addInputs(QWidget *group);
    void connectSignals();
    void addHelpKeys();
    void arrangeTabOrder();
    QLabel *addLabel(QWidget *parent, const char *name, const char *text, QRect box,
                     Qt::Alignment alignment = Qt::AlignLeft, bool fitsText = true);
    void fitCaptions();
    void fitTaxRuleCombo();

    // The chosen task's field takes the typing; the other one is disabled.
    void enableTaskField(bool timeTaskChosen);
    // The rule's own inputs take the typing; the other rule's are disabled.
    void enableTaxRuleFields(TaxRule rule);
    TaxRule taxRule() const;
    void calculate();
    void step(MonthField field, StepDirection direction);
    void showTaxNote();
    void showLines(const std::vector<std::string> &lines);
    void showReportMenu(const QPoint &position);
    void rememberSchedule(const TaskOutcome &task);
    void requestSchedule();

    // The stepped input of a field of the terms; all but the start month have one.
    const SteppedInput &input(MonthField field) const;
    // The field a text of the terms is typed in.
    QLineEdit *fieldOf(MonthField field) const;

    // What the last calculation read, kept between calculations as readMonthTerms wants.
    DepositTerms m_terms;
    MonthCircumstances m_circumstances;
    bool m_placed = false;

    std::array<SteppedInput, kMonthFieldTexts.size()> m_inputs; // by MonthField
    std::vector<PlacedLabel> m_labels;
    std::vector<QGroupBox *> m_groups;
    CapitalisationComboBox *m_capitalisationCombo = nullptr;
    TaskChoice *m_taskChoice = nullptr;
    QToolButton *m_taxNoteButton = nullptr;
    QLabel *m_taxRuleLabel = nullptr;
    QComboBox *m_taxRuleCombo = nullptr;
    QLabel *m_depositStartLabel = nullptr;
    QLineEdit *m_depositStartEdit = nullptr;
    ReportEdit *m_report = nullptr;
    QPushButton *m_calculateButton = nullptr;
    QAction *m_scheduleAction = nullptr;
    QAction *m_comparisonAction = nullptr;
    QAction *m_datedAction = nullptr;

    // The schedule of the last calculation that produced a report with one.
    std::optional<ScheduleRequest> m_scheduleRequest;
};
