#pragma once
// The scene recipes: which objects each scene holds, in which order.
#include <functional>

#include "app/AutoPlayer.h"
#include "app/Options.h"

namespace app {

constexpr int BOOT_SCENE = 0;
constexpr int GAME_SCENE = 1;

// `onResult`, when given, hears an auto-played or scripted game's result instead of the
// standard output.
void RegisterScenes(const Options& options, std::function<void(const GameResult&)> onResult = {});

} // namespace app
