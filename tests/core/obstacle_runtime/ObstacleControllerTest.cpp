/*
 * Checks the controller that passes ball hits on to obstacles, turns rotating ones and removes
 * touched items on endless boards. A hit goes to the obstacle's groups first and then to its
 * sound. Turning and waiting are handled in the fixed update and run only while a game is active,
 * which the tests start, pause and resume by raising events. The frames are exact fractions of a
 * second, so angles and waiting times can be compared with narrow limits.
 */
#include <gtest/gtest.h>

#include "core/obstacle_runtime/ObstacleController.h"
#include "engine/object/Time.h"
#include "tests/core/groups/GroupBoard.h"

using namespace Nalvo2;

namespace {

constexpr double FRAME = 1.0 / 64; // exact game times

// Builds the board with the controller as a child of the event controller's object, through which
// Raise sends its events. The board keeps the journal, the hit points and the cells that the tests
// read.
struct ObstacleControllerTest : ::testing::Test {
    void SetUp() override {
        board.Build(14, 10, 9, [&](board_test::BoardScene& scene) {
            auto* root = scene.eventController->gameObject()->transform();
            controller = engine::GameObject::Create("Obstacles", root)->AddComponent<ObstacleController>();
        });
    }
    void Raise(GameEvent e) { board.scene.eventController->RaiseEvent(e); }
    float Angle(int id) const { return Components::MapTransform->Get(id).Value->localEulerZ(); }
    // Frames until the game time reaches `time` (exactly, with these frames).
    void RunUntil(double time) {
        while (engine::Time::timeAsDouble() < time) engine::Runtime::Step(FRAME);
    }

    group_test::GroupBoard board;
    ObstacleController* controller = nullptr;
};

} // namespace

TEST_F(ObstacleControllerTest, ABallHitGoesToTheGroupsThenSounds) {
    const int brick = board.Spawn(0, 3, 0, 5);
    const int hole = board.Spawn(800, 4, 0); // no groups and no sound part
    const int soundingHole = board.Spawn(800, 5, 0);
    Components::MapSound->Add(soundingHole, std::make_shared<SoundComponent>("Sounds/Ball Hit"));
    controller->OnBallHit(brick, 3);
    EXPECT_EQ(board.HP(brick), 4);
    EXPECT_EQ(board.journal, glimmer_test::Journal{"sound hit"});
    controller->OnBallHit(hole, 3);
    // Still one entry: an obstacle without a sound part is hit silently.
    EXPECT_EQ(board.journal.size(), 1u);
    controller->OnBallHit(soundingHole, 3);
    EXPECT_EQ(board.journal, (glimmer_test::Journal{"sound hit", "sound hit"}));
    EXPECT_FALSE(board.Retired(hole));
}

TEST_F(ObstacleControllerTest, RotatingObstaclesTurnEveryFixedStepWhileAGameRuns) {
    const int clockwise = board.Spawn(600, 5, 0), counter = board.Spawn(601, 5, 2);
    const float start = Angle(clockwise), startCounter = Angle(counter);
    board.scene.Frames(0.2);
    EXPECT_EQ(Angle(clockwise), start); // no game yet
    Raise(GameEvent::TEST_START_NEW);
    // Called by hand for exactly one step, which turns the obstacle by 1.5 degrees. Angles are
    // kept from 0 to 360, so 360 is added before the remainder is taken to stop the expected value
    // becoming negative.
    controller->BehaviourFixedUpdate(1.0f / 60);
    EXPECT_NEAR(Angle(clockwise), std::fmod(start - 1.5f + 360.0f, 360.0f), 1e-4f);
    EXPECT_NEAR(Angle(counter), std::fmod(startCounter + 1.5f, 360.0f), 1e-4f);

    // Frames and fixed steps do not run at the same rate, so the steps that really ran are counted
    // and multiplied by 1.5 degrees instead of assuming one for each frame.
    const int64_t steps = EventBus::UpdateStep;
    const float before = Angle(clockwise);
    engine::Runtime::Steps(20, FRAME);
    const int64_t ran = EventBus::UpdateStep - steps;
    ASSERT_GT(ran, 0);
    EXPECT_NEAR(Angle(clockwise), std::fmod(before - 1.5f * ran + 720.0f, 360.0f), 1e-3f);

    Raise(GameEvent::TEST_PAUSE);
    const float paused = Angle(clockwise);
    engine::Runtime::Steps(20, FRAME);
    EXPECT_EQ(Angle(clockwise), paused);
    for (GameEvent e : {GameEvent::TEST_RESUME, GameEvent::TEST_SLOW}) {
        // Paused again in each round, so that the second event also has to start the turning
        // itself and does not profit from the first.
        Raise(GameEvent::TEST_PAUSE);
        Raise(e);
        const float resumed = Angle(clockwise);
        engine::Runtime::Steps(4, FRAME);
        EXPECT_NE(Angle(clockwise), resumed);
    }
    Raise(GameEvent::SPEED_UP); // any other event changes nothing
    EXPECT_TRUE(controller->IsActive());
}

