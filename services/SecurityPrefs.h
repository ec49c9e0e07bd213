#pragma once
// The cipher layer of the secure store. Each value is sealed with AES-256-GCM and kept as
// base64 text under a name derived from its key by HMAC-SHA256, so neither the key nor the value
// can be read in the preference file. The derived name is bound into the seal as associated
// data, so an entry edited in the file, or copied under another name, fails its check.
#include <optional>
#include <string>
#include <unordered_set>

#include "engine/crypto/SecretKey.h"
#include "engine/prefs/PlayerPrefs.h"

namespace Root {

class SecurityPrefs {
public:
    static constexpr const char* NAME_PREFIX = "secure.";

    SecurityPrefs(engine::PlayerPrefs& prefs, const engine::crypto::SecretKey& masterKey);

    void SetString(const std::string& key, const std::string& value);
    // The deciphered value; empty text when missing or when the entry fails its check.
    std::string GetString(const std::string& key) const;
    bool HasEntry(const std::string& key) const;
    void Save();

    // The name under which a key's entry is kept in the preference store.
    std::string StoredName(const std::string& key) const;
    // How many of the store's sealed entries there are, and how many of them this key opens.
    struct EntryCount {
        int stored = 0;
        int opened = 0;
    };
    EntryCount CountEntries() const;

private:
    // The value of the entry stored under `name` (the seal's associated data), if it opens.
    std::optional<std::string> Opened(const std::string& name) const;

    engine::PlayerPrefs& m_Prefs;
    engine::crypto::SecretKey valueKey;
    engine::crypto::SecretKey nameKey;
    // Entries already reported as failing, so a value read every frame logs once.
    mutable std::unordered_set<std::string> reported;
};

} // namespace Root
