#pragma once
// The folder where the game keeps the player's data: "$XDG_DATA_HOME/glimmerfall", else
// "~/.local/share/glimmerfall" (where SDL_GetPrefPath puts it on Linux), unless the program was
// told another one (--data-dir).
#include <filesystem>
#include <optional>

namespace engine {

class DataFolder {
public:
    static constexpr const char* APP_NAME = "glimmerfall";

    // The folder in use: the override when set, else the default. Not created by this call.
    static std::filesystem::path Path();
    // The platform default, from the environment; empty when neither variable is usable.
    static std::filesystem::path DefaultPath();
    static void SetOverride(std::filesystem::path folder);
    static void ClearOverride();
    // Creates the folder (owner-only) when it is missing. False with a log line when it cannot.
    static bool Ensure();

    static std::filesystem::path PrefsDatabasePath() { return Path() / "prefs.sqlite3"; }
    static std::filesystem::path SecureKeyPath() { return Path() / "prefs.key"; }

    // Renames a damaged data file to "<name>.<tag>-<UTC time>[-n]" beside it, never replacing
    // an existing file, so nothing the player had is lost. The new path, or none on failure.
    static std::optional<std::filesystem::path> MoveAside(const std::filesystem::path& file, const char* tag);
    // The same for a file made elsewhere (`from`, a copy of `file`): renamed as `file`'s copy.
    static std::optional<std::filesystem::path> PlaceAside(const std::filesystem::path& from,
                                                           const std::filesystem::path& file, const char* tag);
};

} // namespace engine
