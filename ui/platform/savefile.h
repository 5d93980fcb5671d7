#pragma once

#include "ui/platform/messagebox.h"

#include <QByteArray>
#include <QString>

class QWidget;

// Saves the bytes, every window's files alike: to a temporary file beside the path that
// replaces the file there only once every byte is written, so a failure leaves a file that was
// there as it was. A failure, with the system's reason for it ("нет места на диске"), and bytes
// that are empty (a document that could not be made), is told in a warning box through the
// presenter, over the window. Whether it was saved.
bool saveWhole(QWidget *window, const MessagePresenter &presenter, const QString &path,
               const QByteArray &bytes);

// Asks where to save, offering the name (without its suffix) in the folder the user last
// saved in during this run of the program, or at first (and once that folder is gone) in the
// documents folder. The suffix
// is added to a name typed without it; empty when the user cancels.
QString askSavePath(QWidget *parent, const QString &caption, const QString &filter,
                    const QString &suffix, const QString &suggestedName);
