// Frame time of the menu on its Levels page while the level list of 100 cells scrolls: each
// frame the list moves 40 reference pixels (up, then back down at either end), the frame loop
// runs (the virtual list recycles its cells, the canvases lay out) and the frame is drawn in
// SDL's software renderer offscreen, at the reference size and at half of it.
#include <benchmark/benchmark.h>

#include <memory>

#include "core/driver/EventController.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/sdl/OffscreenFrame.h"
#include "engine/ui/ScrollRect.h"
#include "gameplay/levels/ListLevelsData.h"
#include "screens/look/Layouts.h"
#include "screens/shell/ShellScene.h"
#include "services/records/GameProgressData.h"
#include "services/records/UserData.h"

namespace {

constexpr int LEVELS = 100;
constexpr float STEP = 40.0f;

void MenuScrolling(benchmark::State& state) {
    const int width = static_cast<int>(state.range(0)), height = width * 16 / 9;
    engine::Runtime::Reset();
    engine::Screen::Reset();
    engine::Screen::SetSize(width, height);
    Nalvo2::UserData user;
    user.ResetAll();
    Nalvo2::GameProgressData progress;
    Nalvo2::ListLevelsData levels(progress);
    levels.levelStates.assign(LEVELS, Nalvo2::LevelState{});
    for (int i = 0; i < 40; ++i) levels.levelStates[static_cast<size_t>(i)] = {true, 1 + i % 3};
    engine::GameObject* root = engine::GameObject::Create("EventController");
    root->AddComponent<Nalvo2::EventController>();
    const Nalvo2::ShellParts shell = Nalvo2::ShellScene::Build(root->transform(), {&user, &levels, nullptr});
    engine::OffscreenFrame frame(width, height);
    if (!frame.ok()) {
        state.SkipWithError("no offscreen frame");
        return;
    }
    for (int i = 0; i < 120; ++i) engine::Runtime::Step(1.0 / 60.0); // started, the strip at rest
    auto* list = Nalvo2::Layouts::FindComponent<engine::ScrollRect>(shell.menu->transform(),
                                                                   "Swipe/Strip/Levels/Frame/LevelList");
    if (!list || !list->content()) {
        state.SkipWithError("no level list");
        return;
    }
    const float range = list->content()->rect().height - list->viewRect()->rect().height;
    float y = 0.0f, direction = 1.0f;
    frame.Draw();
    for (auto _ : state) {
        y += direction * STEP;
        if (y > range || y < 0.0f) {
            direction = -direction;
            y += 2.0f * direction * STEP;
        }
        list->content()->SetAnchoredPosition({list->content()->anchoredPosition().x, y});
        engine::Runtime::Step(1.0 / 60.0);
        frame.Draw();
    }
    state.counters["cells"] = static_cast<double>(LEVELS);
    engine::Runtime::Reset();
}

} // namespace

BENCHMARK(MenuScrolling)->Arg(1080)->Arg(540)->Unit(benchmark::kMillisecond)->MinTime(2.0);
