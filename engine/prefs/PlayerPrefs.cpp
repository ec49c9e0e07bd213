#include "engine/prefs/PlayerPrefs.h"

#include <system_error>

#include "engine/device/DataFolder.h"
#include "engine/log/Debug.h"
#include "engine/prefs/PrefsDatabase.h"

namespace engine {
namespace {

constexpr const char* MEMORY = ":memory:";

// The write-ahead log and its index belong to the database file and go aside with it; a log
// left behind could otherwise be replayed into the fresh file.
void MoveCompanions(const std::filesystem::path& file, const std::filesystem::path& aside) {
    for (const char* suffix : {"-wal", "-shm"}) {
        std::filesystem::path from = file;
        from += suffix;
        std::filesystem::path to = aside;
        to += suffix;
        std::error_code error;
        if (std::filesystem::exists(from, error)) std::filesystem::rename(from, to, error);
        if (error) Debug::LogError("Cannot move " + from.string() + " aside: " + error.message());
    }
}

} // namespace

PlayerPrefs::PlayerPrefs(std::unique_ptr<PrefsDatabase> database, std::unordered_map<std::string, Value> values,
                         std::filesystem::path file, bool persistent)
    : database_(std::move(database)), values_(std::move(values)), file_(std::move(file)), persistent_(persistent) {}

PlayerPrefs::~PlayerPrefs() = default;

std::unique_ptr<PlayerPrefs> PlayerPrefs::OpenInMemory() {
    PrefsDatabase::Opened opened = PrefsDatabase::Open(MEMORY);
    if (!opened.database) Debug::LogError("Preference store in memory: " + opened.reason);
    return std::unique_ptr<PlayerPrefs>(new PlayerPrefs(std::move(opened.database), {}, {}, false));
}

std::unique_ptr<PlayerPrefs> PlayerPrefs::Open(const std::filesystem::path& file) {
    auto inMemoryInstead = [&file](const std::string& why) {
        Debug::LogError("Preference store " + file.string() + ": " + why +
                        "; this run keeps its settings in memory only");
        auto prefs = OpenInMemory();
        prefs->file_ = file;
        return prefs;
    };

    std::error_code error;
    const auto status = std::filesystem::symlink_status(file, error);
    const bool existed = std::filesystem::exists(status);
    if (existed && !std::filesystem::is_regular_file(status)) return inMemoryInstead("not a regular file, left as it is");

    PrefsDatabase::Opened opened = PrefsDatabase::Open(file.string());
    if (opened.database)
        return std::unique_ptr<PlayerPrefs>(new PlayerPrefs(std::move(opened.database), std::move(opened.values), file, true));
    if (opened.failure == PrefsDatabase::Failure::Busy)
        return inMemoryInstead("in use by another program (" + opened.reason + "), left as it is");
    if (!existed) return inMemoryInstead("cannot be created (" + opened.reason + ")");

    const std::string reason = opened.reason;
    opened = {};
    const auto aside = DataFolder::MoveAside(file, "corrupt");
    if (!aside) return inMemoryInstead("cannot be used (" + reason + ") nor moved aside, left as it is");
    MoveCompanions(file, *aside);
    Debug::LogError("Preference store " + file.string() + " cannot be used (" + reason + "); moved aside to " +
                    aside->string() + "; starting from defaults");

    opened = PrefsDatabase::Open(file.string());
    if (!opened.database) return inMemoryInstead("cannot be created (" + opened.reason + ")");
    return std::unique_ptr<PlayerPrefs>(new PlayerPrefs(std::move(opened.database), {}, file, true));
}

void PlayerPrefs::Put(const std::string& key, Value value) {
    values_.insert_or_assign(key, std::move(value));
    changed_.insert(key);
}

void PlayerPrefs::SetInt(const std::string& key, int value) { Put(key, value); }
void PlayerPrefs::SetFloat(const std::string& key, float value) { Put(key, value); }
void PlayerPrefs::SetString(const std::string& key, std::string value) { Put(key, std::move(value)); }

int PlayerPrefs::GetInt(const std::string& key, int defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const int* value = std::get_if<int>(&found->second);
    return value ? *value : defaultValue;
}

float PlayerPrefs::GetFloat(const std::string& key, float defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const float* value = std::get_if<float>(&found->second);
    return value ? *value : defaultValue;
}

std::string PlayerPrefs::GetString(const std::string& key, const std::string& defaultValue) const {
    const auto found = values_.find(key);
    if (found == values_.end()) return defaultValue;
    const std::string* value = std::get_if<std::string>(&found->second);
    return value ? *value : defaultValue;
}

bool PlayerPrefs::HasKey(const std::string& key) const { return values_.contains(key); }

void PlayerPrefs::DeleteKey(const std::string& key) {
    values_.erase(key);
    changed_.insert(key);
}

void PlayerPrefs::DeleteAll() {
    values_.clear();
    changed_.clear();
    cleared_ = true;
}

bool PlayerPrefs::Save() {
    if (changed_.empty() && !cleared_) return database_ != nullptr;
    if (!database_) {
        Debug::LogError("Preference store: nothing to save to");
        return false;
    }
    const std::string error = database_->Write(values_, changed_, cleared_);
    if (!error.empty()) {
        Debug::LogError("Preference store " + file_.string() + ": save failed, kept for the next save: " + error);
        return false;
    }
    changed_.clear();
    cleared_ = false;
    return true;
}

} // namespace engine
