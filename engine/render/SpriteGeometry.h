#pragma once
// How a sprite covers an area: one stretched piece (simple), nine pieces whose corners keep their
// size (sliced), or borders as sliced with the middle repeated at its natural size (tiled).
// Shared by world sprite renderers and interface images; the backend draws the pieces.
#include <vector>

#include "engine/math/Rect.h"
#include "engine/render/Sprite.h"

namespace engine {

enum class SpriteDrawMode { Simple = 0, Sliced = 1, Tiled = 2 };

struct SpritePiece {
    Rect source; // in the sprite's pixels, origin bottom left
    Rect dest;   // in the area's units
};

// `pixelsPerUnit` turns the sprite's pixels into the area's units. Borders wider than the area
// shrink in proportion. A tiling finer than MAX_TILES pieces draws its middle stretched instead.
std::vector<SpritePiece> BuildSpritePieces(const Sprite& sprite, SpriteDrawMode mode, Rect area, float pixelsPerUnit,
                                           bool fillCenter = true);

constexpr int MAX_TILES = 4096;

} // namespace engine
