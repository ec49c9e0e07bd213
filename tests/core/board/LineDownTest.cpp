/*
 * Steps the board down with MoveAllObstacleDown and checks what that does to rows, table cells,
 * labels, beams, tweens and warnings. Each test spawns obstacles through the board, makes the
 * step, then reads the component maps by the object's instance id. The call returns true when a
 * brick ends in row 0 or below, and that result decides whether the move is animated or applied at
 * once. Rows change during the call itself, but positions and fades follow only as scene.Frames
 * lets time pass.
 */
#include <gtest/gtest.h>

#include "BoardScene.h"
#include "tests/support/ScopedGroup.h"
#include "core/components/TextRecords.h"
#include "core/groups/Groups.h"
#include "core/helpers/TransformHelper.h"
#include "core/obstacles/ObstacleComponents.h"
#include "engine/render/SpriteRenderer.h"

using namespace Nalvo2;
using board_test::BoardScene;

namespace {

struct LineDownTest : ::testing::Test {
    void SetUp() override {
        scene.Build();
        scene.Start(14, 10);
    }
    void TearDown() override { engine::Runtime::Reset(); }

    // Returns the instance id that keys the component maps, or 0 when nothing was spawned; 0 is
    // also what the table gives for a cell without an obstacle. Columns are signed around the
    // middle, so table lookups must go through ConvertTrueColumn first.
    int Spawn(int type, int row, int col, int hp = 3) {
        engine::GameObject* obj = scene.Board().SpawnObsById(type, row, col, hp);
        return obj ? obj->GetInstanceID() : 0;
    }
    static const ObstacleComponent& Obs(int id) { return Components::MapObstacle->Get(id); }
    static engine::GameObject* Obj(int id) { return Components::MapTransform->Get(id).Value->gameObject(); }
    static float LabelAlpha(int id) { return Components::MapText->Get(id).SubCanvas->alpha(); }
    // Expected local position of a 1 by 1 obstacle, taken from the board's own formula. The tests
    // therefore check which cell was chosen, not the arithmetic behind it.
    engine::Vector3 Cell(int row, int col) const {
        const BoardComponent& b = scene.Board();
        return BoardComponent::GetObstaclePosition(row, col, 1, 1, b.space, b.gridSize, b.zeroPoint.xy());
    }

    BoardScene scene;
};

class RetireCounter : public IObstacleGroup {
public:
    void OnNewObstacle(int) override {}
    void OnObstacleHit(int, int) override {}
    void OnLaserHit(int, int) override {}
    void OnExploseHit(int, int) override {}
    void OnLightningHit(int) override {}
    // Sets the disable flag itself because it replaces the real group, and the board reads the
    // outcome from the records. The counter shows that an item is retired once, not repeatedly.
    void DisableObstacle(int id) override {
        ++retired;
        Components::MapIsDisable->Get(id).Value = true;
    }
    int retired = 0;
};

} // namespace

// Two bricks go from row 2 to row 1 in the same step, yet the listener is told once: the warning
// belongs to the step, not to the obstacle.
TEST_F(LineDownTest, OneWarningHoweverManyObstaclesReachRowOne) {
    int a = Spawn(0, 2, -1), b = Spawn(0, 2, 1);
    Spawn(0, 5, 0);
    EXPECT_FALSE(scene.Board().MoveAllObstacleDown());
    EXPECT_EQ(Obs(a).Row, 1);
    EXPECT_EQ(Obs(b).Row, 1);
    EXPECT_EQ(scene.listener->warnings, 1);
}

// The brick from row 2 lands in row 1 and would warn by itself, but the other goes from row 1 to
// row 0, and a lost step suppresses the warning.
TEST_F(LineDownTest, NoWarningWhenTheSameLineDownIsLost) {
    Spawn(0, 2, -1);
    Spawn(0, 1, 1);
    EXPECT_TRUE(scene.Board().MoveAllObstacleDown());
    EXPECT_EQ(scene.listener->warnings, 0);
}

TEST_F(LineDownTest, NoWarningOnAnEndlessBallBoard) {
    Components::Level->isEndlessBall = true;
    Spawn(0, 2, 0);
    EXPECT_FALSE(scene.Board().MoveAllObstacleDown());
    EXPECT_EQ(scene.listener->warnings, 0);
}

