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

std::optional<DesktopCommand> desktopCommandFor(TDazActionOperation operation, const QString &path)
{
    if (path.isEmpty() || operation == actNone)
        return std::nullopt;
    const QUrl url(path, QUrl::StrictMode);
    if (isWebAddress(url)) {
        if (operation != actOpen)
            return std::nullopt;
        return DesktopCommand{"xdg-open", {url.toString(QUrl::FullyEncoded)}};
    }
    const QFileInfo file(url.isLocalFile() ? url.toLocalFile() : path);
    const QString absolute = file.absoluteFilePath();
    switch (operation) {
    case actOpen:
        if (file.exists())
            return DesktopCommand{"xdg-open", {absolute}};
        break;
    case actExplore:
        if (file.isDir())
            return DesktopCommand{"xdg-open", {absolute}};
        break;
    case actPrint:
        if (file.isFile())
            return DesktopCommand{"lp", {absolute}};
        break;
    case actNone:
        break;
    }
    return std::nullopt;
}

bool launchWithDesktop(TDazActionOperation operation, const QString &path)
{
    const auto command = desktopCommandFor(operation, path);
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
