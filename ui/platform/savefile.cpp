#include "ui/platform/savefile.h"

#include "ui/platform/savefailure.h"
#include "ui/platform/title.h"

#include <QDir>
#include <QFileDialog>
#include <QFileInfo>
#include <QSaveFile>
#include <QStandardPaths>

namespace
{

// The folder of the last save in this run; empty before the first. One that has gone since
// gives way to the documents folder.
QString &lastSaveFolder()
{
    static QString folder;
    return folder;
}

QString saveFolder()
{
    if (!lastSaveFolder().isEmpty() && QFileInfo(lastSaveFolder()).isDir())
        return lastSaveFolder();
    const QString documents = QStandardPaths::writableLocation(QStandardPaths::DocumentsLocation);
    return !documents.isEmpty() && QFileInfo(documents).isDir() ? documents : QDir::homePath();
}

} // namespace

bool saveWhole(QWidget *window, const MessagePresenter &presenter, const QString &path,
               const QByteArray &bytes)
{
    // Unbuffered, the write reports a short write, as on a full disk, which a buffered one's
    // commit lets pass.
    QSaveFile file(path);
    clearSystemError();
    if (!bytes.isEmpty() && file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
        file.write(bytes) == bytes.size() && file.commit())
        return true;
    // Read before the unfinished file is removed, which may leave a reason of its own.
    const int systemError = lastSystemError();
    QString message = QStringLiteral("Не удалось записать файл %1.").arg(path);
    if (!bytes.isEmpty()) {
        // Qt refuses a folder itself, without asking the system.
        QString reason =
            QFileInfo(path).isDir() ? QStringLiteral("это папка") : saveFailureReason(systemError);
        if (reason.isEmpty())
            reason = file.errorString();
        if (!reason.isEmpty())
            message = QStringLiteral("Не удалось записать файл %1: %2.").arg(path, reason);
    }
    presenter(window, {QString::fromUtf8(kProgramTitle), message, QMessageBox::Warning});
    return false;
}

QString askSavePath(QWidget *parent, const QString &caption, const QString &filter,
                    const QString &suffix, const QString &suggestedName)
{
    QString path = QFileDialog::getSaveFileName(
        parent, caption, QDir(saveFolder()).filePath(suggestedName + suffix), filter);
    if (path.isEmpty())
        return path;
    if (!path.endsWith(suffix, Qt::CaseInsensitive))
        path += suffix;
    lastSaveFolder() = QFileInfo(path).absolutePath();
    return path;
}
