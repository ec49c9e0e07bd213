#pragma once
// Where the bottom bar's moving parts go for each selected tab, from the bar's width W, a small
// tab's width w and the selected tab's width B (anchored x from the bar's centre).
#include <vector>

#include "engine/math/Vector.h"

namespace Nalvo2 {

struct TabBarSlots {
    // The selected tab's slot for tab j: B/2 - W/2 + w j.
    static std::vector<engine::Vector2> BigTabPositions(float W, float w, float B, int tabCount, float y);
    // [selected tab j][line k]: left of the selected tab (j > k) at w (k + 1) - W/2, else B + w k - W/2.
    static std::vector<std::vector<engine::Vector2>> LinePositions(float W, float w, float B, int lineCount, float y);
};

} // namespace Nalvo2
