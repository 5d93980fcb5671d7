#include "numeric/x87mode.h"
#include "ui/comparisonwindow.h"
#include "ui/mainwindow.h"
#include "ui/pictures.h"
#include "ui/translations.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    setX87Mode();
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nakopus"));
    QApplication::setApplicationVersion(QStringLiteral(NAKOPUS_VERSION));
    QApplication::setWindowIcon(applicationIcon());
    installRussianQtTranslations(application);

    MainWindow window;
    window.show();
    // A comparison file named on the command line opens in the comparison window.
    if (const QStringList arguments = QApplication::arguments(); arguments.size() > 1)
        window.showComparison()->openFile(arguments.back());
    return QApplication::exec();
}
