#include "controls/shellaction_unix.h"

#include <QProcess>

std::optional<DesktopCommand> desktopCommandFor(ShellVerb verb, const QString &path)
{
    const auto request = desktopRequestFor(verb, path);
    if (!request)
        return std::nullopt;
    const QString program =
        verb == ShellVerb::Print ? QStringLiteral("lp") : QStringLiteral("xdg-open");
    return DesktopCommand{program, {request->target}};
}

// Started directly, with an argument list: no shell ever reads the path.
bool launchWithDesktop(ShellVerb verb, const QString &path)
{
    const auto command = desktopCommandFor(verb, path);
    return command && QProcess::startDetached(command->program, command->arguments);
}
