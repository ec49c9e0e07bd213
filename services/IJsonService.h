#pragma once
// Records as JSON text. A record is written as one compact object whose member names are its
// fields' declared names; reading starts from a record as its constructor makes it and fills
// only the members present, so fields the text lacks keep their constructed values. A record
// type takes part through nlohmann-json's to_json/from_json beside it. The bodies of ToJson and
// FromJson are in services/RecordJson.h, which the .cpp files that use them include.
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json_fwd.hpp>

namespace Root {

class IJsonService {
public:
    virtual ~IJsonService() = default;

    virtual std::string Dump(const nlohmann::json& value) const = 0;
    // None when the text is not JSON.
    virtual std::optional<nlohmann::json> Parse(std::string_view text) const = 0;

    template <class T>
    std::string ToJson(const T& value) const;

    // None ("yields nothing") when the text is not JSON, is null, or does not fit T; a log
    // line says which.
    template <class T>
    std::optional<T> FromJson(std::string_view text) const;
};

} // namespace Root
