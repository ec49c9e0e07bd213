#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "services/JsonDotNetModule.h"
#include "services/clock/TimeModule.h"
#include "services/clock/TimeServerModule.h"
#include "tests/support/HttpStub.h"

using namespace Root;

namespace {

struct Runner : engine::Component {};

struct ServerClock : ::testing::Test {
    void SetUp() override {
        engine::Runtime::Reset();
        runner = engine::GameObject::Create("Runner")->AddComponent<Runner>();
    }
    void TearDown() override { engine::Runtime::Reset(); }
    template <class Condition>
    static bool FramesUntil(Condition condition) {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(5);
        while (!condition() && std::chrono::steady_clock::now() < deadline) {
            engine::Runtime::Step(0.25);
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return condition();
    }

    glimmer_test::HttpStub server;
    JsonDotNetModule json;
    Runner* runner = nullptr;
};

} // namespace

TEST_F(ServerClock, CallersWhileARequestRunsShareItsAnswer) {
    server.Reply(TimeServerModule::REQUEST_PATH, 200, "86400");
    TimeServerModule clock(runner, json, server.Host());
    std::vector<int> answers;
    clock.RequestTimeNow([&](bool ok) { answers.push_back(ok ? 1 : 0); });
    clock.RequestTimeNow([&](bool ok) { answers.push_back(ok ? 2 : 0); });
    ASSERT_TRUE(FramesUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<int>{1, 2}));
    EXPECT_EQ(server.RequestsTo(TimeServerModule::REQUEST_PATH).size(), 1u);
    EXPECT_TRUE(clock.IsHaveTimeNow());
    EXPECT_EQ(Nalvo2::DateTimeText(clock.GetTimeNow()), "1970-01-02T00:00:00.0000000Z");
    EXPECT_EQ(clock.GetTimeNowToLocal(), TimeServerModule::ToLocal(clock.GetTimeNow()));
}

TEST_F(ServerClock, AnUnreadableTimeFallsBackToTheDeviceClock) {
    // Not a number, trailing text, before 1970, and past what a date-time can hold.
    for (const char* body : {"abc", "86400x", "-86400", "99999999999999", "9223372036854775807"}) {
        SCOPED_TRACE(body);
        server.Reply(TimeServerModule::REQUEST_PATH, 200, body);
        TimeServerModule clock(runner, json, server.Host());
        std::vector<bool> answers;
        clock.RequestTimeNow([&](bool ok) { answers.push_back(ok); });
        ASSERT_TRUE(FramesUntil([&] { return !answers.empty(); }));
        EXPECT_EQ(answers, std::vector<bool>{true}); // the server was reached
        EXPECT_FALSE(clock.IsHaveTimeNow());
        const auto now = std::chrono::system_clock::now();
        EXPECT_LT(std::chrono::abs(clock.GetTimeNow() - now), std::chrono::minutes(1));
    }
}

TEST(TimeModuleTest, SecondsAsHoursMinutesAndSeconds) {
    TimeModule time;
    time.SetTotalSeconds(3725);
    EXPECT_EQ(time.GetTimeString(false), "01:02:05");
    EXPECT_EQ(time.GetTimeString(true), "01 : 02 : 05");
    EXPECT_EQ(time.GetHours(), 1);
}
