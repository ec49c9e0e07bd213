#pragma once
// Authored settings of the board's effects.
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/tween/Ease.h"

namespace Nalvo2 {

// Templates of the laser beams that laser items fire.
struct LaserEffectConfig {
    float Time = 0.0f; // authored; read by nothing
    engine::Ref<engine::GameObject> LaserH, LaserV;
};

// The one-row move of a line-down.
struct MoveDownEffectConfig {
    float Time = 0.3f; // seconds of the move
    engine::Ease EaseType = engine::Ease::OutQuad;
    float TimeWaitDown = 0.2f; // pause between the rows of the Level mode's repeated line-down
    bool IsFadeIn = true;      // obstacles fade in when they enter the view
};

// The hit pulse of obstacles with a shadow.
struct ObsHitEffectConfig {
    float DesScale = 1.15f;  // end scale, times the shadow's start scale
    float Time = 0.15f;      // seconds
    float FadeShadow = 0.6f; // the shadow's alpha during the pulse
};

// What the board needs of the gameplay-effect controller: the bottom-row warning.
class IWarningEffect {
public:
    virtual ~IWarningEffect() = default;
    virtual void ShowWarning() = 0;
    virtual void HideWarning() = 0;
};

} // namespace Nalvo2
