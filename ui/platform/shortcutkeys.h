#pragma once

#include <QKeySequence>
#include <QList>

// The platform's keys for a standard command, with the one the program promises on every
// platform among them (Ctrl+W to close, F1 for help).
QList<QKeySequence> standardKeysWith(QKeySequence::StandardKey command, const QKeySequence &key);
