// Classic's game-over layout keeps its parts where ClassicResultUI finds them by child position.
#include <gtest/gtest.h>

#include "engine/object/Runtime.h"
#include "engine/ui/Text.h"
#include "screens/look/Layouts.h"
#include "screens/modes/ClassicResultUI.h"

namespace {

// Builds the real layout, attaches the view and runs Init, then compares what Find returns for
// each path with the names in the layout. Moving or renaming a part in the layout fails here.
TEST(ClassicResultLayout, ThePanelFindsEveryPartAtItsChildPosition) {
    engine::Runtime::Reset();
    engine::GameObject* panel = Nalvo2::Layouts::Build("Templates/Screens/Popups/ClassicResult", nullptr);
    ASSERT_NE(panel, nullptr);
    auto* ui = panel->AddComponent<Nalvo2::ClassicResultUI>();
    ui->Init();
    // Pairs a path with the expected names of the object and its parent. The parent is needed
    // because "Value" occurs under both BestRow and ScoreRow, so the object's name alone wouldn't
    // reveal swapped rows.
    struct Part {
        Nalvo2::ClassicResultUI::Path path;
        const char* parent;
        const char* name;
    };
    const Part parts[] = {{Nalvo2::ClassicResultUI::RUBY, "Rubies", "Amount"},
                          {Nalvo2::ClassicResultUI::BEST_TURN, "BestRow", "Value"},
                          {Nalvo2::ClassicResultUI::CURRENT_TURN, "ScoreRow", "Value"},
                          {Nalvo2::ClassicResultUI::REWARD, "RewardRow", "Bar"},
                          {Nalvo2::ClassicResultUI::RETRY, "Content", "Retry"},
                          {Nalvo2::ClassicResultUI::REMOVE_ADS, "Content", "RemoveAds"}};
    for (const Part& p : parts) {
        engine::GameObject* obj = ui->Find(p.path);
        ASSERT_NE(obj, nullptr) << p.name;
        EXPECT_EQ(obj->name(), p.name);
        EXPECT_EQ(obj->transform()->parent()->gameObject()->name(), p.parent);
    }
    // Stops before the calls below read through these pointers.
    ASSERT_TRUE(ui->m_Ruby && ui->m_BestTurn && ui->m_CurrentTurn && ui->m_RetryBtn && ui->m_RewardObj && ui->m_RemoveAds);
    // The two numbers differ so that a swap of best and current would show.
    ui->Show(12, 7, false);
    EXPECT_EQ(ui->m_BestTurn->text(), "12");
    EXPECT_EQ(ui->m_CurrentTurn->text(), "7");
    ui->UpdateRuby(1500);
    EXPECT_FALSE(ui->m_Ruby->text().empty());
    // Tweens are stopped before the reset, so none started by the panel is still running when the
    // runtime is cleared.
    ui->StopAllTween();
    engine::Runtime::Reset();
}

} // namespace
