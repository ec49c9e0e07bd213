// The ball's per-step cast loop on real colliders with the player's board rules.
#include <gtest/gtest.h>

#include <cmath>

#include "core/groups/ObstacleGroupComponent.h"
#include "core/obstacles/ObstacleComponents.h"
#include "engine/object/Time.h"
#include "gameplay/balls/BallCastLoop.h"
#include "gameplay/balls/StoreBallBoard.h"
#include "tests/gameplay/balls/BallBoardScene.h"

using namespace Nalvo2;
using namespace ball_test;

namespace {

constexpr float R = 0.1f;
constexpr int ALL = ~0;

void ExpectNear(Vector2 actual, Vector2 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
}

struct CastLoopTest : StoreTest {
    void SetUp() override {
        StoreTest::SetUp();
        runtime = GameObject::Create("Runtime")->AddComponent<RecordingRuntime>();
        board.m_HitSink = runtime;
        board.onAddBall = [this] { ++addBalls; };
    }

    // One step of `move` for the ball; returns the result.
    BallCastResult Step(float move, float radius = R) {
        return loop.MoveBallCircleCastLoop(ballId, *ball, ball->obj->transform(), move, radius, ALL, clock);
    }
    void Ball(Vector3 position, Vector2 direction) { ball = MakeBall(position, direction, &ballId); }

    RecordingRuntime* runtime = nullptr;
    StoreBallBoard board;
    BallCastLoop loop{board};
    BallShotClock clock;
    std::shared_ptr<BallComponent> ball;
    int ballId = 0;
    int addBalls = 0;
};

} // namespace

TEST_F(CastLoopTest, FreeMoveGoesTheWholeDistanceAndTurnsTheBall) {
    Ball({0, 0, 0}, {0.6f, 0.8f});
    BallCastResult r = Step(1.0f);
    ExpectNear(ball->Position.xy(), {0.6f, 0.8f});
    ExpectNear(r.direct.xy(), {0.6f, 0.8f});
    ExpectNear(ball->obj->transform()->up().xy(), {0.6f, 0.8f});
    EXPECT_TRUE(runtime->hits.empty());
}

TEST_F(CastLoopTest, SeamOfTwoBricksReportsBothAndBouncesAsOffOneFace) {
    GameObject* left = Brick("L", {-0.5f, -0.5f}, {1, 1}, 5);
    GameObject* right = Brick("R", {0.5f, -0.5f}, {1, 1}, 5);
    Ball({-0.75f, 1.1f, 0}, {0.6f, -0.8f}); // reaches y = R at the seam x = 0 after 1.25
    BallCastResult r = Step(1.5f);
    EXPECT_EQ(runtime->Count("hit", Id(left)), 1);
    EXPECT_EQ(runtime->Count("hit", Id(right)), 1);
    ExpectNear(r.direct.xy(), {0.6f, 0.8f});
    EXPECT_FALSE(r.isStop);
}

TEST_F(CastLoopTest, GrazeOfABrickBehindTheMotionIsIgnored) {
    GameObject* brick = Brick("B", {0, -0.5f}, {1, 1}, 5);
    Ball({0, R, 0}, {0.6f, 0.8f}); // resting on its top face, leaving it
    BallCastResult r = Step(0.5f);
    EXPECT_TRUE(runtime->hits.empty());
    EXPECT_EQ(runtime->Count("hit", Id(brick)), 0);
    ExpectNear(r.direct.xy(), {0.6f, 0.8f});
    ExpectNear(ball->Position.xy(), {0.3f, R + 0.4f});
}

// What the unit block at the corner is: only bricks and static obstacles that do not turn snap.
enum class Corner { Brick, Wall, Static, TurningStatic };

struct CornerCase {
    const char* name;
    Vector2 normal; // of the contact at the block's corner
    Corner block;
    Vector2 expected;
};

class CornerTest : public CastLoopTest, public ::testing::WithParamInterface<CornerCase> {};

