#pragma once
// A board scene with the Level controller under the scene root after the board, a recorder of
// what it raises, three continue effects and a catalogue whose levels a test writes into its
// own asset folder (the authored obstacle types and templates are reached through links).
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json.hpp>

#include "core/components/Components.h"
#include "core/components/PlayerStateRecords.h"
#include "core/components/SharedRecords.h"
#include "core/grid/LevelTableComponent.h"
#include "core/groups/ObstacleGroupComponent.h"
#include "core/obstacles/ObstacleComponents.h"
#include "core/systems/Systems.h"
#include "engine/assets/Assets.h"
#include "engine/render/ParticleSystem.h"
#include "gameplay/levels/ListLevelsData.h"
#include "gameplay/modes/LevelController.h"
#include "screens/tutorial/TutorialSystem.h"
#include "services/records/GameProgressData.h"
#include "tests/core/board/BoardScene.h"
#include "tests/support/ScopedAssetRoot.h"
#include "tests/support/TempDir.h"

namespace level_test {

// Obstacle type ids of the authored set.
constexpr int SQUARE = 0;
constexpr int TALL = 14; // 1 x 2
constexpr int LASER = 100;
constexpr int STONE = 300; // static, holds what rests on it
constexpr int GLASS = 302; // static, lets what rests on it pass
constexpr int ADD_BALL = 400;
constexpr int CHANGER = 500;

enum class From { Level, Board, Mode, Other };

struct Heard {
    Nalvo2::GameEvent event;
    From from;
    Nalvo2::Params param;
};

class LevelRecorder : public engine::Component, public Nalvo2::IEventListener {
public:
    void OnEventRaise(Nalvo2::GameEvent e, const Nalvo2::Box& sender, const Nalvo2::Params& param) override {
        From from = From::Other;
        if (sender.Is<Nalvo2::LevelController*>()) from = From::Level;
        else if (sender.Is<Nalvo2::BoardComponent*>()) from = From::Board;
        else if (const auto* mode = sender.TryGet<Nalvo2::Mode>(); mode && *mode == Nalvo2::Mode::Level)
            from = From::Mode;
        heard.push_back({e, from, param});
    }
    std::vector<Heard> Of(Nalvo2::GameEvent e) const {
        std::vector<Heard> out;
        for (const Heard& h : heard)
            if (h.event == e) out.push_back(h);
        return out;
    }
    int Count(Nalvo2::GameEvent e) const { return static_cast<int>(Of(e).size()); }
    std::vector<Heard> heard;
};

struct Placed {
    int type, row, col, hp;
};

// The test's asset folder: links to every authored asset folder and its own "Level-2".
class LevelAssets {
public:
    LevelAssets() {
        const std::filesystem::path authored = engine::Assets::Root();
        for (const auto& entry : std::filesystem::directory_iterator(authored))
            if (entry.path().filename() != "Level-2")
                std::filesystem::create_directory_symlink(entry.path(), dir_ / entry.path().filename());
        std::filesystem::create_directory(dir_ / "Level-2");
        root_.emplace(dir_.Path());
    }
    // "Level-2/Level <number>".
    void Write(int number, const std::vector<Placed>& obstacles) const {
        nlohmann::json obs = nlohmann::json::array();
        for (const Placed& p : obstacles)
            obs.push_back({{"TypeID", p.type}, {"Row", p.row}, {"Col", p.col}, {"HitPoint", p.hp}});
        std::ofstream(dir_ / ("Level-2/Level " + std::to_string(number) + ".json"))
            << nlohmann::json{{"Star2Score", 10}, {"Star3Score", 20}, {"ObsData", obs}}.dump();
    }

private:
    glimmer_test::TempDir dir_;
    std::optional<glimmer_test::ScopedAssetRoot> root_;
};

struct LevelScene {
    static constexpr int EFFECTS = 3;
    static constexpr float WAIT_DOWN = 0.5f; // with the board's 0.25 s move: a row every 0.75 s

    // The scene, started and measured, the tutorial done, Level 1 current.
    void Build() {
        board.Build(11, 9);
        engine::Transform* root = board.eventController->transform();
        level = engine::GameObject::Create("LevelController", root)->AddComponent<Nalvo2::LevelController>();
        recorder = engine::GameObject::Create("Recorder", root)->AddComponent<LevelRecorder>();
        auto* holder = engine::GameObject::Create("ContinueEffects");
        for (int i = 0; i < EFFECTS; ++i) {
            auto* fx = engine::GameObject::Create("Continue " + std::to_string(i), holder->transform())
                           ->AddComponent<engine::ParticleSystem>();
            fx->Stop(); // authored to wait for the continue
            fx->main().playOnAwake = false;
            effects.push_back(fx);
        }
        level->m_ContinueEffect = holder;
        level->m_ListLevels = &list;
        level->m_BallData = &ballData;
        board.board->m_BallScaleTargets.push_back([this](float scale) { ballData.SetScale(scale); });
        level->m_GamePlayData = &gamePlay;
        level->SetSeedSource(7);
        board.board->m_MoveDownEffect.TimeWaitDown = WAIT_DOWN;
        board.Start();
        Nalvo2::Systems::Tutorial->EndTutorial();
    }

    // The objects go before the records they point into.
    ~LevelScene() { engine::Runtime::Reset(); }

    // Level <index + 1> written, made current and started.
    void Play(const std::vector<Placed>& obstacles, int index = 0) {
        assets.Write(index + 1, obstacles);
        list.currentIndex = index;
        StartGame();
    }
    void Raise(Nalvo2::GameEvent e, const Nalvo2::Params& param = {}) {
        board.eventController->RaiseEvent(e, {}, param);
    }
    void StartGame() { Raise(Nalvo2::GameEvent::TEST_START_NEW); }
    void NextTurn(engine::Vector3 next = {0.5f, -3.0f, 0}) { Raise(Nalvo2::GameEvent::TEST_NEXT_TURN, {next}); }
    void Continue(const Nalvo2::ContinueConfig& config) { Raise(Nalvo2::GameEvent::CONTINUE_AFTER_LOSE, {config}); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Runtime::Step(board_test::FRAME);
    }

    // The spawned obstacle at that placement (in spawn order), or 0.
    int Id(int row, int col) const {
        for (const auto& [id, data] : level->DictData())
            if (data.Row == row && data.Col == col) return id;
        return 0;
    }
    static Nalvo2::ObstacleComponent& Obs(int id) { return Nalvo2::Components::MapObstacle->Get(id); }
    static int Row(int id) { return Obs(id).Row; }
    static bool Retired(int id) { return Nalvo2::Components::MapIsDisable->Get(id).Value; }
    static void Hit(int id, int times = 1) {
        for (int i = 0; i < times; ++i) Nalvo2::Components::MapObstacleGroup->Get(id).OnObstacleHit(0, id);
    }
    // Whether any grid cell holds the obstacle.
    static bool HasCell(int id) {
        for (int cell : Nalvo2::Components::LevelTable->ObjIDs)
            if (cell == id) return true;
        return false;
    }

    LevelAssets assets;
    board_test::BoardScene board;
    Nalvo2::BallData ballData; // the mode's ball settings, scaled by the board
    Nalvo2::LevelController* level = nullptr;
    LevelRecorder* recorder = nullptr;
    std::vector<engine::ParticleSystem*> effects;
    Nalvo2::GameProgressData progress;
    Nalvo2::ListLevelsData list{progress};
    Nalvo2::GamePlayData gamePlay;
};

} // namespace level_test
