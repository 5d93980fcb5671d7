/*
 * Tests opening a saved comparison from disk, both the round trip and the refusals. The fixture
 * gives each test a temporary folder, the helpers build a small comparison and put bytes into that
 * folder, and the tests pass the resulting paths to openComparisonFile. A successful open must
 * give back an equal comparison and no refusal. A failed one must give no comparison, the expected
 * refusal, and matching texts for the reason and the full message.
 */
#include "compare/comparisonfileopen.h"

#include <gtest/gtest.h>

#ifndef _WIN32
#include <sys/stat.h>
#endif

#include <filesystem>
#include <fstream>
#include <iostream>
#include <random>
#include <string>
#include <vector>

namespace fs = std::filesystem;

namespace
{

// A fresh folder of the test's own, removed afterwards.
class ComparisonFileOpen : public testing::Test
{
protected:
    void SetUp() override
    {
        // The random number keeps runs that share the temporary directory from colliding.
        // create_directory returns false for a folder that already exists, so a leftover one stops
        // the test before its body runs.
        m_folder =
            fs::temp_directory_path() / ("nakopus-open-" + std::to_string(std::random_device{}()));
        ASSERT_TRUE(fs::create_directory(m_folder));
    }
    void TearDown() override
    {
        std::error_code ignored;
        // Gives the owner back the rights that the refusal test takes away, before the folder is
        // removed. Tests that never made this file only get an error code here, which is dropped.
        fs::permissions(m_folder / "unreadable.nakopus", fs::perms::owner_all, ignored);
        fs::remove_all(m_folder, ignored);
    }

    fs::path write(const std::string &name, const std::string &bytes)
    {
        const fs::path path = m_folder / pathFromUtf8(name);
        // The stream is a temporary, so it is flushed and closed at the end of this statement and
        // the caller can open the path at once. Binary mode keeps line endings as given.
        std::ofstream(path, std::ios::binary) << bytes;
        return path;
    }

    fs::path m_folder;
};

Comparison twoOffers()
{
    Comparison comparison;
    comparison.horizonMonths = 24;
    comparison.offers.push_back({"Первый", MonthTexts{}});
    MonthTexts second;
    second.capitalisationIndex = 2;
    comparison.offers.push_back({"Второй", second});
    return comparison;
}

} // namespace

TEST_F(ComparisonFileOpen, OpensAFileUnderANameInAnyScript)
{
    const Comparison comparison = twoOffers();
    const fs::path path =
        write("Вклады 2026 — «лучшие» 💰.nakopus", writeComparisonFile(comparison));
    const ComparisonFileResult opened = openComparisonFile(path);
    // Stops here on failure, because the next check dereferences the optional.
    ASSERT_TRUE(opened.comparison.has_value()) << opened.error;
    EXPECT_EQ(*opened.comparison, comparison);
    EXPECT_FALSE(opened.refusal.has_value());
}

TEST_F(ComparisonFileOpen, SaysWhyAFileDidNotOpen)
{
    using R = ComparisonFileRefusal;
    const std::string good = writeComparisonFile(twoOffers());
    std::string newer = good;
    // The count 12 is the length of the text searched for, so only the version changes, from 1 to
    // 5, and the rest stays a well-formed comparison.
    newer.replace(newer.find("\"version\": 1"), 12, "\"version\": 5");
    fs::create_directories(m_folder / pathFromUtf8("папка.nakopus"));
    const fs::path unreadable = write("unreadable.nakopus", good);
    fs::permissions(unreadable, fs::perms::none);
    // Whoever may read any file (root, or a system without these permissions) reads it anyway.
    const bool unreadableIsReadable = bool(std::ifstream(unreadable));

    struct Case {
        fs::path path;
        R refusal;
        const char *message;
    };
    // The truncated case keeps the first half of a good file. The oversized one is a good file
    // followed by kMaxComparisonFileBytes spaces, so it exceeds the limit by exactly the length of
    // the good file.
    std::vector<Case> cases = {
        {m_folder / pathFromUtf8("нет.nakopus"), R::NotFound,
         "Не удалось открыть файл «нет.nakopus»: не найден."},
        {m_folder / pathFromUtf8("нет") / pathFromUtf8("вклады.nakopus"), R::NotFound,
         "Не удалось открыть файл «вклады.nakopus»: не найден."},
        {fs::path(), R::NotFound, "Не удалось открыть файл «»: не найден."},
        {m_folder / pathFromUtf8("папка.nakopus"), R::Folder,
         "Не удалось открыть файл «папка.nakopus»: это папка."},
        {unreadable, R::NotReadable,
         "Не удалось открыть файл «unreadable.nakopus»: нет прав на чтение."},
        {write("заметки.txt", "Вклад под 16 %\n"), R::NotOurs,
         "Не удалось открыть файл «заметки.txt»: не сравнение вкладов Накопуса."},
        {write("пустой.nakopus", ""), R::NotOurs,
         "Не удалось открыть файл «пустой.nakopus»: не сравнение вкладов Накопуса."},
        {write("обрезан.nakopus", good.substr(0, good.size() / 2)), R::Damaged,
         "Не удалось открыть файл «обрезан.nakopus»: повреждён."},
        {write("новый.nakopus", newer), R::Newer,
         "Не удалось открыть файл «новый.nakopus»: создан более новой версией Накопуса."},
        {write("большой.nakopus", good + std::string(kMaxComparisonFileBytes, ' ')), R::TooLarge,
         "Не удалось открыть файл «большой.nakopus»: слишком большой (больше 32 МиБ)."},
    };
#ifndef _WIN32
    // Neither waits for bytes that may never come: a named pipe with no writer, on which a
    // plain open would wait for one, and a device.
    const fs::path pipe = m_folder / pathFromUtf8("канал.nakopus");
    ASSERT_EQ(mkfifo(pipe.c_str(), 0600), 0);
    cases.push_back(
        {pipe, R::Pipe, "Не удалось открыть файл «канал.nakopus»: это канал, а не файл."});
    cases.push_back(
        {"/dev/null", R::Device, "Не удалось открыть файл «null»: это устройство, а не файл."});
#endif
    for (const Case &c : cases) {
        // Only the last path component goes into the message: an empty path gives «», and
        // /dev/null gives «null».
        const std::string name =
            reinterpret_cast<const char *>(c.path.filename().u8string().c_str());
        if (c.refusal == R::NotReadable && unreadableIsReadable) {
            std::cout << "[ SKIPPED  ] " << name << ": this user reads a file without permission\n";
            continue;
        }
        const ComparisonFileResult opened = openComparisonFile(c.path);
        EXPECT_FALSE(opened.comparison.has_value()) << name;
        ASSERT_TRUE(opened.refusal.has_value()) << name;
        EXPECT_EQ(*opened.refusal, c.refusal) << name;
        // The error holds the reason alone; the file name is added by comparisonFileMessage,
        // checked next.
        EXPECT_EQ(opened.error, comparisonFileReason(c.refusal)) << name;
        EXPECT_EQ(comparisonFileMessage(name, *opened.refusal), c.message) << name;
    }
}
