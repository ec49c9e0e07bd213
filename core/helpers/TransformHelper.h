#pragma once
// Placing things: world points onto the interface, one coordinate at a time, and the sizes that
// fit sprites to blocks of board cells.
#include "engine/render/Camera.h"
#include "engine/render/Sprite.h"
#include "engine/ui/RectTransform.h"

namespace Nalvo2 {

class TransformHelper {
public:
    // The world point through `camera` onto the screen, then as a local point of the rect of
    // rectT's parent (through the same camera); z = 0. Zero when rectT has no parent rect.
    static engine::Vector3 WorldToCanvasPos(const engine::RectTransform* rectT, const engine::Camera* camera,
                                            engine::Vector3 worldPos);
    static void SetAnchorPosX(engine::RectTransform* rect, float x);
    static void SetAnchorPosY(engine::RectTransform* rect, float y);
    // World position with one coordinate replaced.
    static void SetX(engine::Transform* transform, float value);
    static void SetY(engine::Transform* transform, float value);
    static void SetZ(engine::Transform* transform, float value);
    // Local position with one coordinate replaced.
    static void SetLocalX(engine::Transform* transform, float value);
    static void SetLocalY(engine::Transform* transform, float value);
    static void SetLocalZ(engine::Transform* transform, float value);
    // A block of width x height cells of gridSize with gaps of `space` cells between them.
    static engine::Vector3 GetSizeGridsFit(engine::Vector2 gridSize, int width, int height, float space);
    // The scale that makes the sprite cover that block; turned a quarter (angleZ exactly -90, 90
    // or 270) the block's sides swap. A missing or empty sprite gives (1, 1, 1).
    static engine::Vector3 GetScaleSpriteFit(const engine::Sprite* sprite, engine::Vector2 gridSize, int width,
                                             int height, float space, float angleZ);
    static engine::Vector3 GetScaleSpriteFit(const engine::SpritePtr& sprite, engine::Vector2 gridSize, int width,
                                             int height, float space, float angleZ) {
        return GetScaleSpriteFit(sprite.get(), gridSize, width, height, space, angleZ);
    }
};

} // namespace Nalvo2
