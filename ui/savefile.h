#pragma once

#include <QByteArray>
#include <QString>

class QWidget;

// Writes the bytes to a temporary file beside the path that replaces the file there only once
// every byte is written: a failure leaves a file that was there as it was.
bool writeWhole(const QString &path, const QByteArray &bytes);

// Asks where to save, with the suffix added to a name typed without it; empty when the user
// cancels.
QString askSavePath(QWidget *parent, const QString &caption, const QString &filter,
                    const QString &suffix);

// The message for a file that could not be written.
QString fileNotWrittenText(const QString &path);
