/*
 * Answers where the player's data lives from an override held under a mutex or, without one, from
 * the environment. The environment is read again at each such call, so nothing from it is cached.
 * Ensure creates the folder that Path answers, while MoveAside and PlaceAside work on the paths
 * they are given and end in one rename that refuses to overwrite.
 */
#include "engine/device/DataFolder.h"

#include <fcntl.h>
#include <stdio.h>

#include <cerrno>
#include <chrono>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <mutex>
#include <string>
#include <system_error>

#include "engine/log/Debug.h"

namespace engine {
namespace {

std::mutex g_mutex;
// Guarded by g_mutex. An empty path set here still counts as an override; ClearOverride brings the
// default back.
std::optional<std::filesystem::path> g_override;

// Only an absolute path counts, as the XDG rules say; a relative one is ignored.
std::optional<std::filesystem::path> AbsoluteFromEnv(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    std::filesystem::path path(value);
    if (!path.is_absolute()) return std::nullopt;
    return path;
}

} // namespace

std::filesystem::path DataFolder::DefaultPath() {
    if (auto xdg = AbsoluteFromEnv("XDG_DATA_HOME")) return *xdg / APP_NAME;
    if (auto home = AbsoluteFromEnv("HOME")) return *home / ".local" / "share" / APP_NAME;
    return {};
}

std::filesystem::path DataFolder::Path() {
    {
        std::lock_guard lock(g_mutex);
        if (g_override) return *g_override;
    }
    return DefaultPath();
}

void DataFolder::SetOverride(std::filesystem::path folder) {
    std::lock_guard lock(g_mutex);
    g_override = std::move(folder);
}

void DataFolder::ClearOverride() {
    std::lock_guard lock(g_mutex);
    g_override.reset();
}

bool DataFolder::Ensure() {
    // Asked once, so the check, the creation and the messages concern the same folder even if the
    // override changes meanwhile.
    const std::filesystem::path folder = Path();
    if (folder.empty()) {
        Debug::LogError("No data folder: neither XDG_DATA_HOME nor HOME is set; use --data-dir");
        return false;
    }
    std::error_code error;
    if (std::filesystem::is_directory(folder, error)) return true;
    std::filesystem::create_directories(folder, error);
    if (error) {
        Debug::LogError("Cannot create the data folder " + folder.string() + ": " + error.message());
        return false;
    }
    std::filesystem::permissions(folder, std::filesystem::perms::owner_all,
                                 std::filesystem::perm_options::replace, error);
    return true;
}

std::optional<std::filesystem::path> DataFolder::MoveAside(const std::filesystem::path& file, const char* tag) {
    return PlaceAside(file, file, tag);
}

std::optional<std::filesystem::path> DataFolder::PlaceAside(const std::filesystem::path& from,
                                                            const std::filesystem::path& file, const char* tag) {
    const std::time_t now = std::chrono::system_clock::to_time_t(std::chrono::system_clock::now());
    std::tm utc{};
    gmtime_r(&now, &utc);
    char stamp[32];
    std::strftime(stamp, sizeof stamp, "%Y%m%d-%H%M%S", &utc);
    // The stamp stays fixed over the loop, so the number alone tells the tries apart: no number
    // first, then -1 up to -99.
    for (int attempt = 0; attempt < 100; ++attempt) {
        std::string suffix = ".";
        suffix.append(tag).append("-").append(stamp);
        if (attempt > 0) suffix.append("-").append(std::to_string(attempt));
        std::filesystem::path target = file;
        // += extends the file name itself, where / would name an entry inside it: prefs.key with
        // the tag bad becomes prefs.key.bad-STAMP.
        target += suffix;
        // The check for an existing target and the rename are one step, so no other process can
        // slip a file in between. A rename across file systems fails and gives none at once, as
        // EEXIST alone leads to another try.
        if (::renameat2(AT_FDCWD, from.c_str(), AT_FDCWD, target.c_str(), RENAME_NOREPLACE) == 0) return target;
        if (errno == EEXIST) continue;
        Debug::LogError("Cannot move " + from.string() + " aside: " + std::strerror(errno));
        return std::nullopt;
    }
    Debug::LogError("Cannot move " + from.string() + " aside: too many earlier copies");
    return std::nullopt;
}

} // namespace engine