TEST_F(ObstacleControllerTest, OnAnEndlessBoardATouchedItemVanishesSixSecondsAfterItsFirstTouch) {
    Components::Level->isEndlessBall = true;
    Raise(GameEvent::TEST_START_NEW);
    const int laser = board.Spawn(100, 5, 0), changer = board.Spawn(500, 6, 1);
    RunUntil(10.0);
    const float touched = engine::Time::time();
    controller->OnWaitDestroyHit(laser, 1);
    RunUntil(12.0);
    controller->OnWaitDestroyHit(laser, 1); // a later touch does not restart the wait
    // First touched at 12 s, the changer has its own wait and is due just after 18 s, whatever
    // happens to the laser.
    controller->OnWaitDestroyHit(changer, 1);
    // Still the time of the first touch at 10 s. Had the touch at 12 s replaced it, the laser
    // would stay two seconds longer.
    EXPECT_EQ(Components::MapObstacle->Get(laser).TimeStartWaitDestroy, touched);
    // Switched off at the first fixed step once strictly more than 6 s have passed.
    for (;;) {
        // Remembers the step count to see whether this frame contains a fixed step. Up to 6 s the
        // item must be active. A later frame without a step decides nothing, and the first one
        // with a step must find it switched off.
        const int64_t steps = EventBus::UpdateStep;
        engine::Runtime::Step(FRAME);
        const bool stepped = EventBus::UpdateStep != steps;
        if (engine::Time::time() - touched <= ObstacleController::WAIT_DESTROY_TIME) {
            ASSERT_TRUE(board.Active(laser)) << engine::Time::time();
        } else if (stepped) {
            EXPECT_FALSE(board.Active(laser)) << engine::Time::time();
            break;
        }
    }
    EXPECT_GT(engine::Time::time() - touched, 6.0f);
    // The upper limit allows two frames, 0.03125 s, for the next fixed step to come round.
    EXPECT_LT(engine::Time::time() - touched, 6.0f + 2 * FRAME);
    EXPECT_FALSE(board.Retired(laser)); // not retired: its cells and records stay
    EXPECT_TRUE(board.HoldsCell(laser));
    EXPECT_TRUE(board.Active(changer));
    RunUntil(18.1);
    EXPECT_FALSE(board.Active(changer));
}

TEST_F(ObstacleControllerTest, AwayFromAnEndlessBoardATouchStartsNoWait) {
    Raise(GameEvent::TEST_START_NEW);
    const int laser = board.Spawn(100, 5, 0);
    controller->OnWaitDestroyHit(laser, 1);
    // The waiting flag stays down, so nothing is due when the game time passes six seconds, and
    // the item remains.
    EXPECT_FALSE(Components::MapObstacle->Get(laser).IsWaitDestroy);
    RunUntil(7.0);
    EXPECT_TRUE(board.Active(laser));
}
