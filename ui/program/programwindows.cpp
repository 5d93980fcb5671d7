/*
 * Creates the secondary windows and carries requests and deposit texts between them. The
 * comparison and dated windows are made when first needed and then reused; every schedule or
 * statement request gets a window of its own, to which no pointer is kept here. A file is read
 * once, and its result decides which window receives it. Each new window is given the current
 * message presenter.
 */
#include "ui/program/programwindows.h"

#include "compare/comparison.h"
#include "compare/comparisonfileopen.h"
#include "ui/windows/comparisonwindow.h"
#include "ui/windows/datedwindow.h"
#include "ui/windows/mainwindow.h"
#include "ui/windows/schedulewindow.h"
#include "ui/windows/statementwindow.h"

#include <QFileInfo>

#include <filesystem>
#include <variant>

// The main window is not owned here and must outlive this object, which uses the pointer without
// checking it.
ProgramWindows::ProgramWindows(MainWindow *mainWindow) : m_mainWindow(mainWindow)
{
    connect(m_mainWindow, &MainWindow::comparisonRequested, this, &ProgramWindows::showComparison);
    connect(m_mainWindow, &MainWindow::scheduleRequested, this, &ProgramWindows::showSchedule);
    connect(m_mainWindow, &MainWindow::datedRequested, this, &ProgramWindows::showDated);
}

ProgramWindows::~ProgramWindows() = default;

void ProgramWindows::setMessagePresenter(MessagePresenter presenter)
{
    // Kept for windows made later, then passed on to those that already exist.
    m_presenter = std::move(presenter);
    m_mainWindow->setMessagePresenter(m_presenter);
    if (m_comparison)
        m_comparison->setMessagePresenter(m_presenter);
    if (m_dated)
        m_dated->setMessagePresenter(m_presenter);
    // findChildren searches at every depth, so it also reaches windows whose parent is the dated
    // window.
    for (ProgramWindow *window : m_mainWindow->findChildren<TableWindow *>())
        window->setMessagePresenter(m_presenter);
}

void ProgramWindows::raise(QWidget *window)
{
    window->show();
    window->raise();
    window->activateWindow();
}

ComparisonWindow *ProgramWindows::comparison()
{
    // A QPointer turns null when its window is destroyed, so the next request builds a new one
    // instead of using a dangling pointer.
    if (m_comparison)
        return m_comparison;
    // The main window's own, so that it stays above it and closes with it.
    m_comparison = new ComparisonWindow(m_mainWindow->decimalSeparator(), m_mainWindow);
    m_comparison->setMessagePresenter(m_presenter);
    connect(m_comparison, &ComparisonWindow::currentTermsRequested, this,
            [this] { m_comparison->addOffer(m_mainWindow->termTexts()); });
    connect(m_comparison, &ComparisonWindow::offerSentBack, this,
            [this](const DepositTexts &terms) {
                // The type held in the variant selects the takeBack overload: MonthTexts go to the
                // main window and DatedTexts to the dated one. A further alternative needs an
                // overload of its own, or this will not compile.
                std::visit([this](const auto &texts) { takeBack(texts); }, terms);
            });
    return m_comparison;
}

void ProgramWindows::takeBack(const MonthTexts &texts)
{
    m_mainWindow->calculateTermTexts(texts);
}

void ProgramWindows::takeBack(const DatedTexts &texts)
{
    // The window is made if need be and raised before it receives the texts, so the user sees
    // where the offer went.
    showDated()->setTexts(texts);
}

ComparisonWindow *ProgramWindows::showComparison()
{
    ComparisonWindow *window = comparison();
    raise(window);
    return window;
}

void ProgramWindows::openComparison(const QString &path)
{
    openComparison(path,
                   openComparisonFile(std::filesystem::path(QFileInfo(path).filesystemFilePath())));
}

void ProgramWindows::openComparison(const QString &path, const ComparisonFileResult &file)
{
    // A file that does not open leaves no empty comparison behind: its message stands over
    // the main window.
    if (comparison()->openFile(path, file))
        showComparison();
}

ScheduleWindow *ProgramWindows::showSchedule(const ScheduleRequest &request)
{
    // The main window's own, so that it stays above it and closes with it.
    auto *window = new ScheduleWindow(request, m_mainWindow->decimalSeparator(), m_mainWindow);
    window->setMessagePresenter(m_presenter);
    window->show();
    return window;
}

void ProgramWindows::openFile(const QString &path)
{
    // Read once, and handed to the window it belongs to.
    const ComparisonFileResult file =
        openComparisonFile(std::filesystem::path(QFileInfo(path).filesystemFilePath()));
    // The first test guards the dereference in the second. A file that could not be read fails it
    // and goes to openComparison, which reports the failure; one that holds a lone dated deposit
    // goes to the dated window.
    if (file.comparison && loneDatedDeposit(*file.comparison))
        showDated()->openFile(path, file);
    else
        openComparison(path, file);
}

DatedWindow *ProgramWindows::dated()
{
    if (m_dated)
        return m_dated;
    // The main window's own, so that it stays above it and closes with it.
    m_dated = new DatedWindow(m_mainWindow->decimalSeparator(), m_mainWindow);
    m_dated->setMessagePresenter(m_presenter);
    connect(m_dated, &DatedWindow::statementRequested, this, &ProgramWindows::showStatement);
    // The dated window hands over a file it has already read, so the comparison opens from that
    // result without reading the path again.
    connect(m_dated, &DatedWindow::comparisonFileOpened, this,
            [this](const QString &path, const ComparisonFileResult &file) {
                openComparison(path, file);
            });
    // The comparison is shown first, then takes the offer, so the user sees it arrive.
    connect(m_dated, &DatedWindow::offerRequested, this,
            [this](const DatedTexts &texts) { showComparison()->addOffer(texts); });
    return m_dated;
}

DatedWindow *ProgramWindows::showDated()
{
    DatedWindow *window = dated();
    raise(window);
    return window;
}

StatementWindow *ProgramWindows::showStatement(const DatedInput &input, const DatedRun &run)
{
    // The parent is the dated window, so the statement stays above it and closes with it. Calling
    // dated() instead of using m_dated ensures that the parent exists, even if the window has to
    // be made here.
    auto *window = new StatementWindow(input, run, m_mainWindow->decimalSeparator(), dated());
    window->setMessagePresenter(m_presenter);
    window->show();
    return window;
}
