/*
 * Starts the program: process-wide settings come first, then the command line, then the windows
 * and whatever the user asked to open. The command line is read before a window is made, so --help
 * or a wrong argument ends the run with none shown.
 */
#include "numeric/x87mode.h"
#include "ui/platform/pictures.h"
#include "ui/platform/translations.h"
#include "ui/program/programwindows.h"
#include "ui/widgets/accessiblewidgets.h"
#include "ui/windows/mainwindow.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

namespace
{

// What the command line asks the program to open at start.
struct StartRequest {
    QString file; // a .nakopus file
    bool dated = false;
};

// --help, --version and a wrong command line end the program here, as the parser does.
StartRequest startRequest(const QApplication &application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Накопус — калькулятор накоплений на рублёвом вкладе."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("файл"),
                                 QStringLiteral("Сравнение вкладов или вклад по датам (.nakopus), "
                                                "открываемые при запуске."),
                                 QStringLiteral("[файл]"));
    const QCommandLineOption dated(QStringLiteral("dated"),
                                   QStringLiteral("Открыть окно «Вклад по датам»."));
    parser.addOption(dated);
    parser.process(application);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fputs(qPrintable(QStringLiteral(
                       "Можно открыть только один файл: сравнение вкладов или вклад по датам.\n")),
                   stderr);
        // showHelp ends the process with exit code 1, so the return below sees one file at most.
        parser.showHelp(1);
    }
    // value(0) gives an empty string when no file was named, which main takes as nothing to open.
    return {files.value(0), parser.isSet(dated)};
}

} // namespace

int main(int argc, char *argv[])
{
    setX87Mode();
    QApplication application(argc, argv);
    // The name and version are set before parsing because --version prints them.
    QApplication::setApplicationName(QStringLiteral("nakopus"));
    QApplication::setApplicationVersion(QStringLiteral(NAKOPUS_VERSION));
    QApplication::setWindowIcon(applicationIcon());
    installRussianQtTranslations(application);
    installAccessibleWidgets();
    const StartRequest start = startRequest(application);

    MainWindow window;
    // Declared after the main window and so destroyed before it, which keeps the pointer it holds
    // valid.
    ProgramWindows windows(&window);
    window.show();
    // Both requests can apply: with --dated and a file of offers to compare, the dated window
    // opens first and the comparison after it.
    if (start.dated)
        windows.showDated();
    if (!start.file.isEmpty())
        windows.openFile(start.file);
    return QApplication::exec();
}
