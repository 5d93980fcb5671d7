/*
 * Starts the windowed program and opens the comparison named on the command line, if there is one.
 * The application's name, version and translations are set before the arguments are parsed,
 * because the parser's help and version output uses them. The main window is shown before the file
 * is opened.
 */
#include "numeric/x87mode.h"
#include "ui/accessiblewidgets.h"
#include "ui/mainwindow.h"
#include "ui/pictures.h"
#include "ui/programwindows.h"
#include "ui/translations.h"

#include <QApplication>
#include <QCommandLineParser>

#include <cstdio>

namespace
{

// The comparison file named on the command line, if any; --help, --version and a wrong
// command line end the program here, as the parser does.
QString comparisonFileArgument(const QApplication &application)
{
    QCommandLineParser parser;
    parser.setApplicationDescription(
        QStringLiteral("Накопус — калькулятор накоплений на рублёвом вкладе."));
    parser.addHelpOption();
    parser.addVersionOption();
    parser.addPositionalArgument(QStringLiteral("файл"),
                                 QStringLiteral("Сравнение вкладов (.nakopus), открываемое при "
                                                "запуске."),
                                 QStringLiteral("[файл]"));
    parser.process(application);
    const QStringList files = parser.positionalArguments();
    if (files.size() > 1) {
        std::fputs(qPrintable(QStringLiteral("Можно открыть только одно сравнение вкладов.\n")),
                   stderr);
        // showHelp ends the process with status 1, so at most one file gets past this point.
        parser.showHelp(1);
    }
    // Without an argument value(0) is an empty string, which main takes as nothing to open.
    return files.value(0);
}

} // namespace

int main(int argc, char *argv[])
{
    setX87Mode();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nakopus"));
    QApplication::setApplicationVersion(QStringLiteral(NAKOPUS_VERSION));
    QApplication::setWindowIcon(applicationIcon());
    installRussianQtTranslations(application);
    installAccessibleWidgets();
    const QString file = comparisonFileArgument(application);

    // Declared before windows, which holds its address, and so destroyed after it.
    MainWindow window;
    ProgramWindows windows(&window);
    window.show();
    if (!file.isEmpty())
        windows.openComparison(file);
    return QApplication::exec();
}
