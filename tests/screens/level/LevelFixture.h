#pragma once
// The shell as the game scene builds it with the Level loop's popups in its popup stack: a
// continue configuration of three offers (50, 100 and 200 rubies, 5 s) and a video-first one.
#include "tests/screens/shell/ShellFixture.h"

#include <memory>
#include <vector>

#include "core/components/Components.h"
#include "engine/ui/RectTransform.h"
#include "screens/level/ContinuePopup.h"
#include "screens/level/LevelPanels.h"
#include "screens/level/LevelResults.h"

namespace glimmer_test {

inline Nalvo2::ContinueConfig Offers(std::vector<int> prices, float seconds = 5.0f) {
    Nalvo2::ContinueConfig config;
    config.TimeWait = seconds;
    for (int price : prices) config.Contents.push_back({"Continue?", "Clear 3 rows", price, false, false, 3});
    return config;
}

class LevelTest : public ShellTest {
protected:
    void StartLevel(std::vector<Nalvo2::ContinueConfig> configs = {Offers({50, 100, 200}), Offers({70, 140, 280})}) {
        Nalvo2::Components::Continue = std::make_shared<Nalvo2::ContinueComponent>();
        configs_ = std::move(configs);
        levels = std::make_unique<Nalvo2::ListLevelsData>(progress);
        levels->levelStates.assign(5, Nalvo2::LevelState{});
        root = engine::GameObject::Create("EventController");
        bus = root->AddComponent<Nalvo2::EventController>();
        events = engine::GameObject::Create("EventLog", root->transform())->AddComponent<ShellEventLog>();
        shell = Nalvo2::ShellScene::Build(root->transform(), {&user, levels.get(), nullptr});
        // Under the scene root before its start, as the game scene places them.
        panels = Nalvo2::LevelPanels::Build(root->transform(), shell.popups->transform(),
                                            {&user, &progress, levels.get(), &configs_, shell.menu->transform(),
                                             shell.ingame->transform()});
        panels.continuePopup->m_ContinueType = [this] { return continueType; };
        panels.continuePopup->m_IsVideoLoaded = [this] { return videoLoaded; };
        Frames(2);
    }
    void TearDown() override {
        Nalvo2::Components::Continue.reset();
        ShellTest::TearDown();
    }
    Nalvo2::ContinuePopup& popup() { return *panels.continuePopup; }
    Nalvo2::ContinueCount& count() { return *popup().m_ContinueCountOld; }
    int continues() const { return Nalvo2::Components::Continue->continueCount; }
    // Presses the button at its middle on screen, once its popup has scaled in.
    void Press(engine::GameObject* button) {
        Frames(30);
        engine::Vector3 corners[4];
        static_cast<engine::RectTransform*>(button->transform())->GetWorldCorners(corners);
        const float x = (corners[0].x + corners[2].x) / 2, y = (corners[0].y + corners[2].y) / 2;
        Mouse(engine::PointerKind::Down, x, y);
        Mouse(engine::PointerKind::Up, x, y);
    }
    static void Seconds(float s) { Frames(static_cast<int>(s * 60.0f + 0.5f)); }

    int continueType = 1;
    bool videoLoaded = false;
    std::vector<Nalvo2::ContinueConfig> configs_;
    Nalvo2::LevelPanelParts panels;
};

} // namespace glimmer_test
