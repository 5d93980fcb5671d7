/*
 * Turns the Windows error code of a failed save into words for the user. The code is cleared
 * before the calls and read straight after the failure, since a later system call may overwrite
 * it.
 */
#include "ui/platform/savefailure.h"

#include <windows.h>

void clearSystemError()
{
    SetLastError(ERROR_SUCCESS);
}

int lastSystemError()
{
    return int(GetLastError());
}

QString saveFailureReason(int systemError)
{
    // Undoes the conversion to int in lastSystemError, so the value matches the DWORD constants.
    switch (DWORD(systemError)) {
    case ERROR_DISK_FULL:
    case ERROR_HANDLE_DISK_FULL:
        return QStringLiteral("нет места на диске");
    case ERROR_ACCESS_DENIED:
    case ERROR_WRITE_PROTECT:
        return QStringLiteral("нет прав на запись");
    // Another program holds the file open: a spreadsheet showing the CSV, a reader the PDF.
    case ERROR_SHARING_VIOLATION:
    case ERROR_LOCK_VIOLATION:
    case ERROR_USER_MAPPED_FILE:
        return QStringLiteral("файл занят");
    case ERROR_FILE_TOO_LARGE:
        return QStringLiteral("файл слишком велик для этого диска");
    // Both codes get the folder's message: a save creates its file, so a missing one is not the
    // obstacle.
    case ERROR_PATH_NOT_FOUND:
    case ERROR_FILE_NOT_FOUND:
        return QStringLiteral("нет такой папки");
    case ERROR_DIRECTORY:
        return QStringLiteral("это папка");
    case ERROR_WRITE_FAULT:
    case ERROR_CRC:
        return QStringLiteral("ошибка записи на диск");
    default:
        return {};
    }
}
