/*
 * Decides which verbs suit a path and passes a link's request to a replaceable launcher.
 * LinkAction::run checks only that a verb and a path are set; whether the path exists is left to
 * the launcher, which in launchWithDesktop asks desktopRequestFor.
 */
#include "controls/shellaction.h"

#include <QDir>
#include <QFileInfo>
#include <QUrl>

namespace
{

// A one-letter scheme is a drive letter, not a web address.
bool isWebUrl(const QUrl &url)
{
    // Any longer scheme counts, so a mailto link passes too, while a file URL is treated as a
    // local path.
    return url.isValid() && url.scheme().size() > 1 && !url.isLocalFile();
}

ShellLauncher &currentLauncher()
{
    // Created on first use, so it is ready even for a caller that runs during static
    // initialisation.
    static ShellLauncher launcher = launchWithDesktop;
    return launcher;
}

} // namespace

std::optional<DesktopRequest> desktopRequestFor(ShellVerb verb, const QString &path)
{
    if (path.isEmpty() || verb == ShellVerb::None)
        return std::nullopt;
    const QUrl url(path, QUrl::StrictMode);
    if (isWebUrl(url)) {
        if (verb != ShellVerb::Open)
            return std::nullopt;
        return DesktopRequest{verb, url.toString(QUrl::FullyEncoded)};
    }
    const QFileInfo file(url.isLocalFile() ? url.toLocalFile() : path);
    const bool accepted = (verb == ShellVerb::Open && file.exists()) ||
                          (verb == ShellVerb::Explore && file.isDir()) ||
                          (verb == ShellVerb::Print && file.isFile());
    if (!accepted)
        return std::nullopt;
    return DesktopRequest{verb, QDir::toNativeSeparators(file.absoluteFilePath())};
}

bool isWebAddress(const QString &path)
{
    return isWebUrl(QUrl(path, QUrl::StrictMode));
}

const ShellLauncher &shellLauncher()
{
    return currentLauncher();
}

ShellLauncher setShellLauncher(ShellLauncher launcher)
{
    // The old launcher must be moved out before the assignment below overwrites it.
    ShellLauncher previous = std::move(currentLauncher());
    currentLauncher() = std::move(launcher);
    return previous;
}

void LinkAction::run(const LaunchReply &reply) const
{
    if (!isSet()) {
        reply(false);
        return;
    }
    shellLauncher()(verb, path, reply);
}
