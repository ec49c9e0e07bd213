#pragma once
// Typed reads of one JSON object of an authored record. Every field that is missing when it is
// required, or present with the wrong kind of value, adds a problem naming where it was found;
// the read then answers the fallback, so a reader can report every fault of a record at once.
#include <initializer_list>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Vector.h"

namespace engine {

using Problems = std::vector<std::string>;

enum class Need { Optional, Required };

// "#RRGGBB" or "#RRGGBBAA", hexadecimal digits in either case.
std::optional<Color> ParseColor(std::string_view text);
// One value read the way the fields are: a whole number that fits 32 bits (3.0 is one), and [x, y]
// of finite floats (engine/recipes/JsonNumber.h converts both).
std::optional<int> IntOf(const nlohmann::json& value);
std::optional<Vector2> Vec2Of(const nlohmann::json& value);

class JsonRead {
public:
    // `where` names the record in problems ("ObsType1/0 Square.HitPoint").
    JsonRead(const nlohmann::json& value, std::string where, Problems& problems);
    // The value is read in place, so it must outlive the reader.
    JsonRead(nlohmann::json&& value, std::string where, Problems& problems) = delete;

    bool IsObject() const;
    const nlohmann::json* Find(std::string_view key) const;
    bool Has(std::string_view key) const { return Find(key) != nullptr; }
    std::string Where(std::string_view key) const;
    void Problem(std::string_view text) const;
    // Keys outside `known` are reported: they are usually misspelt field names.
    void OnlyKeys(std::initializer_list<std::string_view> known) const;

    int Int(std::string_view key, int fallback, Need need = Need::Optional) const;
    float Float(std::string_view key, float fallback, Need need = Need::Optional) const;
    bool Bool(std::string_view key, bool fallback, Need need = Need::Optional) const;
    std::string String(std::string_view key, std::string fallback, Need need = Need::Optional) const;
    // [x, y]; a Vector3 also takes [x, y, z] (z from the fallback when left out).
    Vector2 Vec2(std::string_view key, Vector2 fallback, Need need = Need::Optional) const;
    Vector3 Vec3(std::string_view key, Vector3 fallback, Need need = Need::Optional) const;
    Color Colour(std::string_view key, Color fallback, Need need = Need::Optional) const;

    Problems& problems() const { return problems_; }
    const std::string& where() const { return where_; }

private:
    const nlohmann::json* Field(std::string_view key, Need need) const;

    const nlohmann::json& value_;
    std::string where_;
    Problems& problems_;
};

} // namespace engine
