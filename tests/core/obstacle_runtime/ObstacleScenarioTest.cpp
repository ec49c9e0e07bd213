// One board with every type of the catalogue, played headless with hits injected where the ball
// physics will report them: hits, blasts, lasers and pick-ups, the end-of-turn clean-up, line-downs
// and the clear. Nothing may be left: no obstacle, no pooled copy out, no tween, no error.
#include <gtest/gtest.h>

#include <set>

#include "core/obstacle_runtime/ObstacleController.h"
#include "engine/log/Debug.h"
#include "engine/object/World.h"
#include "engine/prefabs/Prefabs.h"
#include "engine/tween/Tweens.h"
#include "tests/core/groups/GroupBoard.h"

using namespace Nalvo2;
using engine::GameObject;

namespace {

// The first free place for each block, row by row from row 1, left to right.
std::vector<ObstacleData> LayOut(const BoardComponent& board, const LevelTableComponent& table) {
    std::vector<std::vector<bool>> taken(table.Rows, std::vector<bool>(table.Cols, false));
    std::vector<ObstacleData> placed;
    for (const auto& [id, type] : board.ObstacleTypes) {
        bool done = false;
        for (int row = 1; row + type->Height <= table.Rows && !done; ++row)
            for (int col = 0; col + type->Width <= table.Cols && !done; ++col) {
                bool free = true;
                for (int r = row; r < row + type->Height; ++r)
                    for (int c = col; c < col + type->Width; ++c) free = free && !taken[r][c];
                if (!free) continue;
                for (int r = row; r < row + type->Height; ++r)
                    for (int c = col; c < col + type->Width; ++c) taken[r][c] = true;
                placed.push_back({id, row, table.ConvertNormalColumn(col), 1 + id % 3});
                done = true;
            }
        EXPECT_TRUE(done) << "no room for type " << id;
    }
    return placed;
}

bool Live(int id) { return !Components::MapIsDisable->Get(id).Value; }

// Objects in a tree, its root included: what one copy of a prefab adds to the scene.
size_t TreeSize(const engine::Transform* t) {
    size_t n = 1;
    for (int i = 0; i < t->childCount(); ++i) n += TreeSize(t->GetChild(i));
    return n;
}

} // namespace

