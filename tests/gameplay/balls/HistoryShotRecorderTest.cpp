/*
 * Checks that HistoryShotRecorder writes to whatever Components::History holds at the time of the
 * call, and drops the call when it holds nothing. The store is static, so the fixture resets the
 * runtime and makes a new store before each test.
 */
#include <gtest/gtest.h>

#include <memory>

#include "core/components/Components.h"
#include "engine/object/Runtime.h"
#include "gameplay/balls/HistoryShotRecorder.h"

using namespace Nalvo2;

namespace {

struct HistoryShotRecorderTest : ::testing::Test {
    void SetUp() override {
        engine::Runtime::Reset();
        Components::Init();
    }
    void TearDown() override { engine::Runtime::Reset(); }
};

TEST_F(HistoryShotRecorderTest, WritesToTheStoresCurrentRecorder) {
    std::shared_ptr<IShotRecorder> recorder = std::make_shared<HistoryShotRecorder>();
    Components::Init(); // a store made after the door was: the door follows it
    // Set on the store made just above, since the earlier store's flag would no longer count.
    Components::PvpComponent->isPlaying = true;
    ASSERT_TRUE(recorder->IsAllowRecord());
    recorder->AddTotalBalls(30);
    recorder->AddActionShoot(45.0f, 0.5f);
    recorder->AddActionStopBall(90);
    recorder->AddProgressPercent(12);

    const PvpComponents::BotData& record = *Components::History->BotData;
    EXPECT_EQ(record.totalBalls, std::vector<int>{30});
    // A shot adds 0 and a stop adds 1, in call order; the stop's tick goes to a list of its own.
    EXPECT_EQ(record.actions, (std::vector<int>{0, 1}));
    EXPECT_EQ(record.stopBallTicks, std::vector<int>{90});
    EXPECT_EQ(record.progressPercent, std::vector<int>{12});
}

TEST_F(HistoryShotRecorderTest, WithoutARecorderNothingIsAllowedOrWritten) {
    Components::History.reset();
    HistoryShotRecorder recorder;
    EXPECT_FALSE(recorder.IsAllowRecord());
    recorder.AddActionShoot(45.0f, 0.5f); // dropped, not a crash
    recorder.AddTotalBalls(3);
    recorder.AddActionStopBall(1);
    recorder.AddProgressPercent(1);
}

} // namespace
