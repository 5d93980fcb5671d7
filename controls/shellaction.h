#pragma once

#include <QString>
#include <QStringList>

#include <functional>
#include <optional>

// The verb a link asks the desktop to perform on its path.
enum class ShellVerb { None, Open, Explore, Print };

struct DesktopCommand {
    QString program;
    QStringList arguments;

    bool operator==(const DesktopCommand &) const = default;
};

// The program and arguments that carry out a verb on a path, or nothing when the desktop
// would refuse the request: "open" takes a web address or an existing file or folder,
// "explore" an existing folder, "print" an existing file. Local paths are passed absolute,
// so a name beginning with "-" can never be read as an option.
std::optional<DesktopCommand> desktopCommandFor(ShellVerb verb, const QString &path);

// Asks the desktop to perform a verb on a path; true when the request was accepted.
using ShellLauncher = std::function<bool(ShellVerb verb, const QString &path)>;

// Starts the command of desktopCommandFor directly, with an argument list and no shell.
bool launchWithDesktop(ShellVerb verb, const QString &path);

// The launcher every link uses; launchWithDesktop unless replaced.
const ShellLauncher &shellLauncher();

// Replaces the launcher (tests put a recorder here) and returns the one it replaced.
ShellLauncher setShellLauncher(ShellLauncher launcher);

// What a link asks the desktop to do when clicked: a verb and the path or web address it
// applies to.
struct LinkAction {
    ShellVerb verb = ShellVerb::None;
    QString path;

    // Hands the request to shellLauncher(); false without a verb or a path, or when the
    // desktop refused it. Nothing is shown either way.
    bool run() const;

    bool operator==(const LinkAction &) const = default;
};
