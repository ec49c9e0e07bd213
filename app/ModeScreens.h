#pragma once
// The mode screens on the shell's layouts: each mode's best on its card of the modes tab, the
// turn, point and drop counters on the mode's head-up panel, and Classic's game-over panel
// (a popup whose parts ClassicResultUI finds by child position).
#include "app/BoardScene.h"
#include "screens/shell/ShellScene.h"

namespace app {

constexpr const char* CLASSIC_RESULT_LAYOUT = "Templates/Screens/Popups/ClassicResult";

void BindModeScreens(const BoardParts& board, const Nalvo2::ShellParts& shell);

} // namespace app
