/*
 * Checks how a list of arguments becomes server options. The result carries a commandLine when the
 * arguments are accepted and an error text when they are refused, so the tests look at commandLine
 * before they read options through it.
 */
#include <gtest/gtest.h>

#include "server/ServerCommandLine.h"

using server::ParseCommandLine;

TEST(ServerCommandLine, DefaultsServeThisMachineOnTheKnownPort) {
    const auto parsed = ParseCommandLine({});
    ASSERT_TRUE(parsed.commandLine);
    EXPECT_EQ(parsed.commandLine->options.port, 8610);
    EXPECT_EQ(parsed.commandLine->options.listenAddress, "127.0.0.1");
    EXPECT_EQ(parsed.commandLine->options.dataFile, "glimmerfall-server.sqlite");
    EXPECT_FALSE(parsed.commandLine->options.clock);
}

TEST(ServerCommandLine, EveryOptionIsRead) {
    const auto parsed =
        ParseCommandLine({"--port", "0", "--data", "d.sqlite", "--clock", "86400", "--listen", "0.0.0.0", "--api-key", "k1"});
    ASSERT_TRUE(parsed.commandLine) << parsed.error;
    // Port 0 is a valid value: it asks the system for a free port.
    EXPECT_EQ(parsed.commandLine->options.port, 0);
    EXPECT_EQ(parsed.commandLine->options.dataFile, "d.sqlite");
    EXPECT_EQ(parsed.commandLine->options.clock, 86400);
    EXPECT_EQ(parsed.commandLine->options.listenAddress, "0.0.0.0");
    EXPECT_EQ(parsed.commandLine->options.identityApiKey, "k1");
}

// Each refusal is matched on a fragment of its error, which names the option or the kind of
// mistake. Ports end at 65535, so 70000 fails, and 12a shows that characters after the digits are
// not ignored.
TEST(ServerCommandLine, BadValuesAreRefusedWithAReason) {
    const std::vector<std::pair<std::vector<std::string>, std::string>> cases{
        {{"--port", "70000"}, "--port"},     {{"--port", "12a"}, "--port"},
        {{"--clock", "-1"}, "--clock"},      {{"--clock", "253402300800"}, "--clock"},
        {{"--data", ""}, "--data"},          {{"--port"}, "needs a value"},
        {{"--verbose"}, "unknown option"},  {{"--api-key", ""}, "--api-key"},
    };
    for (const auto& [args, reason] : cases) {
        const auto parsed = ParseCommandLine(args);
        EXPECT_FALSE(parsed.commandLine) << args[0];
        EXPECT_NE(parsed.error.find(reason), std::string::npos) << parsed.error;
    }
}
