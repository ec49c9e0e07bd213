/*
 * Seals text values into the preference store and opens them again. Reads and writes first turn
 * the key into its stored name, which also goes into Seal and Open as associated data. Opened does
 * the decoding for reading, comparing and counting; GetString turns its failure into empty text
 * with a single warning per entry.
 */
#include "services/SecurityPrefs.h"

#include "engine/crypto/Cipher.h"
#include "engine/crypto/Encoding.h"
#include "engine/crypto/Hmac.h"
#include "engine/log/Debug.h"

namespace Root {

// Names and values get separate keys, derived from the master key by label. With a changed label,
// existing entries would no longer be found or no longer open.
SecurityPrefs::SecurityPrefs(engine::PlayerPrefs& prefs, const engine::crypto::SecretKey& masterKey)
    : m_Prefs(prefs), valueKey(masterKey.Derive("glimmerfall secure value")),
      nameKey(masterKey.Derive("glimmerfall secure name")) {}

std::string SecurityPrefs::StoredName(const std::string& key) const {
    return NAME_PREFIX + engine::crypto::ToHex(engine::crypto::HmacSha256(nameKey.Bytes(), key));
}

void SecurityPrefs::SetString(const std::string& key, const std::string& value) {
    const std::string name = StoredName(key);
    // Each seal is new (a fresh nonce), so sealing the value already held would rewrite the
    // entry at every save for nothing.
    if (m_Prefs.HasKey(name) && Opened(name) == value) return;
    std::optional<std::string> sealed = engine::crypto::Seal(valueKey, value, name);
    if (!sealed) {
        // The old entry stays as it was rather than being replaced by something unreadable.
        engine::Debug::LogError("Secure store: a value could not be sealed and was not stored");
        return;
    }
    m_Prefs.SetString(name, engine::crypto::Base64Encode(*sealed));
    // The entry has been replaced, so a later failure deserves a new warning.
    reported.erase(name);
}

std::optional<std::string> SecurityPrefs::Opened(const std::string& name) const {
    std::optional<std::string> sealed = engine::crypto::Base64Decode(m_Prefs.GetString(name, ""));
    if (!sealed) return std::nullopt;
    return engine::crypto::Open(valueKey, *sealed, name);
}

std::string SecurityPrefs::GetString(const std::string& key) const {
    const std::string name = StoredName(key);
    if (!m_Prefs.HasKey(name)) return {};
    std::optional<std::string> value = Opened(name);
    if (!value) {
        // insert reports true only when the name was not yet in the set, which limits the warning
        // to the first failed read.
        if (reported.insert(name).second)
            engine::Debug::LogWarning("Secure store: entry " + name + " failed its check and reads as missing");
        return {};
    }
    return std::move(*value);
}

SecurityPrefs::EntryCount SecurityPrefs::CountEntries() const {
    EntryCount count;
    for (const std::string& name : m_Prefs.KeysStartingWith(NAME_PREFIX)) {
        ++count.stored;
        // Opened is called directly, so counting neither logs nor marks entries as reported.
        if (Opened(name)) ++count.opened;
    }
    return count;
}

// Deciphers the value to answer, so an entry that fails its check counts as absent and may be
// logged here.
bool SecurityPrefs::HasEntry(const std::string& key) const { return !GetString(key).empty(); }

void SecurityPrefs::Save() { m_Prefs.Save(); }

} // namespace Root
