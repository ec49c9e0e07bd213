/*
 * Checks the two ways an obstacle leaves play. DisableObstacle retires one: it sets the flag,
 * hides the object and label and may spawn a burst, but keeps the records. ClearAllObstacle ends
 * the running moves, gives pooled objects back, destroys plain ones and empties the maps. The
 * fixture builds obstacles by hand, adding records to the static Components maps under the
 * object's instance id, and the tests read the pool counts to see where objects went.
 */
#include <gtest/gtest.h>

#include "core/components/Components.h"
#include "core/components/TextRecords.h"
#include "core/disable/DisableSystem.h"
#include "core/obstacles/ObstacleComponents.h"
#include "core/hitpoint/HitPointSystem.h"
#include "core/pool/ScenePool.h"
#include "core/systems/Systems.h"
#include "core/tweens/TweenSystem.h"
#include "engine/object/Runtime.h"
#include "engine/render/ParticleSystem.h"
#include "engine/tween/Tweens.h"

using namespace Nalvo2;
using engine::GameObject;

namespace {
struct DisableSystemTest : ::testing::Test {
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Tweens::Init();
        // Systems must exist before the end of SetUp, where the burst template is handed to
        // Systems::Disable.
        Systems::Init();
        Components::Init();
        labelPrefab = GameObject::Create("LabelTemplate", std::make_unique<engine::RectTransform>());
        labelPrefab->AddComponent<engine::CanvasGroup>();
        beamPrefab = GameObject::Create("BeamTemplate");
        ScenePool::CreatePool(labelPrefab);
        ScenePool::CreatePool(beamPrefab);
        burstPrefab = Prefab("Burst");
        auto* burst = burstPrefab->AddComponent<engine::ParticleSystem>();
        // A short, single run that emits no particles over time lets the burst end quickly. The
        // six frames stepped later last 0.1 s, twice its 0.05 s duration.
        burst->main().loop = false;
        burst->main().duration = 0.05f;
        burst->emission().rateOverTime = 0.0f;
        EffectConfig config;
        config.BonusExploseFx = burstPrefab;
        Systems::Disable->SetEffectConfig(config);
    }
    static GameObject* Prefab(const char* name) {
        GameObject* prefab = GameObject::Create(name);
        // The template is switched off before its pool is made, so it does not take part in the
        // scene itself.
        prefab->SetActive(false);
        ScenePool::CreatePool(prefab);
        return prefab;
    }
    // An obstacle with nothing but the records every obstacle has.
    static int Bare() {
        GameObject* obj = GameObject::Create("obstacle");
        // The instance id is the key that ties together the records of one obstacle in the
        // different maps.
        const int id = obj->GetInstanceID();
        Components::MapIsDisable->Add(id, std::make_shared<IsDisableComponent>(false));
        Components::MapObstacle->Add(id, std::make_shared<ObstacleComponent>(1, 0, 1, 1));
        Components::MapTransform->Add(id, std::make_shared<TransformComponent>(obj->transform()));
        Components::MapIsActive->Add(id, std::make_shared<IsActiveComponent>(obj, true));
        return id;
    }
    bool Active(int id) const { return Components::MapIsActive->Get(id).Value(); }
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
        // The label and the beam come from pools while the brick itself is a plain object, so
        // clearing has to return the first two and destroy the third.
        Components::MapText->Add(id, std::make_shared<UITextComponent>(ScenePool::Spawn(labelPrefab)));
        Components::MapLaser->Add(
            id, std::make_shared<LaserComponent>(nullptr, ScenePool::Spawn(beamPrefab), LaserType::Horizontal));
        // The tween is registered under the obstacle's id, which is how the tween system can find
        // and finish it when the board is cleared.
        Systems::Tweens->SetTween(id, engine::Tweens::MoveLocal(obj->transform(), target, 1.0f));
        objects.push_back(obj);
        return id;
    }

    GameObject* labelPrefab = nullptr;
    GameObject* beamPrefab = nullptr;
    GameObject* burstPrefab = nullptr;
    // These references turn false once their object is destroyed, which is how the tests see the
    // destruction without touching a dead object.
    std::vector<engine::Ref<GameObject>> objects;
};
} // namespace

TEST_F(DisableSystemTest, ClearingFinishesTheMovesThenEmptiesTheStoreAndThePools) {
    Obstacle({1, 2, 0});
    int retired = Obstacle({3, 4, 0});
    Components::MapIsDisable->Get(retired).Value = true; // retired ones go too
    const engine::Transform* first = objects[0]->transform();
    // Only 0.1 s of the 1 s move has run, so the brick is still near its start. Finding it at the
    // target afterwards proves that clearing finished the move.
    engine::Tweens::Update(0.1f, 0.1f);

    Systems::Disable->ClearAllObstacle();
    // The position is read before the next Step, while the object still exists.
    EXPECT_EQ(first->localPosition(), engine::Vector3(1, 2, 0)); // at its tween's end
    for (IComponentMap* map : Components::s_ListMap) EXPECT_TRUE(map->GetArrayObjID()->empty());
    EXPECT_EQ(engine::Tweens::ActiveCount(), 0);
    EXPECT_EQ(ScenePool::CountSpawned(labelPrefab), 0);
    EXPECT_EQ(ScenePool::CountSpawned(beamPrefab), 0);
    // Two obstacles took one label and one beam each, so both pools must hold two again.
    EXPECT_EQ(ScenePool::CountPooled(labelPrefab), 2);
    EXPECT_EQ(ScenePool::CountPooled(beamPrefab), 2);
    engine::Runtime::Step(1.0 / 60); // the obstacles themselves were plain copies: destroyed
    for (const auto& obj : objects) EXPECT_FALSE(obj);
    Systems::Disable->DestroyObject(nullptr); // nothing to return
}

