#include "engine/prefs/PlayerPrefs.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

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

// The store holds the player's data, owner-only like the key beside it. SQLite gives its
// journal files the database's mode, so a new file is made here before SQLite opens it; a file
// (or a journal) readable by others loses those rights, and nothing else of its mode changes.
void RestrictToOwner(const std::filesystem::path& file, bool existed) {
    if (!existed) {
        const int fd = ::open(file.c_str(), O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, S_IRUSR | S_IWUSR);
        if (fd >= 0) ::close(fd);
        return;
    }
    for (const char* suffix : {"", "-wal", "-shm"}) {
        std::filesystem::path path = file;
        path += suffix;
        std::error_code error;
        const auto status = std::filesystem::symlink_status(path, error);
        if (error || !std::filesystem::is_regular_file(status)) continue;
        using std::filesystem::perms;
        if ((status.permissions() & (perms::group_all | perms::others_all)) != perms::none)
            std::filesystem::permissions(path, perms::group_all | perms::others_all,
                                         std::filesystem::perm_options::remove, error);
    }
}

} // namespace

PlayerPrefs::PlayerPrefs(std::unique_ptr<PrefsDatabase> database, std::unordered_map<std::string, Value> values,
                         std::filesystem::path file)
    : database_(std::move(database)), values_(std::move(values)), file_(std::move(file)) {}

PlayerPrefs::~PlayerPrefs() = default;

std::unique_ptr<PlayerPrefs> PlayerPrefs::OpenInMemory() {
    PrefsDatabase::Opened opened = PrefsDatabase::Open(MEMORY);
    if (!opened.database) Debug::LogError("Preference store in memory: " + opened.reason);
    return std::unique_ptr<PlayerPrefs>(new PlayerPrefs(std::move(opened.database), {}, {}));
}

std::unique_ptr<PlayerPrefs> PlayerPrefs::Open(const std::filesystem::path& file) {
    const std::string name = "Preference store " + file.string();
    // Kept in memory, never writing to the file: nothing of it could be read, so a save could
    // only put this run's defaults over the player's data.
    auto unreadable = [&](const std::string& why) {
        Debug::LogError(name + ": " + why + "; left as it is; this run keeps its settings in memory only");
        auto prefs = std::unique_ptr<PlayerPrefs>(new PlayerPrefs(nullptr, {}, file));
        prefs->problem_ = why;
        return prefs;
    };

    std::error_code error;
    const auto status = std::filesystem::symlink_status(file, error);
    const bool existed = std::filesystem::exists(status);
    if (existed && !std::filesystem::is_regular_file(status)) return unreadable("not a regular file");
    RestrictToOwner(file, existed);

    PrefsDatabase::Opened opened = PrefsDatabase::Open(file.string());
    if (opened.database) return std::unique_ptr<PlayerPrefs>(new PlayerPrefs(std::move(opened.database), std::move(opened.values), file));

    if (opened.failure == PrefsDatabase::Failure::Damaged && existed) {
        const std::string reason = opened.reason;
        opened = {};
        const auto aside = DataFolder::MoveAside(file, "corrupt");
        if (!aside) return unreadable("cannot be used (" + reason + ") nor moved aside");
        MoveCompanions(file, *aside);
        Debug::LogError(name + " cannot be used (" + reason + "); moved aside to " + aside->string() +
                        "; starting from defaults");
        RestrictToOwner(file, false);
        opened = PrefsDatabase::Open(file.string());
        if (opened.database) return std::unique_ptr<PlayerPrefs>(new PlayerPrefs(std::move(opened.database), {}, file));
        opened.read = true; // the fresh file holds nothing yet
    }

    // Full disk, read-only, permissions, locks: the file may well be healthy, so it stays as it
    // is and the game plays on from what was read. Saves try the file again.
    if (!opened.read && existed) return unreadable("cannot be read (" + opened.reason + ")");
    Debug::LogError(name + (existed ? ": cannot be written (" : ": cannot be created (") + opened.reason +
                    "); left as it is, playing on from what was read; saves will try again");
    auto prefs = std::unique_ptr<PlayerPrefs>(new PlayerPrefs(nullptr, std::move(opened.values), file));
    prefs->mayRetry_ = true;
    prefs->problem_ = opened.reason;
    return prefs;
}

// Setting a key to the value it holds changes nothing, so a save after it writes nothing.
void PlayerPrefs::Put(const std::string& key, Value value) {
    const auto found = values_.find(key);
    if (found != values_.end() && found->second == value) return;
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

std::vector<std::string> PlayerPrefs::KeysStartingWith(const std::string& prefix) const {
    std::vector<std::string> keys;
    for (const auto& [key, value] : values_)
        if (key.starts_with(prefix)) keys.push_back(key);
    return keys;
}

std::optional<std::filesystem::path> PlayerPrefs::CopyAside(const char* tag) {
    if (!database_ || file_.empty()) {
        Debug::LogError("Preference store: no file to copy");
        return std::nullopt;
    }
    std::filesystem::path copy = file_;
    copy += ".copy-" + std::to_string(::getpid());
    ::unlink(copy.c_str());
    RestrictToOwner(copy, false);
    if (const std::string error = database_->CopyInto(copy.string()); !error.empty()) {
        ::unlink(copy.c_str());
        Debug::LogError("Preference store " + file_.string() + ": " + error);
        return std::nullopt;
    }
    auto aside = DataFolder::PlaceAside(copy, file_, tag);
    if (!aside) ::unlink(copy.c_str());
    return aside;
}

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
    if (!database_ && !Reopen()) return false;
    const std::string error = database_->Write(values_, changed_, cleared_);
    if (!error.empty()) {
        Fail(error);
        return false;
    }
    if (!problem_.empty()) Debug::Log("Preference store " + file_.string() + ": saved again");
    problem_.clear();
    changed_.clear();
    cleared_ = false;
    return true;
}

bool PlayerPrefs::Reopen() {
    if (!mayRetry_) {
        if (file_.empty()) Debug::LogError("Preference store: nothing to save to");
        return false;
    }
    PrefsDatabase::Opened opened = PrefsDatabase::Open(file_.string());
    if (!opened.database) {
        Fail(opened.reason);
        return false;
    }
    database_ = std::move(opened.database);
    return true;
}

void PlayerPrefs::Fail(const std::string& problem) {
    if (problem_.empty())
        Debug::LogError("Preference store " + file_.string() + ": save failed, kept for the next save: " + problem);
    problem_ = problem;
}

} // namespace engine
