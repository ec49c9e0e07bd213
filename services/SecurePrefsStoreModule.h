#pragma once
// The secure store: the same operations as the plain store over the cipher layer. Numbers
// are kept as their decimal text; an entry stored as empty text counts as absent.
#include "services/IDataService.h"
#include "services/SecurityPrefs.h"

namespace Root {

class SecurePrefsStoreModule : public IDataService {
public:
    SecurePrefsStoreModule(const IJsonService& json, SecurityPrefs& security) : m_Json(json), m_Security(security) {}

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
    const IJsonService& m_Json;
    SecurityPrefs& m_Security;
};

} // namespace Root
