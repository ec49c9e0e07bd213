/*
 * Reads one sprite recipe from a JSON object, checks that its measurements fit together, and
 * converts shapes and corners to and from their names. The two name tables serve both directions,
 * so reading and ToString agree. ReadSpriteRecipe first reads the fields, using defaults where
 * they are absent, then checks the ranges, several of which depend on more than one field. It
 * returns a recipe only if the shared problem list has not grown meanwhile.
 */
#include "engine/recipes/SpriteRecipe.h"

#include <algorithm>
#include <array>
#include <utility>

#include <nlohmann/json.hpp>

namespace engine {
namespace {

// A new shape needs an entry here and a higher count. A count above the number of entries would
// leave a null name at the end, which FromName would then compare with.
constexpr std::array<std::pair<const char*, SpriteRecipe::Shape>, 12> SHAPES{
    {{"rounded-box", SpriteRecipe::Shape::RoundedBox},
     {"circle", SpriteRecipe::Shape::Circle},
     {"triangle", SpriteRecipe::Shape::Triangle},
     {"diamond", SpriteRecipe::Shape::Diamond},
     {"ring", SpriteRecipe::Shape::Ring},
     {"star", SpriteRecipe::Shape::Star},
     {"glow", SpriteRecipe::Shape::Glow},
     {"plus", SpriteRecipe::Shape::Plus},
     {"cross", SpriteRecipe::Shape::Cross},
     {"arrow", SpriteRecipe::Shape::Arrow},
     {"check", SpriteRecipe::Shape::Check},
     {"polygon", SpriteRecipe::Shape::Polygon}}};
constexpr std::array<std::pair<const char*, SpriteRecipe::Corner>, 4> CORNERS{
    {{"bottom-left", SpriteRecipe::Corner::BottomLeft},
     {"bottom-right", SpriteRecipe::Corner::BottomRight},
     {"top-left", SpriteRecipe::Corner::TopLeft},
     {"top-right", SpriteRecipe::Corner::TopRight}}};

// Scans the table for an exact match, case included; nullopt lets the caller report the unknown
// word.
template <class T, size_t N>
std::optional<T> FromName(const std::array<std::pair<const char*, T>, N>& table, const std::string& name) {
    for (const auto& [text, value] : table)
        if (name == text) return value;
    return std::nullopt;
}

} // namespace

const char* ToString(SpriteRecipe::Shape shape) {
    for (const auto& [text, value] : SHAPES)
        if (value == shape) return text;
    return "?";
}

const char* ToString(SpriteRecipe::Corner corner) {
    for (const auto& [text, value] : CORNERS)
        if (value == corner) return text;
    return "?";
}

// Swaps left and right and keeps top and bottom, so applying it twice gives the first corner back.
SpriteRecipe::Corner MirrorX(SpriteRecipe::Corner corner) {
    switch (corner) {
    case SpriteRecipe::Corner::BottomLeft: return SpriteRecipe::Corner::BottomRight;
    case SpriteRecipe::Corner::BottomRight: return SpriteRecipe::Corner::BottomLeft;
    case SpriteRecipe::Corner::TopLeft: return SpriteRecipe::Corner::TopRight;
    case SpriteRecipe::Corner::TopRight: return SpriteRecipe::Corner::TopLeft;
    }
    return corner;
}

std::optional<SpriteRecipe> ReadSpriteRecipe(const nlohmann::json& value, const std::string& where,
                                             Problems& problems) {
    const size_t before = problems.size();
    JsonRead r(value, where, problems);
    if (!r.IsObject()) return std::nullopt;
    r.OnlyKeys({"name", "shape", "width", "height", "pixelsPerUnit", "fill", "fillTop", "outline", "outlineWidth", "cornerRadius",
                "corner", "thickness", "points", "innerRatio", "vertices", "border", "pivot", "inset", "glow", "glowColor"});
    SpriteRecipe s;
    s.name = r.String("name", where);
    std::string shape = r.String("shape", "", Need::Required);
    // A missing shape has already been reported by the required read above, so the unknown-shape
    // problem is added only when the key is there.
    if (auto parsed = FromName(SHAPES, shape))
        s.shape = *parsed;
    else if (r.Has("shape"))
        r.Problem("unknown shape \"" + shape + "\"");
    s.width = r.Int("width", s.width);
    s.height = r.Int("height", s.height);
    s.pixelsPerUnit = r.Float("pixelsPerUnit", s.pixelsPerUnit);
    s.fill = r.Colour("fill", s.fill);
    // Set only when the key is present. The fallback is the fill just read, so fill must be read
    // first.
    if (r.Has("fillTop")) s.fillTop = r.Colour("fillTop", s.fill);
    s.outline = r.Colour("outline", s.outline);
    s.outlineWidth = r.Int("outlineWidth", s.outlineWidth);
    s.cornerRadius = r.Int("cornerRadius", s.cornerRadius);
    std::string corner = r.String("corner", "bottom-left");
    if (auto parsed = FromName(CORNERS, corner))
        s.corner = *parsed;
    else
        r.Problem("unknown corner \"" + corner + "\"");
    s.thickness = r.Int("thickness", s.thickness);
    s.points = r.Int("points", s.points);
    s.innerRatio = r.Float("innerRatio", s.innerRatio);
    if (const auto* v = r.Find("vertices")) {
        bool ok = v->is_array();
        // Stops at the first bad vertex, keeping those before it, so a polygon may then also be
        // reported for having too few.
        for (size_t i = 0; ok && i < v->size(); ++i) {
            const auto point = Vec2Of((*v)[i]);
            ok = point.has_value();
            if (ok) s.vertices.push_back(*point);
        }
        if (!ok) r.Problem("vertices is not a list of [x, y]");
    }
    if (s.shape == SpriteRecipe::Shape::Polygon && s.vertices.size() < 3) r.Problem("a polygon needs 3 vertices or more");
    s.pivot = r.Vec2("pivot", s.pivot);
    s.inset = r.Vec2("inset", s.inset);
    s.glow = r.Int("glow", s.glow);
    s.glowColor = r.Colour("glowColor", s.glowColor);
    // All four entries must pass IntOf before any is dereferenced. The order is left, bottom,
    // right, top; 4.0 counts as whole and 4.5 does not.
    if (const auto* b = r.Find("border")) {
        if (b->is_array() && b->size() == 4 &&
            std::all_of(b->begin(), b->end(), [](const auto& e) { return IntOf(e).has_value(); }))
            s.border = {*IntOf((*b)[0]), *IntOf((*b)[1]), *IntOf((*b)[2]), *IntOf((*b)[3])};
        else
            r.Problem("border is not [left, bottom, right, top] in whole pixels");
    }

    // The shape's own size, inside its inset.
    const int shorter = std::max(0, static_cast<int>(std::min(s.width - 2 * s.inset.x, s.height - 2 * s.inset.y)));
    // The limits below rest on the shorter side inside the inset. A 64 by 32 picture with inset
    // [4, 2] leaves 56 by 28, so shorter is 28: outline and corner radius may reach 14, but glow
    // only 13, as its limit is strict. The inset is judged only once the picture size is valid.
    if (s.width < 1 || s.height < 1 || s.width > SpriteRecipe::MAX_PIXELS || s.height > SpriteRecipe::MAX_PIXELS)
        r.Problem("pixel size must be 1 to " + std::to_string(SpriteRecipe::MAX_PIXELS));
    else if (!(s.inset.x >= 0.0f && 2 * s.inset.x < s.width && s.inset.y >= 0.0f && 2 * s.inset.y < s.height))
        r.Problem("inset must be 0 to under half the picture's size");
    if (!(s.pixelsPerUnit > 0.0f)) r.Problem("pixelsPerUnit must be above 0");
    if (s.outlineWidth < 0 || 2 * s.outlineWidth > shorter)
        r.Problem("outlineWidth must be 0 to half the shorter side");
    if (s.cornerRadius < 0 || 2 * s.cornerRadius > shorter)
        r.Problem("cornerRadius must be 0 to half the shorter side");
    // Thickness matters only to stroked shapes, so other shapes may carry any value.
    if (s.IsStroked() && (s.thickness < 1 || 2 * s.thickness > shorter))
        r.Problem("thickness must be 1 to half the shorter side");
    if (s.glow < 0 || 2 * s.glow >= shorter) r.Problem("glow must be 0 to under half the shorter side");
    if (s.shape == SpriteRecipe::Shape::Star && (s.points < 3 || s.points > 32))
        r.Problem("a star needs 3 to 32 points");
    // Both ends are excluded: 0 and 1 are refused.
    if (s.shape == SpriteRecipe::Shape::Star && !(s.innerRatio > 0.0f && s.innerRatio < 1.0f))
        r.Problem("star innerRatio must be between 0 and 1");
    const SpriteRecipe::Border& b = s.border;
    // Opposite borders may meet but not overlap: on a width of 64, left 10 and right 54 fit, and
    // right 55 does not.
    if (b.left < 0 || b.bottom < 0 || b.right < 0 || b.top < 0 || b.left + b.right > s.width ||
        b.bottom + b.top > s.height)
        r.Problem("border must be non-negative and fit inside the picture");
    if (s.pivot.x < 0.0f || s.pivot.x > 1.0f || s.pivot.y < 0.0f || s.pivot.y > 1.0f)
        r.Problem("pivot must lie in [0, 1]");

    // Compares with the count at the start, so problems that the caller had already gathered do
    // not refuse this recipe.
    if (problems.size() != before) return std::nullopt;
    return s;
}

} // namespace engine
