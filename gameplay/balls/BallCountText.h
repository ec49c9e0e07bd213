#pragma once
// The shot's ball counts and the text of the ball-count label beside the launch point.
#include <string>

#include "gameplay/balls/BallData.h"

namespace Nalvo2 {

// All six sources.
int GetTotalBalls(const BallData& data);
// Without the level preview's balls.
int GetTotalBallsWithoutPreview(const BallData& data);
// Without the skin's and the preview's balls.
int GetTotalBallsWithoutSkinAndPreview(const BallData& data);

// The label for `ballsCount` balls (callers hide the label for 0 or less). Without preview balls
// the skin's balls form a plain "+n" suffix; with them, the preview balls form a suffix in the
// preview colour (RRGGBBAA) and the skin's balls count in the plain number. With nothing before
// the suffix the count is plain: it never reads "0+n".
std::string BallCountText(const BallData& data, int ballsCount, const std::string& previewColor);

} // namespace Nalvo2
