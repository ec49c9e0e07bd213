#pragma once
// Parts of one picture copied into another at other sizes, smoothly (bilinear): how a sliced
// sprite becomes one picture of its drawn size. Each part samples only inside its own source
// rect, so neighbouring slices never bleed into each other; colours are mixed premultiplied, so a
// soft edge next to clear pixels does not darken.
#include <vector>

#include "engine/art/Pixmap.h"

namespace engine {

struct PixmapPart {
    float sourceX = 0, sourceY = 0, sourceWidth = 0, sourceHeight = 0; // in source pixels, from the top left
    int x = 0, y = 0, width = 0, height = 0;                           // in target pixels, from the top left
};

// Parts outside the target are cut to it; empty parts are skipped.
void StretchParts(const Pixmap& source, const std::vector<PixmapPart>& parts, Pixmap& target);

} // namespace engine
