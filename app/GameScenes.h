#pragma once
// The scene recipes: which objects each scene holds, in which order.
namespace app {

constexpr int BOOT_SCENE = 0;
constexpr int GAME_SCENE = 1;

void RegisterScenes();

} // namespace app
