#pragma once
// One whole game played headless in this process, as `glimmerfall --headless --autoplay` plays
// it: the scenes from the start, the manual clock stepped frame by frame, the built-in player
// (or a scripted input) until the game is won or lost. For tests, benchmarks and tools.
#include <optional>
#include <string>

#include "app/AutoPlayer.h"
#include "app/Options.h"

namespace app {

// Plays with `options` (autoplay or an input file; level, seed, turn limit); the saved data goes
// to memory. A game that did not end within `maxFrames` comes back unfinished; none only when
// no game was set up (an input file that can't be read).
std::optional<GameResult> PlayHeadless(Options options, long maxFrames = 2'000'000);

} // namespace app
