#include <gtest/gtest.h>

#include "core/components/Components.h"
#include "core/components/TextRecords.h"
#include "core/disable/DisableSystem.h"
#include "core/obstacles/ObstacleComponents.h"
#include "core/pool/ScenePool.h"
#include "core/systems/Systems.h"
#include "core/systems/TweenSystem.h"
#include "engine/object/Runtime.h"
#include "engine/tween/Tweens.h"

using namespace Nalvo2;
using engine::GameObject;

namespace {
struct DisableSystemTest : ::testing::Test {
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Tweens::Init();
        Systems::Init();
        Components::Init();
        labelPrefab = GameObject::Create("LabelTemplate", std::make_unique<engine::RectTransform>());
        labelPrefab->AddComponent<engine::CanvasGroup>();
        beamPrefab = GameObject::Create("BeamTemplate");
        ScenePool::CreatePool(labelPrefab);
        ScenePool::CreatePool(beamPrefab);
    }
    void TearDown() override { engine::Runtime::Reset(); }

    // An obstacle with a label and a row beam, moving down under a registered tween.
    int Obstacle(engine::Vector3 target) {
        GameObject* obj = GameObject::Create("brick");
        const int id = obj->GetInstanceID();
        Components::MapIsDisable->Add(id, std::make_shared<IsDisableComponent>(false));
        Components::MapObstacle->Add(id, std::make_shared<ObstacleComponent>(3, 0, 1, 1));
        Components::MapTransform->Add(id, std::make_shared<TransformComponent>(obj->transform()));
        Components::MapIsActive->Add(id, std::make_shared<IsActiveComponent>(obj, true));
        Components::MapHitPoint->Add(id, std::make_shared<HitPointComponent>(4, nullptr, nullptr));
        Components::MapText->Add(id, std::make_shared<UITextComponent>(ScenePool::Spawn(labelPrefab)));
        Components::MapLaser->Add(
            id, std::make_shared<LaserComponent>(nullptr, ScenePool::Spawn(beamPrefab), LaserType::Horizontal));
        Systems::Tweens->SetTween(id, engine::Tweens::MoveLocal(obj->transform(), target, 1.0f));
        objects.push_back(obj);
        return id;
    }

    GameObject* labelPrefab = nullptr;
    GameObject* beamPrefab = nullptr;
    std::vector<engine::Ref<GameObject>> objects;
};
} // namespace

TEST_F(DisableSystemTest, ClearingFinishesTheMovesThenEmptiesTheStoreAndThePools) {
    Obstacle({1, 2, 0});
    int retired = Obstacle({3, 4, 0});
    Components::MapIsDisable->Get(retired).Value = true; // retired ones go too
    const engine::Transform* first = objects[0]->transform();
    engine::Tweens::Update(0.1f, 0.1f);

    Systems::Disable->ClearAllObstacle();
    EXPECT_EQ(first->localPosition(), engine::Vector3(1, 2, 0)); // at its tween's end
    for (IComponentMap* map : Components::s_ListMap) EXPECT_TRUE(map->GetArrayObjID()->empty());
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
    EXPECT_EQ(ScenePool::CountSpawned(labelPrefab), 0);
    EXPECT_EQ(ScenePool::CountSpawned(beamPrefab), 0);
    EXPECT_EQ(ScenePool::CountPooled(labelPrefab), 2);
    EXPECT_EQ(ScenePool::CountPooled(beamPrefab), 2);
    engine::Runtime::Step(1.0 / 60); // the obstacles themselves were plain copies: destroyed
    for (const auto& obj : objects) EXPECT_FALSE(obj);
    Systems::Disable->DestroyObject(nullptr); // nothing to return
}
