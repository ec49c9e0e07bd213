#pragma once
// A game scene for the game flow: under the scene root the game controller first, then the four
// mode objects (a bare Level controller and recording stand-ins of the other three), then a
// recorder that notes every event with the flow's state at the moment it hears it.
#include <gtest/gtest.h>

#include <vector>

#include "core/components/Components.h"
#include "core/components/LevelComponent.h"
#include "core/driver/EventController.h"
#include "core/systems/Systems.h"
#include "engine/object/Runtime.h"
#include "engine/object/Time.h"
#include "engine/render/Screen.h"
#include "gameplay/modes/GameController.h"
#include "gameplay/modes/LevelController.h"
#include "screens/tutorial/TutorialSystem.h"
#include "tests/support/BareEvents.h"

namespace modes_test {

constexpr double FRAME = 1.0 / 60.0;

// Stands in for the Classic, 100 Balls and Rapid controllers: it only notes what it hears.
class ModeStandIn : public engine::Component, public Nalvo2::IEventListener {
public:
    void OnEventRaise(Nalvo2::GameEvent e, const Nalvo2::Box&, const Nalvo2::Params&) override { heard.push_back(e); }
    int Count(Nalvo2::GameEvent e) const {
        int n = 0;
        for (Nalvo2::GameEvent h : heard) n += h == e;
        return n;
    }
    std::vector<Nalvo2::GameEvent> heard;
};

struct FlowHeard {
    Nalvo2::GameEvent event;
    bool fromGameController;
    bool emptyParams;
    long frame;
    bool endless;  // Components::Level->isEndlessBall then
    bool playing;  // the controller's IsPlaying then
    bool walls;    // the walls' own flag then
};

class FlowRecorder : public engine::Component, public Nalvo2::IEventListener {
public:
    void OnEventRaise(Nalvo2::GameEvent e, const Nalvo2::Box& sender, const Nalvo2::Params& param) override {
        heard.push_back({e, sender.Is<Nalvo2::GameController*>(), param.empty(), engine::Time::frameCount(),
                         Nalvo2::Components::Level && Nalvo2::Components::Level->isEndlessBall,
                         game && game->IsPlaying(), walls && walls->activeSelf()});
    }
    std::vector<FlowHeard> Of(Nalvo2::GameEvent e) const {
        std::vector<FlowHeard> out;
        for (const FlowHeard& h : heard)
            if (h.event == e) out.push_back(h);
        return out;
    }
    int IndexOf(Nalvo2::GameEvent e) const {
        for (size_t i = 0; i < heard.size(); ++i)
            if (heard[i].event == e) return static_cast<int>(i);
        return -1;
    }
    std::vector<FlowHeard> heard;
    const Nalvo2::GameController* game = nullptr;
    const engine::GameObject* walls = nullptr;
};

struct GameFlowScene {
    // The scene and its first frame (the root starts every behaviour). `withPvp`: a PvP panel.
    void Build(bool withPvp = true) {
        engine::Runtime::Reset();
        engine::Screen::Reset();
        auto* rootObj = engine::GameObject::Create("EventController");
        root = rootObj->AddComponent<Nalvo2::EventController>();
        engine::Transform* r = rootObj->transform();
        game = engine::GameObject::Create("GameController", r)->AddComponent<Nalvo2::GameController>();
        level = engine::GameObject::Create("LevelController", r)->AddComponent<Nalvo2::LevelController>();
        classic = engine::GameObject::Create("Classic", r)->AddComponent<ModeStandIn>();
        hundred = engine::GameObject::Create("OneHundred", r)->AddComponent<ModeStandIn>();
        rapid = engine::GameObject::Create("Rapid", r)->AddComponent<ModeStandIn>();
        recorder = engine::GameObject::Create("Recorder", r)->AddComponent<FlowRecorder>();
        walls = engine::GameObject::Create("Walls");
        state = engine::GameObject::Create("State")->AddComponent<engine::Text>();
        pvp = withPvp ? engine::GameObject::Create("Pvp") : nullptr;

        game->m_Level = level;
        game->m_Classic = classic;
        game->m_OneHundredBall = hundred;
        game->m_RapidMode = rapid;
        game->m_Walls = walls;
        game->m_Pvp = pvp;
        game->m_UITextState = state;
        game->m_LevelModeData = &levelData;
        game->m_ClassicModeData = &classicData;
        game->m_Balls100ModeData = &hundredData;
        game->m_RapidModeData = &rapidData;
        recorder->game = game;
        recorder->walls = walls;
        state->SetText("stale");
        engine::Runtime::Step(0.0);
        Nalvo2::Systems::Tutorial->EndTutorial(); // the bare Level controller then has nothing to show
    }

    void Raise(Nalvo2::GameEvent e) { root->RaiseEvent(e, {}, glimmer_test::WithLayout(e, {})); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) engine::Runtime::Step(FRAME);
    }
    bool Active(const engine::Component* mode) const { return mode->gameObject()->activeSelf(); }

    Nalvo2::EventController* root = nullptr;
    Nalvo2::GameController* game = nullptr;
    Nalvo2::LevelController* level = nullptr;
    ModeStandIn *classic = nullptr, *hundred = nullptr, *rapid = nullptr;
    FlowRecorder* recorder = nullptr;
    engine::GameObject* walls = nullptr;
    engine::GameObject* pvp = nullptr;
    engine::Text* state = nullptr;
    Nalvo2::GameModeData levelData, classicData, hundredData, rapidData;
};

} // namespace modes_test
