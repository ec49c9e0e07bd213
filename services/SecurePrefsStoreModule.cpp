/*
 * Turns typed values into text for the cipher layer and parses them back. That layer answers a
 * missing or failing entry with empty text, which the getters turn into the caller's default, as
 * they do with text that does not parse as a number.
 */
#include "services/SecurePrefsStoreModule.h"

#include "services/ValueText.h"

namespace Root {

void SecurePrefsStoreModule::SetInt(const std::string& key, int value) { m_Security.SetString(key, IntText(value)); }
void SecurePrefsStoreModule::SetBool(const std::string& key, bool value) { SetInt(key, value ? 1 : 0); }
void SecurePrefsStoreModule::SetFloat(const std::string& key, float value) { m_Security.SetString(key, FloatText(value)); }
void SecurePrefsStoreModule::SetString(const std::string& key, const std::string& value) {
    m_Security.SetString(key, value);
}

int SecurePrefsStoreModule::GetInt(const std::string& key, int defaultValue) const {
    return ParseInt(m_Security.GetString(key)).value_or(defaultValue);
}

bool SecurePrefsStoreModule::GetBool(const std::string& key, bool defaultValue) const {
    // SetBool writes only 1 or 0, so -1 tells BoolFromStoredInt that no readable number was found.
    return BoolFromStoredInt(GetInt(key, -1), defaultValue);
}

float SecurePrefsStoreModule::GetFloat(const std::string& key, float defaultValue) const {
    return ParseFloat(m_Security.GetString(key)).value_or(defaultValue);
}

std::string SecurePrefsStoreModule::GetString(const std::string& key, const std::string& defaultValue) const {
    std::string value = m_Security.GetString(key);
    return value.empty() ? defaultValue : value;
}

void SecurePrefsStoreModule::Save() { m_Security.Save(); }
// False also for an entry that exists but is empty or fails its check.
bool SecurePrefsStoreModule::HasKey(const std::string& key) const { return m_Security.HasEntry(key); }

} // namespace Root
