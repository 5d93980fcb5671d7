#include "controls/shellaction.h"

#include <QApplication>
#include <QWidget>

#include <windows.h>

#include <shellapi.h>

namespace
{

const wchar_t *verbName(ShellVerb verb)
{
    switch (verb) {
    case ShellVerb::Open:
        return L"open";
    case ShellVerb::Explore:
        return L"explore";
    case ShellVerb::Print:
        return L"print";
    case ShellVerb::None:
        break;
    }
    return nullptr;
}

} // namespace

// The shell's own verb on the target as the file to act on, with no parameters: nothing is
// ever put together into a command line. The shell answers at once, with an error when no
// program is registered for the target.
void launchWithDesktop(ShellVerb verb, const QString &path, const LaunchReply &reply)
{
    const auto request = desktopRequestFor(verb, path);
    if (!request) {
        reply(false);
        return;
    }
    const QWidget *window = QApplication::activeWindow();
    const HWND owner = window ? reinterpret_cast<HWND>(window->winId()) : nullptr;
    const HINSTANCE result = ShellExecuteW(
        owner, verbName(request->verb), reinterpret_cast<const wchar_t *>(request->target.utf16()),
        nullptr, nullptr, SW_SHOWDEFAULT);
    // Values of 32 and below are the shell's error codes.
    reply(reinterpret_cast<INT_PTR>(result) > 32);
}
