#pragma once
// Timings and curves of the gameplay and interface effects, authored as one record.
#include "engine/tween/AnimationCurve.h"

namespace Nalvo2 {

struct EffectConfig {
    float StarClearTime = 0.5f;
    engine::AnimationCurve StarClearCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
};

} // namespace Nalvo2
