#pragma once
// A scene-object template as data: the object tree that a copy is built from, with the parts
// each object carries. JSON form (every field optional):
//   {"name": "Brick", "active": true, "layer": 0,
//    "position": [x, y(, z)], "rotation": degrees about z, "scale": [x, y(, z)],
//    "renderer": {"sprite": <sprite recipe or its asset path>, "color": "#RRGGBB[AA]",
//                 "drawMode": "simple" | "sliced" | "tiled", "size": [w, h], "sortingOrder": 0},
//    "collider": {"shape": "box" | "circle" | "polygon", "size": [w, h], "offset": [x, y],
//                 "radius": r, "points": [[x, y], ...], "isTrigger": false},
//    "text": {"space": "ui" | "world", "fontSize": 36, "color": "#RRGGBB[AA]", "size": [w, h],
//             "font": "DejaVuSans-Bold", "text": "", "align": "middle-center", "bestFit": [min, max]},
//    "particles": {"duration": 5, "loop": true, "lifetime": 5, "speed": 5, "size": 1 | [x, y, z],
//                  "color": "#RRGGBB[AA]", "maxParticles": 1000, "playOnAwake": true,
//                  "simulationSpeed": 1, "unscaledTime": false, "rate": 10,
//                  "bursts": [{"time": 0, "count": 30}, ...], "sprite": <sprite recipe or its asset path>,
//                  "sortingOrder": 0, "stopAction": "none" | "disable" | "destroy" | "callback"},
//    "rect": {"anchor": [x, y] | "anchorMin": [x, y], "anchorMax": [x, y], "pivot": [x, y],
//             "position": [x, y], "size": [w, h]},          an interface object, placed in its parent's rect
//    "image": {"sprite": <sprite recipe or its asset path>, "color": "#RRGGBB[AA]",
//              "type": "simple" | "sliced" | "filled", "fill": 1, "preserveAspect": false, "raycast": true},
//    "button": {"action": "", "pressedScale": 0.92},   "action" names what a click means, for the game
//    "mask": false, "group": {"alpha": 1, "blocksRaycasts": true},
//    "layout": {"kind": "row" | "column", "spacing": 0, "align": "middle-center"},   children placed in a line
//    "slider": {"min": 0, "max": 1, "value": 0, "handle": "Area/Handle", "fill": ""},  paths of children
//    "scroll": {"horizontal": false, "vertical": true, "content": child index, "elastic": true},
//    "children": [<template>, ...]}
// "size" of a renderer is its drawing size in world units and only counts when sliced or tiled;
// drawn simply, a sprite shows at its own size. Polygon points are convex, counter-clockwise.
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/recipes/SpriteRecipe.h"

namespace engine {

struct SpriteRendererRecipe {
    enum class DrawMode { Simple, Sliced, Tiled };

    std::shared_ptr<const SpriteRecipe> sprite;
    Color color = Color::white();
    DrawMode drawMode = DrawMode::Simple;
    Vector2 size{1, 1};
    int sortingOrder = 0;
};

struct ColliderRecipe {
    enum class Shape { Box, Circle, Polygon };

    Shape shape = Shape::Box;
    Vector2 size{1, 1};
    Vector2 offset{};
    float radius = 0.5f;
    std::vector<Vector2> points;
    bool isTrigger = false;
};

struct TextRecipe {
    enum class Space { Ui, World };

    Space space = Space::Ui;
    int fontSize = 36;
    Color color = Color::white();
    Vector2 size{1, 1};
    std::string font = "DejaVuSans-Bold";
    std::string text;
    std::string align = "middle-center"; // upper/middle/lower - left/center/right
    int bestFitMin = 0, bestFitMax = 0;   // both 0: the font size as given
    Color outline = Color::clear();      // a ring around the glyphs, for labels on bright fills
    float outlineWidth = 0.0f;           // in the text's units; 0: no ring
};

// The interface parts of an object: with any of them it is built on a rect transform.
struct RectRecipe {
    Vector2 anchorMin{0.5f, 0.5f};
    Vector2 anchorMax{0.5f, 0.5f};
    Vector2 pivot{0.5f, 0.5f};
    Vector2 position{};
    Vector2 size{100, 100};
};

struct ImageRecipe {
    enum class Type { Simple, Sliced, Filled };

    std::shared_ptr<const SpriteRecipe> sprite; // none: a plain tint over the rect
    Color color = Color::white();
    Type type = Type::Simple;
    float fill = 1.0f;
    bool preserveAspect = false;
    bool raycast = true;
};

struct ButtonRecipe {
    std::string action;
    float pressedScale = 0.92f;
};

struct GroupRecipe {
    float alpha = 1.0f;
    bool blocksRaycasts = true;
};

// Children in a row or a column at their own sizes, the line aligned in the rect.
struct LineLayoutRecipe {
    bool vertical = false;
    float spacing = 0.0f;
    std::string align = "middle-center";
};

// A slider along its rect's width; the handle and the fill are found by their child paths.
struct SliderRecipe {
    float min = 0.0f, max = 1.0f, value = 0.0f;
    std::string handle, fill;
};

struct ScrollRecipe {
    bool horizontal = false;
    bool vertical = true;
    int content = 0;
    bool elastic = true;
};

// A particle effect: its main settings, emission over time and in bursts, and the sprite each
// particle shows (a soft dot without one).
struct ParticlesRecipe {
    enum class StopAction { None, Disable, Destroy, Callback };
    struct Burst {
        float time = 0.0f;
        int count = 0;
    };

    float duration = 5.0f;
    bool loop = true;
    float lifetime = 5.0f;
    float speed = 5.0f;
    Vector3 size{1, 1, 1};
    bool size3D = false; // "size" was given per axis
    Color color = Color::white();
    int maxParticles = 1000;
    bool playOnAwake = true;
    float simulationSpeed = 1.0f;
    bool unscaledTime = false;
    float rate = 10.0f;
    std::vector<Burst> bursts;
    std::shared_ptr<const SpriteRecipe> sprite;
    int sortingOrder = 0;
    StopAction stopAction = StopAction::None;
};

struct ObjectTemplate {
    std::string name;
    bool active = true;
    int layer = 0;
    Vector3 position{};
    float rotation = 0.0f;
    Vector3 scale{1, 1, 1};
    std::optional<SpriteRendererRecipe> renderer;
    std::optional<ColliderRecipe> collider;
    std::optional<TextRecipe> text;
    std::optional<ParticlesRecipe> particles;
    std::optional<RectRecipe> rect;
    std::optional<ImageRecipe> image;
    std::optional<ButtonRecipe> button;
    std::optional<GroupRecipe> group;
    std::optional<ScrollRecipe> scroll;
    std::optional<LineLayoutRecipe> layout;
    std::optional<SliderRecipe> slider;
    bool mask = false;
    std::vector<ObjectTemplate> children;

    // Built on a rect transform: it has interface parts or an interface text.
    bool IsUi() const {
        return rect || image || button || group || scroll || layout || slider || mask || (text && text->space == TextRecipe::Space::Ui);
    }

    // Child by index, or null.
    const ObjectTemplate* Child(size_t index) const { return index < children.size() ? &children[index] : nullptr; }
    // Objects in the tree, this one included.
    size_t CountObjects() const;
};

} // namespace engine
