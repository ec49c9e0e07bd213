#pragma once
// Authored settings of the obstacle effect groups, handed over by the board and mode controllers.
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"

namespace Nalvo2 {

// Templates of the laser beams that laser items fire.
struct LaserEffectConfig {
    float Time = 0.0f; // authored; read by nothing
    engine::Ref<engine::GameObject> LaserH, LaserV;
};

// The hit pulse of obstacles with a shadow.
struct ObsHitEffectConfig {
    float DesScale = 1.15f;  // end scale, times the shadow's start scale
    float Time = 0.15f;      // seconds
    float FadeShadow = 0.6f; // the shadow's alpha during the pulse
};

} // namespace Nalvo2
