// The program with the committed services settings: it starts the stand-in server in-process
// and gets the server's time from it; pointed at a server that isn't there, it goes on offline.
#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

#include "tests/support/Command.h"
#include "tests/support/TempDir.h"

namespace {

struct GameRun {
    int status = -1;
    std::string output;
};

// A headless run of 300 frames on a fresh data folder without a local settings file.
GameRun RunGame(const glimmer_test::TempDir& data, const std::string& extra = {}) {
    const std::string command = std::string("env -u GLIMMER_SERVICES_SETTINGS '") + GLIMMERFALL_BINARY +
                                "' --headless --frames 300 --verbose --data-dir '" + data.Path().string() + "' " +
                                extra + " 2>&1";
    GameRun run;
    run.status = glimmer_test::RunCommand(command, run.output);
    return run;
}

bool Has(const std::string& text, const std::string& part) { return text.find(part) != std::string::npos; }

} // namespace

TEST(OnlineStart, TheCommittedSettingsStartTheStandInAndTheServerTimeComesFromIt) {
    glimmer_test::TempDir data;
    GameRun run;
    // The reply is local, but a loaded machine can hold it past the run's last frame now and then.
    for (int attempt = 0; attempt < 3; ++attempt) {
        run = RunGame(data);
        if (Has(run.output, "Online services: server time ")) break;
    }
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_TRUE(Has(run.output, "Online services: the stand-in server runs in-process at http://127.0.0.1:"))
        << run.output;
    EXPECT_TRUE(Has(run.output, "Stand-in server: GET /helper/get_time_utc 200")) << run.output;
    EXPECT_TRUE(Has(run.output, "Online services: server time ")) << run.output;
    EXPECT_TRUE(Has(run.output, "Stand-in server: GET /json/ 200")) << run.output;
    EXPECT_TRUE(std::filesystem::exists(data / "standin-server.sqlite"));
    EXPECT_TRUE(Has(run.output, "Headless run finished after 300 frames"));
}

TEST(OnlineStart, AServerThatIsNotThereLeavesTheGameOffline) {
    glimmer_test::TempDir data;
    const GameRun run = RunGame(data, "--server http://127.0.0.1:1");
    ASSERT_EQ(run.status, 0) << run.output;
    EXPECT_FALSE(Has(run.output, "stand-in server runs in-process"));
    EXPECT_TRUE(Has(run.output, "Error get time server: "));
    EXPECT_TRUE(Has(run.output, "Online services: no server time"));
    EXPECT_TRUE(Has(run.output, "Headless run finished after 300 frames"));
    EXPECT_FALSE(std::filesystem::exists(data / "standin-server.sqlite"));
}
