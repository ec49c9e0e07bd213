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
    engine::Ref<engine::GameObject> LaserBreak, CDBreak; // kept pooled for the looks that take them
    engine::Ref<engine::GameObject> SpeedUp;             // the balls speeding up
    engine::Ref<engine::GameObject> WarningAlert;        // the bottom-row warning strip (an AlarmEffect)
    engine::Ref<engine::GameObject> LineDown;            // the board moving down several rows
    engine::Ref<engine::GameObject> SkillAddBall, SkillLighting, SkillUndoShot;
    engine::Ref<engine::GameObject> BlackHole, WhiteHole; // the hole items of 100 Balls
    // Score pop-ups over destroyed obstacles.
    engine::Ref<engine::GameObject> ScoreFxTemplate;
    engine::AnimationCurve ScoreFxCurve = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f);
    float ScoreFxTime = 0.8f;
    float ScoreYPosDes = 0.5f;
    engine::Ref<engine::GameObject> ScoreFxParent;
    engine::Ref<engine::GameObject> StartFx;        // the burst as a game starts
    engine::Ref<engine::GameObject> BonusExploseFx; // an item used up
    // The star pop-in of the result screen.
    engine::AnimationCurve StarClearCurve = engine::AnimationCurve::EaseInOut(0.0f, 0.0f, 1.0f, 1.0f);
    float StarClearTime = 0.5f;
    engine::AnimationCurve effectButtonPlay = engine::AnimationCurve::Linear(0.0f, 0.0f, 1.0f, 1.0f); // read by nothing
    // The ruby reward flight: one flying ruby, the sparkle where it lands, the floating "+N".
    engine::Ref<engine::GameObject> RubyTemplate;
    engine::Ref<engine::GameObject> EffectMergeRuby;
    engine::Ref<engine::GameObject> AddRubyTextTemplate;
    float velocityRubyMove = 10.0f; // world units a second
};

} // namespace Nalvo2
