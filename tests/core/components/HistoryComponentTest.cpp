/*
 * Checks how HistoryComponent records a match into BotData: action codes with their times, and
 * lists of values for shots, stops and turns. The fixture resets the runtime, rebuilds the
 * components and marks a match as playing, because a skill action is not recorded otherwise. Time
 * moves through Advance on the manual clock, so the expected milliseconds are exact.
 */
#include <gtest/gtest.h>

#include "core/components/Components.h"
#include "engine/log/Debug.h"
#include "engine/object/Runtime.h"

using namespace Nalvo2;

namespace {

struct HistoryComponentTest : ::testing::Test {
    void SetUp() override {
        engine::Runtime::Reset();
        Components::Init();
        // This has to follow Init, which creates the record with isPlaying false.
        Components::PvpComponent->isPlaying = true;
    }
    void TearDown() override { engine::Runtime::Reset(); }

    static void Advance(double seconds) { engine::Runtime::manualClock()->Advance(seconds); }
    HistoryComponent& History() const { return *Components::History; }
    // The pointer is read anew on each call, so after SetNewGame this shows the new record and not
    // the one it replaced.
    const PvpComponents::BotData& Record() const { return *Components::History->BotData; }
};

TEST_F(HistoryComponentTest, RecordingIsAllowedOnlyWhileAMatchIsPlayed) {
    EXPECT_TRUE(History().IsAllowRecord());
    Components::PvpComponent->isPlaying = false;
    EXPECT_FALSE(History().IsAllowRecord());
}

TEST_F(HistoryComponentTest, ActionsCarryWholeMillisecondsSinceTheRecordsStart) {
    Advance(3.0); // time before the stage start does not count
    History().SetNewGame();
    History().SetLevel(7);
    // 0.2505 s is 250.5 ms and is stored as 250. The later actions come at 1250.5 and 1750.5 ms
    // and also lose their fraction.
    Advance(0.2505);
    History().AddActionShoot(62.5f, 0.25f);
    Advance(1.0);
    History().AddActionStopBall(140);
    Advance(0.5);
    History().AddActionSkill(GameAction::Undo);

    EXPECT_EQ(Record().level, 7);
    // Codes 0, 1 and 12 are the shot, the stop and the undo. Each action has a time, but the angle
    // and position lists grow by one per shot and the tick list by one per stop, so they do not
    // share an index with actions.
    EXPECT_EQ(Record().actions, (std::vector<int>{0, 1, 12}));
    EXPECT_EQ(Record().actionTime, (std::vector<int>{250, 1250, 1750}));
    EXPECT_EQ(Record().shootAngle, std::vector<float>{62.5f});
    EXPECT_EQ(Record().shootPosX, std::vector<float>{0.25f});
    EXPECT_EQ(Record().stopBallTicks, std::vector<int>{140});
}

TEST_F(HistoryComponentTest, ListsAppendInOrder) {
    History().AddHitPointAtTurn({3, 0, 1});
    History().AddHitPointAtTurn({2, 0, 0});
    History().AddTotalBalls(20);
    History().AddTotalBalls(25);
    History().AddProgressPercent(0);
    History().AddProgressPercent(40);
    EXPECT_EQ(Record().hpEachTurns, (std::vector<std::vector<int>>{{3, 0, 1}, {2, 0, 0}}));
    EXPECT_EQ(Record().totalBalls, (std::vector<int>{20, 25}));
    EXPECT_EQ(Record().progressPercent, (std::vector<int>{0, 40}));
    // Turn values do not count as actions, which matters because SetNewGame looks at the actions
    // to decide whether to replace the record.
    EXPECT_TRUE(Record().actions.empty());
}

struct SkillCase {
    GameAction action;
    bool matchPlaying;
    std::vector<int> recorded;
    bool wrongFunction;
};

TEST_F(HistoryComponentTest, SkillActionsAreRecordedOnlyForSkillCodesDuringAMatch) {
    const SkillCase cases[] = {
        {GameAction::Lightning, true, {10}, false}, {GameAction::AddBall, true, {11}, false},
        {GameAction::Undo, true, {12}, false},      {GameAction::Shoot, true, {}, true},
        {GameAction::Stop, true, {}, true},         {GameAction::Lightning, false, {}, false},
    };
    for (const SkillCase& c : cases) {
        // Init gives each case an empty record, and it also clears isPlaying, so the flag is set
        // after it.
        Components::Init();
        Components::PvpComponent->isPlaying = c.matchPlaying;
        engine::LogCapture log;
        History().AddActionSkill(c.action);
        EXPECT_EQ(Record().actions, c.recorded) << static_cast<int>(c.action);
        EXPECT_EQ(Record().actionTime.size(), c.recorded.size());
        EXPECT_EQ(log.Contains("wrong function"), c.wrongFunction) << static_cast<int>(c.action);
    }
}

TEST_F(HistoryComponentTest, ANewGameReplacesOnlyARecordThatHoldsActions) {
    History().SetLevel(3);
    // A level and a ball count are not actions, so the record still counts as unused at the next
    // SetNewGame.
    History().AddTotalBalls(20);
    auto kept = History().BotData;
    History().SetNewGame(); // no action yet: the same record goes on
    EXPECT_EQ(History().BotData, kept);

    // One shot is enough to make the next SetNewGame close this record.
    History().AddActionShoot(90.0f, 0.5f);
    History().SetNewGame();
    EXPECT_NE(History().BotData, kept);
    EXPECT_EQ(Record().level, 0);
    EXPECT_TRUE(Record().actions.empty());
    EXPECT_TRUE(Record().totalBalls.empty());
    EXPECT_EQ(kept->actions.size(), 1u); // the closed record is left as it was
}

TEST_F(HistoryComponentTest, ADroppedRecordIsStartedAfresh) {
    History().BotData.reset();
    // With no record present, the call creates one before it appends.
    History().AddTotalBalls(4);
    ASSERT_TRUE(History().BotData);
    EXPECT_EQ(Record().totalBalls, std::vector<int>{4});
}

} // namespace
