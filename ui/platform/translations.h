#pragma once

class QCoreApplication;

// Loads Qt's own Russian texts (context menus, dialog buttons) whatever the user's locale:
// the whole window is Russian. Returns false when they are not installed; Qt's English
// texts remain then.
bool installRussianQtTranslations(QCoreApplication &application);
