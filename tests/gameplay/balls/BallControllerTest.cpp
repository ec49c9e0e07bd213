// A shot's life under the scene root: launch timing, the stop line, the recall, the tutorial's
// launch point, endless streams and add-ball picks.
#include <gtest/gtest.h>

#include <cmath>

#include "core/events/CustomFixedUpdate.h"
#include "engine/prefabs/RecipeSprites.h"
#include "services/records/UserData.h"
#include "tests/gameplay/balls/BallStreamScene.h"

using namespace Nalvo2;
using namespace ball_test;

namespace {

// The scene is a member, so each test starts from a new one. TearDown resets the engine runtime
// while that scene still exists, because the runtime is shared state that would otherwise carry
// objects into the next test.
struct BallControllerTest : ::testing::Test {
    void TearDown() override { engine::Runtime::Reset(); }

    // Reads the launch line's height at the moment of the call, so it follows the level that is
    // set up then. Only x varies between shots; z stays 0.
    Vector3 StartPoint(float x = 0.0f) const { return {x, Components::Level->startPosY, 0}; }

    BallStreamScene s;
};

// One simulation step in seconds. Time checks allow this much slack, because an event can only
// land on a step.
constexpr float DT = 1.0f / 60.0f;

} // namespace

// A shot still running after 10 s of its own time speeds up, once.
TEST_F(BallControllerTest, AShotSpeedsUpTenSecondsIn) {
    s.Build(3);
    s.ballData.Speed = 1.0f; // slow enough to last past 10 s
    s.ballData.SpeedX = 2.0f;
    s.StartGame();
    s.Shoot(0.0f, {0.3f, 1.0f});
    s.RunShot();
    ASSERT_EQ(s.recorder->Count(GameEvent::SPEED_UP), 1);
    const float at = s.recorder->First(GameEvent::SPEED_UP)->shotTime;
    EXPECT_GE(at, 10.0f) << "the speed-up comes 10 s into the shot";
    // Shot time grows step by step, so the event belongs to the first step at or past 10 s and can
    // be late by less than one DT.
    EXPECT_LT(at, 10.0f + DT) << "the speed-up comes 10 s into the shot";
}

TEST_F(BallControllerTest, WholeShotInAWalledBox) {
    s.Build(3);
    s.ballData.Speed = 1.0f; // slow enough to last past TIME_X_SPEED
    s.ballData.SpeedX = 2.0f;
    s.StartGame();
    s.Shoot(0.0f, {0.3f, 1.0f});
    s.RunShot();

    const EventRecorder& r = *s.recorder;
    ASSERT_EQ(r.Count(GameEvent::SPEED_UP), 1);
    EXPECT_GE(r.First(GameEvent::SPEED_UP)->shotTime, BallController::TIME_X_SPEED);
    EXPECT_LT(r.First(GameEvent::SPEED_UP)->shotTime, BallController::TIME_X_SPEED + DT);
    ASSERT_EQ(r.Count(GameEvent::UPDATE_NEXT_POS), 1);
    ASSERT_EQ(r.Count(GameEvent::TEST_NEXT_TURN), 1);
    // The order matters: the first event announces where the next shot starts, the second ends the
    // turn. Both carry the same point here, which the controller also keeps as its next start.
    EXPECT_LT(r.IndexOf(GameEvent::UPDATE_NEXT_POS), r.IndexOf(GameEvent::TEST_NEXT_TURN));

    Vector3 next = Param<Vector3>(r.First(GameEvent::TEST_NEXT_TURN)->param, 0);
    EXPECT_EQ(next, Param<Vector3>(r.First(GameEvent::UPDATE_NEXT_POS)->param, 0));
    ASSERT_TRUE(s.controller->NextStartPos());
    EXPECT_EQ(next, *s.controller->NextStartPos());
    EXPECT_FLOAT_EQ(next.y, Components::Level->startPosY);
    EXPECT_GT(std::fabs(next.x), 0.01f); // where the first ball came down, not the launch point
    EXPECT_FALSE(s.controller->IsBallRunning());

    for (BallComponent* ball : s.Balls()) {
        EXPECT_TRUE(ball->IsStop);
        EXPECT_EQ(ball->Position, next);
        EXPECT_FALSE(ball->obj->activeSelf()); // the next turn hides them
    }
    // More steps change nothing.
    s.Frame();
    // The end of a turn has to be raised once per shot, so a further frame with all balls stopped
    // must not raise it again.
    EXPECT_EQ(r.Count(GameEvent::TEST_NEXT_TURN), 1);
}

