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

// Whether a path is a web address rather than a local file or folder.
bool isWebAddress(const QString &path);

// Told once whether the desktop carried a request out: at once when it refuses the request,
// or once the program that carries it out has finished.
using LaunchReply = std::function<void(bool carriedOut)>;

// Asks the desktop to perform a verb on a path, and replies whether it did.
using ShellLauncher =
    std::function<void(ShellVerb verb, const QString &path, const LaunchReply &reply)>;

// Hands the request of desktopRequestFor to the desktop, the target always as one argument and
// never through a command line, and replies false when nothing on the desktop could carry it
// out. One implementation per platform.
void launchWithDesktop(ShellVerb verb, const QString &path, const LaunchReply &reply);

// The launcher every link uses; launchWithDesktop unless replaced.
const ShellLauncher &shellLauncher();

// Replaces the launcher (tests put a recorder here) and returns the one it replaced.
ShellLauncher setShellLauncher(ShellLauncher launcher);

// What a link asks the desktop to do when clicked: a verb and the path or web address it
// applies to.
struct LinkAction {
    ShellVerb verb = ShellVerb::None;
    QString path;

    // Whether there is anything to ask the desktop: a verb and a path.
    bool isSet() const { return verb != ShellVerb::None && !path.isEmpty(); }

    // Hands the request to shellLauncher(), which replies whether the desktop carried it out;
    // an action that is not set replies false at once. Nothing is shown either way.
    void run(const LaunchReply &reply) const;

    bool operator==(const LinkAction &) const = default;
};
