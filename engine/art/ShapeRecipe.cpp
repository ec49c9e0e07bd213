#include "engine/art/ShapeRecipe.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <utility>

#include "engine/assets/Assets.h"
#include "engine/log/Debug.h"
#include "engine/render/HtmlColor.h"

namespace engine {
namespace {

using Shape = ShapeRecipe::Shape;
using Corner = ShapeRecipe::Corner;

constexpr std::array<std::pair<const char*, Shape>, 11> SHAPES{{{"rounded-box", Shape::RoundedBox},
                                                                 {"circle", Shape::Circle},
                                                                 {"triangle", Shape::Triangle},
                                                                 {"diamond", Shape::Diamond},
                                                                 {"ring", Shape::Ring},
                                                                 {"star", Shape::Star},
                                                                 {"glow", Shape::Glow},
                                                                 {"plus", Shape::Plus},
                                                                 {"cross", Shape::Cross},
                                                                 {"arrow", Shape::Arrow},
                                                                 {"check", Shape::Check}}};
constexpr std::array<std::pair<const char*, Corner>, 4> CORNERS{{{"bottom-left", Corner::BottomLeft},
                                                                  {"bottom-right", Corner::BottomRight},
                                                                  {"top-left", Corner::TopLeft},
                                                                  {"top-right", Corner::TopRight}}};

// Reads fields one by one, collecting what is wrong.
class Reader {
public:
    Reader(const nlohmann::json& v, std::string where) : v_(v), where_(std::move(where)) {}

    bool Ok() const { return ok_; }
    void Problem(const std::string& text) {
        Debug::LogError("Sprite recipe " + where_ + ": " + text);
        ok_ = false;
    }
    bool Has(const char* key) const { return v_.contains(key); }

