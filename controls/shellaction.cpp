#include "shellaction.h"

#include <QFileInfo>
#include <QProcess>
#include <QUrl>

namespace
{

// A one-letter scheme is a drive letter, not a web address.
bool isWebAddress(const QUrl &url)
{
    return url.isValid() && url.scheme().size() > 1 && !url.isLocalFile();
}

ShellLauncher &currentLauncher()
{
    static ShellLauncher launcher = launchWithDesktop;
    return launcher;
}

} // namespace

std::optional<DesktopCommand> desktopCommandFor(ShellVerb verb, const QString &path)
{
    if (path.isEmpty() || verb == ShellVerb::None)
        return std::nullopt;
    const QUrl url(path, QUrl::StrictMode);
    if (isWebAddress(url)) {
        if (verb != ShellVerb::Open)
            return std::nullopt;
        return DesktopCommand{"xdg-open", {url.toString(QUrl::FullyEncoded)}};
    }
    const QFileInfo file(url.isLocalFile() ? url.toLocalFile() : path);
    const QString absolute = file.absoluteFilePath();
    switch (verb) {
    case ShellVerb::Open:
        if (file.exists())
            return DesktopCommand{"xdg-open", {absolute}};
        break;
    case ShellVerb::Explore:
        if (file.isDir())
            return DesktopCommand{"xdg-open", {absolute}};
        break;
    case ShellVerb::Print:
        if (file.isFile())
            return DesktopCommand{"lp", {absolute}};
        break;
    case ShellVerb::None:
        break;
    }
    return std::nullopt;
}

bool launchWithDesktop(ShellVerb verb, const QString &path)
{
    const auto command = desktopCommandFor(verb, path);
    return command && QProcess::startDetached(command->program, command->arguments);
}

const ShellLauncher &shellLauncher()
{
    return currentLauncher();
}

ShellLauncher setShellLauncher(ShellLauncher launcher)
{
    ShellLauncher previous = std::move(currentLauncher());
    currentLauncher() = std::move(launcher);
    return previous;
}

bool LinkAction::run() const
{
    if (path.isEmpty() || verb == ShellVerb::None)
        return false;
    return shellLauncher()(verb, path);
}
