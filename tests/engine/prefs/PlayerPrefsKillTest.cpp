/*
 * Checks that a process killed while saving leaves a file holding exactly one whole save. A forked
 * child saves without pause and reports its first save through a pipe; the parent waits for that,
 * kills the child after a random delay and compares the keys in the file. The file lives on
 * through the rounds, so the generation number must not go back.
 */
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <random>

#include "engine/log/Debug.h"
#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/TempDir.h"

using namespace engine;

namespace {

constexpr int KEYS = 300;

std::string KeyName(int i) { return "key" + std::to_string(i); }

// Every save writes the generation number under every key, so a file holding values of two
// saves at once shows up as keys that disagree.
[[noreturn]] void SaveForever(const std::filesystem::path& file, int readyFd) {
    Debug::SetEnabled(false);
    auto prefs = PlayerPrefs::Open(file);
    // Carries on from the number the last round left, so generations keep rising from child to
    // child.
    int generation = prefs->GetInt("generation", 0);
    bool told = false;
    for (;;) {
        ++generation;
        for (int i = 0; i < KEYS; ++i) prefs->SetInt(KeyName(i), generation);
        // The text holds the same number, so a text from one save beside integers from another is
        // noticed too.
        prefs->SetString("text", std::to_string(generation) + std::string(2000, '#'));
        prefs->SetInt("generation", generation);
        prefs->Save();
        if (!told) {
            // Sent only after a Save has returned. If the write fails, told stays false and the
            // next turn tries again.
            told = ::write(readyFd, "s", 1) == 1;
        }
    }
}

} // namespace

TEST(PlayerPrefsKillTest, KilledWhileSavingLeavesOneWholeSave) {
    glimmer_test::TempDir temp;
    const auto file = temp / "prefs.sqlite3";
    std::mt19937 random(std::random_device{}());
    int lastGeneration = 0;
    for (int round = 0; round < 6; ++round) {
        SCOPED_TRACE("round " + std::to_string(round));
        int ready[2];
        ASSERT_EQ(::pipe(ready), 0);
        const pid_t child = ::fork();
        ASSERT_GE(child, 0);
        if (child == 0) {
            ::close(ready[0]);
            // This call does not return, so the child cannot run on into the parent's half of the
            // loop.
            SaveForever(file, ready[1]);
        }
        ::close(ready[1]);
        char signal = 0;
        // Blocks until the child's byte arrives. The parent has closed its own write end, so a
        // child that dies early makes read return 0 and not wait for good.
        const bool childSaved = ::read(ready[0], &signal, 1) == 1;
        ::close(ready[0]);
        // A different moment each round, so the kill lands at different points of a save.
        ::usleep(std::uniform_int_distribution<int>(0, 15000)(random));
        ::kill(child, SIGKILL);
        // The child is reaped before the file is opened, so its locks are gone by then.
        int status = 0;
        ::waitpid(child, &status, 0);
        ASSERT_TRUE(childSaved) << "the saving process ended before its first save";
        ASSERT_TRUE(WIFSIGNALED(status));

        LogCapture log;
        auto prefs = PlayerPrefs::Open(file);
        EXPECT_FALSE(log.Contains("moved aside"));
        const int generation = prefs->GetInt("generation", -1);
        // The floor of 1 rejects the default of -1 in the first round; later, a file at 39 after a
        // round that ended at 40 would fail.
        EXPECT_GE(generation, std::max(lastGeneration, 1));
        for (int i = 0; i < KEYS; ++i) ASSERT_EQ(prefs->GetInt(KeyName(i), -1), generation) << KeyName(i);
        EXPECT_EQ(prefs->GetString("text"), std::to_string(generation) + std::string(2000, '#'));
        lastGeneration = generation;
    }
}
