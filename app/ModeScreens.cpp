#include "app/ModeScreens.h"

#include <string>

#include "gameplay/modes/EndlessModeController.h"
#include "screens/look/Layouts.h"
#include "screens/modes/ClassicResultUI.h"
#include "screens/modes/ClassicScreenController.h"
#include "screens/modes/OneHundredScreenController.h"

namespace app {
namespace {

constexpr const char* MODES_TAB = "Swipe/Strip/Modes/Frame/Content/";

engine::Text* TextAt(engine::GameObject* root, const std::string& path) {
    return root ? Nalvo2::Layouts::FindComponent<engine::Text>(root->transform(), path) : nullptr;
}

} // namespace

void BindModeScreens(const BoardParts& board, const Nalvo2::ShellParts& shell) {
    const std::string tab = MODES_TAB;
    if (Nalvo2::ClassicScreenController* classic = board.classicScreen) {
        classic->m_BestTurnMenu = TextAt(shell.menu, tab + "Classic/Best");
        classic->m_BestTurn = TextAt(shell.ingame, "HeadUp/Classic/Best");
        classic->m_CurrentTurn = TextAt(shell.ingame, "HeadUp/Classic/Current");
        engine::Transform* parent = shell.popups ? shell.popups->transform() : nullptr;
        if (engine::GameObject* panel = Nalvo2::Layouts::Build(CLASSIC_RESULT_LAYOUT, parent)) {
            panel->SetActive(false);
            classic->m_Result = panel->AddComponent<Nalvo2::ClassicResultUI>();
        }
    }
    if (Nalvo2::OneHundredScreenController* balls = board.balls100Screen) {
        balls->m_BestScore = TextAt(shell.menu, tab + "OneHundred/Best");
        balls->m_Score = TextAt(shell.ingame, "HeadUp/OneHundred/Score");
    }
    if (Nalvo2::EndlessModeController* rapid = board.rapid) {
        rapid->m_BestTurnMain = TextAt(shell.menu, tab + "Rapid/Best");
        rapid->m_BestTurn = TextAt(shell.ingame, "HeadUp/Rapid/Best");
        rapid->m_CurrentTurn = TextAt(shell.ingame, "HeadUp/Rapid/Current");
    }
}

} // namespace app
