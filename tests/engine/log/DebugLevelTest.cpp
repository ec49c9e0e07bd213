/*
 * Checks which log lines get through at each minimum level. A helper swaps in its own sink and
 * level, logs one line of each kind and puts both back, because Debug keeps them as shared state.
 * The second test expects a capture to see an info line despite a Warning minimum.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/log/Debug.h"

using engine::Debug;
using engine::LogLevel;

namespace {

// Lines that reach a plain sink with the minimum level at `minimum`.
std::vector<std::string> Reaching(LogLevel minimum) {
    std::vector<std::string> seen;
    Debug::Sink previous = Debug::SetSink([&seen](LogLevel, std::string_view text) { seen.emplace_back(text); });
    const LogLevel before = Debug::MinimumLevel();
    Debug::SetMinimumLevel(minimum);
    Debug::Log("info");
    Debug::LogWarning("warning");
    Debug::LogError("error");
    Debug::SetMinimumLevel(before);
    // The sink refers to the local vector, so it has to be replaced before this function returns.
    Debug::SetSink(std::move(previous));
    return seen;
}

} // namespace

TEST(DebugLevelTest, LinesBelowTheMinimumLevelAreDropped) {
    EXPECT_EQ(Reaching(LogLevel::Info), (std::vector<std::string>{"info", "warning", "error"}));
    EXPECT_EQ(Reaching(LogLevel::Warning), (std::vector<std::string>{"warning", "error"}));
    EXPECT_EQ(Reaching(LogLevel::Error), (std::vector<std::string>{"error"}));
}

TEST(DebugLevelTest, ACaptureSeesEveryLevelAndPutsTheMinimumBack) {
    Debug::SetMinimumLevel(LogLevel::Warning);
    {
        engine::LogCapture capture;
        Debug::Log("details");
        EXPECT_TRUE(capture.Contains("details"));
    }
    EXPECT_EQ(Debug::MinimumLevel(), LogLevel::Warning);
    Debug::SetMinimumLevel(LogLevel::Info);
}