TEST_F(BallControllerTest, FirstBallSevenFramesAfterTheShotThenEveryTickDist2BallsSteps) {
    s.Build(4);
    s.StartGame();
    s.Shoot(0.0f, {0.3f, 1.0f});
    std::vector<BallComponent*> balls = s.Balls();
    int frames = 0;
    // IsDelay is true while a ball still waits in the queue, so counting the balls without it
    // gives the number launched so far.
    auto launched = [&] {
        int n = 0;
        for (BallComponent* b : balls) n += !b->IsDelay;
        return n;
    };
    // The limit of 20 frames turns a launch that never comes into a failed check below instead of
    // an endless loop.
    while (launched() == 0 && frames < 20) {
        s.Frame();
        ++frames;
    }
    EXPECT_EQ(frames, 7);
    EXPECT_EQ(s.controller->TimeTick(), 0);
    BallComponent* first = balls.back(); // the queue is a stack: the last of the list leaves first
    EXPECT_FALSE(first->IsDelay);
    EXPECT_TRUE(first->obj->activeSelf());

    // The first ball moves in the first step.
    Vector3 start = first->Position;
    // Steps the controller directly instead of through a frame, so exactly one step runs and the
    // distance moved can be compared with Speed times DT.
    s.controller->CustomBehaviourFixedUpdate(DT, false);
    EXPECT_EQ(s.controller->TimeTick(), 1);
    EXPECT_NEAR(Vector3::Distance(first->Position, start), s.ballData.Speed * DT, 1e-5f);

    // With the step above this makes 21 ticks, enough for the fourth ball, which starts at tick
    // 16.
    for (int i = 0; i < 20; ++i) s.controller->CustomBehaviourFixedUpdate(DT, false);
    std::vector<int> ticks;
    // Walks the list backwards to get launch order. The first ball starts at tick 1 and each later
    // one five ticks after the one before, which gives 1, 6, 11 and 16.
    for (auto it = balls.rbegin(); it != balls.rend(); ++it) ticks.push_back((*it)->TickStart);
    EXPECT_EQ(ticks, (std::vector<int>{1, 6, 11, 16}));
}

TEST_F(BallControllerTest, RecallBeforeAnyBallStoppedSendsEveryBallBackToTheLaunchPoint) {
    s.Build(4);
    s.StartGame();
    s.Shoot(0.5f, {0.3f, 1.0f});
    // The first ball leaves on frame 7 and the second five ticks later, so frame 12 is just late
    // enough to have both kinds of ball, flying and queued.
    for (int i = 0; i < 12; ++i) s.Frame(); // two balls out, two queued, none down
    // Guards the premise: had a ball already come down, its landing point would be the next start
    // and the recall would have nothing to decide.
    ASSERT_EQ(s.recorder->Count(GameEvent::UPDATE_NEXT_POS), 0);
    s.Raise(GameEvent::TEST_BALLS_BACK);

    ASSERT_EQ(s.recorder->Count(GameEvent::UPDATE_NEXT_POS), 1);
    EXPECT_EQ(Param<Vector3>(s.recorder->First(GameEvent::UPDATE_NEXT_POS)->param, 0), StartPoint(0.5f));
    for (BallComponent* ball : s.Balls()) {
        EXPECT_TRUE(ball->IsStop);
        // Queued balls have to lose their delay as well as stop. The recall treats them as having
        // come back, although they never flew.
        EXPECT_FALSE(ball->IsDelay);
    }
    // The recall settles the next start at once, but the turn itself ends only after further
    // frames.
    s.RunShot();
    ASSERT_EQ(s.recorder->Count(GameEvent::TEST_NEXT_TURN), 1);
    EXPECT_EQ(Param<Vector3>(s.recorder->First(GameEvent::TEST_NEXT_TURN)->param, 0), StartPoint(0.5f));
    for (BallComponent* ball : s.Balls()) EXPECT_EQ(ball->Position, StartPoint(0.5f));
}

