#pragma once
// The preference store: int, float and text values under text keys, kept in memory and
// written to a SQLite file by an explicit Save. A Save is one transaction, so the file always
// holds one whole save, the previous or the new, whatever happens during it.
#include <filesystem>
#include <memory>
#include <optional>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <variant>
#include <vector>

namespace engine {

class PrefsDatabase;

class PlayerPrefs {
public:
    // Opens the store kept in `file`, creating it owner-only when missing. Never fails:
    // - a file that is not a database or fails its check is moved aside with a log line and
    //   the store starts empty;
    // - a file that cannot be used now (full disk, read-only, permissions, locked) is left as
    //   it is: the store holds what could be read, says so once, and each Save tries the file
    //   again. When nothing could be read the store lives in memory for this run and never
    //   writes over the file, whose content it does not know.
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
    // Every key that starts with `prefix`, in no particular order.
    std::vector<std::string> KeysStartingWith(const std::string& prefix) const;
    void DeleteKey(const std::string& key);
    void DeleteAll();

    // Writes every change since the last Save in one transaction. False when the write failed;
    // the changes are then kept and go with the next Save. The first failure of a run of
    // failures is logged, and the save that succeeds again.
    bool Save();

    // Writes a copy of the file as last saved beside it ("<name>.<tag>-<UTC time>"), owner-only,
    // before something that could cost the player data. The copy's path, or none (logged).
    std::optional<std::filesystem::path> CopyAside(const char* tag);

    // False while saves cannot reach the file.
    bool IsPersistent() const { return database_ != nullptr && !file_.empty(); }
    // What keeps saves from the file, for the player to be told; empty when nothing does.
    const std::string& Problem() const { return problem_; }
    // Whether saves try the file again, or this run never writes to it (its content is unknown).
    bool WillTryAgain() const { return mayRetry_; }
    const std::filesystem::path& FilePath() const { return file_; }
    std::size_t Count() const { return values_.size(); }

    using Value = std::variant<int, float, std::string>;

private:
    PlayerPrefs(std::unique_ptr<PrefsDatabase> database, std::unordered_map<std::string, Value> values,
                std::filesystem::path file);
    void Put(const std::string& key, Value value);
    bool Reopen();
    void Fail(const std::string& problem);

    std::unique_ptr<PrefsDatabase> database_;
    std::unordered_map<std::string, Value> values_;
    std::unordered_set<std::string> changed_;
    bool cleared_ = false;
    std::filesystem::path file_;
    // Saves may try the file again: what it held was read, or there was none.
    bool mayRetry_ = false;
    std::string problem_;
};

} // namespace engine
