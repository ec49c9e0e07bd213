#pragma once
// How a picture is drawn by code: the sprite recipes under assets/ ("Sprites/...", or one entry
// of a set such as "SpriteHp/Square", whose file is {"sprites": [{"name": ..., ...}, ...]}).
// JSON form, every field but "shape" optional:
//   {"shape": "rounded-box" | "circle" | "triangle" | "diamond" | "ring" | "star"
//             | "glow" | "plus" | "cross" | "arrow" | "check",
//    "name": "Square 3",                   the entry's name within a set
//    "width": 100, "height": 100,          pixel size, 1 to 2048
//    "pixelsPerUnit": 100,                 world size = pixel size / pixelsPerUnit
//    "fill": "#RRGGBB[AA]", "outline": "#RRGGBB[AA]", "outlineWidth": 0,   outline drawn inside
//    "cornerRadius": 0,                    rounded-box corners, at most half the shorter side
//    "corner": "bottom-left",              triangle: the corner holding the right angle
//    "thickness": 12,                      ring: width of the band; plus, cross, arrow, check: stroke
//    "points": 5, "innerRatio": 0.5,       star: tips and inner radius / outer radius
//    "border": [left, bottom, right, top], 9-slice borders in pixels
//    "pivot": [0.5, 0.5],                  in parts of the size, from the lower-left corner
//    "glow": 0, "glowColor": "#FFFFFF80"}  a soft halo this many pixels wide around the shape,
//                                          which is drawn that much inside the picture's edges
// A "glow" shape is a soft round spot in the fill colour, strongest at the centre.
#include <optional>
#include <string>

#include <nlohmann/json.hpp>

#include "engine/math/Vector.h"

namespace engine {

struct ShapeRecipe {
    static constexpr int MAX_PIXELS = 2048;

    enum class Shape { RoundedBox, Circle, Triangle, Diamond, Ring, Star, Glow, Plus, Cross, Arrow, Check };
    enum class Corner { BottomLeft, BottomRight, TopLeft, TopRight };

    std::string name;
    Shape shape = Shape::RoundedBox;
    int width = 100, height = 100;
    float pixelsPerUnit = 100.0f;
    Color fill = Color::white();
    Color outline = Color::clear();
    int outlineWidth = 0;
    int cornerRadius = 0;
    Corner corner = Corner::BottomLeft;
    int thickness = 12;
    int points = 5;
    float innerRatio = 0.5f;
    int border[4] = {0, 0, 0, 0}; // left, bottom, right, top
    Vector2 pivot{0.5f, 0.5f};
    int glow = 0;
    Color glowColor{1, 1, 1, 0.5f};
};

// The recipe, or none with each fault logged (naming `where`).
std::optional<ShapeRecipe> ReadShapeRecipe(const nlohmann::json& value, const std::string& where);
// By asset key: "Sprites/Obstacles/Stone" is that file; "SpriteHp/Square#Square 3" the entry of
// that name in a set. None (logged) when missing or bad.
std::optional<ShapeRecipe> LoadShapeRecipe(const std::string& key);

} // namespace engine
