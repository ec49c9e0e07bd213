/*
 * Spawns obstacles by type id through the board and checks the records, sizes, positions, effect
 * objects and group calls that result. The tests look up the component maps by the new object's
 * instance id, or compare the object with the same helper formulas the game uses. Sliced pictures
 * get their size from the renderer and a fixed scale, simple ones from the scale alone. Group
 * notifications are order-sensitive: some come before the obstacle's cells are entered in the
 * table, and one after.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider2D.h"

#include <algorithm>
#include <set>

#include "BoardScene.h"
#include "tests/support/ScopedGroup.h"
#include "core/components/TextRecords.h"
#include "core/groups/Groups.h"
#include "core/groups/ObstacleGroupComponent.h"
#include "core/helpers/TransformHelper.h"
#include "core/obstacles/ObstacleComponents.h"
#include "engine/log/Debug.h"
#include "engine/render/SpriteRenderer.h"

using namespace Nalvo2;
using board_test::BoardScene;

namespace {

struct ObstacleFactoryTest : ::testing::Test {
    void SetUp() override {
        scene.Build();
        scene.Start();
    }
    void TearDown() override { engine::Runtime::Reset(); }

    engine::GameObject* Spawn(int type, int row, int col, int hp = 5) {
        return scene.Board().SpawnObsById(type, row, col, hp);
    }
    // Expected local position for an obstacle of w by h cells whose anchor is the given row and
    // column, computed with the board's own formula.
    engine::Vector3 Cell(int row, int col, int w = 1, int h = 1) const {
        const BoardComponent& b = scene.Board();
        return BoardComponent::GetObstaclePosition(row, col, w, h, b.space, b.gridSize, b.zeroPoint.xy());
    }

    BoardScene scene;
};

// Collects the names of the maps holding a record for this id, so that one set comparison finds
// missing and surplus records alike. A map without a line here goes unchecked.
std::set<std::string> MapsHolding(int id) {
    std::set<std::string> maps;
    // Takes the common map interface, because the maps hold different record types and only
    // membership matters here.
    auto note = [&](const char* name, const IComponentMap& map) {
        if (map.IsContain(id)) maps.insert(name);
    };
    note("IsDisable", *Components::MapIsDisable);
    note("IsActive", *Components::MapIsActive);
    note("Transform", *Components::MapTransform);
    note("Text", *Components::MapText);
    note("HitPoint", *Components::MapHitPoint);
    note("Obstacle", *Components::MapObstacle);
    note("Group", *Components::MapObstacleGroup);
    note("Shadow", *Components::MapShadow);
    note("Laser", *Components::MapLaser);
    note("Explose", *Components::MapExplose);
    note("Rotate", *Components::MapRotate);
    note("AddBall", *Components::MapAddBall);
    note("ChangeDirection", *Components::MapChangeDirection);
    note("StaticObs", *Components::MapStaticObs);
    note("Hole", *Components::MapHole);
    note("Sound", *Components::MapSound);
    return maps;
}

// Notes which group heard of a new obstacle and whether its cells were taken by then.
class RecordingGroup : public IObstacleGroup {
public:
    // Keeps a reference to the caller's log, so the log must outlive the group. Several groups
    // share one log, which is what makes their relative order visible.
    RecordingGroup(std::string name, std::vector<std::pair<std::string, bool>>& log)
        : name_(std::move(name)), log_(log) {}
    void OnNewObstacle(int id) override {
        // Relies on the obstacle's record existing before any group is told of it.
        const ObstacleComponent& o = Components::MapObstacle->Get(id);
        const LevelTableComponent& t = *Components::LevelTable;
        // True when the table already gives this id for the obstacle's own cell, false when the
        // group is called before the cells are taken.
        log_.emplace_back(name_, t.GetObjID(o.Row, t.ConvertTrueColumn(o.Col)) == id);
    }
    void OnObstacleHit(int, int) override {}
    void OnLaserHit(int, int) override {}
    void OnExploseHit(int, int) override {}
    void OnLightningHit(int) override {}
    void DisableObstacle(int) override {}

private:
    std::string name_;
    std::vector<std::pair<std::string, bool>>& log_;
};

} // namespace

TEST_F(ObstacleFactoryTest, EachOptionalPartGivesItsRecord) {
    // Records expected for every type listed below; each case names only what comes on top of
    // them.
    const std::set<std::string> always{"IsDisable", "IsActive", "Transform", "Obstacle"};
    struct Case {
        int type;
        std::set<std::string> parts;
    };
    const Case cases[] = {
        {0, {"HitPoint", "Text", "Shadow", "Sound", "Group"}},
        {100, {"Laser", "Group"}},
        {203, {"HitPoint", "Text", "Shadow", "Explose", "Sound", "Group"}},
        {302, {"Shadow", "StaticObs", "Sound", "Group"}},
        {400, {"AddBall", "Group"}},
        {500, {"Shadow", "ChangeDirection", "Sound", "Group"}},
        {600, {"Rotate", "Sound", "Group"}},
        {700, {"HitPoint", "Text", "Shadow", "StaticObs", "Sound", "Group"}},
        {800, {}}, // holes get their part from the 100 Balls board; no group from the id
    };
    // Nine cases fill columns -4 to 4 of row 2, so no two obstacles share a cell.
    int col = -4;
    for (const Case& c : cases) {
        engine::GameObject* obj = Spawn(c.type, 2, col++);
        // Stops the test here, since the lines below dereference the object.
        ASSERT_NE(obj, nullptr) << c.type;
        std::set<std::string> want = always;
        want.insert(c.parts.begin(), c.parts.end());
        EXPECT_EQ(MapsHolding(obj->GetInstanceID()), want) << "type " << c.type;
    }
    EXPECT_EQ(scene.Table().totalHP, 15); // three types with hit points, 5 each
    int changer = 0;
    // Only one of the spawned types changes direction, so the loop ends holding its id.
    for (int id : *Components::MapChangeDirection->GetArrayObjID()) changer = id;
    const ChangeDirectionComponent& cd = Components::MapChangeDirection->Get(changer);
    // The limits are stored as cosines of angles, not as angles. Cosine falls as the angle grows,
    // so the minimum angle has the larger value: about 0.707 for 45 degrees against -0.707 for
    // 135.
    EXPECT_NEAR(cd.AngleMinX, std::cos(45 * engine::Mathf::Deg2Rad), 1e-6f);
    EXPECT_NEAR(cd.AngleMaxX, std::cos(135 * engine::Mathf::Deg2Rad), 1e-6f);
}

TEST_F(ObstacleFactoryTest, SlicedPicturesAreDrawnAtAFifthOfTwoAndAHalfTimesTheirSize) {
    const BoardComponent& b = scene.Board();
    // Type id with its width and height in cells: one square, one two cells wide and one two cells
    // high.
    for (auto [type, w, h] : {std::tuple{0, 1, 1}, {6, 2, 1}, {14, 1, 2}}) {
        engine::GameObject* obj = Spawn(type, 3, 0);
        const engine::Vector2 fit = TransformHelper::GetSizeGridsFit(b.gridSize, w, h, b.space).xy();
        // The scale of 0.4 undoes the factor of 2.5 in the renderer's size: a fit of 1 is stored
        // as 2.5, and 2.5 * 0.4 shows as 1 again. Changing one factor without the other would
        // change the visible size.
        EXPECT_EQ(obj->transform()->localScale(), engine::Vector3(0.4f, 0.4f, 0.4f)) << type;
        auto* r = obj->GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(r->drawMode(), engine::SpriteDrawMode::Sliced);
        EXPECT_EQ(r->size(), fit * 2.5f) << type;
        EXPECT_EQ(r->size() * 0.4f, fit) << type << ": the visible size is the block's";
        auto* box = obj->GetComponent<engine::BoxCollider2D>();
        ASSERT_NE(box, nullptr) << type;
        // The collider's size is in local units and is scaled by the transform too, so it needs
        // the same enlarged value as the picture to match the visible block.
        EXPECT_EQ(box->size(), fit * 2.5f) << type << ": the collider follows the picture";
        // The shadow is the second child; the first is the point the label is placed over.
        auto* shadow = obj->transform()->GetChild(1)->gameObject()->GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(shadow->size(), fit * 2.5f) << type;
        EXPECT_EQ(shadow->color(), engine::Color::white());
        // The next pass spawns in the same cell, so this obstacle's records are dropped first.
        Components::Remove(obj->GetInstanceID());
    }
    engine::GameObject* circle = Spawn(1, 3, 0);
    auto* r = circle->GetComponent<engine::SpriteRenderer>();
    // A simple picture has no size of its own to set, so here the whole fit is in the transform's
    // scale.
    EXPECT_EQ(r->drawMode(), engine::SpriteDrawMode::Simple);
    EXPECT_EQ(circle->transform()->localScale(),
              TransformHelper::GetScaleSpriteFit(r->sprite(), b.gridSize, 1, 1, b.space, 0));
}

// Fitted per axis like every simple picture, from square pictures (a bar drawn across a square).
TEST_F(ObstacleFactoryTest, TurningObstaclesAreFittedPerAxisFromSquarePictures) {
    const BoardComponent& b = scene.Board();
    for (int type : {600, 601, 602, 603, 604, 605}) {
        engine::GameObject* obj = Spawn(type, 3, 0);
        auto* r = obj->GetComponent<engine::SpriteRenderer>();
        EXPECT_EQ(obj->transform()->localScale(),
                  TransformHelper::GetScaleSpriteFit(r->sprite(), b.gridSize, 1, 1, b.space, 0))
            << type;
        EXPECT_EQ(r->sprite()->rect().width, r->sprite()->rect().height) << type << ": a square picture";
        Components::Remove(obj->GetInstanceID());
    }
}

TEST_F(ObstacleFactoryTest, PlacesTheObstacleItsLabelAndItsBeams) {
    engine::GameObject* brick = Spawn(0, 2, -1, 7);
    // The name is built from the type id, the shape and the cell, row before column.
    EXPECT_EQ(brick->name(), "0 Square (2, -1)");
    EXPECT_EQ(brick->transform()->parent(), scene.obstacles);
    EXPECT_EQ(brick->transform()->localPosition(), Cell(2, -1));
    const UITextComponent& label = Components::MapText->Get(brick->GetInstanceID());
    EXPECT_EQ(label.Rect->parent(), scene.hpParent);
    // The label lives under a separate canvas parent, so its place is the first child's world
    // position projected through the scene camera.
    engine::Vector3 expected =
        TransformHelper::WorldToCanvasPos(label.Rect.Get(), scene.camera, brick->transform()->GetChild(0)->position());
    EXPECT_EQ(label.Rect->anchoredPosition(), expected.xy());
    EXPECT_EQ(Components::MapHitPoint->Get(brick->GetInstanceID()).Value, 7);

    engine::GameObject* wide = Spawn(6, 4, 1);
    // Two cells wide and anchored at column 1, it covers columns 1 and 2. Its position is computed
    // with the width, and both cells must return the same id.
    EXPECT_EQ(wide->transform()->localPosition(), Cell(4, 1, 2, 1));
    for (int c : {1, 2})
        EXPECT_EQ(scene.Table().GetObjID(4, scene.Table().ConvertTrueColumn(c)), wide->GetInstanceID());

    // Explosive lines: the column line at half the view height, the row line on its row.
    engine::GameObject* cross = Spawn(202, 7, 3);
    const ExploseComponent& e = Components::MapExplose->Get(cross->GetInstanceID());
    ASSERT_TRUE(e.ObjV && e.ObjH);
    // The explosion line is created and placed at spawn time but stays inactive until it is
    // needed.
    EXPECT_FALSE(e.ObjV->activeSelf());
    EXPECT_EQ(e.ObjV->transform()->localPosition(), Cell(scene.Board().totalRowView / 2, 3));
    // The row line is centred on column 0, not on the obstacle's column 3.
    EXPECT_EQ(e.ObjH->transform()->localPosition(), Cell(7, 0));
    engine::GameObject* area = Spawn(203, 5, -2);
    const ExploseComponent& a = Components::MapExplose->Get(area->GetInstanceID());
    ASSERT_TRUE(a.ObjA);
    EXPECT_EQ(a.ObjA->transform()->localPosition(), area->transform()->localPosition());
    // The record keeps the obstacle's own scale, taken at the spawn.
    EXPECT_EQ(a.Scale, area->transform()->localScale().xy());

    engine::GameObject* item = Spawn(400, 3, 2);
    const AddBallComponent& add = Components::MapAddBall->Get(item->GetInstanceID());
    // The destination lies in the item's column at the height of the board's start position, with
    // z at 0.
    EXPECT_EQ(add.DesPos, engine::Vector3(Cell(3, 2).x, scene.Board().startPosY, 0));
}

TEST_F(ObstacleFactoryTest, AnUnknownTypeSpawnsNothing) {
    // Must exist before the call, or the message would not be captured.
    engine::LogCapture log;
    EXPECT_EQ(scene.Board().SpawnObsById(9999, 0, 0, 1), nullptr);
    EXPECT_TRUE(log.Contains("No Obstacle has ID: 9999"));
    // The unknown id is rejected before an obstacle record is made, so a failed spawn leaves none
    // behind.
    EXPECT_EQ(Components::MapObstacle->Count(), 0u);
}

TEST_F(ObstacleFactoryTest, EffectGroupsHearBeforeTheCellsAreTakenAndTheFirstGroupAfter) {
    std::vector<std::pair<std::string, bool>> log;
    using glimmer_test::ScopedGroup;
    ScopedGroup explose(Groups::ExploseEffect, std::make_shared<RecordingGroup>("ExploseEffect", log));
    ScopedGroup hit(Groups::ObstacleHitEffect, std::make_shared<RecordingGroup>("ObstacleHitEffect", log));
    ScopedGroup main(Groups::ObstacleExploseV, std::make_shared<RecordingGroup>("ObstacleExploseV", log));
    ScopedGroup changer(Groups::ObstacleChangeDirect, std::make_shared<RecordingGroup>("ObstacleChangeDirect", log));
    engine::GameObject* obj = Spawn(200, 1, 0);
    Spawn(500, 2, 0);
    // The exploding type tells its two effect groups while its cells are still free, then its main
    // group once they are taken. The direction changer has a single entry, and that comes after
    // its cells are taken.
    const std::vector<std::pair<std::string, bool>> want{{"ExploseEffect", false},
                                                         {"ObstacleHitEffect", false},
                                                         {"ObstacleExploseV", true},
                                                         {"ObstacleChangeDirect", true}};
    EXPECT_EQ(log, want);
    // All three groups stay listed on the obstacle, whichever moment they were notified at.
    EXPECT_EQ(Components::MapObstacleGroup->Get(obj->GetInstanceID()).Value.size(), 3u);
}
