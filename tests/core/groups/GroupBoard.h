#pragma once
// A game scene with a measured board, the catalogue's types, effect templates for every look
// the obstacle parts show (each with its pool), and recording stand-ins of the counters and
// sounds. Obstacles are spawned by the board's own factory, so they carry their real groups.
#include <functional>
#include <string>
#include <vector>

#include "core/disable/DisableSystem.h"
#include "core/groups/AddBallEffectGroup.h"
#include "core/groups/ExploseEffectGroup.h"
#include "core/groups/Groups.h"
#include "core/groups/ObstacleGroupComponent.h"
#include "core/hitpoint/HitPointSystem.h"
#include "core/obstacles/ObstacleComponents.h"
#include "core/pool/ScenePool.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "tests/core/board/BoardScene.h"
#include "tests/support/RecordingSystems.h"

namespace group_test {

using engine::GameObject;

// A short effect: one particle that lives a tenth of a second.
inline GameObject* EffectPrefab(const std::string& name, int children = 0) {
    GameObject* prefab = GameObject::Create(name);
    for (int i = 0; i < children; ++i) GameObject::Create(name + " part", prefab->transform());
    auto* particles = prefab->AddComponent<engine::ParticleSystem>();
    particles->main().loop = false;
    particles->main().duration = 0.1f;
    particles->main().startLifetime = 0.1f;
    particles->main().playOnAwake = false;
    particles->emission().rateOverTime = 0.0f;
    particles->emission().bursts = {{0.0f, 1}};
    prefab->SetActive(false);
    Nalvo2::ScenePool::CreatePool(prefab);
    return prefab;
}

struct GroupBoard {
    // A grid of `gridRows` rows with `maxRowView` the highest row shown (the view may be taller
    // than a short level's grid).
    // `beforeStart` may put more controllers under the scene root before the root starts them.
    void Build(int gridRows = 14, int maxRowView = 10, int cols = 9,
               const std::function<void(board_test::BoardScene&)>& beforeStart = {}) {
        scene.Build(11, cols);
        if (beforeStart) beforeStart(scene);
        scene.board->m_LaserEffectConfig = {0.2f, EffectPrefab("LaserH"), EffectPrefab("LaserV")};
        scene.board->m_HitEffectConfig = {1.5f, 0.25f, 0.6f};
        scene.Start(gridRows, maxRowView);
        glimmer_test::InstallRecorders(journal);

        config.ExploseV = EffectPrefab("ExploseV", 3);
        config.ExploseH = EffectPrefab("ExploseH", 3);
        config.ExploseHV = EffectPrefab("ExploseHV", 3);
        config.ExploseA = EffectPrefab("ExploseA", 3);
        config.ExploseIdleV = EffectPrefab("IdleV");
        config.ExploseIdleH = EffectPrefab("IdleH");
        config.ExploseIdleHV = EffectPrefab("IdleHV");
        config.ExploseIdleA = EffectPrefab("IdleA");
        config.BrickBreak = EffectPrefab("BrickBreak");
        config.BonusExploseFx = EffectPrefab("Bonus");
        GameObject* score = GameObject::Create("Score");
        score->AddComponent<engine::TextMesh>();
        score->SetActive(false);
        Nalvo2::ScenePool::CreatePool(score);
        config.ScoreFxTemplate = score;
        config.ScoreFxTime = 0.25f;
        Nalvo2::Systems::HitPoint->SetEffectConfig(config);
        Nalvo2::Systems::Disable->SetEffectConfig(config);
        Nalvo2::Groups::As<Nalvo2::ExploseEffectGroup>(Nalvo2::Groups::ExploseEffect)->SetEffectConfig(config);
        ballTemplate = GameObject::Create("Ball");
        ballTemplate->SetActive(false);
        Nalvo2::Groups::As<Nalvo2::AddBallEffectGroup>(Nalvo2::Groups::AddBallEffect)->ballTemplate = ballTemplate;
    }

    ~GroupBoard() {
        if (auto* addBall = Nalvo2::Groups::As<Nalvo2::AddBallEffectGroup>(Nalvo2::Groups::AddBallEffect))
            addBall->ballTemplate = nullptr;
        if (auto* explose = Nalvo2::Groups::As<Nalvo2::ExploseEffectGroup>(Nalvo2::Groups::ExploseEffect))
            explose->SetEffectConfig({});
        engine::Runtime::Reset();
    }

    int Spawn(int type, int row, int col, int hp = 5) {
        GameObject* obj = scene.Board().SpawnObsById(type, row, col, hp);
        EXPECT_NE(obj, nullptr) << type;
        return obj ? obj->GetInstanceID() : 0;
    }

    Nalvo2::ObstacleGroupComponent& GroupsOf(int id) const { return Nalvo2::Components::MapObstacleGroup->Get(id); }
    void BallHit(int id, int ball = 77) { GroupsOf(id).OnObstacleHit(ball, id); }
    int HP(int id) const { return Nalvo2::Components::MapHitPoint->Get(id).Value; }
    bool Retired(int id) const { return Nalvo2::Components::MapIsDisable->Get(id).Value; }
    bool Active(int id) const { return Nalvo2::Components::MapIsActive->Get(id).Value(); }
    // Whether the obstacle's lower-left cell still holds it.
    bool HoldsCell(int id) const {
        const Nalvo2::ObstacleComponent& o = Nalvo2::Components::MapObstacle->Get(id);
        const Nalvo2::LevelTableComponent& t = scene.Table();
        return t.GetObjID(o.Row, t.ConvertTrueColumn(o.Col)) == id && t.IsHasObj(o.Row, t.ConvertTrueColumn(o.Col));
    }
    int Count(const std::string& entry) const {
        int n = 0;
        for (const std::string& e : journal) n += e == entry;
        return n;
    }

    board_test::BoardScene scene;
    glimmer_test::Journal journal;
    Nalvo2::EffectConfig config;
    GameObject* ballTemplate = nullptr;
};

} // namespace group_test
