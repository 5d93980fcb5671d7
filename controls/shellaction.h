#pragma once

#include <QString>

#include <functional>
#include <optional>

// The verb a link asks the desktop to perform on its path.
enum class ShellVerb { None, Open, Explore, Print };

// A verb on the one thing it applies to: a web address, fully encoded, or an absolute local
// path in the platform's own spelling.
struct DesktopRequest {
    ShellVerb verb = ShellVerb::None;
    QString target;

    bool operator==(const DesktopRequest &) const = default;
};

// The request for a verb on a path, or nothing when the desktop would refuse it: "open" takes
// a web address or an existing file or folder, "explore" an existing folder, "print" an
// existing file. Local paths are made absolute, so a name beginning with "-" can never be read
// as an option by the program that carries the request out.
std::optional<DesktopRequest> desktopRequestFor(ShellVerb verb, const QString &path);

// Asks the desktop to perform a verb on a path; true when the request was accepted.
using ShellLauncher = std::function<bool(ShellVerb verb, const QString &path)>;

// Hands the request of desktopRequestFor to the desktop, the target always as one argument and
// never through a command line. One implementation per platform.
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
