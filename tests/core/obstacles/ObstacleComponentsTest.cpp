/*
 * Builds obstacle components directly from plain values and bare scene objects, with no board or
 * system running, and checks the state they hold right after construction. Two tests go further:
 * one destroys the beam a laser refers to, the other applies damage to hit points. The runtime is
 * reset before and after each test, so objects made by one test cannot reach the next.
 */
#include <gtest/gtest.h>

#include "core/obstacles/ObstacleComponents.h"
#include "engine/object/Runtime.h"

using namespace Nalvo2;
using engine::GameObject;
using engine::Vector3;

namespace {
struct ObstacleComponentsTest : ::testing::Test {
    void SetUp() override { engine::Runtime::Reset(); }
    void TearDown() override { engine::Runtime::Reset(); }
};
} // namespace

TEST_F(ObstacleComponentsTest, ObstacleStartsWithItsBlockAndAnIdleSolverState) {
    ObstacleComponent o(5, -3, 2, 1);
    EXPECT_EQ(o.Row, 5);
    EXPECT_EQ(o.Col, -3);
    EXPECT_EQ(o.Width, 2);
    EXPECT_EQ(o.Height, 1);
    EXPECT_FALSE(o.IsMoveDown);
    EXPECT_EQ(o.NextRow, 0);
    EXPECT_FALSE(o.IsWaitDestroy);
    EXPECT_EQ(o.TimeStartWaitDestroy, 0.0f);
}

TEST_F(ObstacleComponentsTest, DirectionChangerStoresTheCosinesOfItsRange) {
    auto c = ChangeDirectionComponent::FromAngles(60, 120);
    EXPECT_EQ(c.AngleY, 1.0f);
    // The range is given in degrees and kept as cosines: cos 60 is 0.5 and cos 120 is -0.5. Cosine
    // falls as the angle grows from 0 to 180, so the smaller angle holds the larger X.
    EXPECT_NEAR(c.AngleMinX, 0.5f, 1e-6f);
    EXPECT_NEAR(c.AngleMaxX, -0.5f, 1e-6f);
    EXPECT_FALSE(c.IsActivated);
}

TEST_F(ObstacleComponentsTest, ABlackHoleAimsAtItsWhiteHoleAndAWhiteHoleKeepsOnlyItsFlag) {
    auto* white = GameObject::Create("white");
    auto* black = GameObject::Create("black");
    white->transform()->SetPosition({1, 1, 0});
    black->transform()->SetPosition({4, 5, 0});
    HoleComponent b(true, white->transform(), black->transform());
    EXPECT_TRUE(b.IsBlackHole);
    EXPECT_EQ(b.DesPos, Vector3(1, 1, 0));
    // A unit vector pointing from the white hole to the black one: (4, 5) minus (1, 1) is (3, 4),
    // whose length is 5, which gives (0.6, 0.8).
    EXPECT_EQ(b.LoopDirect, Vector3(0.6f, 0.8f, 0));
    HoleComponent w(false, white->transform(), black->transform());
    EXPECT_FALSE(w.IsBlackHole);
    EXPECT_EQ(w.DesPos, Vector3::zero());
    EXPECT_EQ(w.LoopDirect, Vector3::zero());
    HoleComponent lonely(true, nullptr, black->transform()); // an unpaired hole stays inert
    EXPECT_EQ(lonely.DesPos, Vector3::zero());
}

TEST_F(ObstacleComponentsTest, ALaserSwitchesOnTheBeamsItHas) {
    auto* beam = GameObject::Create("beamV");
    // Switched off first, so that the active flag checked below can only come from the laser's
    // constructor.
    beam->SetActive(false);
    LaserComponent laser(beam, nullptr, LaserType::Verticle);
    EXPECT_TRUE(beam->activeSelf());
    EXPECT_EQ(laser.TransV, beam->transform());
    EXPECT_FALSE(laser.ObjH);
    EXPECT_FALSE(laser.TransH);
    EXPECT_FALSE(laser.IsActivated);
    engine::DestroyImmediate(beam);
    EXPECT_FALSE(laser.ObjV); // a destroyed beam reads as none
}

TEST_F(ObstacleComponentsTest, ShadowRotateAndAddBallRecordTheirObjects) {
    auto* obs = GameObject::Create("obs");
    auto* shadow = GameObject::Create("shadow", obs->transform());
    shadow->transform()->SetLocalScale({1.2f, 0.8f, 1});
    auto* renderer = shadow->AddComponent<engine::SpriteRenderer>();
    // Red before and white after: the constructor itself paints the renderer with the colour it is
    // given.
    renderer->SetColor(engine::Color::red());
    ShadowComponent s(renderer, engine::Color::white());
    EXPECT_EQ(renderer->color(), engine::Color::white());
    EXPECT_EQ(s.StartScale, engine::Vector2(1.2f, 0.8f));
    EXPECT_EQ(s.Transform, shadow->transform());
    EXPECT_FALSE(s.IsTweening);
    EXPECT_FALSE(s.Tween.IsActive());
    RotateComponent r(obs, true, 90);
    EXPECT_EQ(r.Transform, obs->transform());
    AddBallComponent a(obs, {1, -4, 0});
    EXPECT_EQ(a.DesPos, Vector3(1, -4, 0));
    EXPECT_EQ(a.Obj, obs);
    EXPECT_FALSE(a.CloneObj);
    EXPECT_FALSE(a.IsActivated);
    ExploseComponent e(nullptr, nullptr, obs, LaserType::Around);
    EXPECT_EQ(e.TransA, obs->transform());
    EXPECT_FALSE(e.TransV);
}

TEST_F(ObstacleComponentsTest, DamageNeverTakesHitPointsBelowZero) {
    HitPointComponent hp(3, nullptr, nullptr);
    // 3 minus 5 would be -2; the value stops at 0, and a further hit of 0 leaves it there.
    hp.TakeDamage(5);
    EXPECT_EQ(hp.Value, 0);
    EXPECT_TRUE(hp.IsDead());
    hp.TakeDamage(0);
    EXPECT_EQ(hp.Value, 0);
    HitPointComponent alive(4, nullptr, nullptr);
    alive.TakeDamage(1);
    EXPECT_EQ(alive.Value, 3);
    EXPECT_FALSE(alive.IsDead());
}

TEST_F(ObstacleComponentsTest, ABrickIsStaticWhenItHasAStaticPart) {
    BrickComponent b;
    EXPECT_FALSE(b.IsStatic());
    EXPECT_FALSE(b.isActive);
    // Attaching the part is all that changes here, so IsStatic depends on its presence and not on
    // isActive.
    b.staticObs = std::make_shared<StaticObsComponent>(true);
    EXPECT_TRUE(b.IsStatic());
}
