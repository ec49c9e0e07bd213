#pragma once
// Keeps an explosive's idle glow on its obstacle and sized to its block. The obstacle factories
// call it once the obstacle is placed; the glow then follows the obstacle as its child.
#include "core/obstacles/ObstacleComponents.h"
#include "engine/math/Vector.h"

namespace Nalvo2 {

class IdleEffectSystem {
public:
    // Nothing for an obstacle without an explosive record or without a glow.
    void UpdatePosition(int objID, engine::Vector3 position);
    void UpdatePosition(ExploseComponent& explose, engine::Vector3 position);
    // The glow's particle start size per axis: x = size.x, y = size.y.
    void UpdateSize(int objID, engine::Vector3 size);
    void UpdateSize(ExploseComponent& explose, engine::Vector3 size);
};

} // namespace Nalvo2
