#pragma once
// A key-value store: typed values with a default for every read, records as JSON text, an
// explicit save. No operation reports an error: whatever cannot be read reads as the default.
// The bodies of SetObject and GetObject are in services/RecordJson.h.
#include <string>

#include "services/IJsonService.h"

namespace Root {

class IDataService {
public:
    virtual ~IDataService() = default;

    virtual void SetInt(const std::string& key, int value) = 0;
    virtual void SetBool(const std::string& key, bool value) = 0;
    virtual void SetFloat(const std::string& key, float value) = 0;
    virtual void SetString(const std::string& key, const std::string& value) = 0;

    template <class T>
    void SetObject(const std::string& key, const T& value);

    virtual int GetInt(const std::string& key, int defaultValue) const = 0;
    virtual bool GetBool(const std::string& key, bool defaultValue) const = 0;
    virtual float GetFloat(const std::string& key, float defaultValue) const = 0;
    virtual std::string GetString(const std::string& key, const std::string& defaultValue) const = 0;

    // The stored text parsed into T; the default when the text is empty or missing (without
    // parsing) or when it does not parse into a T.
    template <class T>
    T GetObject(const std::string& key, T defaultValue) const;

    virtual void Save() = 0;
    virtual bool HasKey(const std::string& key) const = 0;

protected:
    virtual const IJsonService& JsonService() const = 0;
};

// Bools are kept as the int 1 or 0; reading takes the int with -1 as its default, so a missing
// key and a stored -1 both give the caller's default.
inline bool BoolFromStoredInt(int stored, bool defaultValue) { return stored == -1 ? defaultValue : stored != 0; }

} // namespace Root
