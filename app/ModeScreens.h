#pragma once
// The mode screens on the shell's layouts: each mode's best on its card of the modes tab, the
// turn, point and drop counters on the mode's head-up panel, and each mode's result panel: a
// popup whose parts ClassicResultUI finds by child position, OneHundredResultUI by name among
// its children, and RapidResultUI is handed by path.
#include "app/BoardScene.h"
#include "screens/shell/ShellScene.h"

namespace Nalvo2 {
class RapidResultUI;
}

namespace app {

constexpr const char* CLASSIC_RESULT_LAYOUT = "Templates/Screens/Popups/ClassicResult";
constexpr const char* BALLS100_RESULT_LAYOUT = "Templates/Screens/Popups/OneHundredResult";
constexpr const char* RAPID_RESULT_LAYOUT = "Templates/Screens/Popups/RapidResult";

// Rapid's game-over panel on a built RapidResult layout, its parts bound by path; none without one.
Nalvo2::RapidResultUI* AttachRapidResult(engine::GameObject* panel);

void BindModeScreens(const BoardParts& board, const Nalvo2::ShellParts& shell);

} // namespace app
