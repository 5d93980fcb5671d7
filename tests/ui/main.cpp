#include "numeric/x87mode.h"
#include "ui/platform/translations.h"
#include "ui/widgets/accessiblewidgets.h"

#include <QApplication>

#include <gtest/gtest.h>

// The widget tests need one application object for the whole run; they are headless.
int main(int argc, char **argv)
{
    setX87Mode(); // as the program does at start
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM"))
        qputenv("QT_QPA_PLATFORM", NAKOPUS_TEST_PLATFORM);
    QApplication application(argc, argv);
    installRussianQtTranslations(application); // as the program does at start
    installAccessibleWidgets();
    ::testing::InitGoogleTest(&argc, argv);
    return RUN_ALL_TESTS();
}
