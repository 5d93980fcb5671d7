#include "numeric/x87mode.h"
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
    return QApplication::exec();
}
