#pragma once

#include "ui/platform/messagebox.h"
#include "ui/windows/schedulerequest.h"

#include <QObject>
#include <QPointer>

class ComparisonWindow;
class DatedWindow;
class MainWindow;
class ScheduleWindow;
class StatementWindow;
struct ComparisonFileResult;
struct DatedInput;
struct DatedRun;
struct DatedTexts;
struct MonthTexts;

// The program's windows and the wires between them: the main window it is given, the one
// comparison window and the one dated deposit's window, each made on the first request, and a
// schedule or statement window for each request, all the main window's own. No window knows
// another; what passes between them is connected here.
class ProgramWindows : public QObject
{
    Q_OBJECT

public:
    explicit ProgramWindows(MainWindow *mainWindow);
    ~ProgramWindows() override;

    // The message boxes of every window; the real, modal box unless set.
    void setMessagePresenter(MessagePresenter presenter);

    // The program's one comparison window, made on the first request, shown and raised.
    ComparisonWindow *showComparison();
    // Opens a comparison file in the comparison window and shows it; a file that does not
    // open says why and leaves the window as it was, unshown if it was.
    void openComparison(const QString &path);
    // The same for a file already read from the path.
    void openComparison(const QString &path, const ComparisonFileResult &file);
    // Opens a .nakopus file where it belongs: one dated deposit in its window, offers to
    // compare in the comparison.
    void openFile(const QString &path);
    // A new schedule window for the request, shown.
    ScheduleWindow *showSchedule(const ScheduleRequest &request);
    // The program's one dated deposit's window, made on the first request, shown and raised.
    DatedWindow *showDated();
    // A new statement window for a dated deposit's run, over the dated window.
    StatementWindow *showStatement(const DatedInput &input, const DatedRun &run);

private:
    // An offer sent back from the comparison, into the window of its model.
    void takeBack(const MonthTexts &texts);
    void takeBack(const DatedTexts &texts);

    ComparisonWindow *comparison();
    DatedWindow *dated();
    static void raise(QWidget *window);

    MainWindow *const m_mainWindow;
    MessagePresenter m_presenter = showModalMessageBox;
    QPointer<ComparisonWindow> m_comparison;
    QPointer<DatedWindow> m_dated;
};
