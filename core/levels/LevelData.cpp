/*
 * Converts levels to and from JSON and loads one from disk. LoadLevelAsset checks the path, reads
 * and parses the text, lets from_json fill the fields and sets the name last. A failure at any of
 * these checks gives null, so callers must test the result.
 */
#include "core/levels/LevelData.h"

#include "engine/device/TextFile.h"
#include "engine/log/Debug.h"
#include "services/JsonFields.h"

namespace Nalvo2 {

void to_json(nlohmann::json& j, const LevelData& data) {
    j = nlohmann::json::object();
    j["Star2Score"] = data.Star2Score;
    j["Star3Score"] = data.Star3Score;
    j["ObsData"] = data.ObsData;
}

void from_json(const nlohmann::json& j, LevelData& data) {
    Root::RequireObject(j, "LevelData");
    Root::ReadField(j, "Star2Score", data.Star2Score);
    Root::ReadField(j, "Star3Score", data.Star3Score);
    Root::ReadField(j, "ObsData", data.ObsData);
}

std::shared_ptr<const LevelData> LoadLevelAsset(const std::filesystem::path& assetRoot, std::string_view assetPath) {
    const std::filesystem::path relative{std::string(assetPath)};
    // Any ".." part is refused, even in "A/../B", which would end up inside the folder.
    for (const auto& part : relative)
        if (relative.is_absolute() || part == "..") {
            engine::Debug::LogError("Level asset path " + relative.string() + " leaves the asset folder");
            return nullptr;
        }
    std::filesystem::path file = assetRoot / relative;
    // Appended as text, because replace_extension would cut a name such as "Level 1.5" at its dot.
    file += ".json";
    const std::optional<std::string> text = engine::TextFile::Read(file);
    if (!text) return nullptr;
    // With exceptions turned off, bad text gives a discarded value; the throw below sends it to
    // the same handler as field errors.
    const nlohmann::json parsed = nlohmann::json::parse(*text, nullptr, false);
    auto level = std::make_shared<LevelData>();
    try {
        if (parsed.is_discarded()) throw std::invalid_argument("not JSON");
        parsed.get_to(*level);
    } catch (const std::exception& error) {
        engine::Debug::LogError("Level asset " + file.string() + " is not a level: " + error.what());
        return nullptr;
    }
    // "Level-2/Level 3" gives the name "Level 3".
    level->name = relative.filename().string();
    return level;
}

} // namespace Nalvo2
