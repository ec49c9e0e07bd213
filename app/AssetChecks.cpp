#include "app/AssetChecks.h"

#include <filesystem>
#include <system_error>

#include "engine/assets/Assets.h"
#include "gameplay/levels/ListLevelsData.h"
#include "services/records/GameProgressData.h"

namespace app {
namespace {

// The folder must hold the game's levels: a missing or empty one would start a game of nothing.
std::optional<std::string> CheckAssetFolder(const Options& options) {
    const std::string& root = engine::Assets::Root();
    const std::string named = options.assetDir.empty() ? "the asset folder " + root : "--assets " + root;
    std::error_code error;
    if (!std::filesystem::is_directory(root, error)) return named + ": no such folder";
    if (engine::Assets::List(Nalvo2::ListLevelsData::LEVEL_FOLDER).empty())
        return named + ": holds none of the game's assets (no " + std::string(Nalvo2::ListLevelsData::LEVEL_FOLDER) +
               " levels)";
    return std::nullopt;
}

} // namespace

std::optional<std::string> CheckOptionsAgainstAssets(const Options& options) {
    if (auto problem = CheckAssetFolder(options)) return problem;
    if (options.level > 0) {
        // The same count the catalogue will have when the game loads it.
        Nalvo2::GameProgressData progress;
        Nalvo2::ListLevelsData catalogue(progress);
        const int last = catalogue.CountLevelAssets();
        const std::string asked = "--level " + std::to_string(options.level);
        if (options.level > last)
            return asked + (last > 0 ? ": the levels are 1 to " + std::to_string(last) : ": there are no levels");
        // A level that cannot be read would play an empty board and store a win.
        const auto level = catalogue.GetAtIndex(options.level - 1);
        if (!level) return asked + ": the level cannot be read (see the log)";
        if (level->ObsData.empty()) return asked + ": the level has no obstacles";
    }
    return std::nullopt;
}

} // namespace app
