#pragma once
// The screen shell as the game scene builds it, from the real layouts: a 1080 x 1920 screen with
// the pointer router, the scene root with an event log, and the player record; a list of 100
// levels when asked. Helpers drive the mouse and step frames of 1/60 s.
#include <gtest/gtest.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>
#include <string>

#include "core/driver/EventController.h"
#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/pointer/PointerRouter.h"
#include "engine/render/Screen.h"
#include "core/systems/Systems.h"
#include "gameplay/levels/ListLevelsData.h"
#include "screens/tutorial/TutorialSystem.h"
#include "screens/shell/ScreenController.h"
#include "screens/shell/ShellScene.h"
#include "services/records/GameProgressData.h"
#include "services/records/UserData.h"
#include "tests/support/BareEvents.h"

namespace glimmer_test {

// Writes down every event it hears, with its parameters.
class ShellEventLog final : public engine::Component, public Nalvo2::IEventListener {
public:
    std::vector<Nalvo2::GameEvent> heard;
    std::vector<Nalvo2::Params> params;
    std::function<void(Nalvo2::GameEvent)> onHeard;

    void OnEventRaise(Nalvo2::GameEvent gameEvent, const Nalvo2::Box&, const Nalvo2::Params& param) override {
        heard.push_back(gameEvent);
        params.push_back(param);
        if (onHeard) onHeard(gameEvent);
    }
    size_t Count(Nalvo2::GameEvent gameEvent) const {
        return static_cast<size_t>(std::count(heard.begin(), heard.end(), gameEvent));
    }
    void Clear() {
        heard.clear();
        params.clear();
    }
};

class ShellTest : public ::testing::Test {
protected:
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Screen::Reset();
        engine::Screen::SetSize(1080, 1920);
        engine::Input::Reset();
        engine::PointerRouter::Reset();
        engine::Input::Install();
        engine::PointerRouter::Install();
        user.ResetAll();
    }
    void TearDown() override {
        engine::Runtime::Reset();
        engine::Input::Reset();
        engine::PointerRouter::Reset();
        engine::Screen::Reset();
    }

    // The shell under a fresh scene root, started; `levelCount` cells in the level list.
    void Start(int levelCount = 0) {
        if (levelCount > 0) {
            levels = std::make_unique<Nalvo2::ListLevelsData>(progress);
            levels->levelStates.assign(static_cast<size_t>(levelCount), Nalvo2::LevelState{});
            levels->levelStates[0].IsUnlock = true;
        }
        root = engine::GameObject::Create("EventController");
        bus = root->AddComponent<Nalvo2::EventController>();
        events = engine::GameObject::Create("EventLog", root->transform())->AddComponent<ShellEventLog>();
        shell = Nalvo2::ShellScene::Build(root->transform(), {&user, levels.get(), nullptr});
        Frame();
        // After a load the first-play tutorial counts as done, and skills cost their charges.
        if (Nalvo2::Systems::Tutorial) Nalvo2::Systems::Tutorial->EndTutorial();
        Frame(); // layout groups and the first glide
    }
    Nalvo2::ScreenController& screens() { return *shell.screens; }

    void Raise(Nalvo2::GameEvent e, const Nalvo2::Params& p = {}) { bus->RaiseEvent(e, {}, glimmer_test::WithLayout(e, p)); }
    static void Frame() { engine::Runtime::Step(1.0 / 60.0); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }
    static void Mouse(engine::PointerKind kind, float x, float y) {
        engine::Input::Queue(engine::PointerEvent{kind, {x, y}, false, 0, 0});
        Frame();
    }
    // A press, a drag in steps through `by`, and a release (screen pixels, y up).
    static void Drag(engine::Vector2 from, engine::Vector2 by, int steps = 6) {
        Mouse(engine::PointerKind::Down, from.x, from.y);
        for (int i = 1; i <= steps; ++i) {
            const float t = static_cast<float>(i) / static_cast<float>(steps);
            Mouse(engine::PointerKind::Move, from.x + by.x * t, from.y + by.y * t);
        }
        Mouse(engine::PointerKind::Up, from.x + by.x, from.y + by.y);
    }

    Nalvo2::UserData user;
    Nalvo2::GameProgressData progress;
    std::unique_ptr<Nalvo2::ListLevelsData> levels;
    engine::GameObject* root = nullptr;
    Nalvo2::EventController* bus = nullptr;
    ShellEventLog* events = nullptr;
    Nalvo2::ShellParts shell;
};

} // namespace glimmer_test
