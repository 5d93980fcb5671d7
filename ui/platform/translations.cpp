/*
 * Loads Qt's Russian catalogue and installs it for the whole application.
 */
#include "ui/platform/translations.h"

#include <QCoreApplication>
#include <QLibraryInfo>
#include <QTranslator>

bool installRussianQtTranslations(QCoreApplication &application)
{
    // installTranslator takes no ownership, so the application as parent keeps the translator
    // alive.
    auto *translator = new QTranslator(&application);
    if (!translator->load(QStringLiteral("qtbase_ru"),
                          QLibraryInfo::path(QLibraryInfo::TranslationsPath))) {
        delete translator;
        return false;
    }
    return QCoreApplication::installTranslator(translator);
}
