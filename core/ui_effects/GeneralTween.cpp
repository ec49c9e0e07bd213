/*
 * Builds the shared interface tweens, stops them, and counts numbers up in a text. Each builder
 * first puts its target in a fixed start state, so playing it again does not build on what an
 * earlier run left behind. Endless ones run until the caller stops the returned tween. The star
 * animation alone reads the shared config, which SetConfig may replace at any time between calls.
 */
#include "core/ui_effects/GeneralTween.h"

#include <climits>
#include <string>

#include "engine/object/Ref.h"
#include "engine/tween/Tweens.h"
#include "engine/tween_targets/TargetTweens.h"

namespace Nalvo2 {

using engine::Tweens;

engine::Tween GeneralTween::TweeningButton(engine::Transform* button, engine::Vector3 startScale, float scale,
                                           float time, engine::Ease ease, engine::LoopType loopType) {
    button->SetLocalScale(startScale);
    // The factor is relative to startScale: a start of 2 with a factor of 1.1 pulses towards 2.2.
    return Tweens::Scale(button, startScale * scale, time)
        .SetEase(ease)
        .SetLoops(INT_MAX, loopType)
        .SetUpdate(true)
        .SetRecyclable(false);
}

engine::Tween GeneralTween::TweeningStarClear(engine::Transform* star) {
    // Used while no config is set, so the star still animates with the default time and curve.
    static const EffectConfig defaults;
    const EffectConfig& config = s_EffectConfig ? *s_EffectConfig : defaults;
    star->SetLocalScale({0, 0, 0});
    return Tweens::Scale(star, 1.0f, config.StarClearTime).SetEase(config.StarClearCurve).SetRecyclable(false);
}

engine::Tween GeneralTween::TweeningReward(engine::RectTransform* reward, float startYPos) {
    reward->SetAnchoredPosition({reward->anchoredPosition().x, startYPos});
    // Rises 10 units in half a second and comes back in the next, over and over.
    return engine::TweenAnchorPosY(reward, startYPos + 10.0f, 0.5f)
        .SetEase(engine::Ease::OutQuad)
        .SetLoops(INT_MAX, engine::LoopType::Yoyo)
        .SetRecyclable(false);
}

engine::Tween GeneralTween::TweeningFail(engine::RectTransform* failImg, float scaleDes) {
    failImg->SetLocalScale({1, 1, 1});
    // Two yoyo loops are one trip out and one back, so the image ends at scale 1 after one second.
    // Here scaleDes is the absolute scale, not a factor.
    return Tweens::Scale(failImg, engine::Vector3(scaleDes, scaleDes, 0), 0.5f)
        .SetEase(engine::Ease::InOutExpo)
        .SetLoops(2, engine::LoopType::Yoyo)
        .SetRecyclable(false);
}

engine::Tween GeneralTween::TweeningClear(engine::RectTransform* clearImg) {
    clearImg->SetLocalScale({1, 1, 1});
    // Four loops of 0.3 s make two full pulses, 1.2 s in all, and end at scale 1.
    return Tweens::Scale(clearImg, engine::Vector3(1.2f, 1.2f, 0), 0.3f)
        .SetEase(engine::Ease::Linear)
        .SetLoops(4, engine::LoopType::Yoyo)
        .SetRecyclable(false);
}

void GeneralTween::StopTween(engine::Tween tween, bool isComplete) {
    // A tween that is not playing, a paused one included, is left as it is.
    if (tween.IsPlaying()) tween.Kill(isComplete);
}

void GeneralTween::StopTween(engine::Sequence sequence, bool isComplete) {
    if (sequence.IsPlaying()) sequence.Kill(isComplete);
}

engine::Routine GeneralTween::TweenTextCountUp(engine::Text* text, int start, int target, float time, int updatePerSec) {
    engine::Ref<engine::Text> label(text);
    // From 0 to 100 in 2 s at 10 updates a second gives 100 / 2 / 10 = 5 a step. The cast drops
    // fractions, so 0 to 99 steps by 4 and takes 25 waits, 2.5 s. Without a positive time or rate
    // the whole difference is one step.
    int step = updatePerSec > 0 && time > 0.0f
                   ? static_cast<int>((static_cast<float>(target - start) / time) / static_cast<float>(updatePerSec))
                   : target - start;
    // Small ranges would give step 0 and never end: 0 to 5 over the same 2 s works out at 0.25, so
    // it counts by 1 and finishes early, after 0.5 s.
    if (step < 1) step = 1;
    const double wait = updatePerSec > 0 ? 1.0 / updatePerSec : 0.0;
    int value = start;
    for (;;) {
        // Tested on each round, because the text may be gone after a wait.
        if (!label) co_return;
        // A start at or above the target shows the target at once; there is no counting down.
        if (value >= target) {
            label->SetText(std::to_string(target));
            co_return;
        }
        label->SetText(std::to_string(value));
        co_await engine::WaitForSeconds(wait);
        // Never past the int range on the way to a target near it.
        value = value > INT_MAX - step ? target : value + step;
    }
}

int GeneralTween::StartTween(engine::Routine routine) { return engine::StartGlobalRoutine(std::move(routine)); }

} // namespace Nalvo2
