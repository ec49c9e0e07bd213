#pragma once
// Small boards for the ball tests: walls, bricks and items as real colliders with their store
// records, and a recording stand-in of the obstacle runtime (it also does what the black hole's
// group does: it moves the ball to the paired white hole).
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/components/Components.h"
#include "core/components/SharedRecords.h"
#include "core/obstacles/ObstacleComponents.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "core/components/BallComponents.h"
#include "gameplay/balls/BallPlayHooks.h"

namespace ball_test {

using engine::GameObject;
using engine::Vector2;
using engine::Vector3;

struct Hit {
    std::string kind; // "hit" or "wait"
    int obstacle;
    int ball;
    bool operator==(const Hit&) const = default;
};

class RecordingRuntime : public engine::Component, public Nalvo2::IObstacleHitSink {
public:
    void OnBallHit(int hitObjID, int ballObjID) override {
        hits.push_back({"hit", hitObjID, ballObjID});
        if (Nalvo2::HoleComponent* hole = Nalvo2::Components::MapHole->Find(hitObjID); hole && hole->IsBlackHole)
            if (Nalvo2::BallComponent* ball = Nalvo2::Components::MapBall->Find(ballObjID)) {
                ball->Position = hole->DesPos;
                ball->Position0 = hole->DesPos;
            }
        if (pickUpItems && Nalvo2::Components::MapAddBall->IsContain(hitObjID))
            Nalvo2::Components::MapTransform->Get(hitObjID).Value->gameObject()->SetActive(false);
        if (breakBricks)
            if (Nalvo2::HitPointComponent* hp = Nalvo2::Components::MapHitPoint->Find(hitObjID)) {
                hp->TakeDamage(1);
                if (hp->IsDead()) Nalvo2::Components::MapTransform->Get(hitObjID).Value->gameObject()->SetActive(false);
            }
    }
    void OnWaitDestroyHit(int hitObjID, int ballObjID) override { hits.push_back({"wait", hitObjID, ballObjID}); }

    int Count(const std::string& kind, int obstacle) const {
        int n = 0;
        for (const Hit& h : hits) n += h.kind == kind && h.obstacle == obstacle;
        return n;
    }

    std::vector<Hit> hits;
    bool breakBricks = false; // a stand-in for damage: a brick at 0 hit points switches off
    bool pickUpItems = false; // as the add-ball group does: a touched item switches off
};

// Layers of the test boards.
constexpr int WALL_LAYER = 8;
constexpr int BRICK_LAYER = 9;
constexpr int ITEM_LAYER = 10;

// A box collider with its transform record: a wall unless the caller gives it more records.
inline GameObject* Block(const std::string& name, Vector2 centre, Vector2 size, int layer = WALL_LAYER,
                         float degrees = 0.0f) {
    GameObject* o = GameObject::Create(name);
    o->transform()->SetPosition({centre.x, centre.y, 0});
    o->transform()->SetEulerZ(degrees);
    o->SetLayer(layer);
    o->AddComponent<engine::BoxCollider2D>()->SetSize(size);
    Nalvo2::Components::MapTransform->Add(o->GetInstanceID(),
                                          std::make_shared<Nalvo2::TransformComponent>(o->transform()));
    return o;
}

inline int Id(const GameObject* o) { return o->GetInstanceID(); }

inline GameObject* Brick(const std::string& name, Vector2 centre, Vector2 size, int hp) {
    GameObject* o = Block(name, centre, size, BRICK_LAYER);
    Nalvo2::Components::MapHitPoint->Add(Id(o), std::make_shared<Nalvo2::HitPointComponent>(hp, nullptr, nullptr));
    Nalvo2::Components::MapObstacle->Add(Id(o), std::make_shared<Nalvo2::ObstacleComponent>(0, 0, 1, 1));
    return o;
}

inline GameObject* Laser(const std::string& name, Vector2 centre, Vector2 size) {
    GameObject* o = Block(name, centre, size, ITEM_LAYER);
    Nalvo2::Components::MapLaser->Add(
        Id(o), std::make_shared<Nalvo2::LaserComponent>(nullptr, nullptr, Nalvo2::LaserType::Both));
    return o;
}

inline GameObject* AddBallItem(const std::string& name, Vector2 centre, Vector2 size) {
    GameObject* o = Block(name, centre, size, ITEM_LAYER);
    Nalvo2::Components::MapAddBall->Add(Id(o), std::make_shared<Nalvo2::AddBallComponent>(o, Vector3{}));
    return o;
}

inline GameObject* Changer(const std::string& name, Vector2 centre, Vector2 size, float minX, float maxX) {
    GameObject* o = Block(name, centre, size, ITEM_LAYER);
    Nalvo2::Components::MapChangeDirection->Add(Id(o),
                                                std::make_shared<Nalvo2::ChangeDirectionComponent>(1.0f, minX, maxX));
    return o;
}

// A black hole at `black` sending balls to a white hole at `white`; returns the black one.
inline GameObject* HolePair(Vector2 black, Vector2 white, float size) {
    GameObject* w = Block("White", white, {size, size}, ITEM_LAYER);
    GameObject* b = Block("Black", black, {size, size}, ITEM_LAYER);
    Nalvo2::Components::MapHole->Add(Id(w), std::make_shared<Nalvo2::HoleComponent>(false, nullptr, nullptr));
    Nalvo2::Components::MapHole->Add(Id(b),
                                     std::make_shared<Nalvo2::HoleComponent>(true, w->transform(), b->transform()));
    return b;
}

// A ball entity at `position` moving along `direction` (normalised).
inline std::shared_ptr<Nalvo2::BallComponent> MakeBall(Vector3 position, Vector2 direction, int* idOut) {
    GameObject* o = GameObject::Create("Ball");
    o->transform()->SetPosition(position);
    auto ball = std::make_shared<Nalvo2::BallComponent>(Vector3(direction.normalized()), false, false, nullptr);
    ball->obj = o;
    ball->Position = position;
    ball->Position0 = position;
    Nalvo2::Components::MapBall->Add(Id(o), ball);
    *idOut = Id(o);
    return ball;
}

struct StoreTest : ::testing::Test {
    void SetUp() override {
        engine::Runtime::Reset();
        Nalvo2::Components::Init();
    }
    void TearDown() override { engine::Runtime::Reset(); }
};

} // namespace ball_test
