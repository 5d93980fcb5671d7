#include "shellaction.h"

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
        TDazActionOperation operation;
        QString path;
        std::optional<DesktopCommand> expected;
    };
    const Case cases[] = {
        {actOpen, "https://nakopus.example/",
         DesktopCommand{"xdg-open", {"https://nakopus.example/"}}},
        {actOpen, "-rf", DesktopCommand{"xdg-open", {root + "/-rf"}}},
        {actOpen, "-folder", DesktopCommand{"xdg-open", {root + "/-folder"}}},
        {actOpen, "file://" + root + "/-rf", DesktopCommand{"xdg-open", {root + "/-rf"}}},
        {actOpen, "missing", std::nullopt},
        {actExplore, "-folder", DesktopCommand{"xdg-open", {root + "/-folder"}}},
        {actExplore, "-rf", std::nullopt},
        {actExplore, "https://nakopus.example/", std::nullopt},
        {actPrint, "-rf", DesktopCommand{"lp", {root + "/-rf"}}},
        {actPrint, "-folder", std::nullopt},
        {actPrint, "https://nakopus.example/", std::nullopt},
        {actNone, "-rf", std::nullopt},
        {actOpen, "", std::nullopt},
    };
    for (const Case &c : cases) {
        const auto command = desktopCommandFor(c.operation, c.path);
        EXPECT_EQ(command, c.expected) << int(c.operation) << " " << c.path.toStdString();
        if (!command)
            continue;
        for (const QString &argument : command->arguments)
            EXPECT_FALSE(argument.startsWith(u'-')) << argument.toStdString();
    }
    QDir::setCurrent(previous);
}
