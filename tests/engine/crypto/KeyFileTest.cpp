/*
 * Checks how the key file is created, read again, tightened and replaced, using real files in a
 * temporary folder for each case. LoadOrCreate is called on a prepared path, and the tests then
 * compare the key, the file mode, the number of entries in the folder and the log. A second call
 * on the same path shows whether the key on disk is the one that was returned.
 */
#include <gtest/gtest.h>

#include <sys/stat.h>

#include <fstream>

#include "engine/crypto/KeyFile.h"
#include "engine/log/Debug.h"
#include "tests/support/TempDir.h"

using namespace engine::crypto;

namespace {

// Keeps only the permission bits. The struct starts zeroed, so a path that cannot be read gives 0,
// which does not match 0600.
mode_t ModeOf(const std::filesystem::path& path) {
    struct stat info {};
    ::stat(path.c_str(), &info);
    return info.st_mode & 0777;
}

std::string Read(const std::filesystem::path& path) {
    std::ifstream in(path);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

// Counts direct entries only, which is enough to notice a leftover temporary or a file moved
// aside.
int CountEntries(const std::filesystem::path& folder) {
    int n = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(folder)) ++n;
    return n;
}

} // namespace

TEST(KeyFileTest, CreatesAnOwnerOnlyKeyOnceAndKeepsIt) {
    glimmer_test::TempDir temp;
    const auto path = temp / "prefs.key";
    const auto first = KeyFile::LoadOrCreate(path);
    ASSERT_TRUE(first);
    EXPECT_EQ(ModeOf(path), 0600u);
    EXPECT_EQ(Read(path).size(), 65u); // 64 hex digits and a newline
    EXPECT_EQ(CountEntries(temp.Path()), 1); // no temporary left behind
    const auto second = KeyFile::LoadOrCreate(path);
    ASSERT_TRUE(second);
    EXPECT_EQ(*first, *second);
}

TEST(KeyFileTest, LooseModeIsTightened) {
    glimmer_test::TempDir temp;
    const auto path = temp / "prefs.key";
    const auto key = KeyFile::LoadOrCreate(path);
    ::chmod(path.c_str(), 0644);
    engine::LogCapture log;
    // The mode is corrected but the key stays the same, since a new one could not open what the
    // old one had sealed.
    const auto again = KeyFile::LoadOrCreate(path);
    ASSERT_TRUE(again);
    EXPECT_EQ(*key, *again);
    EXPECT_EQ(ModeOf(path), 0600u);
    EXPECT_TRUE(log.Contains("made owner-only"));
}

TEST(KeyFileTest, MalformedFileIsMovedAsideAndReplaced) {
    // The last content is made of valid hex digits but has 62 of them, one byte short of a full
    // key, so the length has to be checked as well.
    for (const std::string& content : {std::string(""), std::string("not a key"), std::string(62, 'a')}) {
        glimmer_test::TempDir temp;
        const auto path = temp / "prefs.key";
        {
            // The inner scope closes the stream, so the content is on disk before the key is
            // loaded.
            std::ofstream out(path);
            out << content;
        }
        ::chmod(path.c_str(), 0600);
        engine::LogCapture log;
        const auto key = KeyFile::LoadOrCreate(path);
        ASSERT_TRUE(key);
        EXPECT_TRUE(log.Contains("moved aside"));
        EXPECT_EQ(CountEntries(temp.Path()), 2);
        // The new name of the old file is not assumed: whatever lies beside the key must still
        // hold the original content.
        bool foundOld = false;
        for (const auto& entry : std::filesystem::directory_iterator(temp.Path()))
            if (entry.path() != path) foundOld = Read(entry.path()) == content;
        EXPECT_TRUE(foundOld);
        EXPECT_EQ(KeyFile::LoadOrCreate(path), key);
    }
}

TEST(KeyFileTest, UnusablePlaceGivesNoKey) {
    glimmer_test::TempDir temp;
    engine::LogCapture log;
    // A missing parent folder is not created here, so there is nowhere to put a key.
    EXPECT_FALSE(KeyFile::LoadOrCreate(temp / "missing-folder" / "prefs.key"));
    std::filesystem::create_directory(temp / "folder.key");
    EXPECT_FALSE(KeyFile::LoadOrCreate(temp / "folder.key"));
    EXPECT_GE(log.Lines().size(), 2u);
}

TEST(KeyFileTest, SpacesAndLineEndsAroundTheDigitsStillReadAsTheKey) {
    for (const char* around : {" ", "\n", "\r\n", "\t \n\n"}) {
        // Prints the whitespace in escaped form, as a failure message could not show it otherwise.
        SCOPED_TRACE(testing::PrintToString(around));
        glimmer_test::TempDir temp;
        const auto path = temp / "prefs.key";
        const auto key = KeyFile::LoadOrCreate(path);
        ASSERT_TRUE(key);
        std::string digits = Read(path);
        // Drops the newline the file ends with, so that the text under test alone surrounds the
        // digits.
        digits.pop_back();
        {
            std::ofstream out(path, std::ios::trunc);
            out << around << digits << around;
        }
        engine::LogCapture log;
        EXPECT_EQ(KeyFile::LoadOrCreate(path), key);
        EXPECT_FALSE(log.Contains("moved aside"));
        EXPECT_EQ(CountEntries(temp.Path()), 1);
    }
}
