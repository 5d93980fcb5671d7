/*
 * Puts the given key first if the platform's bindings lack it; otherwise their order stays.
 */
#include "ui/platform/shortcutkeys.h"

QList<QKeySequence> standardKeysWith(QKeySequence::StandardKey command, const QKeySequence &key)
{
    QList<QKeySequence> keys = QKeySequence::keyBindings(command);
    if (!keys.contains(key))
        keys.prepend(key);
    return keys;
}
