#include "ui/main_window.h"
#include "ui/pictures.h"

#include <QApplication>

int main(int argc, char *argv[])
{
    QApplication application(argc, argv);
    QApplication::setApplicationName(QStringLiteral("nakopus"));
    QApplication::setApplicationVersion(QStringLiteral(NAKOPUS_VERSION));
    QApplication::setWindowIcon(ApplicationIcon());

    TForm1 Form1;
    Form1.show();
    return QApplication::exec();
}
