/*
 * Turns the errno of a failed save into words for the user. The order is to clear it, make the
 * calls, read it at once and then ask for the words.
 */
#include "ui/platform/savefailure.h"

#include <cerrno>

void clearSystemError()
{
    // Successful calls need not reset errno, so an old value could pass for the new reason.
    errno = 0;
}

int lastSystemError()
{
    return errno;
}

QString saveFailureReason(int systemError)
{
    switch (systemError) {
    case ENOSPC:
    case EDQUOT:
        return QStringLiteral("нет места на диске");
    case EACCES:
    case EPERM:
    case EROFS:
        return QStringLiteral("нет прав на запись");
    case EBUSY:
    case ETXTBSY:
        return QStringLiteral("файл занят");
    case EFBIG:
        return QStringLiteral("файл слишком велик для этого диска");
    case ENOENT:
    case ENOTDIR:
        return QStringLiteral("нет такой папки");
    case EISDIR:
        return QStringLiteral("это папка");
    case EIO:
        return QStringLiteral("ошибка записи на диск");
    default:
        // saveWhole then falls back on Qt's own error text.
        return {};
    }
}