TEST_F(BallControllerTest, DuringTheTutorialTheNextTurnStartsAtXZero) {
    s.Build(2);
    // Passing false leaves the tutorial undone, which the next line confirms before the shot
    // relies on it.
    s.StartGame(false);
    ASSERT_FALSE(Systems::Tutorial->IsDoneTutorial());
    s.Shoot(1.0f, {0.5f, 1.0f});
    s.RunShot();
    ASSERT_EQ(s.recorder->Count(GameEvent::TEST_NEXT_TURN), 1);
    // The first event still reports the real landing point, away from 0. The x of 0 appears only
    // in the event that ends the turn, so the two differ here, while in an ordinary game they are
    // equal.
    float stopX = Param<Vector3>(s.recorder->First(GameEvent::UPDATE_NEXT_POS)->param, 0).x;
    EXPECT_GT(std::fabs(stopX), 0.01f);
    EXPECT_EQ(Param<Vector3>(s.recorder->First(GameEvent::TEST_NEXT_TURN)->param, 0).x, 0.0f);
    // The controller's own current and next start points have to agree with the event, or the next
    // shot would leave from somewhere else than announced.
    EXPECT_EQ(s.controller->GetCurrentStartPos().x, 0.0f);
    ASSERT_TRUE(s.controller->NextStartPos());
    EXPECT_EQ(s.controller->NextStartPos()->x, 0.0f);
}

TEST_F(BallControllerTest, EndlessStreamRunsUntilRecalledAndNeverSpeedsUp) {
    s.Build(3);
    s.StartGame();
    Components::Level->isEndlessBall = true;
    s.Shoot(0.0f, {0.3f, 1.0f});
    int maxTick = 0;
    // Runs 14 s, well past the 10 s at which an ordinary shot speeds up, so the missing SPEED_UP
    // below means something.
    for (int i = 0; i < 60 * 14; ++i) {
        s.Frame();
        for (BallComponent* b : s.Balls()) maxTick = std::max(maxTick, b->TickStart);
    }
    EXPECT_EQ(s.recorder->Count(GameEvent::TEST_NEXT_TURN), 0);
    EXPECT_EQ(s.recorder->Count(GameEvent::SPEED_UP), 0);
    EXPECT_TRUE(s.controller->IsBallRunning());
    // Three balls launched once would have start ticks of 1, 6 and 11. A start tick above 300 can
    // only come from a ball sent out again.
    EXPECT_GT(maxTick, 60 * 5); // balls that came back were launched again
    // Past TIME_X_SPEED a free step still moves by Speed.
    float longest = 0.0f;
    // Takes the longest step of the flying balls, because a ball that bounced within its last step
    // has a shorter straight line between its two positions.
    for (BallComponent* b : s.Balls())
        if (!b->IsDelay && !b->IsStop) longest = std::max(longest, Vector3::Distance(b->Position, b->Position0));
    EXPECT_NEAR(longest, s.ballData.Speed * DT, 1e-4f);

    s.Raise(GameEvent::TEST_BALLS_BACK);
    s.RunShot();
    ASSERT_EQ(s.recorder->Count(GameEvent::TEST_NEXT_TURN), 1);
    // Balls have been coming down for 14 s by now, yet the next turn starts from the launch point
    // and not from one of their landing points.
    EXPECT_EQ(Param<Vector3>(s.recorder->First(GameEvent::TEST_NEXT_TURN)->param, 0), StartPoint());
}

