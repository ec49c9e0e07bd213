// The game killed (SIGKILL) a moment after a won level: the win is on the disk all the same,
// because a game's end is saved at once and not only at a pause or a quit.
#include <gtest/gtest.h>

#include <fcntl.h>
#include <signal.h>
#include <sqlite3.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <fstream>
#include <optional>
#include <thread>

#include <nlohmann/json.hpp>

#include "app/HeadlessGame.h"
#include "engine/log/Debug.h"
#include "tests/support/TempDir.h"

namespace {

// Level 1's stars in the file as another process sees it now, if a LevelState is there.
std::optional<int> StoredStarsOfLevel1(const std::filesystem::path& file) {
    sqlite3* db = nullptr;
    std::optional<int> stars;
    if (sqlite3_open_v2(file.c_str(), &db, SQLITE_OPEN_READONLY, nullptr) == SQLITE_OK) {
        sqlite3_stmt* stmt = nullptr;
        sqlite3_prepare_v2(db, "SELECT value FROM prefs WHERE key = 'LevelState'", -1, &stmt, nullptr);
        if (stmt && sqlite3_step(stmt) == SQLITE_ROW) {
            const auto states = nlohmann::json::parse(reinterpret_cast<const char*>(sqlite3_column_text(stmt, 0)),
                                                      nullptr, false);
            if (states.is_array() && !states.empty() && states[0].contains("Star") && states[0]["Star"].is_number_integer())
                stars = states[0]["Star"].get<int>();
        }
        sqlite3_finalize(stmt);
    }
    sqlite3_close(db);
    return stars;
}

} // namespace

TEST(KillAfterWin, AKillAfterAWonLevelKeepsTheWin) {
    glimmer_test::TempDir dir;
    std::ofstream(dir / "settings.json") << R"({"webApiHost": "", "locationHost": ""})";
    ::setenv("GLIMMER_SERVICES_SETTINGS", (dir / "settings.json").c_str(), 1);

    // The built-in player's winning game, replayed by the program from its events; the program
    // then stays on the result with frames to spare, so only the kill ends it.
    engine::Debug::SetEnabled(false);
    app::Options autoplay;
    autoplay.level = 1;
    autoplay.seed = 1;
    autoplay.autoplay = true;
    const auto played = app::PlayHeadless(autoplay);
    engine::Debug::SetEnabled(true);
    ASSERT_TRUE(played && played->won());
    std::ofstream(dir / "win.json") << played->input;
    const std::filesystem::path data = dir / "data";

    const pid_t child = ::fork();
    ASSERT_GE(child, 0);
    if (child == 0) {
        const int quiet = ::open("/dev/null", O_WRONLY);
        ::dup2(quiet, 1);
        ::dup2(quiet, 2);
        ::execl(GLIMMERFALL_BINARY, GLIMMERFALL_BINARY, "--headless", "--level", "1", "--seed", "1", "--input",
                (dir / "win.json").c_str(), "--frames", "100000000", "--data-dir", data.c_str(), nullptr);
        ::_exit(127);
    }
    std::optional<int> stars;
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(60);
    while (std::chrono::steady_clock::now() < deadline) {
        stars = StoredStarsOfLevel1(data / "prefs.sqlite3");
        if (stars.value_or(0) > 0) break;
        std::this_thread::sleep_for(std::chrono::milliseconds(20));
    }
    ::kill(child, SIGKILL);
    int status = 0;
    ::waitpid(child, &status, 0);
    ::unsetenv("GLIMMER_SERVICES_SETTINGS");
    ASSERT_TRUE(WIFSIGNALED(status) && WTERMSIG(status) == SIGKILL) << "the game ended before the kill";
    EXPECT_EQ(stars.value_or(0), played->stars) << "the win was not on the disk while the game ran on";
    EXPECT_EQ(StoredStarsOfLevel1(data / "prefs.sqlite3").value_or(0), played->stars);
}
