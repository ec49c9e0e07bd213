#pragma once
// What one camera draws and in which order: active, enabled renderers on the layers of its mask,
// by sorting layer, then sorting order, then farthest first, then creation order.
#include <vector>

#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"

namespace engine {

std::vector<Renderer*> BuildDrawList(const Camera& camera);

} // namespace engine
