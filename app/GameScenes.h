#pragma once
// The scene recipes: which objects each scene holds, in which order.
#include "app/Options.h"

namespace app {

constexpr int BOOT_SCENE = 0;
constexpr int GAME_SCENE = 1;

void RegisterScenes(const Options& options);

} // namespace app