    int Int(const char* key, int fallback) {
        if (!Has(key)) return fallback;
        const auto& e = v_[key];
        if (!e.is_number_integer()) return Problem(std::string(key) + " must be a whole number"), fallback;
        return e.get<int>();
    }
    float Float(const char* key, float fallback) {
        if (!Has(key)) return fallback;
        const auto& e = v_[key];
        if (!e.is_number() || !std::isfinite(e.get<double>())) return Problem(std::string(key) + " must be a number"), fallback;
        return e.get<float>();
    }
    Color Colour(const char* key, Color fallback) {
        if (!Has(key)) return fallback;
        Color c;
        if (!v_[key].is_string() || !TryParseHtmlColor(v_[key].get<std::string>(), c))
            return Problem(std::string(key) + " must be a colour such as \"#RRGGBB\" or \"#RRGGBBAA\""), fallback;
        return c;
    }
    template <class T, size_t N>
    T Name(const char* key, const std::array<std::pair<const char*, T>, N>& table, T fallback) {
        if (!Has(key)) return fallback;
        const std::string text = v_[key].is_string() ? v_[key].get<std::string>() : std::string();
        for (const auto& [name, value] : table)
            if (text == name) return value;
        return Problem(std::string("unknown ") + key + " \"" + text + "\""), fallback;
    }

private:
    const nlohmann::json& v_;
    std::string where_;
    bool ok_ = true;
};

} // namespace

std::optional<ShapeRecipe> ReadShapeRecipe(const nlohmann::json& value, const std::string& where) {
    if (!value.is_object()) {
        Debug::LogError("Sprite recipe " + where + ": is not an object");
        return std::nullopt;
    }
    Reader r(value, where);
    ShapeRecipe s;
    if (!r.Has("shape")) r.Problem("shape is missing");
    s.shape = r.Name("shape", SHAPES, s.shape);
    if (r.Has("name") && value["name"].is_string()) s.name = value["name"].get<std::string>();
    s.width = r.Int("width", s.width);
    s.height = r.Int("height", s.height);
    s.pixelsPerUnit = r.Float("pixelsPerUnit", s.pixelsPerUnit);
    s.fill = r.Colour("fill", s.fill);
    s.outline = r.Colour("outline", s.outline);
    s.outlineWidth = r.Int("outlineWidth", s.outlineWidth);
    s.cornerRadius = r.Int("cornerRadius", s.cornerRadius);
    s.corner = r.Name("corner", CORNERS, s.corner);
    s.thickness = r.Int("thickness", s.thickness);
    s.points = r.Int("points", s.points);
    s.innerRatio = r.Float("innerRatio", s.innerRatio);
    s.glow = r.Int("glow", s.glow);
    s.glowColor = r.Colour("glowColor", s.glowColor);
    for (const char* key : {"border", "pivot"}) {
        if (!r.Has(key)) continue;
        const auto& a = value[key];
        const size_t n = std::string(key) == "border" ? 4 : 2;
        const bool whole = n == 4;
        bool good = a.is_array() && a.size() == n;
        for (size_t i = 0; good && i < n; ++i) good = whole ? a[i].is_number_integer() : a[i].is_number();
        if (!good) {
            r.Problem(whole ? "border must be [left, bottom, right, top] in whole pixels" : "pivot must be [x, y]");
            continue;
        }
        if (whole)
            for (size_t i = 0; i < 4; ++i) s.border[i] = a[i].get<int>();
        else
            s.pivot = {a[0].get<float>(), a[1].get<float>()};
    }

    const int shorter = std::min(s.width, s.height);
    if (s.width < 1 || s.height < 1 || s.width > ShapeRecipe::MAX_PIXELS || s.height > ShapeRecipe::MAX_PIXELS)
        r.Problem("pixel size must be 1 to " + std::to_string(ShapeRecipe::MAX_PIXELS));
    if (!(s.pixelsPerUnit > 0.0f)) r.Problem("pixelsPerUnit must be above 0");
    if (s.outlineWidth < 0 || 2 * s.outlineWidth > shorter) r.Problem("outlineWidth must be 0 to half the shorter side");
    if (s.cornerRadius < 0 || 2 * s.cornerRadius > shorter) r.Problem("cornerRadius must be 0 to half the shorter side");
    if (s.glow < 0 || 2 * s.glow >= shorter) r.Problem("glow must be 0 to under half the shorter side");
    const bool stroked = s.shape == Shape::Ring || s.shape == Shape::Plus || s.shape == Shape::Cross ||
                         s.shape == Shape::Arrow || s.shape == Shape::Check;
    if (stroked && (s.thickness < 1 || 2 * s.thickness > shorter)) r.Problem("thickness must be 1 to half the shorter side");
    if (s.shape == Shape::Star && (s.points < 3 || s.points > 32)) r.Problem("a star needs 3 to 32 points");
    if (s.shape == Shape::Star && !(s.innerRatio > 0.0f && s.innerRatio < 1.0f))
        r.Problem("star innerRatio must be between 0 and 1");
    const int* b = s.border;
    if (b[0] < 0 || b[1] < 0 || b[2] < 0 || b[3] < 0 || b[0] + b[2] > s.width || b[1] + b[3] > s.height)
        r.Problem("border must be non-negative and fit inside the picture");
    if (s.pivot.x < 0.0f || s.pivot.x > 1.0f || s.pivot.y < 0.0f || s.pivot.y > 1.0f) r.Problem("pivot must lie in [0, 1]");
    if (!r.Ok()) return std::nullopt;
    return s;
}

std::optional<ShapeRecipe> LoadShapeRecipe(const std::string& key) {
    const size_t hash = key.find('#');
    const std::string path = key.substr(0, hash);
    std::optional<nlohmann::json> file = Assets::LoadJson(path);
    if (!file) return std::nullopt;
    if (hash == std::string::npos) return ReadShapeRecipe(*file, key);
    const std::string entry = key.substr(hash + 1);
    if (file->is_object() && file->contains("sprites") && (*file)["sprites"].is_array())
        for (const auto& e : (*file)["sprites"])
            if (e.is_object() && e.value("name", std::string()) == entry) return ReadShapeRecipe(e, key);
    Debug::LogError("Sprite recipe " + key + ": the set " + path + " has no entry named \"" + entry + "\"");
    return std::nullopt;
}

} // namespace engine
