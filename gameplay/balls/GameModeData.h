#pragma once
// The ball and aim settings of one game mode, as the game flow hands them to the ball, aim and
// skill controllers when the mode is chosen.
#include "gameplay/balls/BallData.h"
#include "gameplay/balls/BallLinePreviewData.h"

namespace Nalvo2 {

struct GameModeData {
    BallData ballData;
    BallLinePreviewData ballLineData;
};

} // namespace Nalvo2
