#pragma once
// A picture described by how to draw it rather than by pixels: the drawing backend renders the
// shape once at its pixel size and keeps the result. JSON form (every field but "shape" optional):
//   {"shape": "rounded-box" | "circle" | "triangle" | "diamond" | "ring" | "star"
//             | "glow" | "plus" | "cross" | "arrow" | "check" | "polygon",
//    "name": "Square 3",                   the entry's name within a set
//    "width": 100, "height": 100,          pixel size, 1 to 2048
//    "pixelsPerUnit": 100,                 world size = pixel size / pixelsPerUnit
//    "fill": "#RRGGBB[AA]", "outline": "#RRGGBB[AA]", "outlineWidth": 0,   outline drawn inside
//    "fillTop": "#RRGGBB[AA]",             a vertical gradient: fill at the bottom, this at the top
//    "cornerRadius": 0,                    rounded-box corners, at most half the shorter side
//    "corner": "bottom-left",              triangle: the corner holding the right angle
//    "thickness": 12,                      ring: width of the band; plus, cross, arrow, check: stroke
//    "points": 5, "innerRatio": 0.5,       star: tips and inner radius / outer radius
//    "vertices": [[x, y], ...],            polygon: corners in parts of the box, from the lower left
//    "border": [left, bottom, right, top], 9-slice borders in pixels (kept whole when sliced)
//    "pivot": [0.5, 0.5],                  in parts of the size, from the lower-left corner
//    "inset": [0, 0],                      the shape drawn this many pixels inside the picture's
//                                          left and right, bottom and top edges (a bar in a square)
//    "glow": 0, "glowColor": "#FFFFFF80"}  a soft halo this many pixels wide around the shape,
//                                          which is drawn that much inside the picture's edges
// A "glow" shape is a soft round spot in the fill colour, strongest at the centre.
#include <optional>
#include <string>
#include <vector>

#include <nlohmann/json_fwd.hpp>

#include "engine/math/Vector.h"
#include "engine/recipes/JsonRead.h"

namespace engine {

struct SpriteRecipe {
    static constexpr int MAX_PIXELS = 2048;

    enum class Shape { RoundedBox, Circle, Triangle, Diamond, Ring, Star, Glow, Plus, Cross, Arrow, Check, Polygon };
    enum class Corner { BottomLeft, BottomRight, TopLeft, TopRight };
    // 9-slice border in whole pixels, measured inwards from each edge.
    struct Border {
        int left = 0, bottom = 0, right = 0, top = 0;
        bool IsZero() const { return left == 0 && bottom == 0 && right == 0 && top == 0; }
        bool operator==(const Border&) const = default;
    };

    std::string name;
    Shape shape = Shape::RoundedBox;
    int width = 100, height = 100;
    float pixelsPerUnit = 100.0f;
    Color fill = Color::white();
    std::optional<Color> fillTop;
    Color outline = Color::clear();
    int outlineWidth = 0;
    int cornerRadius = 0;
    Corner corner = Corner::BottomLeft;
    int thickness = 12;
    int points = 5;
    float innerRatio = 0.5f;
    std::vector<Vector2> vertices;
    Border border;
    Vector2 pivot{0.5f, 0.5f};
    Vector2 inset{0.0f, 0.0f};
    int glow = 0;
    Color glowColor{1, 1, 1, 0.5f};

    // A ring or a stroked sign: its thickness must fit.
    bool IsStroked() const {
        return shape == Shape::Ring || shape == Shape::Plus || shape == Shape::Cross || shape == Shape::Arrow ||
               shape == Shape::Check;
    }
    // Size in world units at scale 1.
    Vector2 Size() const { return {width / pixelsPerUnit, height / pixelsPerUnit}; }
};

// The recipe, or none with the faults added to `problems`.
std::optional<SpriteRecipe> ReadSpriteRecipe(const nlohmann::json& value, const std::string& where, Problems& problems);

const char* ToString(SpriteRecipe::Shape shape);
const char* ToString(SpriteRecipe::Corner corner);
// The corner a horizontal flip turns this one into (bottom-left <-> bottom-right, ...).
SpriteRecipe::Corner MirrorX(SpriteRecipe::Corner corner);

} // namespace engine
