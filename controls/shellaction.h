#pragma once

#include <QString>
#include <QStringList>

#include <cstdint>
#include <functional>
#include <optional>

// The verb a link label asks the desktop to perform on its path.
enum TDazActionOperation : std::uint8_t { actNone, actOpen, actExplore, actPrint };

struct DesktopCommand {
    QString program;
    QStringList arguments;

    bool operator==(const DesktopCommand &) const = default;
};

// The program and arguments that carry out a verb on a path, or nothing when the desktop
// would refuse the request: "open" takes a web address or an existing file or folder,
// "explore" an existing folder, "print" an existing file. Local paths are passed absolute,
// so a name beginning with "-" can never be read as an option.
std::optional<DesktopCommand> desktopCommandFor(TDazActionOperation operation, const QString &path);

// Asks the desktop to perform a verb on a path; true when the request was accepted.
using ShellLauncher = std::function<bool(TDazActionOperation operation, const QString &path)>;

// Starts the command of desktopCommandFor directly, with an argument list and no shell.
bool launchWithDesktop(TDazActionOperation operation, const QString &path);

// The launcher every link label uses; launchWithDesktop unless replaced.
const ShellLauncher &shellLauncher();

// Replaces the launcher (tests put a recorder here) and returns the one it replaced.
ShellLauncher setShellLauncher(ShellLauncher launcher);
