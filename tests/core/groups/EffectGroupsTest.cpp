// The looks the effect groups add: the hit pulse, laser beams, explosion looks and add-ball items.
#include <gtest/gtest.h>

#include "GroupBoard.h"
#include "core/groups/HitEffectGroup.h"
#include "core/tweens/TweenSystem.h"
#include "engine/tween/Tweens.h"

using namespace Nalvo2;
using glimmer_test::Journal;

namespace {

constexpr double FRAME = 1.0 / 64;

struct EffectGroupsTest : ::testing::Test {
    void SetUp() override { board.Build(); }
    ShadowComponent& Shadow(int id) const { return Components::MapShadow->Get(id); }
    group_test::GroupBoard board;
};

} // namespace

TEST_F(EffectGroupsTest, AHitPulsesTheShadowOnceAtATime) {
    const int brick = board.Spawn(0, 3, 0, 10);
    ShadowComponent& shadow = Shadow(brick);
    engine::GameObject* shadowObj = shadow.Transform->gameObject();
    EXPECT_FALSE(shadowObj->activeSelf()); // hidden from spawn
    const engine::Vector2 start = shadow.StartScale;
    board.BallHit(brick);
    EXPECT_TRUE(shadow.IsTweening);
    EXPECT_TRUE(shadowObj->activeSelf());
    EXPECT_FLOAT_EQ(shadow.Renderer->color().a, 0.6f);
    EXPECT_EQ(Components::MapTween->Get(brick).Value, shadow.Tween);
    board.scene.Frames(0.1);
    const engine::Vector3 mid = shadow.Transform->localScale();
    EXPECT_GT(mid.x, start.x);
    board.BallHit(brick); // during the pulse: not restarted
    EXPECT_EQ(shadow.Transform->localScale(), mid);
    board.scene.Frames(0.2);
    EXPECT_FALSE(shadow.IsTweening);
    EXPECT_FALSE(shadowObj->activeSelf());
    // The shadow is hidden at its largest, 1.5 times the start size as set in the board's config,
    // and isn't scaled back when the pulse ends.
    EXPECT_EQ(shadow.Transform->localScale().xy(), start * 1.5f);
    // Both hits cost a hit point, 10 to 8, though the second started no pulse.
    EXPECT_EQ(board.HP(brick), 8);
}

TEST_F(EffectGroupsTest, PathsAndSkillsPulseOnlyObstaclesWithHitPoints) {
    const int brick = board.Spawn(0, 3, 0, 10), stone = board.Spawn(300, 3, 1);
    auto* pulse = Groups::As<HitEffectGroup>(Groups::ObstacleHitEffect);
    for (int id : {brick, stone}) {
        // The group is called directly, without a ball hit; the stone has no hit points, so its
        // shadow stays still.
        pulse->OnLightningHit(id);
        EXPECT_EQ(Shadow(id).IsTweening, id == brick);
    }
    pulse->DisableObstacle(brick); // stopped where it is
    EXPECT_FALSE(Shadow(brick).Tween.IsActive());
    Components::MapIsDisable->Get(brick).Value = true;
    pulse->OnObstacleHit(0, brick); // retired: no pulse
    EXPECT_FALSE(Shadow(brick).IsTweening);
}

TEST_F(EffectGroupsTest, ACrossLaserShowsBothBeamsOnEveryFiringAndTheModeHidesThem) {
    const int laser = board.Spawn(102, 4, 0);
    const LaserComponent& record = Components::MapLaser->Get(laser);
    // The beams have to start hidden, or the checks after the hit would prove nothing.
    ASSERT_FALSE(record.ObjV->activeSelf());
    // No frames run between the two shots, so the second meets beams that are already shown; the
    // sound count has to reach 2 all the same.
    for (int shot = 1; shot <= 2; ++shot) {
        board.BallHit(laser);
        EXPECT_TRUE(record.ObjV->activeSelf());
        EXPECT_TRUE(record.ObjH->activeSelf());
        EXPECT_TRUE(record.EffectH->isPlaying());
        EXPECT_EQ(board.Count("sound laser"), shot);
    }
    // Going through the obstacle's whole set of groups hides the beams, retires the laser and
    // frees its cell in one call.
    board.GroupsOf(laser).DisableObstacle(laser);
    EXPECT_FALSE(record.ObjV->activeSelf());
    EXPECT_FALSE(record.ObjH->activeSelf());
    EXPECT_TRUE(board.Retired(laser));
    EXPECT_FALSE(board.HoldsCell(laser));
    // A burst laser fires both ways but shows no beam of its own.
    const int burst = board.Spawn(103, 6, 0);
    board.BallHit(burst);
    EXPECT_FALSE(Components::MapLaser->Get(burst).ObjV->activeSelf());
    // Two shots of the cross laser and one of the burst laser.
    EXPECT_EQ(board.Count("sound laser"), 3);
}

