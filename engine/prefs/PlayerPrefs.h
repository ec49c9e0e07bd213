#pragma once
// The preference store: int, float and text values under text keys, kept in memory and
// written to a SQLite file by an explicit Save. A Save is one transaction, so the file always
// holds one whole save, the previous or the new, whatever happens during it.
#include <filesystem>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>

namespace engine {

class PrefsDatabase;

class PlayerPrefs {
public:
    // Opens the store kept in `file`, creating it when missing. Never fails: a file that cannot
    // be opened or is damaged is moved aside with a log line and the store starts empty; when
    // no file can be used at all the store lives in memory for this run (Save then fails).
    static std::unique_ptr<PlayerPrefs> Open(const std::filesystem::path& file);
    // A store that lives only as long as the object; saves go through the same database code.
    static std::unique_ptr<PlayerPrefs> OpenInMemory();

    ~PlayerPrefs();
    PlayerPrefs(const PlayerPrefs&) = delete;
    PlayerPrefs& operator=(const PlayerPrefs&) = delete;

    void SetInt(const std::string& key, int value);
    void SetFloat(const std::string& key, float value);
    void SetString(const std::string& key, std::string value);

    // A key holding a value of another type reads as the default, as a missing one does.
    int GetInt(const std::string& key, int defaultValue = 0) const;
    float GetFloat(const std::string& key, float defaultValue = 0.0f) const;
    std::string GetString(const std::string& key, const std::string& defaultValue = "") const;

    bool HasKey(const std::string& key) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes every change since the last Save in one transaction. False, with a log line, when
    // the write failed; the changes are then kept and go with the next Save.
    bool Save();

    // False when the store could not use its file and lives in memory only.
    bool IsPersistent() const { return persistent_; }
    const std::filesystem::path& FilePath() const { return file_; }
    std::size_t Count() const { return values_.size(); }

    using Value = std::variant<int, float, std::string>;

private:
    PlayerPrefs(std::unique_ptr<PrefsDatabase> database, std::unordered_map<std::string, Value> values,
                std::filesystem::path file, bool persistent);
    void Put(const std::string& key, Value value);

    std::unique_ptr<PrefsDatabase> database_;
    std::unordered_map<std::string, Value> values_;
    std::unordered_set<std::string> changed_;
    bool cleared_ = false;
    std::filesystem::path file_;
    bool persistent_ = false;
};

} // namespace engine
