#include "controls/shellaction_unix.h"

#include <QCoreApplication>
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

// Started directly, with an argument list: no shell ever reads the path. xdg-open exits with a
// failure when the desktop has nothing to open the target with (no browser, say), and may
// first wait for the program it started: its end is awaited without holding up the window.
void launchWithDesktop(ShellVerb verb, const QString &path, const LaunchReply &reply)
{
    const auto command = desktopCommandFor(verb, path);
    if (!command) {
        reply(false);
        return;
    }
    auto *process = new QProcess(QCoreApplication::instance());
    process->setProgram(command->program);
    process->setArguments(command->arguments);
    // Its messages go where the program's own go, as they would from a detached start.
    process->setProcessChannelMode(QProcess::ForwardedChannels);
    process->setStandardInputFile(QProcess::nullDevice());
    QObject::connect(process, &QProcess::finished, process,
                     [process, reply](int exitCode, QProcess::ExitStatus status) {
                         reply(status == QProcess::NormalExit && exitCode == 0);
                         process->deleteLater();
                     });
    // A program that started and then crashed ends in finished() as well.
    QObject::connect(process, &QProcess::errorOccurred, process,
                     [process, reply](QProcess::ProcessError error) {
                         if (error != QProcess::FailedToStart)
                             return;
                         reply(false);
                         process->deleteLater();
                     });
    process->start();
}