TEST_F(EffectGroupsTest, AnExplosiveGlowsOnItsLayerAndItsLookIsReturnedOnce) {
    // One hit point, so the first hit kills it.
    const int first = board.Spawn(203, 4, 0, 1);
    const ExploseComponent& record = Components::MapExplose->Get(first);
    ASSERT_TRUE(record.ObjIdleFX);
    const engine::Transform* obstacle = Components::MapTransform->Get(first).Value.Get();
    EXPECT_EQ(record.ObjIdleFX->transform()->parent(), obstacle);
    EXPECT_EQ(record.ObjIdleFX->layer(), obstacle->gameObject()->layer());
    EXPECT_EQ(record.ObjIdleFX->transform()->position(), obstacle->position());
    EXPECT_GT(record.ObjIdleFX->GetComponent<engine::ParticleSystem>()->main().startSizeX, 0.0f);

    board.BallHit(first); // killed: the look from the death and from the look group, one copy kept
    EXPECT_TRUE(board.Count("sound explose") == 1);
    EXPECT_EQ(ScenePool::CountSpawned(board.config.ExploseA.Get()), 1);
    // Kept as a plain pointer because DisableObstacle empties record.ObjFX, while the object
    // itself lives on in the pool.
    engine::GameObject* look = record.ObjFX.Get();
    board.GroupsOf(first).DisableObstacle(first);
    EXPECT_FALSE(record.ObjFX);
    EXPECT_TRUE(ScenePool::IsPooled(look));
    // Another explosive takes the same copy from the pool; the first one's records no longer reach it.
    const int second = board.Spawn(203, 6, 2, 1);
    board.GroupsOf(second).OnExploseHit(0, second);
    EXPECT_EQ(Components::MapExplose->Get(second).ObjFX.Get(), look);
    // A repeated call for the first explosive must leave the copy alone, since the second one now
    // uses it. If the first record still pointed at it, the copy could go back to the pool while
    // in use.
    board.GroupsOf(first).DisableObstacle(first);
    EXPECT_TRUE(look->activeSelf());
    EXPECT_FALSE(ScenePool::IsPooled(look));
}

TEST_F(EffectGroupsTest, AnAddBallItemFliesToTheLaunchLineAndLandsAtTheNextLaunchPoint) {
    Systems::HitPoint->GameMode = Mode::Level;
    // Sets the height of the launch line, which the check on DesPos.y below expects as the landing
    // height.
    board.scene.Board().startPosY = -4.0f;
    const int item = board.Spawn(400, 3, 2);
    AddBallComponent& record = Components::MapAddBall->Get(item);
    // Copied before the hit, since the clone has to start where the item stood.
    const engine::Vector3 from = Components::MapTransform->Get(item).Value->position();
    board.BallHit(item);
    EXPECT_TRUE(record.IsActivated);
    EXPECT_FALSE(record.Obj->activeSelf());
    ASSERT_TRUE(record.CloneObj);
    engine::Transform* ball = record.CloneObj->transform();
    EXPECT_TRUE(record.CloneObj->activeSelf());
    EXPECT_EQ(ball->position(), from);
    EXPECT_TRUE(board.Retired(item));
    EXPECT_FALSE(board.HoldsCell(item));
    // Journal entries are compared in order: the counter comes before the sound.
    EXPECT_EQ(board.journal, (Journal{"weekly addball", "sound addball"}));
    EXPECT_EQ(ScenePool::CountSpawned(board.config.BonusExploseFx.Get()), 1);
    engine::Runtime::Steps(31, FRAME);
    EXPECT_NE(ball->position(), record.DesPos); // still flying just before 0.5 s
    engine::Runtime::Steps(2, FRAME);
    EXPECT_EQ(ball->position(), record.DesPos);
    EXPECT_EQ(record.DesPos.y, -4.0f);

    // Has to be set before DisableObstacle, which starts the second flight to this point.
    record.NextStartPos = {1.5f, -4.0f, 0};
    board.GroupsOf(item).DisableObstacle(item); // the end of the turn
    // The flight is registered under the clone's instance id, not under the item's.
    EXPECT_TRUE(Components::MapTween->IsContain(record.CloneObj->GetInstanceID()));
    engine::Runtime::Steps(33, FRAME);
    EXPECT_FLOAT_EQ(ball->position().x, 1.5f);
    EXPECT_FALSE(record.CloneObj->activeSelf());
    // Neither landing adds a second sound.
    EXPECT_EQ(board.Count("sound addball"), 1);
}

TEST_F(EffectGroupsTest, OnAnEndlessBoardATouchedAddBallItemOnlyDisappears) {
    Components::Level->isEndlessBall = true;
    const int item = board.Spawn(400, 3, 2);
    board.BallHit(item);
    const AddBallComponent& record = Components::MapAddBall->Get(item);
    EXPECT_FALSE(record.Obj->activeSelf());
    EXPECT_FALSE(record.CloneObj);
    EXPECT_TRUE(board.journal.empty());
    // Unlike in Level mode, the item isn't retired and keeps its cell; nothing is counted and no
    // sound plays.
    EXPECT_FALSE(board.Retired(item));
    EXPECT_TRUE(board.HoldsCell(item));
}

TEST_F(EffectGroupsTest, InClassicAPickUpCountsForClassicToo) {
    Systems::HitPoint->GameMode = Mode::Classic;
    board.BallHit(board.Spawn(400, 3, 2));
    // Classic adds its own counter after the general one, where Level mode records a single weekly
    // entry.
    EXPECT_EQ(board.journal, (Journal{"weekly addball", "weekly addball classic", "sound addball"}));
}
