#pragma once
// The bodies of the record templates: IJsonService::ToJson and FromJson, IDataService::SetObject
// and GetObject. Only .cpp files that read or write records include this: it brings the whole
// JSON library, which no widely included header may.
#include <exception>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"
#include "services/IDataService.h"
#include "services/IJsonService.h"

namespace Root {

template <class T>
std::string IJsonService::ToJson(const T& value) const {
    return Dump(nlohmann::json(value));
}

template <class T>
std::optional<T> IJsonService::FromJson(std::string_view text) const {
    std::optional<nlohmann::json> parsed = Parse(text);
    if (!parsed) {
        engine::Debug::LogWarning("JSON: text is not JSON");
        return std::nullopt;
    }
    if (parsed->is_null()) return std::nullopt;
    try {
        T value{};
        parsed->get_to(value);
        return value;
    } catch (const std::exception& error) {
        engine::Debug::LogWarning(std::string("JSON: record not read: ") + error.what());
        return std::nullopt;
    }
}

template <class T>
void IDataService::SetObject(const std::string& key, const T& value) {
    SetString(key, JsonService().ToJson(value));
}

template <class T>
T IDataService::GetObject(const std::string& key, T defaultValue) const {
    const std::string text = GetString(key, "");
    if (text.empty()) return defaultValue;
    std::optional<T> value = JsonService().template FromJson<T>(text);
    if (!value) {
        engine::Debug::LogWarning("Stored record \"" + key + "\" could not be read; using the default");
        return defaultValue;
    }
    return std::move(*value);
}

} // namespace Root
