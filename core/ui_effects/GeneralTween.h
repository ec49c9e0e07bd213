#pragma once
// The ready-made interface animations shared by result panels, reward bars, play buttons and
// popups. Each returns its tween (made unrecyclable so the caller may keep and stop it) or its
// routine handle.
#include <memory>

#include "core/effects/EffectConfig.h"
#include "engine/object/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Nalvo2 {

class GeneralTween {
public:
    static void SetConfig(std::shared_ptr<const EffectConfig> config) { s_EffectConfig = std::move(config); }
    static const std::shared_ptr<const EffectConfig>& GetConfig() { return s_EffectConfig; }

    // Pulses endlessly on real time, so it keeps going while the game is paused.
    static engine::Tween TweeningButton(engine::Transform* button, engine::Vector3 startScale, float scale, float time,
                                        engine::Ease ease, engine::LoopType loopType);
    static engine::Tween TweeningStarClear(engine::Transform* star);
    static engine::Tween TweeningReward(engine::RectTransform* reward, float startYPos);
    static engine::Tween TweeningFail(engine::RectTransform* failImg, float scaleDes);
    static engine::Tween TweeningClear(engine::RectTransform* clearImg);
    // Kills a set and playing tween, jumping to its end when asked.
    static void StopTween(engine::Tween tween, bool isComplete);
    static void StopTween(engine::Sequence sequence, bool isComplete);
    // Counts the text up to `target` in steps of game time; it always ends showing `target`.
    static engine::Routine TweenTextCountUp(engine::Text* text, int start, int target, float time, int updatePerSec);
    // On the shared runner that no scene object owns.
    static int StartTween(engine::Routine routine);

private:
    static inline std::shared_ptr<const EffectConfig> s_EffectConfig;
};

} // namespace Nalvo2
