#include "app/AssetChecks.h"

#include "gameplay/levels/ListLevelsData.h"
#include "services/records/GameProgressData.h"

namespace app {

std::optional<std::string> CheckOptionsAgainstAssets(const Options& options) {
    if (options.level > 0) {
        // The same count the catalogue will have when the game loads it.
        Nalvo2::GameProgressData progress;
        const int last = Nalvo2::ListLevelsData(progress).CountLevelAssets();
        if (options.level > last)
            return "--level " + std::to_string(options.level) +
                   (last > 0 ? ": the levels are 1 to " + std::to_string(last) : ": there are no levels");
    }
    return std::nullopt;
}

} // namespace app