TEST_F(LineDownTest, MovesAnimateToTheNewCellsAndAreRegisteredPerEntity) {
    int id = Spawn(0, 6, 2);
    // The label's tween is registered under the id of its RectTransform, apart from the obstacle's
    // own tween, so either can be looked up without the other.
    int label = Components::MapText->Get(id).Rect->GetInstanceID();
    scene.Board().MoveAllObstacleDown();
    EXPECT_EQ(Obs(id).Row, 5);
    EXPECT_TRUE(Components::MapTween->IsContain(id));
    EXPECT_TRUE(Components::MapTween->IsContain(label));
    EXPECT_EQ(Obj(id)->transform()->localPosition(), Cell(6, 2)); // the move has only begun
    // Long enough for the move to finish, which the zero count of active tweens at the end
    // confirms.
    scene.Frames(0.3);
    EXPECT_EQ(Obj(id)->transform()->localPosition(), Cell(5, 2));
    engine::RectTransform* rect = Components::MapText->Get(id).Rect.Get();
    // The label has to end over the obstacle's first child, so the expected point is that child's
    // world position projected onto the canvas. The projection is in floats, hence the tolerance.
    engine::Vector3 over =
        TransformHelper::WorldToCanvasPos(rect, scene.camera, Obj(id)->transform()->GetChild(0)->position());
    EXPECT_NEAR(rect->anchoredPosition().x, over.x, 1e-3f);
    EXPECT_NEAR(rect->anchoredPosition().y, over.y, 1e-3f);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
}

TEST_F(LineDownTest, ALostLineDownMovesRowsAndRebuildsWithoutTweens) {
    int low = Spawn(0, 1, 0), high = Spawn(0, 4, 0);
    EXPECT_TRUE(scene.Board().MoveAllObstacleDown());
    EXPECT_EQ(Obs(low).Row, 0);
    EXPECT_EQ(Obs(high).Row, 3);
    // A lost step leaves no tween behind, neither in the map nor running, so nothing can move the
    // objects afterwards.
    EXPECT_EQ(Components::MapTween->Count(), 0u);
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
    const LevelTableComponent& t = scene.Table();
    EXPECT_EQ(t.GetObjID(0, t.ConvertTrueColumn(0)), low);
    EXPECT_EQ(t.GetObjID(3, t.ConvertTrueColumn(0)), high);
    // The brick went from row 4 to row 3, so its old cell must be empty after the rebuild; a stale
    // id here would block or misdirect later lookups.
    EXPECT_FALSE(t.IsHasObj(4, t.ConvertTrueColumn(0)));
}

TEST_F(LineDownTest, AJumpBelowAStaticInRowZeroIsLostAndTakesNoCellOutsideTheGrid) {
    int glass = Spawn(302, 0, 0), brick = Spawn(0, 1, 0);
    EXPECT_TRUE(scene.Board().MoveAllObstacleDown());
    // The static obstacle keeps row 0, so the brick skips that row and goes from 1 straight to -1.
    // The table ignores the negative row: a lookup there gives 0 and the static one keeps its
    // cell.
    EXPECT_EQ(Obs(brick).Row, -1);
    const LevelTableComponent& t = scene.Table();
    EXPECT_EQ(t.GetObjID(0, t.ConvertTrueColumn(0)), glass);
    EXPECT_EQ(t.GetObjID(-1, t.ConvertTrueColumn(0)), 0);
    EXPECT_TRUE(scene.Board().MoveAllObstacleDown()); // and again: still harmless
    EXPECT_EQ(Obs(brick).Row, -2);
}

