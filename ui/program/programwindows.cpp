#include "ui/program/programwindows.h"

#include "compare/comparisonfileopen.h"
#include "ui/windows/comparisonwindow.h"
#include "ui/windows/datedwindow.h"
#include "ui/windows/mainwindow.h"
#include "ui/windows/schedulewindow.h"
#include "ui/windows/statementwindow.h"

#include <QFileInfo>

#include <filesystem>

ProgramWindows::ProgramWindows(MainWindow *mainWindow) : m_mainWindow(mainWindow)
{
    connect(m_mainWindow, &MainWindow::comparisonRequested, this, &ProgramWindows::showComparison);
    connect(m_mainWindow, &MainWindow::scheduleRequested, this, &ProgramWindows::showSchedule);
    connect(m_mainWindow, &MainWindow::datedRequested, this, &ProgramWindows::showDated);
}

ProgramWindows::~ProgramWindows() = default;

void ProgramWindows::setMessagePresenter(MessagePresenter presenter)
{
    m_presenter = std::move(presenter);
    m_mainWindow->setMessagePresenter(m_presenter);
    if (m_comparison)
        m_comparison->setMessagePresenter(m_presenter);
    if (m_dated)
        m_dated->setMessagePresenter(m_presenter);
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
    if (m_comparison)
        return m_comparison;
    // The main window's own, so that it stays above it and closes with it.
    m_comparison = new ComparisonWindow(m_mainWindow->decimalSeparator(), m_mainWindow);
    m_comparison->setMessagePresenter(m_presenter);
    connect(m_comparison, &ComparisonWindow::currentTermsRequested, this,
            [this] { m_comparison->addTerms(m_mainWindow->termTexts()); });
    connect(m_comparison, &ComparisonWindow::termsSentBack, m_mainWindow,
            &MainWindow::calculateTermTexts);
    connect(m_comparison, &ComparisonWindow::datedTermsSentBack, this,
            [this](const DatedTexts &texts) { showDated()->setTexts(texts); });
    return m_comparison;
}

ComparisonWindow *ProgramWindows::showComparison()
{
    ComparisonWindow *window = comparison();
    raise(window);
    return window;
}

void ProgramWindows::openComparison(const QString &path)
{
    // A file that does not open leaves no empty comparison behind: its message stands over
    // the main window.
    if (comparison()->openFile(path))
        showComparison();
}

ScheduleWindow *ProgramWindows::showSchedule(const ScheduleRequest &request)
{
    // The main window's own, so that it stays above it and closes with it.
    auto *window = new ScheduleWindow(request.terms, request.months, request.targetMonth,
                                      m_mainWindow->decimalSeparator(), m_mainWindow);
    window->setMessagePresenter(m_presenter);
    window->show();
    return window;
}

void ProgramWindows::openFile(const QString &path)
{
    const ComparisonFileResult file =
        openComparisonFile(std::filesystem::path(QFileInfo(path).filesystemFilePath()));
    const bool oneDated =
        file.comparison && file.comparison->offers.size() == 1 && file.comparison->offers[0].dated;
    if (oneDated)
        showDated()->openFile(path);
    else
        openComparison(path);
}

DatedWindow *ProgramWindows::dated()
{
    if (m_dated)
        return m_dated;
    // The main window's own, so that it stays above it and closes with it.
    m_dated = new DatedWindow(m_mainWindow->decimalSeparator(), m_mainWindow);
    m_dated->setMessagePresenter(m_presenter);
    connect(m_dated, &DatedWindow::statementRequested, this, &ProgramWindows::showStatement);
    connect(m_dated, &DatedWindow::comparisonFileOpened, this, &ProgramWindows::openComparison);
    connect(m_dated, &DatedWindow::offerRequested, this,
            [this](const DatedTexts &texts) { showComparison()->addDatedTerms(texts); });
    return m_dated;
}

DatedWindow *ProgramWindows::showDated()
{
    DatedWindow *window = dated();
    raise(window);
    return window;
}

StatementWindow *ProgramWindows::showStatement(const DatedDeposit &deposit, const DatedRun &run)
{
    auto *window = new StatementWindow(deposit, run, m_mainWindow->decimalSeparator(), dated());
    window->setMessagePresenter(m_presenter);
    window->show();
    return window;
}