TEST_F(BallControllerTest, AStalledFrameRunsAtMostASecondOfTheShotAndTheStreamGoesOn) {
    s.Build(3);
    s.StartGame();
    // An endless stream cannot end by itself, so the long step below cannot finish the shot and
    // spoil the time measurement.
    Components::Level->isEndlessBall = true;
    s.Shoot(0.0f, {0.3f, 1.0f});
    for (int i = 0; i < 10; ++i) s.Frame();
    ASSERT_TRUE(s.controller->IsBallRunning());
    const float before = s.controller->ShotTime();
    engine::Runtime::Step(5e5f); // a machine that slept, or --dt far too long
    EXPECT_LE(s.controller->ShotTime() - before, CustomFixedUpdate::MAX_OWED_SECONDS + DT);
    // The lower bound shows that the stalled frame does catch up by the full allowance, give or
    // take one step, and is not simply skipped.
    EXPECT_GT(s.controller->ShotTime() - before, CustomFixedUpdate::MAX_OWED_SECONDS - DT);
    const float stalled = s.controller->ShotTime();
    s.Frame();
    // The frame after the stall runs a single step: a tolerance of half a step rules out both none
    // and two. Time beyond the allowance is therefore dropped, not paid back later.
    EXPECT_NEAR(s.controller->ShotTime() - stalled, DT, DT / 2);
    EXPECT_TRUE(s.controller->IsBallRunning());
}

TEST_F(BallControllerTest, AddBallPickOnAnEndlessBoardJoinsTheStreamAtOnce) {
    s.Build(2);
    s.runtime->pickUpItems = true;
    s.StartGame();
    Components::Level->isEndlessBall = true;
    s.ballData.SetScaleBySize(2.0f); // a big skin: the joining ball takes its size too
    AddBallItem("Add", {1.17f, 0.0f}, {0.3f, 0.3f}); // on the first path
    s.Shoot(0.0f, {0.3f, 1.0f});
    for (int i = 0; i < 60 * 2; ++i) s.Frame();
    // On an endless board there may be no next turn to wait for, so the pick goes straight into
    // the bonus count: two balls built plus one make the total of 3, and a third entity exists
    // while the stream still runs.
    EXPECT_EQ(s.ballData.NumberBallsBonus, 1);
    EXPECT_EQ(s.controller->GetTotalBalls(), 3);
    ASSERT_EQ(s.controller->ListBallObjID().size(), 3u);
    // Checks all three balls, so those made before the skin size was set have to take the new
    // scale too, not just the one that joined.
    for (BallComponent* b : s.Balls())
        EXPECT_EQ(b->obj.Get()->transform()->localScale(), Vector3(2, 2, 2)) << b->obj.Get()->name();
}

TEST_F(BallControllerTest, AddBallPicksCountAtTheNextTurnAndAreDroppedByUndo) {
    s.Build(2);
    s.runtime->pickUpItems = true;
    s.StartGame();
    GameObject* item = AddBallItem("Add", {1.17f, 0.0f}, {0.3f, 0.3f}); // on the first path
    s.Shoot(0.0f, {0.3f, 1.0f});
    s.RunShot();
    EXPECT_EQ(s.ballData.NumberBallsBonus, 1);
    // A pick is first held in BallAddBonus. The next turn moves it to NumberBallsBonus and leaves
    // the holding count at 0.
    EXPECT_EQ(s.controller->BallAddBonus(), 0);

    // A second turn picks again, and the undo drops the pick without a next turn.
    item->SetActive(true);
    // Forgets the first turn's events, so that the count of TEST_NEXT_TURN at the end covers the
    // second shot alone.
    s.recorder->heard.clear();
    s.Shoot(0.0f, {0.3f, 1.0f});
    for (int i = 0; i < 60; ++i) s.Frame();
    EXPECT_EQ(s.controller->BallAddBonus(), 1);
    s.Raise(GameEvent::SKILL_UNDO_SHOT);
    EXPECT_EQ(s.controller->BallAddBonus(), 0);
    // Waits on the running state because an undone shot ends without TEST_NEXT_TURN. The limit of
    // 10 s keeps a shot that never stops from hanging the test.
    for (int i = 0; i < 60 * 10 && s.controller->IsBallRunning(); ++i) s.Frame();
    EXPECT_FALSE(s.controller->IsBallRunning());
    EXPECT_EQ(s.recorder->Count(GameEvent::TEST_NEXT_TURN), 0);
    // Still 1: the undo drops the pick held during this shot but keeps the one counted at the
    // earlier turn.
    EXPECT_EQ(s.ballData.NumberBallsBonus, 1);
}

