// glimmerfall-server as a player starts it: it serves the clock to curl and keeps a registered
// nickname across its own restart.
#include <gtest/gtest.h>

#include "tests/support/ChildProcess.h"
#include "tests/support/Command.h"
#include "tests/support/TempDir.h"

namespace {

// Starts the program on a free port and returns its address from the line it prints.
std::string StartServer(glimmer_test::ChildProcess& program) {
    // If the line never comes, the caller gets an empty address and has to check for it before
    // using it.
    const std::optional<std::string> line = program.WaitForLine("listening on ");
    if (!line) return {};
    const size_t start = line->find("http://");
    return line->substr(start, line->find(' ', start) - start);
}

// The time limit keeps a server that hangs from stalling the test. Curl's exit status is dropped,
// so a failed request shows up as an empty or incomplete reply.
std::string Curl(const std::string& arguments) {
    std::string out;
    glimmer_test::RunCommand("curl -s --max-time 5 " + arguments, out);
    return out;
}

} // namespace

TEST(ServerProgram, AnswersTheClockAndKeepsANicknameAcrossARestart) {
    if (!glimmer_test::OnPath("curl")) GTEST_SKIP() << "curl is not installed";
    glimmer_test::TempDir data;
    const std::string file = (data / "server.sqlite").string();
    // Port 0 lets the system pick a free port, so the address must be read again after each start.
    // Both starts use the same data file, which is what carries the nickname over.
    const std::vector<std::string> command{GLIMMERFALL_SERVER_BINARY, "--port", "0", "--data", file, "--clock",
                                           "1700000000"};
    {
        glimmer_test::ChildProcess program(command);
        ASSERT_TRUE(program.Started());
        const std::string url = StartServer(program);
        ASSERT_EQ(url.rfind("http://127.0.0.1:", 0), 0u) << url;
        const long long seconds = std::stoll(Curl(url + "/helper/get_time_utc"));
        // The window of 100 seconds allows the clock to advance from its given start while the
        // program runs.
        EXPECT_GE(seconds, 1700000000);
        EXPECT_LT(seconds, 1700000100);
        EXPECT_EQ(Curl("--data 'fbId=longname1&appId=glimmerfall' " + url + "/score/submit_nick_name"), "true");
        // The first server must have exited before the second opens the same file.
        EXPECT_EQ(program.Stop(), 0);
    }
    glimmer_test::ChildProcess again(command);
    const std::string url = StartServer(again);
    ASSERT_FALSE(url.empty());
    // The same request that was answered "true" before the restart is now refused, so the name was
    // kept. The new name below shows that the server still accepts others.
    EXPECT_EQ(Curl("--data 'fbId=longname1&appId=glimmerfall' " + url + "/score/submit_nick_name"), "false");
    EXPECT_EQ(Curl("--data 'fbId=another1&appId=glimmerfall' " + url + "/score/submit_nick_name"), "true");
}

TEST(ServerProgram, ABadCommandLineIsRefusedWithItsUsage) {
    std::string out;
    EXPECT_EQ(glimmer_test::RunCommand(std::string("'") + GLIMMERFALL_SERVER_BINARY + "' --port x 2>&1", out), 2);
    EXPECT_NE(out.find("usage: glimmerfall-server"), std::string::npos) << out;
}
