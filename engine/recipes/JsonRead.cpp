/*
 * Reads typed fields out of one JSON object and gathers what is wrong with them as text instead of
 * stopping at the first fault. Each typed getter goes through Field, which finds the key and
 * reports a missing required one, then converts the value. A value that does not convert adds a
 * line to the shared problem list and the caller's fallback is returned. A returned value
 * therefore does not show whether the field was good; the problem list does.
 */
#include "engine/recipes/JsonRead.h"

#include <nlohmann/json.hpp>

#include "engine/recipes/JsonNumber.h"

namespace engine {
namespace {

int HexDigit(char c) {
    if (c >= '0' && c <= '9') return c - '0';
    if (c >= 'a' && c <= 'f') return c - 'a' + 10;
    if (c >= 'A' && c <= 'F') return c - 'A' + 10;
    return -1;
}

// Leaves `out` unwritten on failure, so callers use it only after true. A number such as 1e39,
// beyond float's range, fails.
bool ReadFloat(const nlohmann::json& v, float& out) {
    const std::optional<float> n = NumberOf<float>(v);
    if (n) out = *n;
    return n.has_value();
}

} // namespace

// The length check comes first, so every digit pair read below is complete. Without an alpha pair
// the preset 255 stays: "#FF8000" gives 255, 128, 0, 255.
std::optional<Color> ParseColor(std::string_view text) {
    if ((text.size() != 7 && text.size() != 9) || text[0] != '#') return std::nullopt;
    uint8_t bytes[4] = {0, 0, 0, 255};
    for (size_t i = 1, b = 0; i < text.size(); i += 2, ++b) {
        int hi = HexDigit(text[i]), lo = HexDigit(text[i + 1]);
        if (hi < 0 || lo < 0) return std::nullopt;
        bytes[b] = static_cast<uint8_t>(hi * 16 + lo);
    }
    return Color::FromBytes(bytes[0], bytes[1], bytes[2], bytes[3]);
}

std::optional<int> IntOf(const nlohmann::json& value) { return NumberOf<int>(value); }

std::optional<Vector2> Vec2Of(const nlohmann::json& value) {
    Vector2 out;
    if (value.is_array() && value.size() == 2 && ReadFloat(value[0], out.x) && ReadFloat(value[1], out.y)) return out;
    return std::nullopt;
}

// A value that is not an object is reported once, here. Find then answers null for every key and
// Field stays silent, so the list is not flooded with missing fields.
JsonRead::JsonRead(const nlohmann::json& value, std::string where, Problems& problems)
    : value_(value), where_(std::move(where)), problems_(problems) {
    if (!value_.is_object()) Problem("is not a JSON object");
}

bool JsonRead::IsObject() const { return value_.is_object(); }

const nlohmann::json* JsonRead::Find(std::string_view key) const {
    if (!value_.is_object()) return nullptr;
    auto it = value_.find(key);
    return it == value_.end() ? nullptr : &*it;
}

std::string JsonRead::Where(std::string_view key) const { return where_ + "." + std::string(key); }

void JsonRead::Problem(std::string_view text) const { problems_.push_back(where_ + ": " + std::string(text)); }

void JsonRead::OnlyKeys(std::initializer_list<std::string_view> known) const {
    if (!value_.is_object()) return;
    for (auto it = value_.begin(); it != value_.end(); ++it) {
        bool found = false;
        for (std::string_view k : known) found = found || it.key() == k;
        if (!found) Problem("unknown field \"" + it.key() + "\"");
    }
}

// A key present with a null value counts as found, so even an optional one is reported by the
// getter as the wrong kind.
const nlohmann::json* JsonRead::Field(std::string_view key, Need need) const {
    const nlohmann::json* v = Find(key);
    if (!v && need == Need::Required && value_.is_object()) problems_.push_back(Where(key) + ": is missing");
    return v;
}

int JsonRead::Int(std::string_view key, int fallback, Need need) const {
    const nlohmann::json* v = Field(key, need);
    if (!v) return fallback;
    if (auto n = IntOf(*v)) return *n;
    problems_.push_back(Where(key) + ": is not a 32-bit integer");
    return fallback;
}

float JsonRead::Float(std::string_view key, float fallback, Need need) const {
    const nlohmann::json* v = Field(key, need);
    if (!v) return fallback;
    float out;
    if (ReadFloat(*v, out)) return out;
    problems_.push_back(Where(key) + ": is not a finite number");
    return fallback;
}

bool JsonRead::Bool(std::string_view key, bool fallback, Need need) const {
    const nlohmann::json* v = Field(key, need);
    if (!v) return fallback;
    if (v->is_boolean()) return v->get<bool>();
    problems_.push_back(Where(key) + ": is not true or false");
    return fallback;
}

std::string JsonRead::String(std::string_view key, std::string fallback, Need need) const {
    const nlohmann::json* v = Field(key, need);
    if (!v) return fallback;
    if (v->is_string()) return v->get<std::string>();
    problems_.push_back(Where(key) + ": is not a text");
    return fallback;
}

Vector2 JsonRead::Vec2(std::string_view key, Vector2 fallback, Need need) const {
    const nlohmann::json* v = Field(key, need);
    if (!v) return fallback;
    if (auto out = Vec2Of(*v)) return *out;
    problems_.push_back(Where(key) + ": is not [x, y]");
    return fallback;
}

// Two numbers keep the fallback's z: [1, 2] with a fallback z of 5 reads as (1, 2, 5). One bad
// element rejects the whole vector, so good and bad parts never mix.
Vector3 JsonRead::Vec3(std::string_view key, Vector3 fallback, Need need) const {
    const nlohmann::json* v = Field(key, need);
    if (!v) return fallback;
    Vector3 out{0, 0, fallback.z};
    if (v->is_array() && (v->size() == 2 || v->size() == 3) && ReadFloat((*v)[0], out.x) && ReadFloat((*v)[1], out.y) &&
        (v->size() == 2 || ReadFloat((*v)[2], out.z)))
        return out;
    problems_.push_back(Where(key) + ": is not [x, y] or [x, y, z]");
    return fallback;
}

Color JsonRead::Colour(std::string_view key, Color fallback, Need need) const {
    const nlohmann::json* v = Field(key, need);
    if (!v) return fallback;
    // The kind is checked first because get<std::string> throws on a value that is not a string.
    if (v->is_string())
        if (auto c = ParseColor(v->get<std::string>())) return *c;
    problems_.push_back(Where(key) + ": is not a colour \"#RRGGBB\" or \"#RRGGBBAA\"");
    return fallback;
}

} // namespace engine
