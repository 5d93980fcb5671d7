#pragma once

#include "controls/shellaction.h"

#include <QString>
#include <QStringList>

#include <optional>

struct DesktopCommand {
    QString program;
    QStringList arguments;

    bool operator==(const DesktopCommand &) const = default;
};

// The program and arguments that carry out a verb on a path on a free desktop: xdg-open
// opens and explores, lp prints; nothing when desktopRequestFor refuses the request.
std::optional<DesktopCommand> desktopCommandFor(ShellVerb verb, const QString &path);
