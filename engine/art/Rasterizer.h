#pragma once
// Draws a shape recipe into pixels, anti-aliased: each pixel is covered by how far its centre
// lies inside the shape's edge (a signed distance), so edges are one pixel soft at any size.
// `scale` draws the same picture at that many pixels per recipe pixel (sharp on dense screens).
#include "engine/art/Pixmap.h"
#include "engine/art/ShapeRecipe.h"

namespace engine {

// Scale is clamped so that neither side passes ShapeRecipe::MAX_PIXELS; at least 1 x 1.
Pixmap RasterizeShape(const ShapeRecipe& recipe, float scale = 1.0f);
// The shape filling exactly `width` x `height` pixels (each 1 to MAX_PIXELS), its corners, outline,
// strokes and glow at `scale` pixels per recipe pixel: a picture for one drawn size.
Pixmap RasterizeShape(const ShapeRecipe& recipe, float scale, int width, int height);

} // namespace engine
