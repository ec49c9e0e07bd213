#pragma once
// Authored assets read by path under the asset folder: "Level-2/Level 12" is the JSON record
// assets/Level-2/Level 12.json, or a text asset with another extension. A missing or unreadable
// asset is reported as none with a log line.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

namespace engine {

class Assets {
public:
    // The folder assets are read from: set explicitly, else $GLIMMER_ASSET_DIR, else the build's default.
    static void SetRoot(std::string folder);
    static const std::string& Root();

    static std::optional<nlohmann::json> LoadJson(const std::string& path);
    // The text of "path" (the file as named, or "path.txt" when that is what exists).
    static std::optional<std::string> LoadText(const std::string& path);
    static bool Exists(const std::string& path);
    // Names (without extension) of the JSON records directly in a folder, in natural order
    // ("Level 2" before "Level 10").
    static std::vector<std::string> List(const std::string& folder);
    // Names of the folders directly in a folder, in natural order.
    static std::vector<std::string> ListFolders(const std::string& folder);
};

// Natural order: digit runs compare by value.
bool NaturalLess(const std::string& a, const std::string& b);

} // namespace engine
