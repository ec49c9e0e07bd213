/*
 * Connects the mode controllers to the labels and result panels of the shell's layouts.
 * BindModeScreens takes the three modes in turn, looks up labels by path under the menu and the
 * in-game screen, and has BuildPanel make the result panel. A mode whose controller is not on the
 * board is skipped whole, panel included. The paths have to match the node names in the layouts.
 */
#include "app/ModeScreens.h"

#include <string>

#include "gameplay/modes/EndlessModeController.h"
#include "gameplay/modes/RapidResultUI.h"
#include "screens/look/Layouts.h"
#include "screens/modes/ClassicResultUI.h"
#include "screens/modes/ClassicScreenController.h"
#include "screens/modes/OneHundredResultUI.h"
#include "screens/modes/OneHundredScreenController.h"

namespace app {
namespace {

// Ends in a slash so that a mode's own path can follow: with "Rapid/Best" it gives
// "Swipe/Strip/Modes/Frame/Content/Rapid/Best".
constexpr const char* MODES_TAB = "Swipe/Strip/Modes/Frame/Content/";

// A null root gives a null text, so a shell without a menu or in-game screen can still be bound.
engine::Text* TextAt(engine::GameObject* root, const std::string& path) {
    return root ? Nalvo2::Layouts::FindComponent<engine::Text>(root->transform(), path) : nullptr;
}

// A result panel from its layout under the popups, off until its game is decided.
engine::GameObject* BuildPanel(const char* layout, const Nalvo2::ShellParts& shell) {
    engine::GameObject* panel = Nalvo2::Layouts::Build(layout, shell.popups ? shell.popups->transform() : nullptr);
    if (panel) panel->SetActive(false);
    return panel;
}

} // namespace

// Takes a null panel and returns null, so BuildPanel's result can be passed straight in.
Nalvo2::RapidResultUI* AttachRapidResult(engine::GameObject* panel) {
    if (!panel) return nullptr;
    auto* ui = panel->AddComponent<Nalvo2::RapidResultUI>();
    const std::string content = "Content/";
    ui->m_Ruby = TextAt(panel, content + "Rubies/Amount");
    ui->m_BestTurn = TextAt(panel, content + "BestRow/Value");
    ui->m_CurrentTurn = TextAt(panel, content + "ScoreRow/Value");
    // The cast leaves the field null both when the node is not found and when it is not a
    // RectTransform.
    ui->m_RetryBtn = dynamic_cast<engine::RectTransform*>(Nalvo2::Layouts::Find(panel->transform(), content + "Retry"));
    // Checked first because the field wants the node's game object, which can't be asked of a null
    // transform.
    if (engine::Transform* trophy = Nalvo2::Layouts::Find(panel->transform(), content + "NewBest"))
        ui->m_BestTrophy = trophy->gameObject();
    return ui;
}

void BindModeScreens(const BoardParts& board, const Nalvo2::ShellParts& shell) {
    const std::string tab = MODES_TAB;
    if (Nalvo2::ClassicScreenController* classic = board.classicScreen) {
        classic->m_BestTurnMenu = TextAt(shell.menu, tab + "Classic/Best");
        classic->m_BestTurn = TextAt(shell.ingame, "HeadUp/Classic/Best");
        classic->m_CurrentTurn = TextAt(shell.ingame, "HeadUp/Classic/Current");
        if (engine::GameObject* panel = BuildPanel(CLASSIC_RESULT_LAYOUT, shell))
            classic->m_Result = panel->AddComponent<Nalvo2::ClassicResultUI>();
    }
    if (Nalvo2::OneHundredScreenController* balls = board.balls100Screen) {
        balls->m_BestScore = TextAt(shell.menu, tab + "OneHundred/Best");
        balls->m_Score = TextAt(shell.ingame, "HeadUp/OneHundred/Score");
        if (engine::GameObject* panel = BuildPanel(BALLS100_RESULT_LAYOUT, shell))
            balls->m_Result = panel->AddComponent<Nalvo2::OneHundredResultUI>();
    }
    if (Nalvo2::EndlessModeController* rapid = board.rapid) {
        rapid->m_BestTurnMain = TextAt(shell.menu, tab + "Rapid/Best");
        rapid->m_BestTurn = TextAt(shell.ingame, "HeadUp/Rapid/Best");
        rapid->m_CurrentTurn = TextAt(shell.ingame, "HeadUp/Rapid/Current");
        rapid->m_ResultUI = AttachRapidResult(BuildPanel(RAPID_RESULT_LAYOUT, shell));
    }
}

} // namespace app
