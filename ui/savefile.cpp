#include "ui/savefile.h"

#include <QFileDialog>
#include <QSaveFile>

bool writeWhole(const QString &path, const QByteArray &bytes)
{
    // Unbuffered, the write reports a short write, as on a full disk, which a buffered one's
    // commit lets pass.
    QSaveFile file(path);
    return file.open(QIODevice::WriteOnly | QIODevice::Unbuffered) &&
           file.write(bytes) == bytes.size() && file.commit();
}

QString askSavePath(QWidget *parent, const QString &caption, const QString &filter,
                    const QString &suffix)
{
    QString path = QFileDialog::getSaveFileName(parent, caption, QString(), filter);
    if (!path.isEmpty() && !path.endsWith(suffix, Qt::CaseInsensitive))
        path += suffix;
    return path;
}

QString fileNotWrittenText(const QString &path)
{
    return QStringLiteral("Не удалось записать файл %1.").arg(path);
}
