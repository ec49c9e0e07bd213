/*
 * Passes each read and write on to m_Prefs under the unchanged key. Bools alone change type on the
 * way: they are written as ints and turned back when read.
 */
#include "services/PrefsStoreModule.h"

namespace Root {

void PrefsStoreModule::SetInt(const std::string& key, int value) { m_Prefs.SetInt(key, value); }
void PrefsStoreModule::SetBool(const std::string& key, bool value) { m_Prefs.SetInt(key, value ? 1 : 0); }
void PrefsStoreModule::SetFloat(const std::string& key, float value) { m_Prefs.SetFloat(key, value); }
void PrefsStoreModule::SetString(const std::string& key, const std::string& value) { m_Prefs.SetString(key, value); }

int PrefsStoreModule::GetInt(const std::string& key, int defaultValue) const { return m_Prefs.GetInt(key, defaultValue); }

bool PrefsStoreModule::GetBool(const std::string& key, bool defaultValue) const {
    // The caller's default is applied after the read, and -1 cannot clash with the 0 or 1 that
    // SetBool writes. A stored 7 reads as true.
    return BoolFromStoredInt(m_Prefs.GetInt(key, -1), defaultValue);
}

float PrefsStoreModule::GetFloat(const std::string& key, float defaultValue) const {
    return m_Prefs.GetFloat(key, defaultValue);
}

std::string PrefsStoreModule::GetString(const std::string& key, const std::string& defaultValue) const {
    return m_Prefs.GetString(key, defaultValue);
}

void PrefsStoreModule::Save() { m_Prefs.Save(); }
bool PrefsStoreModule::HasKey(const std::string& key) const { return m_Prefs.HasKey(key); }

} // namespace Root
