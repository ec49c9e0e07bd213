#pragma once
// Templates, timings and curves of the gameplay and interface effects, authored as one record.
// Templates are the prefab objects that pooled copies are taken from; an empty one shows nothing.
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/tween/AnimationCurve.h"

namespace Nalvo2 {

struct EffectConfig {
    // Blast looks of explosive obstacles, by direction.
    engine::Ref<engine::GameObject> ExploseH, ExploseV, ExploseHV, ExploseA;
    // Idle glows of explosive obstacles, by direction.
    engine::Ref<engine::GameObject> ExploseIdleA, ExploseIdleH, ExploseIdleV, ExploseIdleHV;
    engine::Ref<engine::GameObject> BrickBreak; // a destroyed brick breaking
    // Score pop-ups over destroyed obstacles.
    engine::Ref<engine::GameObject> ScoreFxTemplate;
    engine::AnimationCurve ScoreFxCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float ScoreFxTime = 0.8f;
    float ScoreYPosDes = 0.5f;
    engine::Ref<engine::GameObject> ScoreFxParent;
    engine::Ref<engine::GameObject> BonusExploseFx; // an item used up
    float StarClearTime = 0.5f;
    engine::AnimationCurve StarClearCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
};

} // namespace Nalvo2
