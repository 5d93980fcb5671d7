/*
 * Checks how a verb and a path become a program with arguments, and what the caller hears once the
 * request has been launched. The first test only compares the commands built, against files in a
 * temporary current folder. The second really starts small scripts found through PATH and waits
 * for the reply. Both change state of the whole process, the current folder or PATH, and set it
 * back at the end.
 */
#include "controls/shellaction_unix.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <gtest/gtest.h>

// Names beginning with "-" must reach the desktop's programs as paths, never as options.
TEST(DesktopCommand, VerbsMapToProgramsWithAbsolutePathsOrAreRefused)
{
    QTemporaryDir home;
    ASSERT_TRUE(home.isValid());
    // Expected paths are compared as text, so links in the temporary folder's path are resolved
    // first.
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
    // Open takes files, folders, web addresses and file URLs, the last turned into plain paths;
    // Explore takes folders only and Print files only. A relative "-rf" becomes root + "/-rf",
    // which starts with a slash.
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
    // Leaves the temporary folder before its object goes out of scope and deletes it.
    QDir::setCurrent(previous);
}

// xdg-open is the one way to the desktop: when it is missing, or finds nothing to open the
// target with, the link must hear that the request was not carried out.
TEST(DesktopLaunch, RepliesWhetherXdgOpenCarriedTheRequestOut)
{
    QTemporaryDir folder;
    ASSERT_TRUE(folder.isValid());
    const QString target = folder.filePath("user-guide.html");
    QFile page(target);
    ASSERT_TRUE(page.open(QIODevice::WriteOnly));
    page.close();
    // A stand-in xdg-open in a folder of its own, which then is the whole PATH.
    const auto standIn = [&](const char *name, const QByteArray &script) {
        const QString bin = folder.filePath(name);
        EXPECT_TRUE(QDir().mkpath(bin));
        QFile program(bin + "/xdg-open");
        EXPECT_TRUE(program.open(QIODevice::WriteOnly));
        program.write("#!/bin/sh\n" + script + "\n");
        program.close();
        // Without the execute permission the script could not be started as a program.
        program.setPermissions(program.permissions() | QFileDevice::ExeOwner);
        return bin;
    };

    struct Case {
        const char *name;
        QString path;
        QString target;
        bool carriedOut;
    };
    // The first script succeeds only if its first argument is the target, so a good reply also
    // proves the path arrived. The last one would succeed if run, so its false reply must come
    // from the missing file.
    const Case cases[] = {
        {"xdg-open opens it", standIn("opens", "[ \"$1\" = '" + target.toUtf8() + "' ]"), target,
         true},
        {"nothing to open it with", standIn("no-handler", "exit 3"), target, false},
        {"no xdg-open", folder.filePath("empty"), target, false},
        {"no such file", standIn("never-asked", "exit 0"), folder.filePath("missing.html"), false},
    };
    const QByteArray savedPath = qgetenv("PATH");
    for (const Case &c : cases) {
        qputenv("PATH", c.path.toLocal8Bit());
        // Empty until the callback runs, which keeps "no reply yet" apart from a reply of false.
        std::optional<bool> reply;
        launchWithDesktop(ShellVerb::Open, c.target, [&](bool carriedOut) { reply = carriedOut; });
        // Keeps processing events for up to ten seconds, since the reply may come after the launch
        // call returns.
        EXPECT_TRUE(QTest::qWaitFor([&] { return reply.has_value(); }, 10000)) << c.name;
        EXPECT_EQ(reply, c.carriedOut) << c.name;
    }
    qputenv("PATH", savedPath);
}