TEST_F(DisableSystemTest, RetiringHappensOnceAndOnlyItemsBurst) {
    // This obstacle has hit points like the ordinary brick below, yet it bursts, so it is the
    // laser record that makes it an item.
    const int laser = Obstacle({0, 0, 0});
    const int brick = Bare();
    Components::MapHitPoint->Add(brick, std::make_shared<HitPointComponent>(2, nullptr, nullptr));
    const int changer = Bare();
    Components::MapChangeDirection->Add(changer, std::make_shared<ChangeDirectionComponent>(1.0f, 0.5f, -0.5f));
    const int addBall = Bare();
    Components::MapAddBall->Add(addBall, std::make_shared<AddBallComponent>(nullptr, engine::Vector3{}));

    Systems::Disable->DisableObstacle(laser);
    EXPECT_TRUE(Components::MapIsDisable->Get(laser).Value);
    EXPECT_FALSE(Active(laser));
    EXPECT_EQ(Components::MapText->Get(laser).SubCanvas->alpha(), 0.0f);
    EXPECT_EQ(ScenePool::CountSpawned(burstPrefab), 1);
    // The label is shown again by hand. If the second call did its work again it would hide the
    // label and add a burst, and both would be seen.
    Components::MapText->Get(laser).Show(true);
    Systems::Disable->DisableObstacle(laser); // already retired: no second burst, the label stays
    EXPECT_EQ(ScenePool::CountSpawned(burstPrefab), 1);
    EXPECT_EQ(Components::MapText->Get(laser).SubCanvas->alpha(), 1.0f);

    Systems::Disable->DisableObstacle(brick); // an ordinary brick: no burst
    EXPECT_EQ(ScenePool::CountSpawned(burstPrefab), 1);
    Systems::Disable->DisableObstacle(changer);
    Systems::Disable->DisableObstacle(addBall);
    // One burst came from the laser, none from the brick, and one each from the changer and the
    // add-ball item.
    EXPECT_EQ(ScenePool::CountSpawned(burstPrefab), 3);
    for (int id : {laser, brick, changer, addBall}) EXPECT_TRUE(Components::MapObstacle->IsContain(id)); // records kept
    engine::Runtime::Steps(6, 1.0 / 60); // played out, the bursts return themselves
    EXPECT_EQ(ScenePool::CountSpawned(burstPrefab), 0);
    Systems::Disable->DisableObstacle(999); // not an obstacle: nothing
}

TEST_F(DisableSystemTest, ClearingReturnsEveryOwnedObjectOnceAndForgetsIt) {
    GameObject* look = Prefab("Look");
    GameObject* glow = Prefab("Glow");
    GameObject* line = Prefab("Line");
    GameObject* holeFx = Prefab("HoleFx");
    const int explosive = Bare();
    // This record ends up holding four pooled objects: two copies of line, one look and one glow.
    // The shared pointer kept here lets the test read its fields after the map has let the record
    // go.
    auto explose =
        std::make_shared<ExploseComponent>(ScenePool::Spawn(line), ScenePool::Spawn(line), nullptr, LaserType::Both);
    explose->ObjFX = ScenePool::Spawn(look);
    explose->ObjIdleFX = ScenePool::Spawn(glow);
    Components::MapExplose->Add(explosive, explose);
    const int item = Bare();
    auto addBall = std::make_shared<AddBallComponent>(nullptr, engine::Vector3{});
    // This one has no pool behind it, so it shows that an owned object is destroyed when it cannot
    // be returned.
    engine::Ref<GameObject> flying = GameObject::Create("flying ball"); // a plain copy: destroyed
    addBall->CloneObj = flying;
    Components::MapAddBall->Add(item, addBall);
    const int hole = Bare();
    auto holeRecord = std::make_shared<HoleComponent>(false, nullptr, nullptr);
    holeRecord->ObjFX = ScenePool::Spawn(holeFx);
    Components::MapHole->Add(hole, holeRecord);

    Systems::Disable->ClearAllObstacle();
    // A count of zero spawned means that nothing taken from these pools is still out.
    for (GameObject* prefab : {look, glow, line, holeFx}) {
        EXPECT_EQ(ScenePool::CountSpawned(prefab), 0) << prefab->name();
        EXPECT_GE(ScenePool::CountPooled(prefab), 1) << prefab->name();
    }
    // Two copies were spawned, so exactly two must be back. A third entry would mean that one was
    // returned twice.
    EXPECT_EQ(ScenePool::CountPooled(line), 2);
    // The records, still held here, no longer point at what went back.
    EXPECT_FALSE(explose->ObjFX);
    EXPECT_FALSE(explose->ObjIdleFX);
    EXPECT_FALSE(explose->ObjV);
    EXPECT_FALSE(addBall->CloneObj);
    EXPECT_FALSE(holeRecord->ObjFX);
    for (IComponentMap* map : Components::s_ListMap) EXPECT_TRUE(map->GetArrayObjID()->empty());
    // One frame is run so that the destruction has taken effect before the reference is read.
    engine::Runtime::Step(1.0 / 60);
    EXPECT_FALSE(flying);
}