TEST_P(CornerTest, CornerBounce) {
    const CornerCase& c = GetParam();
    // A unit block with its top-right corner at (0.5, 0.5); the ball comes from the right.
    GameObject* block = c.block == Corner::Brick ? Brick("B", {0, 0}, {1, 1}, 5) : Block("W", {0, 0}, {1, 1});
    if (c.block == Corner::Static || c.block == Corner::TurningStatic)
        Components::MapStaticObs->Add(Id(block), std::make_shared<StaticObsComponent>(false));
    if (c.block == Corner::TurningStatic)
        Components::MapRotate->Add(Id(block), std::make_shared<RotateComponent>(block, true, 0.0f));
    Vector2 centre = Vector2(0.5f, 0.5f) + c.normal * R;
    Ball({2.0f, centre.y, 0}, {-1, 0});
    BallCastResult r = Step(2.0f - centre.x + 0.05f);
    ExpectNear(r.direct.xy(), c.expected, 2e-3f);
}

INSTANTIATE_TEST_SUITE_P(Corners, CornerTest,
                         ::testing::Values(
                             // |x| - |y| = 0.2 < 0.6: as off a 45-degree face, (-1, 0) leaves straight up.
                             CornerCase{"SnappedBrick", {0.8f, 0.6f}, Corner::Brick, {0.0f, 1.0f}},
                             // A wall corner is never snapped: the plain reflection.
                             CornerCase{"WallNotSnapped", {0.8f, 0.6f}, Corner::Wall, {0.28f, 0.96f}},
                             // A static obstacle's corner snaps like a brick's; a turning one's does not.
                             CornerCase{"SnappedStatic", {0.8f, 0.6f}, Corner::Static, {0.0f, 1.0f}},
                             CornerCase{"TurningStaticNotSnapped", {0.8f, 0.6f}, Corner::TurningStatic,
                                        {0.28f, 0.96f}},
                             // |x| - |y| = 0.64: not snapped.
                             CornerCase{"BrickAt064", {0.95f, 0.3122499f}, Corner::Brick, {0.805f, 0.5932748f}},
                             // 0.58 < 0.6: snapped, the edge of the snap.
                             CornerCase{"BrickAt058", {0.9335f, 0.3585f}, Corner::Brick, {0.0f, 1.0f}}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CastLoopTest, TwoFacingHitsAtDifferentDistancesAreBothReportedTheNearerBounces) {
    GameObject* nearWall = Block("Near", {1.0f, 0.0f}, {0.1f, 0.5f});
    GameObject* farWall = Block("Far", {1.6f, 0.0f}, {0.1f, 2.0f});
    Ball({0, 0, 0}, {1, 0});
    BallCastResult r = Step(2.0f);
    EXPECT_EQ(runtime->Count("hit", Id(nearWall)), 1);
    EXPECT_EQ(runtime->Count("hit", Id(farWall)), 1);
    EXPECT_EQ(ball->LastHitObjID, Id(farWall)); // reported last
    ExpectNear(r.direct.xy(), {-1, 0});
    // Bounced at x = 0.85 after 0.85, then 1.15 back to the left.
    ExpectNear(ball->Position.xy(), {-0.3f, 0.0f}, 1e-3f);
}

TEST_F(CastLoopTest, LaserCrossedInConsecutiveCastsIsReportedOnce) {
    GameObject* laser = Laser("Laser", {1.0f, 0.0f}, {0.5f, 0.5f});
    Ball({0, 0, 0}, {1, 0});
    for (int i = 0; i < 8; ++i) Step(0.25f);
    EXPECT_EQ(runtime->Count("hit", Id(laser)), 1);
    EXPECT_EQ(runtime->Count("wait", Id(laser)), 1);
    ExpectNear(ball->Position.xy(), {2.0f, 0.0f}); // passed through
}

TEST_F(CastLoopTest, AddBallItemIsReportedOnEveryCastThatTouchesIt) {
    GameObject* item = AddBallItem("Add", {1.0f, 0.0f}, {0.5f, 0.5f});
    Ball({0, 0, 0}, {1, 0});
    int touching = 0;
    for (int i = 0; i < 8; ++i) {
        size_t before = runtime->hits.size();
        Step(0.25f);
        touching += runtime->hits.size() > before;
    }
    EXPECT_GE(touching, 3); // the item spans 0.5 + 2R: several casts of 0.25 touch it
    EXPECT_EQ(runtime->Count("hit", Id(item)), touching);
    EXPECT_EQ(addBalls, touching);
    ExpectNear(ball->Position.xy(), {2.0f, 0.0f});
}

TEST_F(CastLoopTest, DirectionChangerSendsTheBallUpFromTheContact) {
    Components::Level->random.emplace(7);
    float minX = std::cos(60.0f * engine::Mathf::Deg2Rad), maxX = std::cos(30.0f * engine::Mathf::Deg2Rad);
    GameObject* changer = Changer("Change", {0.0f, 1.0f}, {0.5f, 0.5f}, minX, maxX);
    Ball({0, 0, 0}, {0, 1});
    BallCastResult r = Step(1.0f);
    EXPECT_EQ(runtime->Count("hit", Id(changer)), 1);
    EXPECT_EQ(runtime->Count("wait", Id(changer)), 1);
    Vector2 d = r.direct.xy();
    EXPECT_NEAR(d.magnitude(), 1.0f, 1e-5f);
    float raw = d.x / d.y; // before normalising the direction was (x, 1)
    EXPECT_GE(raw, minX);
    EXPECT_LT(raw, maxX);
    // Contact at y = 0.75 - R = 0.65; the rest of the move (0.35) along the new direction.
    ExpectNear(ball->Position.xy(), Vector2(0.0f, 0.65f) + d * 0.35f, 1e-3f);
}

TEST_F(CastLoopTest, BlackHoleTeleportsAndTheLoopGuardTurnsTwoDegrees) {
    // White hole at (0, -3), black at (0, 0): the loop direction is straight up.
    HolePair({0, 0}, {0, -3}, 0.2f);
    Ball({-0.25f, -1, 0}, {0.3f, 1.0f}); // within 0.5 of (0, 1) in both components
    Vector2 before = Vector2(0.3f, 1.0f).normalized();
    BallCastResult r = Step(1.0f);
    Vector2 turned = Vector2(before.x * BallCastLoop::AVOID_LOOP_X - before.y * BallCastLoop::AVOID_LOOP_Y,
                             before.x * BallCastLoop::AVOID_LOOP_Y + before.y * BallCastLoop::AVOID_LOOP_X)
                         .normalized();
    ExpectNear(r.direct.xy(), turned, 1e-5f);
    EXPECT_LT(ball->Position.y, -1.5f); // went on from the white hole
}

TEST_F(CastLoopTest, BlackHoleFarFromTheLoopDirectionKeepsTheDirection) {
    HolePair({0, 0}, {0, -3}, 0.2f);
    Ball({-1, -0.1f, 0}, {1.0f, 0.1f});
    BallCastResult r = Step(1.5f);
    ExpectNear(r.direct.xy(), Vector2(1.0f, 0.1f).normalized(), 1e-6f);
}

struct LoopGuardCase {
    const char* name;
    Vector2 white;     // the black hole is at the origin; the loop runs from white to black
    Vector2 direction; // of the ball entering it
    bool turned;
};

class LoopGuardTest : public CastLoopTest, public ::testing::WithParamInterface<LoopGuardCase> {};

// The loop guard turns a ball entering a black hole within 0.5 of the loop direction in both
// components by 2 degrees, and only then.
TEST_P(LoopGuardTest, TurnsOnlyWithinHalfOfTheLoopDirection) {
    const LoopGuardCase& c = GetParam();
    HolePair({0, 0}, c.white, 0.2f);
    Ball(Vector3(c.direction * -0.6f), c.direction);
    BallCastResult r = Step(1.0f);
    const float turn = 2.0f * engine::Mathf::Deg2Rad;
    Vector2 expected = c.turned ? Vector2(c.direction.x * std::cos(turn) - c.direction.y * std::sin(turn),
                                          c.direction.x * std::sin(turn) + c.direction.y * std::cos(turn))
                                : c.direction;
    ExpectNear(r.direct.xy(), expected, 1e-5f);
}

INSTANTIATE_TEST_SUITE_P(
    BlackHole, LoopGuardTest,
    ::testing::Values(LoopGuardCase{"XOffBy045", {0, -3}, {0.45f, 0.8930286f}, true},
                      LoopGuardCase{"XOffBy055", {0, -3}, {0.55f, 0.8351647f}, false},
                      LoopGuardCase{"YOffBy045", {-3, 0}, {0.8930286f, 0.45f}, true},
                      LoopGuardCase{"YOffBy055", {-3, 0}, {0.8351647f, 0.55f}, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(CastLoopTest, StopLineStopsTheBallAtTheContact) {
    GameObject* stop = Block("Stop", {0, -1.0f}, {10, 0.2f});
    loop.SetStopObject(stop);
    Ball({0.5f, 0, 0}, {0.6f, -0.8f});
    Vector3 before = ball->Position;
    BallCastResult r = Step(2.0f);
    EXPECT_TRUE(r.isStop);
    EXPECT_NEAR(r.contact.y, -0.9f + R, 1e-4f);
    EXPECT_NEAR(r.contact.x, 0.5f + 0.6f * (0.8f / 0.8f), 1e-4f);
    EXPECT_EQ(ball->Position, before); // the controller places a stopped ball
}

TEST_F(CastLoopTest, TenCastsUsedWithoutWayTurnTheBallAlongTheWallAndItMovesOn) {
    // A corridor exactly one ball wide, entered across: every cast bounces at distance 0.
    constexpr float r = 0.25f;
    GameObject* left = Block("L", {-0.75f, 0}, {1, 4});
    GameObject* right = Block("Rt", {0.75f, 0}, {1, 4});
    Ball({0, 0, 0}, {1, 0});
    BallCastResult out = Step(0.5f, r);
    EXPECT_EQ(runtime->Count("hit", Id(right)) + runtime->Count("hit", Id(left)), BallCastLoop::MAX_CASTS);
    EXPECT_EQ(ball->Position, Vector3(0, 0, 0));
    EXPECT_NEAR(std::fabs(out.direct.y), 1.0f, 1e-6f); // along the walls
    ball->Direct = out.direct;
    Step(0.5f, r);
    EXPECT_NEAR(std::fabs(ball->Position.y), 0.5f, 1e-4f); // and on the next step it slides
    EXPECT_NEAR(ball->Position.x, 0.0f, 1e-6f);
}

TEST_F(CastLoopTest, TenBouncesInOneStepKeepTheWayMade) {
    // A channel a little wider than the ball: ten bounces cover 0.32 of a 0.5 step.
    Block("L", {-0.5f - R - 0.01f, 0}, {1, 10});
    Block("Rt", {0.5f + R + 0.01f, 0}, {1, 10});
    Ball({0, 0, 0}, {0.6f, 0.8f});
    float lastY = 0.0f;
    for (int step = 0; step < 3; ++step) {
        BallCastResult out = Step(0.5f);
        ball->Direct = out.direct;
        EXPECT_GT(ball->Position.y, lastY + 0.2f) << "step " << step;
        EXPECT_LE(std::fabs(ball->Position.x), 0.01f + 1e-5f);
        lastY = ball->Position.y;
    }
}

TEST_F(CastLoopTest, BallMovingAlongAFaceItTouchesSlidesOn) {
    GameObject* brick = Brick("B", {0, -0.5f}, {2, 1}, 5);
    Ball({-0.5f, R, 0}, {1, 0}); // resting on the top face, moving exactly along it
    BallCastResult r = Step(0.3f);
    ExpectNear(ball->Position.xy(), {-0.2f, R});
    ExpectNear(r.direct.xy(), {1, 0});
    EXPECT_LE(runtime->Count("hit", Id(brick)), 1);
}

TEST_F(CastLoopTest, GrazingShotIntoARoundObstacleWithHitPointsBounces) {
    // At the contact the true normal (0.8, 0.6) faces the motion by a hair; snapped onto the
    // diagonal it would lie behind the ball, and the ball would enter the obstacle unhurt.
    GameObject* post = GameObject::Create("Post");
    post->SetLayer(BRICK_LAYER);
    post->AddComponent<engine::CircleCollider2D>()->SetRadius(0.3f);
    Components::MapTransform->Add(Id(post), std::make_shared<TransformComponent>(post->transform()));
    Components::MapHitPoint->Add(Id(post), std::make_shared<HitPointComponent>(5, nullptr, nullptr));
    Components::MapObstacle->Add(Id(post), std::make_shared<ObstacleComponent>(0, 0, 1, 1));
    const Vector2 n{0.8f, 0.6f};
    const Vector2 d = Vector2(-0.62f, 0.785f).normalized();
    ASSERT_LT(Vector2::Dot(n, d), 0.0f);
    ASSERT_GT(Vector2::Dot(BallBounce::SnapCorner(n), d), 0.0f);
    Vector2 atContact = n * (0.3f + R);
    Vector2 start = atContact - d * 0.5f;
    Ball({start.x, start.y, 0}, d);
    BallCastResult r = Step(0.6f);
    EXPECT_EQ(runtime->Count("hit", Id(post)), 1);
    ExpectNear(r.direct.xy(), Vector2::Reflect(d, n).normalized(), 2e-3f);
    EXPECT_GE(ball->Position.xy().magnitude(), 0.3f + R - 1e-3f); // outside the post
}

struct NudgeCase {
    const char* name;
    float shotTime;
    float lastHitTime;
    bool brick;      // the wall has hit points
    float expectedY; // of the direction before normalising, after a bounce off a vertical wall
};

class NudgeTest : public CastLoopTest, public ::testing::WithParamInterface<NudgeCase> {};

TEST_P(NudgeTest, SmallerComponentIsPushedOnQuietLongShots) {
    const NudgeCase& c = GetParam();
    if (c.brick)
        Brick("W", {1.0f, 0}, {0.2f, 4}, 5);
    else
        Block("W", {1.0f, 0}, {0.2f, 4});
    clock.shotTime = c.shotTime;
    clock.lastHitTime = c.lastHitTime;
    Ball({0, 0, 0}, {1, 0});
    BallCastResult r = Step(1.0f);
    ExpectNear(r.direct.xy(), Vector2(-1.0f, c.expectedY).normalized(), 1e-5f);
    EXPECT_FLOAT_EQ(clock.lastHitTime, c.brick ? c.shotTime : c.lastHitTime);
}

INSTANTIATE_TEST_SUITE_P(Times, NudgeTest,
                         ::testing::Values(NudgeCase{"At12sNoNudge", 12.0f, 0.0f, false, 0.0f},
                                           NudgeCase{"After12s", 12.5f, 0.0f, false, 0.1f}, // sign(0) is +1
                                           NudgeCase{"RecentHitNoNudge", 13.0f, 10.5f, false, 0.0f},
                                           NudgeCase{"After15s", 16.0f, 0.0f, false, 0.1f + 6.0f * 0.1f / 5.0f},
                                           NudgeCase{"HitPointsResetTheQuietTime", 16.0f, 0.0f, true, 0.0f}),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(CastLoopTest, DebugPauseBoxFreezesTheGameAndKeepsTheBall) {
    loop.SetPauseBox(engine::Bounds({0, 0, 0}, {2, 2, 10}));
    Ball({0.5f, 0, 0}, {1, 0});
    Step(0.25f);
    EXPECT_NEAR(ball->Position.x, 0.75f, 1e-5f);
    EXPECT_EQ(engine::Time::timeScale(), 1.0f);
    Step(0.5f); // would end at 1.25, outside
    EXPECT_NEAR(ball->Position.x, 0.75f, 1e-5f);
    EXPECT_EQ(engine::Time::timeScale(), 0.0f);
}

namespace {

class RecordingGroup : public IObstacleGroup {
public:
    void OnNewObstacle(int) override {}
    void OnObstacleHit(int ballObjID, int obsObjID) override { hits.push_back({ballObjID, obsObjID}); }
    void OnLaserHit(int, int) override {}
    void OnExploseHit(int, int) override {}
    void OnLightningHit(int) override {}
    void DisableObstacle(int) override {}
    std::vector<std::pair<int, int>> hits;
};

} // namespace

TEST_F(CastLoopTest, WithoutASinkContactsGoToTheObstacleRuntime) {
    auto group = std::make_shared<RecordingGroup>();
    GameObject* brick = Brick("B", {1.0f, 0}, {0.5f, 0.5f}, 5);
    Components::MapObstacleGroup->Add(
        Id(brick), std::make_shared<ObstacleGroupComponent>(std::vector<std::shared_ptr<IObstacleGroup>>{group}));
    board.m_HitSink = nullptr;
    board.m_ObsController = GameObject::Create("Obstacles")->AddComponent<ObstacleController>();
    Ball({0, 0, 0}, {1, 0});
    Step(1.0f);
    ASSERT_EQ(group->hits.size(), 1u);
    EXPECT_EQ(group->hits[0], std::make_pair(ballId, Id(brick)));
    EXPECT_TRUE(runtime->hits.empty());
}
