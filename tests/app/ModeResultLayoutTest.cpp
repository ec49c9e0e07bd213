// The 100 Balls and Rapid result layouts keep their parts where the panels find them: 100 Balls
// by name among the panel's children, Rapid by path under its content.
#include <gtest/gtest.h>

#include <string>

#include "app/ModeScreens.h"
#include "engine/object/Runtime.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "gameplay/modes/RapidResultUI.h"
#include "screens/look/Layouts.h"
#include "screens/modes/OneHundredResultUI.h"

namespace {

// A null part gives an empty name, so the comparison fails instead of crashing. A part that is not
// null must have a parent, because the result of parent() is used unchecked.
std::string ParentOf(const engine::Component* part) {
    return part ? part->transform()->parent()->gameObject()->name() : "";
}

// The runtime is reset on both sides of each test, so a panel built here neither meets objects
// from an earlier test nor stays behind for a later one.
class ModeResultLayout : public ::testing::Test {
protected:
    void SetUp() override { engine::Runtime::Reset(); }
    void TearDown() override { engine::Runtime::Reset(); }
};

TEST_F(ModeResultLayout, OneHundredPanelFindsEveryPartAmongItsChildren) {
    engine::GameObject* panel = Nalvo2::Layouts::Build(app::BALLS100_RESULT_LAYOUT, nullptr);
    ASSERT_NE(panel, nullptr);
    auto* ui = panel->AddComponent<Nalvo2::OneHundredResultUI>();
    // Init must run before the table below is read, since the component is added bare and its part
    // fields are checked as Init leaves them.
    ui->Init();
    struct Part {
        const engine::Component* part;
        const char* name;
    };
    // The remove-ads part is held as a game object, not a component, so its transform stands in
    // for it. The null guard lets the loop report a missing one by name.
    const Part parts[] = {{ui->m_Ruby.Get(), "Ruby"},
                          {ui->m_Score.Get(), "Score"},
                          {ui->m_RewardObj.Get(), "Reward"},
                          {ui->m_RetryBtn.Get(), "Retry"},
                          {ui->m_RemoveAds ? ui->m_RemoveAds->transform() : nullptr, "RemoveAds"}};
    for (const Part& p : parts) {
        ASSERT_NE(p.part, nullptr) << p.name;
        EXPECT_EQ(p.part->gameObject()->name(), p.name);
        EXPECT_EQ(ParentOf(p.part), "OneHundredResult") << p.name;
    }
    // Compared before Show, while the reward still stands where the layout put it.
    EXPECT_FLOAT_EQ(ui->m_RewardYPos, ui->m_RewardObj->anchoredPosition().y);
    ui->Show(480, true);
    ui->UpdateRuby(1500);
    ui->ShowRemoveAdsBtn(true);
    EXPECT_EQ(ui->m_Score->text(), "480");
    EXPECT_FALSE(ui->m_Ruby->text().empty());
    // Asking for the button with true still leaves it inactive, and this pins that down.
    EXPECT_FALSE(ui->m_RemoveAds->activeSelf());
    ui->StopAllTween();
}

TEST_F(ModeResultLayout, RapidPanelBindsEveryPartByPath) {
    Nalvo2::RapidResultUI* ui = app::AttachRapidResult(Nalvo2::Layouts::Build(app::RAPID_RESULT_LAYOUT, nullptr));
    ASSERT_NE(ui, nullptr);
    struct Part {
        const engine::Component* part;
        const char* parent;
        const char* name;
    };
    // Two parts share the name "Value", so only the parent's name, BestRow or ScoreRow, tells the
    // best score from the current one.
    const Part parts[] = {{ui->m_Ruby.Get(), "Rubies", "Amount"},
                          {ui->m_BestTurn.Get(), "BestRow", "Value"},
                          {ui->m_CurrentTurn.Get(), "ScoreRow", "Value"},
                          {ui->m_RetryBtn.Get(), "Content", "Retry"},
                          {ui->m_BestTrophy ? ui->m_BestTrophy->transform() : nullptr, "Content", "NewBest"}};
    for (const Part& p : parts) {
        ASSERT_NE(p.part, nullptr) << p.name;
        EXPECT_EQ(p.part->gameObject()->name(), p.name);
        EXPECT_EQ(ParentOf(p.part), p.parent) << p.name;
    }
    // True comes first, so the second pass also proves that the panel opens again after Hide and
    // that Show turns the trophy off. With 31 as best and 17 as current, the trophy can only be
    // following the flag, not a comparison of the two numbers.
    for (const bool isNewBest : {true, false}) {
        ui->Show(31, 17, isNewBest);
        EXPECT_TRUE(ui->gameObject()->activeSelf());
        EXPECT_EQ(ui->m_BestTurn->text(), "31");
        EXPECT_EQ(ui->m_CurrentTurn->text(), "17");
        EXPECT_EQ(ui->m_BestTrophy->activeSelf(), isNewBest);
        ui->Hide();
        EXPECT_FALSE(ui->gameObject()->activeSelf());
    }
}

TEST_F(ModeResultLayout, NoPanelNoRapidResult) { EXPECT_EQ(app::AttachRapidResult(nullptr), nullptr); }

} // namespace
