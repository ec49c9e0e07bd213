// The server clock against the stand-in server: one GET for every caller of a frame, a snapshot
// that stands still, and the device clock whenever no server time was read.
#include <gtest/gtest.h>

#include <chrono>
#include <thread>

#include "engine/clock/WallClock.h"
#include "engine/device/Reachability.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "services/JsonDotNetModule.h"
#include "services/clock/TimeModule.h"
#include "services/clock/TimeServerModule.h"
#include "services/web/ServiceRequest.h"
#include "tests/support/FramesUntil.h"
#include "tests/support/StandIn.h"

using namespace Root;
using glimmer_test::FramesUntil;
using server::Fault;
using namespace std::chrono_literals;

namespace {

struct Runner : engine::Component {};

// A device clock far from the server's, so a reading tells which one it came from.
const engine::WallClock::TimePoint DEVICE_NOW = std::chrono::sys_days{std::chrono::year{2031} / 3 / 4} + 5h;

struct ServerClock : ::testing::Test {
    void SetUp() override {
        engine::Runtime::Reset();
        engine::WallClock::SetNowForTests(DEVICE_NOW);
        ASSERT_TRUE(engine::WallClock::SetZoneForTests("Europe/Berlin"));
        runner = engine::GameObject::Create("Runner")->AddComponent<Runner>();
    }
    void TearDown() override {
        engine::Runtime::Reset();
        engine::Reachability::ResetForTests();
        engine::WallClock::ResetForTests();
        ServiceRequest::SetTimeout(ServiceRequest::TIMEOUT_SECONDS);
    }
    // One request's answer, after it came.
    bool AskOnce(TimeServerModule& clock) {
        std::vector<bool> answers;
        clock.RequestTimeNow([&](bool reached) { answers.push_back(reached); });
        EXPECT_TRUE(FramesUntil([&] { return !answers.empty(); }));
        return !answers.empty() && answers.front();
    }

    glimmer_test::StandIn standIn;
    JsonDotNetModule json;
    Runner* runner = nullptr;
};

Nalvo2::DateTime At(std::chrono::sys_seconds instant) { return Nalvo2::DateTime(instant.time_since_epoch()); }

struct ReplyCase {
    const char* name;
    std::optional<Fault> fault; // none: the server clock's own answer
    bool heldTime;
};

class ServerClockReplies : public ServerClock, public ::testing::WithParamInterface<ReplyCase> {};

} // namespace

TEST_F(ServerClock, TwoCallersInOneFrameShareOneGetAndHearInCallOrder) {
    standIn->SetClock(86400);
    TimeServerModule clock(runner, json, standIn.Host());
    std::vector<int> answers;
    clock.RequestTimeNow([&](bool reached) { answers.push_back(reached ? 1 : -1); });
    clock.RequestTimeNow([&](bool reached) { answers.push_back(reached ? 2 : -2); });
    ASSERT_TRUE(FramesUntil([&] { return answers.size() == 2; }));
    EXPECT_EQ(answers, (std::vector<int>{1, 2}));
    EXPECT_EQ(standIn->RequestsTo(TimeServerModule::REQUEST_PATH).size(), 1u);
    EXPECT_TRUE(clock.IsHaveTimeNow());
    EXPECT_EQ(Nalvo2::DateTimeText(clock.GetTimeNow()), "1970-01-02T00:00:00.0000000Z");
    // Berlin was an hour ahead of UTC in January 1970.
    EXPECT_EQ(Nalvo2::DateTimeText(clock.GetTimeNowToLocal()), "1970-01-02T01:00:00.0000000Z");
}

TEST_F(ServerClock, TheSnapshotStandsStillUntilTheNextRequest) {
    standIn->SetClock(1719835200); // 2024-07-01 12:00 UTC
    TimeServerModule clock(runner, json, standIn.Host());
    ASSERT_TRUE(AskOnce(clock));
    standIn->SetClock(1705320000); // 2024-01-15 12:00 UTC
    engine::Runtime::Steps(20, 0.25);
    EXPECT_EQ(clock.GetTimeNow(), At(std::chrono::sys_days{std::chrono::July / 1 / 2024} + 12h));
    EXPECT_EQ(clock.GetTimeNowToLocal(), At(std::chrono::sys_days{std::chrono::July / 1 / 2024} + 14h)); // summer
    ASSERT_TRUE(AskOnce(clock));
    EXPECT_EQ(clock.GetTimeNowToLocal(), At(std::chrono::sys_days{std::chrono::January / 15 / 2024} + 13h)); // winter
}

