#pragma once
// A board scene with the skill controller under the scene root, a listener counting wins and
// recording stand-ins of the counters. Obstacles are real: spawned through the board from the
// authored types, hit through their own groups.
#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

#include "core/components/Components.h"
#include "core/grid/LevelTableComponent.h"
#include "core/hitpoint/HitPointSystem.h"
#include "core/groups/ObstacleGroupComponent.h"
#include "core/obstacles/ObstacleComponents.h"
#include "engine/object/Runtime.h"
#include "gameplay/balls/BallController.h"
#include "gameplay/skills/SkillController.h"
#include "services/records/UserData.h"
#include "tests/core/board/BoardScene.h"
#include "tests/support/RecordingSystems.h"
#include "tests/support/BareEvents.h"

namespace skill_test {

// Obstacle type ids of the authored set.
constexpr int SQUARE = 0;
constexpr int LASER_COLUMN = 100;
constexpr int ADD_BALL = 400;
constexpr int CHANGER = 500;

class WinCounter : public engine::Component, public Nalvo2::IEventListener {
public:
    void OnEventRaise(Nalvo2::GameEvent e, const Nalvo2::Box& sender, const Nalvo2::Params& param) override {
        if (e != Nalvo2::GameEvent::TEST_WIN) return;
        ++wins;
        EXPECT_TRUE(sender.Is<Nalvo2::SkillController*>());
        EXPECT_TRUE(param.empty());
    }
    int wins = 0;
};

struct SkillScene {
    // withBalls: a ball controller too, after the skill controller as the scene places them.
    void Build(bool withBalls = false) {
        board.Build();
        engine::Transform* root = board.eventController->transform();
        skills = engine::GameObject::Create("SkillController", root)->AddComponent<Nalvo2::SkillController>();
        if (withBalls) {
            auto tmpl = std::make_shared<engine::ObjectTemplate>();
            tmpl->name = "Ball";
            tmpl->renderer = engine::SpriteRendererRecipe{};
            ballData.Template = tmpl;
            balls = engine::GameObject::Create("BallController", root)->AddComponent<Nalvo2::BallController>();
            balls->SetModeData(ballData, lineData);
            balls->m_ParentBalls = engine::GameObject::Create("Balls")->transform();
            skills->m_BallController = balls;
        }
        wins = engine::GameObject::Create("Wins", root)->AddComponent<WinCounter>();
        ballData.NumberBalls = 20;
        skills->SetModeData(ballData, lineData);
        skills->m_UserData = &user;
        for (auto** button : {&money, &lightning, &addBalls, &undo}) *button = engine::GameObject::Create("Button");
        skills->m_InGameMoney = money;
        skills->m_SkillLightning = lightning;
        skills->m_SkillAddBalls = addBalls;
        skills->m_SkillUndo = undo;
        board.Start();
        glimmer_test::InstallRecorders(journal);
        Nalvo2::Components::GameMode = Nalvo2::Mode::Level;
    }

    void Raise(Nalvo2::GameEvent e, const Nalvo2::Params& param = {}) {
        board.eventController->RaiseEvent(e, {}, glimmer_test::WithLayout(e, param));
    }
    void StartGame() { Raise(Nalvo2::GameEvent::TEST_START_NEW); }
    void Shoot() { Raise(Nalvo2::GameEvent::TEST_SHOT_BALL, {engine::Vector3{0, 0, 0}, engine::Vector3{0, 1, 0}}); }
    void NextTurn() { Raise(Nalvo2::GameEvent::TEST_NEXT_TURN, {engine::Vector3{0, 0, 0}}); }

    int Spawn(int type, int row, int col, int hp = 5) {
        engine::GameObject* obj = board.Board().SpawnObsById(type, row, col, hp);
        EXPECT_NE(obj, nullptr) << "type " << type;
        return obj ? obj->GetInstanceID() : 0;
    }
    // A ball touching the obstacle, through the obstacle's own groups.
    static void Hit(int id, int times = 1) {
        for (int i = 0; i < times; ++i) Nalvo2::Components::MapObstacleGroup->Get(id).OnObstacleHit(0, id);
    }

    static int Hp(int id) { return Nalvo2::Components::MapHitPoint->Get(id).Value; }
    static bool Retired(int id) { return Nalvo2::Components::MapIsDisable->Get(id).Value; }
    static bool Shown(int id) { return Nalvo2::Components::MapIsActive->Get(id).Value(); }
    int Cell(int row, int col) const { return board.Table().GetObjID(row, board.Table().ConvertTrueColumn(col)); }
    int TotalHp() const { return board.Table().totalHP; }

    board_test::BoardScene board;
    Nalvo2::SkillController* skills = nullptr;
    Nalvo2::BallController* balls = nullptr;
    WinCounter* wins = nullptr;
    Nalvo2::BallData ballData;
    Nalvo2::BallLinePreviewData lineData;
    Nalvo2::UserData user;
    engine::GameObject *money = nullptr, *lightning = nullptr, *addBalls = nullptr, *undo = nullptr;
    glimmer_test::Journal journal;
};

struct SkillTest : ::testing::Test {
    void SetUp() override { scene.Build(); }
    void TearDown() override { engine::Runtime::Reset(); }
    SkillScene scene;
};

} // namespace skill_test
