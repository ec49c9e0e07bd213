#pragma once
// Authored settings of the board's effects.
#include "core/effects/ObstacleEffectConfigs.h"
#include "engine/tween/Ease.h"

namespace Nalvo2 {

// The one-row move of a line-down.
struct MoveDownEffectConfig {
    float Time = 0.3f; // seconds of the move
    engine::Ease EaseType = engine::Ease::OutQuad;
    float TimeWaitDown = 0.2f; // pause between the rows of the Level mode's repeated line-down
    bool IsFadeIn = true;      // obstacles fade in when they enter the view
};

// What the board needs of the gameplay-effect controller: the bottom-row warning.
class IWarningEffect {
public:
    virtual ~IWarningEffect() = default;
    virtual void ShowWarning() = 0;
    virtual void HideWarning() = 0;
};

} // namespace Nalvo2
