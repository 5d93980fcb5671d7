#pragma once

#include "ui/messagebox.h"

#include <QObject>
#include <QPointer>

class ComparisonWindow;
class MainWindow;

// The program's windows and the wires between them: the main window it is given, and the one
// comparison window, made on the first request as the main window's own. Neither window
// knows the other; what passes between them is connected here.
class ProgramWindows : public QObject
{
    Q_OBJECT

public:
    explicit ProgramWindows(MainWindow *mainWindow);
    ~ProgramWindows() override;

    // The message boxes of both windows; the real, modal box unless set.
    void setMessagePresenter(MessagePresenter presenter);

    // The program's one comparison window, made on the first request, shown and raised.
    ComparisonWindow *showComparison();
    // Opens a comparison file in the comparison window and shows it; a file that does not
    // open says why and leaves the window as it was, unshown if it was.
    void openComparison(const QString &path);

private:
    ComparisonWindow *comparison();

    MainWindow *const m_mainWindow;
    MessagePresenter m_presenter = showModalMessageBox;
    QPointer<ComparisonWindow> m_comparison;
};
