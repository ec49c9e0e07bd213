/*
 * Drives the Classic screen by raising game events in a mode scene, then reads back the progress
 * record, the labels and the result panel. The panel is a bare tree with generic names, so its
 * parts can be found only by position. The scene wires screen, labels, panel and a local progress
 * record together before it starts, and events are raised after that. The long play test depends
 * on its order: a turn before play, three turns in play, game over, and a turn in another mode.
 */
#include "screens/modes/ClassicScreenController.h"

#include <gtest/gtest.h>

#include "screens/modes/ClassicResultUI.h"
#include "services/records/GameProgressData.h"
#include "tests/gameplay/modes/ModeScene.h"

namespace {

using Nalvo2::ClassicResultUI;
using Nalvo2::ClassicScreenController;
using Nalvo2::GameEvent;

TEST(ClassicScreen, TurnLabels) {
    // Zero takes the singular like one does; the plural begins at 2.
    const std::pair<int, const char*> cases[] = {{0, "0 turn"}, {1, "1 turn"}, {2, "2 turns"}, {57, "57 turns"}};
    for (const auto& [best, label] : cases) EXPECT_EQ(ClassicScreenController::TurnLabel(best), label);
}

engine::GameObject* Ui(const std::string& name, engine::Transform* parent) {
    return engine::GameObject::Create(name, std::make_unique<engine::RectTransform>(), parent);
}

// A panel laid out as ClassicResultUI finds its parts: content child 1 > 1 ruby, 3 > 2 best,
// 4 > 1 current, 5 > 1 reward, 7 retry, 9 remove ads.
ClassicResultUI* Panel() {
    auto* panel = Ui("Result", nullptr);
    // Dim exists to take child 0, which makes Content child 1, the first step of the paths the
    // view follows.
    Ui("Dim", panel->transform());
    engine::Transform* content = Ui("Content", panel->transform())->transform();
    // Ten children reach index 9, the highest one used, and three parts each reach index 2. Each
    // part gets a Text, so a label can be bound at whichever part a path names.
    for (int i = 0; i < 10; ++i) {
        engine::Transform* child = Ui("Child " + std::to_string(i), content)->transform();
        for (int j = 0; j < 3; ++j) Ui("Part " + std::to_string(j), child)->AddComponent<engine::Text>();
    }
    // The view is added last, once the whole tree it searches is in place.
    return panel->AddComponent<ClassicResultUI>();
}

// Holds the progress record the screen points to, so the record belongs to the scene and must stay
// in place while the screen uses it.
struct ScreenScene : mode_test::ModeScene {
    void Build() {
        // The qualified name is needed because this Build hides the base's template of the same
        // name.
        screen = ModeScene::Build<ClassicScreenController>();
        screen->m_GameProgress = &progress;
        screen->m_BestTurnMenu = Ui("Menu Best", nullptr)->AddComponent<engine::Text>();
        screen->m_BestTurn = Ui("Best", nullptr)->AddComponent<engine::Text>();
        screen->m_CurrentTurn = Ui("Current", nullptr)->AddComponent<engine::Text>();
        screen->m_Result = Panel();
        // Comes after the fields are set, so the screen starts with its record, labels and panel
        // already assigned.
        Start();
    }
    Nalvo2::GameProgressData progress;
    ClassicScreenController* screen = nullptr;
};

TEST(ClassicScreen, ResultPanelFindsItsPartsByChildPosition) {
    ScreenScene s;
    s.Build();
    ClassicResultUI& panel = *s.screen->m_Result;
    EXPECT_EQ(panel.m_Ruby->gameObject(), panel.Find(ClassicResultUI::RUBY));
    EXPECT_EQ(panel.m_Ruby->gameObject()->name(), "Part 1");
    EXPECT_EQ(panel.m_Ruby->transform()->parent()->gameObject()->name(), "Child 1");
    EXPECT_EQ(panel.m_BestTurn->transform()->parent()->gameObject()->name(), "Child 3");
    EXPECT_EQ(panel.m_BestTurn->gameObject()->name(), "Part 2");
    EXPECT_EQ(panel.m_CurrentTurn->transform()->parent()->gameObject()->name(), "Child 4");
    EXPECT_EQ(panel.m_RetryBtn->gameObject()->name(), "Child 7");
    EXPECT_EQ(panel.m_RemoveAds->name(), "Child 9");
}

TEST(ClassicScreen, CountsTurnsAndRaisesTheBestDuringPlay) {
    ScreenScene s;
    s.Build();
    // With a best of 2, turns 1 and 2 leave it alone and only turn 3 raises it, which shows that
    // the best follows the count and isn't simply added to.
    s.progress.BestTurnClassic = 2;
    s.Raise(GameEvent::TEST_NEXT_TURN, {engine::Vector3{}});
    EXPECT_EQ(s.progress.LastTurnClassic, 0) << "not counted while the screen is not active";
    s.Raise(GameEvent::CLICK_PRE_PLAY_CLASSIC);
    s.Raise(GameEvent::CLICK_PLAY_CLASSIC);
    for (int i = 0; i < 3; ++i) s.Raise(GameEvent::TEST_NEXT_TURN, {engine::Vector3{}});
    EXPECT_EQ(s.progress.LastTurnClassic, 3);
    EXPECT_EQ(s.progress.BestTurnClassic, 3) << "raised as soon as the count passes it";
    EXPECT_EQ(s.screen->m_CurrentTurn->text(), "3");
    // The menu label is read after the tab event, while the in-game label above was already
    // current during play.
    s.Raise(GameEvent::CLICK_TAB_CHALLENGE);
    EXPECT_EQ(s.screen->m_BestTurnMenu->text(), "3 turns");

    s.Raise(GameEvent::TEST_GAME_OVER);
    EXPECT_TRUE(s.screen->m_Result->gameObject()->activeSelf());
    EXPECT_EQ(s.screen->m_Result->m_CurrentTurn->text(), "3");
    EXPECT_FALSE(s.screen->m_Result->m_RemoveAds->activeSelf());
    const mode_test::Heard* reward = s.recorder->Last(GameEvent::UPDATE_REWARD_PROGRESS);
    ASSERT_TRUE(reward);
    // The size is asserted first because the lines below index into the parameters.
    ASSERT_EQ(reward->param.size(), 3u);
    EXPECT_FALSE(reward->param[0].As<bool>());
    EXPECT_FALSE(reward->param[1].As<bool>());

    // Last on purpose: this leaves Classic, and the count must stay at 3 although the same turn
    // event is raised.
    s.Raise(GameEvent::CLICK_PRE_PLAY_100);
    s.Raise(GameEvent::TEST_NEXT_TURN, {engine::Vector3{}});
    EXPECT_EQ(s.progress.LastTurnClassic, 3) << "another mode's turns are not Classic's";
}

} // namespace
