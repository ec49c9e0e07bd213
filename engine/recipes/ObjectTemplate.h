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
//             "font": "DejaVuSans-Bold", "text": ""},
//    "particles": {"duration": 5, "loop": true, "lifetime": 5, "speed": 5, "size": 1 | [x, y, z],
//                  "color": "#RRGGBB[AA]", "maxParticles": 1000, "playOnAwake": true,
//                  "simulationSpeed": 1, "unscaledTime": false, "rate": 10,
//                  "bursts": [{"time": 0, "count": 30}, ...], "sprite": <sprite recipe or its asset path>,
//                  "sortingOrder": 0, "stopAction": "none" | "disable" | "destroy" | "callback"},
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
    std::vector<ObjectTemplate> children;

    // Child by index, or null.
    const ObjectTemplate* Child(size_t index) const { return index < children.size() ? &children[index] : nullptr; }
    // Objects in the tree, this one included.
    size_t CountObjects() const;
};

} // namespace engine
