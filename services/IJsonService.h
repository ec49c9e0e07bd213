#pragma once
// Records as JSON text. A record is written as one compact object whose member names are its
// fields' declared names; reading starts from a record as its constructor makes it and fills
// only the members present, so fields the text lacks keep their constructed values. A record
// type takes part through nlohmann-json's to_json/from_json beside it.
#include <exception>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "engine/log/Debug.h"

namespace Root {

class IJsonService {
public:
    virtual ~IJsonService() = default;

    virtual std::string Dump(const nlohmann::json& value) const = 0;
    // None when the text is not JSON.
    virtual std::optional<nlohmann::json> Parse(std::string_view text) const = 0;

    template <class T>
    std::string ToJson(const T& value) const {
        return Dump(nlohmann::json(value));
    }

    // None ("yields nothing") when the text is not JSON, is null, or does not fit T; a log
    // line says which.
    template <class T>
    std::optional<T> FromJson(std::string_view text) const {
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
};

} // namespace Root
