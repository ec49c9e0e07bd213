#pragma once
// Checks of the command line that need the assets: they run once the asset folder is known and
// before any scene starts, so a bad request ends with a clear message instead of an odd game.
#include <optional>
#include <string>

#include "app/Options.h"

namespace app {

// The problem with `options` for these assets, or none.
std::optional<std::string> CheckOptionsAgainstAssets(const Options& options);

} // namespace app