TEST_F(BallControllerTest, MatchShotIsRelayed) {
    s.Build(3);
    s.StartGame();
    Components::PvpComponent->isPlaying = true;
    s.Shoot(0.25f, {0.3f, 1.0f});
    const Heard* relayed = s.recorder->First(GameEvent::PVP_TEST_SHOT_BALL);
    ASSERT_NE(relayed, nullptr);
    EXPECT_EQ(Param<Vector3>(relayed->param, 0), StartPoint(0.25f));
    // The third parameter carries the number of balls in the shot, here the three that were built.
    EXPECT_EQ(Param<int>(relayed->param, 2), 3);
    for (int i = 0; i < 10; ++i) s.Frame();
    s.Raise(GameEvent::TEST_BALLS_BACK);
    const Heard* back = s.recorder->First(GameEvent::PVP_TEST_BALLS_BACK);
    ASSERT_NE(back, nullptr);
    // No step runs between the recall and this line, so the controller's tick is still the one the
    // relayed recall has to carry.
    EXPECT_EQ(Param<int>(back->param, 0), s.controller->TimeTick());
}

namespace {

// Stands in for the real recorder: it allows recording and keeps each value in call order, so
// tests can compare whole sequences. Aim directions are dropped, as no check reads them.
class ProgressLog : public IShotRecorder {
public:
    bool IsAllowRecord() override { return true; }
    void AddTotalBalls(int n) override { totals.push_back(n); }
    void AddActionStopBall(int tick) override { stops.push_back(tick); }
    void AddProgressPercent(int percent) override { percents.push_back(percent); }
    void AddActionShoot(float, float) override {}
    std::vector<int> totals, stops, percents;
};

} // namespace

TEST_F(BallControllerTest, ProgressRecorderSamplesTheShareOfHitPointsTaken) {
    s.Build(2);
    auto log = std::make_shared<ProgressLog>();
    s.controller->m_History = log;
    GameObject* brick = Brick("Far", {0, 50}, {1, 1}, 200); // off the board: only its hit points count
    s.StartGame();
    ASSERT_EQ(log->percents, (std::vector<int>{0})); // a sample at once
    // Taking 50 of the 200 hit points makes the share taken 50 / 200, or 25 percent.
    Components::MapHitPoint->Get(Id(brick)).Value = 150;
    // 31 frames are about 0.517 s, just past the half second between samples, so exactly one new
    // sample is due.
    for (int i = 0; i < 31; ++i) s.Frame(); // 0.5 s of real time
    EXPECT_EQ(log->percents, (std::vector<int>{0, 25}));

    // A board without hit points records 0, not a division by zero.
    Components::MapHitPoint->Get(Id(brick)).Value = 0;
    s.Raise(GameEvent::TEST_START_NEW);
    EXPECT_EQ(log->percents.back(), 0);
    s.Shoot(0.0f, {0.3f, 1.0f});
    EXPECT_EQ(log->totals, (std::vector<int>{2}));
    for (int i = 0; i < 10; ++i) s.Frame();
    s.Raise(GameEvent::TEST_BALLS_BACK);
    // The recorded stop has to carry the tick of the recall itself, since a replay is timed in
    // ticks and not in frames.
    EXPECT_EQ(log->stops, (std::vector<int>{s.controller->TimeTick()}));
}

