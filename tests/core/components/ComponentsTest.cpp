/*
 * Checks the global component store and the active-flag record. Init builds fresh records and
 * maps, Remove takes one id out of the maps listed in s_ListMap, and IsActiveComponent passes a
 * change of its flag on to its objects. The store is static and outlives a test, so each test that
 * uses it calls Init first.
 */
#include <gtest/gtest.h>

#include "core/components/BallComponents.h"
#include "core/components/Components.h"
#include "core/obstacles/ObstacleComponents.h"
#include "engine/object/Runtime.h"

using namespace Nalvo2;

namespace Nalvo2 {
// An empty type is enough here: make_shared needs a complete type, and Remove works by id without
// looking at the record.
struct TweenComponent {};
} // namespace Nalvo2

namespace {
std::shared_ptr<BallComponent> NewBall() {
    return std::make_shared<BallComponent>(engine::Vector3(1, 1, 1), true, false, nullptr);
}
} // namespace

TEST(ComponentsTest, InitCreatesTheRecordsAndTwentyOneSweptMaps) {
    Components::Init();
    EXPECT_EQ(Components::s_ListMap.size(), 21u);
    EXPECT_EQ(Components::GameMode, Mode::Level);
    EXPECT_EQ(Components::UserRank->PvpRank, -1);
    EXPECT_EQ(Components::UserRank->LevelRank, -1);
    EXPECT_FALSE(Components::LifeData->isActive);
    EXPECT_FALSE(Components::PvpComponent->isPlaying);
    EXPECT_TRUE(Components::History->BotData->actions.empty());
    EXPECT_EQ(Components::Level->shootDirect, engine::Vector3(1, 1, 1));
    EXPECT_TRUE(Components::Level->streamBricksInfo.empty());
    EXPECT_EQ(Components::Level->bricks, nullptr); // only the opponent's board has these maps
    EXPECT_EQ(Components::Level->balls, nullptr);
    EXPECT_NE(Components::LevelPvp->bricks, nullptr);
    EXPECT_EQ(Components::LevelTable, nullptr);
    ASSERT_NE(Components::Level->ballPool, nullptr); // each board's launch queue, created empty
    ASSERT_NE(Components::LevelPvp->ballPool, nullptr);
    EXPECT_EQ(Components::Level->ballPool->GetCount(), 0);
    EXPECT_NE(Components::OfflineData, nullptr);
}

TEST(ComponentsTest, RemoveSweepsEveryMapIncludingTheOpponentBoard) {
    Components::Init();
    const int id = 42;
    Components::MapIsDisable->Add(id, std::make_shared<IsDisableComponent>(false));
    Components::MapBall->Add(id, NewBall());
    Components::MapTween->Add(id, std::make_shared<TweenComponent>());
    Components::LevelPvp->bricks->Add(id, std::make_shared<BrickComponent>());
    Components::LevelPvp->balls->Add(id, NewBall());
    // Id 7 is the bystander. It shares a map with 42 and must still be there after the sweep.
    Components::MapIsDisable->Add(7, std::make_shared<IsDisableComponent>(true));
    Components::Remove(id);
    for (IComponentMap* map : Components::s_ListMap) EXPECT_FALSE(map->IsContain(id));
    EXPECT_TRUE(Components::MapIsDisable->IsContain(7));
}

TEST(ComponentsTest, InitReplacesEverything) {
    Components::Init();
    // The old pointer is kept to show that Init makes a new map and does not just empty the
    // existing one.
    auto oldMap = Components::MapIsDisable;
    Components::MapIsDisable->Add(1, std::make_shared<IsDisableComponent>(true));
    Components::GameMode = Mode::Rapid;
    Components::Init();
    EXPECT_NE(Components::MapIsDisable, oldMap);
    EXPECT_FALSE(Components::MapIsDisable->IsContain(1));
    EXPECT_EQ(Components::GameMode, Mode::Level);
}

TEST(IsActiveComponentTest, DrivesTheSecondObjectOnlyOnARealChange) {
    engine::Runtime::Reset();
    auto* a = engine::GameObject::Create("a");
    auto* b = engine::GameObject::Create("b");
    IsActiveComponent active(a, b, true);
    // Switching b off directly makes it differ from a, so a needless write by the next call would
    // turn b back on and be seen.
    b->SetActive(false);
    active.SetValue(true); // equal to a's flag: nothing changes, not even b
    EXPECT_FALSE(b->activeSelf());
    active.SetValue(false);
    EXPECT_FALSE(a->activeSelf());
    // At this point both objects are off, and attaching b must not switch it on.
    active.SetObj2(b);
    EXPECT_FALSE(b->activeSelf());
    engine::Runtime::Reset();
}