TEST_P(ServerClockReplies, OnlyAReadableTimeIsHeldAndTheCallbackSaysTheServerWasReached) {
    ServiceRequest::SetTimeout(0.3);
    standIn->SetClock(86400);
    if (GetParam().fault) standIn->InjectFault(TimeServerModule::REQUEST_PATH, *GetParam().fault);
    TimeServerModule clock(runner, json, standIn.Host());
    EXPECT_TRUE(AskOnce(clock));
    EXPECT_EQ(clock.IsHaveTimeNow(), GetParam().heldTime);
    if (!GetParam().heldTime) {
        EXPECT_EQ(clock.GetTimeNow(), std::chrono::time_point_cast<Nalvo2::Ticks>(DEVICE_NOW));
        EXPECT_EQ(clock.GetTimeNowToLocal(), std::chrono::time_point_cast<Nalvo2::Ticks>(DEVICE_NOW + 1h));
    }
}

INSTANTIATE_TEST_SUITE_P(
    Table, ServerClockReplies,
    ::testing::Values(ReplyCase{"Seconds", std::nullopt, true}, ReplyCase{"NotANumber", Fault{200, "abc"}, false},
                      ReplyCase{"TrailingText", Fault{200, "86400x"}, false},
                      ReplyCase{"Before1970", Fault{200, "-86400"}, false},
                      ReplyCase{"PastTheYear9999", Fault{200, "253402300800"}, false},
                      ReplyCase{"EmptyBody", Fault{200, ""}, false}, ReplyCase{"Garbage", Fault::Garbage(), false},
                      ReplyCase{"Status500", Fault::Status(500), false}, ReplyCase{"Refused", Fault::Refuse(), false},
                      ReplyCase{"DelayPastTheTimeout", Fault::Delay(1500ms), false}),
    [](const ::testing::TestParamInfo<ReplyCase>& info) { return info.param.name; });

TEST_F(ServerClock, WithoutReachabilityEveryCallerHearsFalseAtOnceAndTheNextCallSends) {
    standIn->SetClock(86400);
    TimeServerModule clock(runner, json, standIn.Host());
    engine::Reachability::SetForTests(engine::NetworkReachability::NotReachable);
    std::vector<bool> answers;
    clock.RequestTimeNow([&](bool reached) { answers.push_back(reached); });
    clock.RequestTimeNow([&](bool reached) { answers.push_back(reached); });
    EXPECT_EQ(answers, (std::vector<bool>{false, false}));
    EXPECT_FALSE(clock.IsHaveTimeNow());
    engine::Runtime::Steps(4, 0.25);
    EXPECT_TRUE(standIn->Requests().empty());

    engine::Reachability::SetForTests(engine::NetworkReachability::ReachableViaLocalAreaNetwork);
    EXPECT_TRUE(AskOnce(clock));
    EXPECT_TRUE(clock.IsHaveTimeNow());
    EXPECT_EQ(standIn->RequestsTo(TimeServerModule::REQUEST_PATH).size(), 1u);
}

TEST_F(ServerClock, ARequestClearsTheHeldTimeUntilItsReplyIsRead) {
    standIn->SetClock(86400);
    TimeServerModule clock(runner, json, standIn.Host());
    ASSERT_TRUE(AskOnce(clock));
    standIn->InjectFault(TimeServerModule::REQUEST_PATH, Fault::Delay(200ms));
    clock.RequestTimeNow(nullptr);
    EXPECT_FALSE(clock.IsHaveTimeNow());
    ASSERT_TRUE(FramesUntil([&] { return clock.IsHaveTimeNow(); }));
}

TEST(TimeModuleTest, SecondsReadAsHoursMinutesAndSecondsOfAtLeastTwoDigits) {
    struct Case {
        int seconds;
        const char* text;
        const char* spaced;
    };
    for (const Case& c : {Case{3725, "01:02:05", "01 : 02 : 05"}, Case{0, "00:00:00", "00 : 00 : 00"},
                          Case{59, "00:00:59", "00 : 00 : 59"}, Case{360000, "100:00:00", "100 : 00 : 00"}}) {
        TimeModule time;
        time.SetTotalSeconds(c.seconds);
        EXPECT_EQ(time.GetTimeString(false), c.text);
        EXPECT_EQ(time.GetTimeString(true), c.spaced);
    }
    TimeModule time;
    time.SetTotalSeconds(3725);
    EXPECT_EQ(time.GetHours(), 1);
    EXPECT_EQ(time.GetMinutes(), 2);
    EXPECT_EQ(time.GetSeconds(), 5);
}
