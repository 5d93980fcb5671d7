#pragma once

#include <QString>

// Why a file could not be written, in the saver's words, from the system's own reason: errno,
// or GetLastError on Windows. One file per platform (savefailure_unix.cpp,
// savefailure_win.cpp).

// Forgets the last reason, before the calls whose failure is to be told.
void clearSystemError();
// The reason the system gave for the call that failed last; read at once after it.
int lastSystemError();
// "нет места на диске", "нет прав на запись", "файл занят" and the like; empty for a reason
// without words of ours.
QString saveFailureReason(int systemError);
