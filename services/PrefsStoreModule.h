/*
 * Declares an IDataService over the engine's preference store. An object keeps only references to
 * that store and to a JSON service. SetObject and GetObject in the base class reach the JSON
 * service through JsonService() and pass the record's text through SetString and GetString of this
 * class.
 */
#pragma once
// The plain store: every value as it is, under its own key, in the preference store.
#include "engine/prefs/PlayerPrefs.h"
#include "services/IDataService.h"

namespace Root {

class PrefsStoreModule : public IDataService {
public:
    PrefsStoreModule(const IJsonService& json, engine::PlayerPrefs& prefs) : m_Json(json), m_Prefs(prefs) {}

    void SetInt(const std::string& key, int value) override;
    void SetBool(const std::string& key, bool value) override;
    void SetFloat(const std::string& key, float value) override;
    void SetString(const std::string& key, const std::string& value) override;
    int GetInt(const std::string& key, int defaultValue) const override;
    bool GetBool(const std::string& key, bool defaultValue) const override;
    float GetFloat(const std::string& key, float defaultValue) const override;
    std::string GetString(const std::string& key, const std::string& defaultValue) const override;
    void Save() override;
    bool HasKey(const std::string& key) const override;

protected:
    const IJsonService& JsonService() const override { return m_Json; }

private:
    // Held by reference, like the preference store below, so both must outlive this object.
    const IJsonService& m_Json;
    engine::PlayerPrefs& m_Prefs;
};

} // namespace Root
