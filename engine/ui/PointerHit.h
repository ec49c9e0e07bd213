#pragma once
// Which interface graphic a pointer lands on: the topmost one that catches the pointer there.
// Overlay canvases lie above camera canvases; then the higher sorting layer, then the higher
// sorting order (a nested canvas that overrides sorting uses its own), then whatever is later in
// the hierarchy, as it is drawn later. A router hands events to FindPointerTarget of the result.
#include "engine/math/Vector.h"
#include "engine/ui/Graphic.h"

namespace engine {

Graphic* FindTopmostGraphic(Vector2 screen);

} // namespace engine
