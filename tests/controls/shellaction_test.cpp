#include "controls/shellaction_unix.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

#include <gtest/gtest.h>

// Names beginning with "-" must reach the desktop's programs as paths, never as options.
TEST(DesktopCommand, VerbsMapToProgramsWithAbsolutePathsOrAreRefused)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    const QString root = QDir(home.path()).canonicalPath();
    ASSERT_TRUE(QDir(root).mkdir("-folder"));
    QFile file(root + "/-rf");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    const QString previous = QDir::currentPath();
    ASSERT_TRUE(QDir::setCurrent(root));

    struct Case {
        ShellVerb verb;
        QString path;
        std::optional<DesktopCommand> expected;
    };
    const Case cases[] = {
        {ShellVerb::Open, "https://nakopus.example/",
         DesktopCommand{"xdg-open", {"https://nakopus.example/"}}},
        {ShellVerb::Open, "-rf", DesktopCommand{"xdg-open", {root + "/-rf"}}},
        {ShellVerb::Open, "-folder", DesktopCommand{"xdg-open", {root + "/-folder"}}},
        {ShellVerb::Open, "file://" + root + "/-rf", DesktopCommand{"xdg-open", {root + "/-rf"}}},
        {ShellVerb::Open, "missing", std::nullopt},
        {ShellVerb::Explore, "-folder", DesktopCommand{"xdg-open", {root + "/-folder"}}},
        {ShellVerb::Explore, "-rf", std::nullopt},
        {ShellVerb::Explore, "https://nakopus.example/", std::nullopt},
        {ShellVerb::Print, "-rf", DesktopCommand{"lp", {root + "/-rf"}}},
        {ShellVerb::Print, "-folder", std::nullopt},
        {ShellVerb::Print, "https://nakopus.example/", std::nullopt},
        {ShellVerb::None, "-rf", std::nullopt},
        {ShellVerb::Open, "", std::nullopt},
    };
    for (const Case &c : cases) {
        const auto command = desktopCommandFor(c.verb, c.path);
        EXPECT_EQ(command, c.expected) << int(c.verb) << " " << c.path.toStdString();
        if (!command)
            continue;
        for (const QString &argument : command->arguments)
            EXPECT_FALSE(argument.startsWith(u'-')) << argument.toStdString();
    }
    QDir::setCurrent(previous);
}
