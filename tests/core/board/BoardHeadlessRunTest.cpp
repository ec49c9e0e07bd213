// A whole board's life, headless: built from a short list of placements, moved down row by row
// with its animations until it is lost, then cleared, leaving no obstacle, label, beam or tween.
#include <gtest/gtest.h>

#include "BoardScene.h"
#include "core/board/ObstacleData.h"
#include "core/components/TextRecords.h"
#include "core/obstacles/ObstacleComponents.h"
#include "core/pool/ScenePool.h"
#include "engine/log/Debug.h"
#include "engine/object/World.h"
#include "engine/prefabs/Prefabs.h"

using namespace Nalvo2;
using board_test::BoardScene;

TEST(BoardHeadlessRunTest, BuildMoveDownAndClearLeaveNothingBehind) {
    BoardScene scene;
    scene.Build(8, 9);
    scene.Start(12, 7);
    BoardComponent& board = scene.Board();
    engine::GameObject* beamV = engine::GameObject::Create("BeamV");
    engine::GameObject* beamH = engine::GameObject::Create("BeamH");
    ScenePool::CreatePool(beamV);
    ScenePool::CreatePool(beamH);
    board.laserEffectConfig = {0.2f, beamH, beamV};
    engine::LogCapture log;

    const std::vector<ObstacleData> level = {
        {0, 5, -4, 12},  {6, 5, -1, 30},  {10, 6, 2, 8},  {11, 6, 3, 8},   {200, 7, 0, 9},
        {203, 8, -3, 4}, {102, 6, -2, 0}, {302, 3, 4, 0}, {400, 4, -4, 0}, {600, 9, 1, 0},
    };
    // Counted once the prefabs exist, so what the run leaves behind is all that is left to see.
    for (const ObstacleData& d : level) engine::Prefabs::Get(board.GetObstacleTypeData(d.TypeID)->Template);
    engine::Runtime::Step(board_test::FRAME);
    const size_t baseline = engine::World::Current().ObjectCount();

    for (const ObstacleData& d : level)
        ASSERT_NE(board.SpawnObstacle(d, *board.GetObstacleTypeData(d.TypeID)), nullptr);
    EXPECT_EQ(scene.Table().totalHP, 12 + 30 + 8 + 8 + 9 + 4);
    EXPECT_GT(engine::World::Current().ObjectCount(), baseline);

    int rows = 0;
    bool lost = false;
    while (!lost && rows < 12) {
        lost = board.MoveAllObstacleDown();
        ++rows;
        scene.Frames(0.3); // every move ends before the next line-down
        for (int id : *Components::MapObstacle->GetArrayObjID()) {
            const ObstacleComponent& o = Components::MapObstacle->Get(id);
            if (lost || Components::MapStaticObs->IsContain(id) || !Components::MapIsActive->Get(id).Value()) continue;
            engine::Vector3 at = Components::MapTransform->Get(id).Value->localPosition();
            EXPECT_EQ(at, BoardComponent::GetObstaclePosition(o.Row, o.Col, o.Width, o.Height, board.space,
                                                              board.gridSize, board.zeroPoint.xy()))
                << "row " << rows;
        }
        EXPECT_EQ(engine::Tweens::ActiveCount(), 0) << "row " << rows;
    }
    EXPECT_TRUE(lost);
    EXPECT_EQ(rows, 5); // the bricks of row 5 reach the bottom on the fifth line-down
    EXPECT_EQ(scene.listener->warnings, 1);

    board.ClearOldObstacle();
    engine::Runtime::Step(board_test::FRAME); // destruction happens at the end of the frame
    for (IComponentMap* map : Components::s_ListMap) EXPECT_TRUE(map->GetArrayObjID()->empty());
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
    int pooled = 0;
    for (engine::GameObject* prefab : {beamV, beamH}) {
        EXPECT_EQ(ScenePool::CountSpawned(prefab), 0);
        pooled += ScenePool::CountPooled(prefab);
    }
    for (const ObstacleData& d : level) {
        const ObstacleTypeData& type = *board.GetObstacleTypeData(d.TypeID);
        for (const TemplateRef& t : {type.HitPoint.HpTemplate, type.Explose.TemplateLine, type.Explose.TemplateArea}) {
            if (!t) continue;
            EXPECT_EQ(ScenePool::CountSpawned(engine::Prefabs::Get(t)), 0) << type.name;
        }
    }
    for (const TemplateRef& t :
         {board.GetObstacleTypeData(0)->HitPoint.HpTemplate, board.GetObstacleTypeData(200)->Explose.TemplateLine,
          board.GetObstacleTypeData(203)->Explose.TemplateArea})
        pooled += ScenePool::CountPooled(engine::Prefabs::Get(t));
    EXPECT_GT(pooled, 0);
    // What is left are the scene itself, the prefabs and the pools (all there before the board
    // was built), and the pooled copies waiting for reuse.
    EXPECT_EQ(engine::World::Current().ObjectCount(), baseline + pooled);
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
    engine::Runtime::Reset();
}
