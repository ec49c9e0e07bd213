#include <gtest/gtest.h>

#include "core/components/TextRecords.h"
#include "core/disable/DisableSystem.h"
#include "core/grid/LevelTableSystem.h"
#include "core/groups/AddBallEffectGroup.h"
#include "core/groups/Groups.h"
#include "tests/gameplay/skills/SkillScene.h"

using namespace Nalvo2;
using skill_test::SkillScene;
using skill_test::SkillTest;

namespace {

float LabelAlpha(int id) {
    const UITextComponent& label = Components::MapText->Get(id);
    return label.SubCanvas ? label.SubCanvas->alpha() : 1.0f;
}

TEST_F(SkillTest, UndoBringsBackTheBricksTheShotDestroyedWithTheirPointsAndCells) {
    struct Placed {
        int row, col, hp, id;
    };
    Placed bricks[] = {{1, -2, 2, 0}, {1, 0, 3, 0}, {2, 1, 1, 0}, {4, 0, 6, 0}};
    for (Placed& b : bricks) b.id = scene.Spawn(skill_test::SQUARE, b.row, b.col, b.hp);
    scene.StartGame();
    scene.Shoot();
    for (int k = 0; k < 3; ++k) SkillScene::Hit(bricks[k].id, bricks[k].hp); // destroyed
    SkillScene::Hit(bricks[3].id, 2);                                            // damaged
    ASSERT_TRUE(SkillScene::Retired(bricks[0].id));
    ASSERT_EQ(scene.Cell(1, -2), 0);
    ASSERT_EQ(scene.TotalHp(), 4);
    ASSERT_TRUE(scene.skills->CanUndo());

    scene.Raise(GameEvent::SKILL_UNDO_SHOT);

    for (const Placed& b : bricks) {
        EXPECT_EQ(SkillScene::Hp(b.id), b.hp) << b.row << "," << b.col;
        EXPECT_FALSE(SkillScene::Retired(b.id));
        EXPECT_TRUE(SkillScene::Shown(b.id));
        EXPECT_EQ(scene.Cell(b.row, b.col), b.id);
        EXPECT_EQ(LabelAlpha(b.id), 1.0f);
        EXPECT_EQ(Components::MapText->Get(b.id).Value->text(), std::to_string(b.hp));
    }
    EXPECT_EQ(scene.TotalHp(), 2 + 3 + 1 + 6);
    EXPECT_EQ(Systems::HitPoint->GetTotalObstacleHitPoint(), scene.TotalHp());
    EXPECT_FALSE(scene.skills->CanUndo());
    EXPECT_TRUE(scene.skills->CanLightning());
}

TEST_F(SkillTest, UndoResetsTheItemsTheShotTouched) {
    const int laser = scene.Spawn(skill_test::LASER_COLUMN, 6, -3);
    const int changer = scene.Spawn(skill_test::CHANGER, 6, 3);
    const int item = scene.Spawn(skill_test::ADD_BALL, 5, 0);
    const int untouched = scene.Spawn(skill_test::CHANGER, 7, 3);
    scene.StartGame();
    scene.Shoot();
    SkillScene::Hit(laser);
    SkillScene::Hit(changer);
    SkillScene::Hit(item);
    ASSERT_TRUE(Components::MapLaser->Get(laser).IsActivated);
    ASSERT_TRUE(Components::MapChangeDirection->Get(changer).IsActivated);
    ASSERT_TRUE(SkillScene::Retired(item));

    scene.Raise(GameEvent::SKILL_UNDO_SHOT);

    EXPECT_FALSE(Components::MapLaser->Get(laser).IsActivated);
    EXPECT_FALSE(Components::MapChangeDirection->Get(changer).IsActivated);
    EXPECT_FALSE(Components::MapChangeDirection->Get(untouched).IsActivated);
    const AddBallComponent& picked = Components::MapAddBall->Get(item);
    EXPECT_FALSE(picked.IsActivated);
    EXPECT_FALSE(picked.CloneObj);
    EXPECT_FALSE(SkillScene::Retired(item));
    EXPECT_TRUE(SkillScene::Shown(item));
    EXPECT_EQ(scene.Cell(5, 0), item);
}

// The skin's ball picture in the shared add-ball group for one test.
struct FlyingBall {
    FlyingBall() : group(Groups::As<AddBallEffectGroup>(Groups::AddBallEffect)) {
        picture = engine::GameObject::Create("Skin ball");
        group->ballTemplate = picture;
    }
    ~FlyingBall() { group->ballTemplate = nullptr; }
    AddBallEffectGroup* group;
    engine::GameObject* picture;
};

TEST_F(SkillTest, UndoTakesBackTheFlyingBallSoTheNextPickUpFliesItsOwn) {
    FlyingBall skin;
    ASSERT_NE(skin.group, nullptr);
    const int item = scene.Spawn(skill_test::ADD_BALL, 5, 0);
    scene.StartGame();
    scene.Shoot();
    SkillScene::Hit(item);
    const AddBallComponent& picked = Components::MapAddBall->Get(item);
    ASSERT_TRUE(picked.CloneObj);
    engine::Ref<engine::GameObject> firstFlight = picked.CloneObj;

    scene.Raise(GameEvent::SKILL_UNDO_SHOT);
    scene.board.Frames(0.1); // the flight's object goes at the end of the frame
    EXPECT_FALSE(firstFlight);
    EXPECT_FALSE(picked.CloneObj);

    scene.Shoot();
    SkillScene::Hit(item);
    ASSERT_TRUE(picked.CloneObj);
    EXPECT_TRUE(picked.CloneObj->activeSelf());
}

TEST_F(SkillTest, UndoKeepsWhatWasAlreadyTouchedBeforeTheShot) {
    const int changer = scene.Spawn(skill_test::CHANGER, 6, 3);
    scene.StartGame();
    SkillScene::Hit(changer); // touched by the last shot, which this undo does not cover
    scene.Shoot();
    scene.Raise(GameEvent::SKILL_UNDO_SHOT);
    EXPECT_TRUE(Components::MapChangeDirection->Get(changer).IsActivated);
}

TEST_F(SkillTest, UndoBeforeAnyShotOfTheGameDoesNothing) {
    const int brick = scene.Spawn(skill_test::SQUARE, 2, 0, 4);
    scene.StartGame();
    scene.Shoot(); // the last game's shot
    scene.StartGame();
    SkillScene::Hit(brick, 4);
    ASSERT_TRUE(SkillScene::Retired(brick));
    EXPECT_FALSE(scene.skills->CanUndo());
    scene.journal.clear();

    scene.Raise(GameEvent::SKILL_UNDO_SHOT);

    EXPECT_TRUE(SkillScene::Retired(brick));
    EXPECT_EQ(SkillScene::Hp(brick), 0);
    EXPECT_EQ(scene.Cell(2, 0), 0);
    EXPECT_EQ(scene.TotalHp(), 0);
    EXPECT_EQ(scene.journal, (glimmer_test::Journal{"weekly undo", "achievement undo 1"})); // counted all the same
}

TEST_F(SkillTest, UndoLeavesOutAnObstacleClearedFromTheStoreSinceTheShot) {
    const int kept = scene.Spawn(skill_test::SQUARE, 2, -1, 3);
    const int cleared = scene.Spawn(skill_test::SQUARE, 2, 1, 3);
    scene.StartGame();
    scene.Shoot();
    SkillScene::Hit(kept, 3);
    Components::Remove(cleared);
    scene.Raise(GameEvent::SKILL_UNDO_SHOT);
    EXPECT_EQ(SkillScene::Hp(kept), 3);
    EXPECT_FALSE(Components::MapHitPoint->IsContain(cleared));
    EXPECT_EQ(scene.TotalHp(), 3);
}

TEST_F(SkillTest, TheRestoredTotalLeavesOutObstaclesRetiredBeforeTheShot) {
    const int inPlay = scene.Spawn(skill_test::SQUARE, 2, -1, 3);
    const int outOfPlay = scene.Spawn(skill_test::SQUARE, 2, 1, 5);
    scene.StartGame();
    Systems::Disable->DisableObstacle(outOfPlay); // retired with points left
    Systems::LevelTable->SetNoObstacle(outOfPlay);
    scene.board.Table().totalHP -= 5;
    scene.Shoot();
    SkillScene::Hit(inPlay, 3);
    scene.Raise(GameEvent::SKILL_UNDO_SHOT);
    EXPECT_TRUE(SkillScene::Retired(outOfPlay));
    EXPECT_EQ(scene.Cell(2, 1), 0);
    EXPECT_EQ(scene.TotalHp(), 3);
}

} // namespace
