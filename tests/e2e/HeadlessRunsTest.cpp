// The program run twice on one data folder: the second run finds what the first one saved.
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>

#include "engine/prefs/PlayerPrefs.h"
#include "tests/support/TempDir.h"

namespace {

// The status is the raw value from pclose, not a decoded exit code: 0 still means a clean exit
// with code 0, and -1 remains if the pipe could not be opened.
struct GameRun {
    int status = -1;
    std::string output;
};

// The caller owns the data folder, which lets two runs share it. The settings path is not in the
// command: the child inherits it from the environment the test sets.
GameRun RunGame(const glimmer_test::TempDir& data) {
    const std::string command = std::string("'") + GLIMMERFALL_BINARY + "' --headless --verbose --frames 300 --data-dir '" +
                                data.Path().string() + "' 2>&1";
    GameRun run;
    FILE* pipe = ::popen(command.c_str(), "r");
    if (!pipe) return run;
    // The pipe is read to its end before pclose waits for the child; otherwise a verbose run could
    // fill the pipe and block, with neither side moving. Appending by byte count keeps any zero
    // bytes.
    char buffer[4096];
    size_t read = 0;
    while ((read = std::fread(buffer, 1, sizeof buffer, pipe)) > 0) run.output.append(buffer, read);
    run.status = ::pclose(pipe);
    return run;
}

} // namespace

TEST(HeadlessRuns, TheSecondRunFindsTheFirstRunsRecords) {
    glimmer_test::TempDir data;
    // The settings live in a folder of their own, so the data folder starts out empty for the
    // first run.
    glimmer_test::TempDir settings;
    // No local settings with keys, and no hosts: the runs stay on this machine.
    const auto offline = settings / "services-settings.json";
    std::ofstream(offline) << R"({"webApiHost": "", "locationHost": ""})";
    ::setenv("GLIMMER_SERVICES_SETTINGS", offline.c_str(), 1);

    const GameRun first = RunGame(data);
    ASSERT_EQ(first.status, 0) << first.output;
    EXPECT_NE(first.output.find("Boot: loading the game scene"), std::string::npos);
    EXPECT_NE(first.output.find("push event InstallDate"), std::string::npos);
    std::string installDate;
    {
        // The inner block ends the test's own hold on the store before the second run opens the
        // same file.
        auto prefs = engine::PlayerPrefs::Open(data.Path() / "prefs.sqlite3");
        ASSERT_TRUE(prefs->IsPersistent());
        installDate = prefs->GetString("InstallDate", "");
        // A missing key would give the empty fallback, so a length of 10 also proves that the date
        // was stored.
        EXPECT_EQ(installDate.size(), 10u) << installDate;
        EXPECT_TRUE(prefs->HasKey("ServiceFirstTime"));
        EXPECT_TRUE(prefs->HasKey("InitCountSkill"));
        EXPECT_TRUE(prefs->HasKey("LogInstallDate"));
        EXPECT_TRUE(prefs->HasKey("LevelState"));
    }

    const GameRun second = RunGame(data);
    ASSERT_EQ(second.status, 0) << second.output;
    EXPECT_NE(second.output.find("Headless run finished after 300 frames"), std::string::npos);
    // The install event belongs to the first run only. Its absence here shows that the second run
    // recognised the stored records instead of starting as a new player.
    EXPECT_EQ(second.output.find("push event InstallDate"), std::string::npos);
    EXPECT_EQ(second.output.find("OfflineData: Nothing"), std::string::npos);
    auto prefs = engine::PlayerPrefs::Open(data.Path() / "prefs.sqlite3");
    EXPECT_EQ(prefs->GetString("InstallDate", ""), installDate);
    ::unsetenv("GLIMMER_SERVICES_SETTINGS");
}