TEST_F(LineDownTest, HiddenRowsFadeInWhenTheyEnterTheView) {
    // Must be set before spawning, since the spawn already decides visibility: rows 4 and 5 lie
    // above the limit of 3 and start hidden. One step brings the first to row 3, in view, and the
    // second only to row 4.
    scene.Table().MaxRowView = 3;
    int entering = Spawn(0, 4, -1), above = Spawn(0, 5, 1);
    EXPECT_FALSE(Obj(entering)->activeSelf());
    EXPECT_EQ(LabelAlpha(entering), 0.0f);
    scene.Board().MoveAllObstacleDown();
    EXPECT_TRUE(Obj(entering)->activeSelf());
    EXPECT_EQ(LabelAlpha(entering), 1.0f);
    auto* sprite = Obj(entering)->GetComponent<engine::SpriteRenderer>();
    // The object and its label canvas are switched on at once, while the sprite and text colours
    // start at alpha 0 and are faded up over the next frames.
    EXPECT_EQ(sprite->color().a, 0.0f);
    EXPECT_EQ(Components::MapText->Get(entering).Value->color().a, 0.0f);
    EXPECT_FALSE(Obj(above)->activeSelf());
    EXPECT_EQ(LabelAlpha(above), 0.0f);
    scene.Frames(0.3);
    EXPECT_EQ(sprite->color().a, 1.0f);
    EXPECT_EQ(Components::MapText->Get(entering).Value->color().a, 1.0f);
}

TEST_F(LineDownTest, AColumnBeamStaysAtHalfTheViewHeightAndARowBeamFollowsItsRow) {
    // Both beam objects are configured before spawning, because the laser records receive their
    // beams at that point. The column type still gets no row beam, though one is available.
    scene.Board().laserEffectConfig.LaserV = engine::GameObject::Create("BeamV");
    scene.Board().laserEffectConfig.LaserH = engine::GameObject::Create("BeamH");
    int column = Spawn(100, 7, 2), row = Spawn(101, 6, -2);
    const LaserComponent& v = Components::MapLaser->Get(column);
    const LaserComponent& h = Components::MapLaser->Get(row);
    ASSERT_TRUE(v.ObjV);
    ASSERT_TRUE(h.ObjH);
    EXPECT_FALSE(v.ObjH);
    const int half = scene.Board().totalRowView / 2;
    EXPECT_EQ(v.ObjV->transform()->localPosition(), Cell(half, 2));
    // The row beam is centred on column 0 of its row, whatever column its obstacle is in (-2
    // here).
    EXPECT_EQ(h.ObjH->transform()->localPosition(), Cell(6, 0));
    scene.Board().MoveAllObstacleDown();
    EXPECT_EQ(v.ObjV->transform()->localPosition(), Cell(half, 2));
    EXPECT_EQ(h.ObjH->transform()->localPosition(), Cell(5, 0));
}

TEST_F(LineDownTest, ItemsWithoutHitPointsReachingRowZeroAreRetiredByTheirGroups) {
    auto counter = std::make_shared<RetireCounter>();
    // Installed before the spawn, so that the item works with the counting group from the start.
    glimmer_test::ScopedGroup standIn(Groups::ObstacleGeneric, counter);
    int item = Spawn(400, 1, 0);
    bool lost = scene.Board().MoveAllObstacleDown();
    // The item goes from row 1 to row 0 like a losing brick would, but having no hit points it
    // does not lose the level.
    EXPECT_FALSE(lost);
    EXPECT_EQ(counter->retired, 1);
    EXPECT_FALSE(scene.Table().IsHasObj(0, scene.Table().ConvertTrueColumn(0))); // retired: no cell in the rebuild
    EXPECT_FALSE(Components::MapTween->IsContain(item));
}

TEST_F(LineDownTest, TheEndlessBoardWarningFollowsRowOne) {
    Spawn(0, 1, 0);
    scene.Board().CheckWarningRapid(); // not an endless-ball board: nothing
    // Adding both counters proves in one check that the effect was neither shown nor hidden.
    EXPECT_EQ(scene.effects->shown + scene.effects->hidden, 0);
    Components::Level->isEndlessBall = true;
    scene.Board().CheckWarningRapid();
    EXPECT_EQ(scene.effects->shown, 1);
    Spawn(302, 1, 2); // a static one in row 1 alone would not warn
    // The brick leaves row 1 for row 0, so no obstacle that counts for the warning is left there
    // and the next check hides the effect.
    scene.Board().MoveAllObstacleDown();
    scene.Board().CheckWarningRapid();
    EXPECT_EQ(scene.effects->hidden, 1);
}