TEST_F(BallControllerTest, SkinSkillFiresAFifthOfASecondAfterThePreview) {
    s.Build(2);
    BallInfos infos;
    infos.BallInfo.resize(2);
    infos.BallInfo[1].SkillType = SkillType::Addball;
    UserData user;
    // The index picks the entry in BallInfo, and only entry 1 was given the add-ball skill above.
    user.BallIndex = 1;
    s.controller->m_BallInfos = &infos;
    s.controller->m_UserData = &user;
    s.StartGame();
    s.Raise(GameEvent::START_AFTER_PREVIEW);
    // A fifth of a second is 12 frames. After 11 the skill must not have fired, and after 14 it
    // must have, which leaves room for rounding in the summed frame times.
    for (int i = 0; i < 11; ++i) s.Frame();
    EXPECT_EQ(s.recorder->Count(GameEvent::SKILL_ADD_BALLS), 0);
    for (int i = 0; i < 3; ++i) s.Frame();
    EXPECT_EQ(s.recorder->Count(GameEvent::SKILL_ADD_BALLS), 1);

    Components::PvpComponent->isPlaying = true; // a match plays without the skin's skill
    s.Raise(GameEvent::START_AFTER_PREVIEW);
    // Half a second is well past the delay, so a count still at 1 shows that the match suppressed
    // the skill and did not merely postpone it.
    for (int i = 0; i < 30; ++i) s.Frame();
    EXPECT_EQ(s.recorder->Count(GameEvent::SKILL_ADD_BALLS), 1);
}

TEST_F(BallControllerTest, DrawnBallsLieBetweenTheirLastTwoSteps) {
    s.Build(3);
    s.StartGame();
    s.Shoot(0.0f, {0.3f, 1.0f});
    for (int i = 0; i < 20; ++i) s.Frame();
    for (BallComponent* b : s.Balls()) {
        if (b->IsDelay) continue;
        Vector3 drawn = b->obj->transform()->position();
        // The two partial distances add up to the whole only if the drawn point lies on the
        // straight line between the last two positions; any point off it or beyond its ends gives
        // a larger sum.
        float a = Vector3::Distance(b->Position0, drawn), c = Vector3::Distance(drawn, b->Position);
        EXPECT_NEAR(a + c, Vector3::Distance(b->Position0, b->Position), 1e-4f);
    }
}

TEST_F(BallControllerTest, BallEntitiesFollowTheTotalAndTakeTheSkinsSprite) {
    s.Build(3);
    ASSERT_EQ(s.controller->ListBallObjID().size(), 3u);
    std::vector<int> first = s.controller->ListBallObjID();
    EXPECT_EQ(Components::MapBall->Get(first[2]).obj->name(), "2");
    auto sprite = std::make_shared<engine::SpriteRecipe>();
    BallsTemplateData skin;
    skin.currentSprite = sprite;
    s.controller->m_BallsTemplateData = &skin;

    s.ballData.NumberBalls = 5;
    // Growing from 3 to 5 has to keep the first three ids in place and add two. The new skin
    // reaches the old balls as well as the added ones.
    s.controller->UpdateListBallsMap();
    ASSERT_EQ(s.controller->ListBallObjID().size(), 5u);
    EXPECT_TRUE(std::equal(first.begin(), first.end(), s.controller->ListBallObjID().begin())); // only the missing made
    for (BallComponent* b : s.Balls()) EXPECT_EQ(b->Renderer->sprite(), engine::RecipeSprites::SpriteFor(sprite));

    // Fewer balls: the surplus stays in the store, inactive, and is not launched.
    s.ballData.NumberBalls = 2;
    s.StartGame();
    s.Shoot(0.0f, {0.3f, 1.0f});
    for (int i = 0; i < 40; ++i) s.Frame();
    std::vector<BallComponent*> balls = s.Balls();
    EXPECT_EQ(balls.size(), 5u);
    // With a total of 2, the first two entities of the list are launched, and those from index 2
    // on stay inactive even though the list still holds all five.
    for (size_t i = 2; i < balls.size(); ++i) EXPECT_FALSE(balls[i]->obj->activeSelf());
    EXPECT_FALSE(balls[0]->IsDelay);
    EXPECT_FALSE(balls[1]->IsDelay);
}