TEST(ObstacleScenarioTest, EveryTypeIsHitBlastedPickedUpMovedDownAndClearedLeavingNothing) {
    group_test::GroupBoard board;
    ObstacleController* controller = nullptr;
    board.Build(14, 10, 9, [&](board_test::BoardScene& scene) {
        controller = GameObject::Create("Obstacles", scene.eventController->gameObject()->transform())
                         ->AddComponent<ObstacleController>();
    });
    BoardComponent& b = board.scene.Board();
    Systems::HitPoint->GameMode = Mode::Level; // score pop-ups too
    b.startPosY = -4.0f;
    engine::LogCapture log;

    // Every prefab the run takes copies of, made before counting what the scene holds.
    std::set<GameObject*> prefabs = {b.laserEffectConfig.LaserH.Get(), b.laserEffectConfig.LaserV.Get()};
    const EffectConfig& c = board.config;
    for (const auto& t : {c.ExploseV, c.ExploseH, c.ExploseHV, c.ExploseA, c.ExploseIdleV, c.ExploseIdleH,
                          c.ExploseIdleHV, c.ExploseIdleA, c.BrickBreak, c.BonusExploseFx, c.ScoreFxTemplate})
        prefabs.insert(t.Get());
    for (const auto& [id, type] : b.ObstacleTypes) {
        engine::Prefabs::Get(type->Template);
        for (const TemplateRef& t : {type->HitPoint.HpTemplate, type->Explose.TemplateLine, type->Explose.TemplateArea})
            if (t) prefabs.insert(engine::Prefabs::Get(t));
    }
    auto pooled = [&] { // objects in the copies waiting in the pools
        size_t n = 0;
        for (GameObject* p : prefabs) n += ScenePool::CountPooled(p) * TreeSize(p->transform());
        return n;
    };
    engine::Runtime::Step(board_test::FRAME);
    const size_t baseline = engine::World::Current().ObjectCount();
    const size_t pooledBefore = pooled();

    const std::vector<ObstacleData> level = LayOut(b, board.scene.Table());
    ASSERT_EQ(level.size(), b.ObstacleTypes.size());
    for (const ObstacleData& d : level) ASSERT_NE(b.SpawnObstacle(d, *b.GetObstacleTypeData(d.TypeID)), nullptr);
    ASSERT_GT(Systems::HitPoint->GetCountObstacleRemain(), 0);
    ASSERT_FALSE(Components::MapRotate->GetArrayObjID()->empty());
    const int spinner = Components::MapRotate->GetArrayObjID()->front();
    const float spinnerAngle = Components::MapTransform->Get(spinner).Value->localEulerZ();

    // The turn: every live obstacle in view is touched, round after round, until none with hit
    // points is left. Items touched on the way fire, burst or fly.
    board.scene.eventController->RaiseEvent(GameEvent::TEST_START_NEW);
    int rounds = 0;
    while (Systems::HitPoint->GetCountObstacleRemain() > 0 && rounds < 10) {
        for (int id : *Components::MapObstacle->GetArrayObjID())
            if (Live(id) && board.Active(id)) controller->OnBallHit(id, 1000 + rounds);
        board.scene.Frames(0.1);
        ++rounds;
    }
    EXPECT_EQ(Systems::HitPoint->GetCountObstacleRemain(), 0);
    EXPECT_NE(Components::MapTransform->Get(spinner).Value->localEulerZ(), spinnerAngle); // turning meanwhile
    // What the board still counts belongs to column explosives set off by explosions, which keep
    // their hit points.
    int kept = 0;
    for (int id : *Components::MapHitPoint->GetArrayObjID()) {
        kept += board.HP(id);
        if (board.HP(id) == 0) continue;
        const ExploseComponent* e = Components::MapExplose->Find(id);
        EXPECT_TRUE(e && e->Type == LaserType::Verticle && !Live(id)) << id;
    }
    EXPECT_EQ(board.scene.Table().totalHP, kept);
    for (const char* seen : {"weekly normal", "weekly explosion", "weekly static", "weekly addball", "sound hit",
                             "sound explose", "sound laser", "sound addball"})
        EXPECT_GT(board.Count(seen), 0) << seen;

    // The end of the turn, as a mode does it: used items leave, picked-up balls land.
    for (int id : *Components::MapObstacle->GetArrayObjID()) {
        const LaserComponent* laser = Components::MapLaser->Find(id);
        AddBallComponent* addBall = Components::MapAddBall->Find(id);
        const ChangeDirectionComponent* changer = Components::MapChangeDirection->Find(id);
        if (addBall) addBall->NextStartPos = {0.5f, -4.0f, 0};
        if ((laser && laser->IsActivated) || (addBall && addBall->IsActivated) || (changer && changer->IsActivated))
            board.GroupsOf(id).DisableObstacle(id);
    }
    board.scene.Frames(0.6);
    for (int id : *Components::MapAddBall->GetArrayObjID()) {
        const AddBallComponent& item = Components::MapAddBall->Get(id);
        ASSERT_TRUE(item.CloneObj);
        EXPECT_FALSE(item.CloneObj->activeSelf()); // landed and switched off
    }

    // Line-downs: what is left without hit points moves down and leaves at the bottom row,
    // unless a stone holds it up.
    for (int row = 0; row < 10; ++row) {
        EXPECT_FALSE(b.MoveAllObstacleDown());
        board.scene.Frames(0.3);
    }
    int left = 0;
    for (int id : *Components::MapObstacle->GetArrayObjID())
        if (Live(id)) {
            ++left;
            const ObstacleComponent& o = Components::MapObstacle->Get(id);
            EXPECT_TRUE(Components::MapStaticObs->IsContain(id) || o.Row > 0) << "obstacle in row 0 left live";
        }
    EXPECT_GT(left, 0); // the stones and what rests on them

    b.ClearOldObstacle();
    board.scene.Frames(0.5); // the last bursts and pop-ups play out and return themselves
    for (IComponentMap* map : Components::s_ListMap) EXPECT_TRUE(map->GetArrayObjID()->empty());
    EXPECT_EQ(Systems::HitPoint->GetCountObstacleRemain(), 0);
    for (GameObject* p : prefabs) EXPECT_EQ(ScenePool::CountSpawned(p), 0) << p->name();
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
    // The scene, the prefabs and the pools were there before; besides them only the copies
    // waiting in the pools remain: obstacles and flying balls were destroyed.
    EXPECT_EQ(engine::World::Current().ObjectCount(), baseline + pooled() - pooledBefore);
    for (const auto& line : log.Lines()) EXPECT_NE(line.level, engine::LogLevel::Error) << line.text;
}
