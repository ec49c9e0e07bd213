#pragma once
// A picture as the renderers use it: a pixel rect, how many pixels make one world unit, the pivot
// and the 9-slice border. The pixels themselves come from a recipe the backend draws.
#include <memory>
#include <string>

#include "engine/math/Rect.h"
#include "engine/object/Object.h"

namespace engine {

// 9-slice border in pixels, measured inwards from each edge.
struct SpriteBorder {
    float left = 0.0f, bottom = 0.0f, right = 0.0f, top = 0.0f;
    bool IsZero() const { return left == 0.0f && bottom == 0.0f && right == 0.0f && top == 0.0f; }
    bool operator==(const SpriteBorder&) const = default;
};

struct SpriteSettings {
    std::string name;
    std::string recipe;         // what the backend draws, e.g. "brick/square"
    Vector2 pixelSize{100, 100}; // width and height of the pixel rect
    float pixelsPerUnit = 100.0f;
    Vector2 pivot{0.5f, 0.5f}; // normalised, (0, 0) bottom left
    SpriteBorder border;
};

class Sprite final : public Object {
public:
    explicit Sprite(SpriteSettings settings);
    // A non-positive size or pixels-per-unit is logged and replaced by 1.
    static std::shared_ptr<Sprite> Create(SpriteSettings settings);

    const std::string& name() const { return settings_.name; }
    const std::string& recipe() const { return settings_.recipe; }
    // Pixel rect of the picture, origin at its bottom-left corner.
    Rect rect() const { return {0, 0, settings_.pixelSize.x, settings_.pixelSize.y}; }
    float pixelsPerUnit() const { return settings_.pixelsPerUnit; }
    Vector2 normalizedPivot() const { return settings_.pivot; }
    const SpriteBorder& border() const { return settings_.border; }
    // Local box when drawn simple at scale 1: size in units, centre offset by the pivot.
    Bounds bounds() const;

private:
    SpriteSettings settings_;
};

using SpritePtr = std::shared_ptr<Sprite>;

} // namespace engine
