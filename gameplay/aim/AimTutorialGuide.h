#pragma once
// The first-play tutorial as the aim shows it: the hand that sweeps across the board until the
// player has aimed once, the arrow at the idle ball along the aim (its on-target child within
// TUTORIAL_TARGET_DEGREES of the target) with the target's arrow, and the overlay's text and
// dark layer.
#include <memory>

#include "engine/math/Vector.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"

namespace Nalvo2 {

// The first-play tutorial's overlay as the aim drives it.
class IAimTutorialView {
public:
    virtual ~IAimTutorialView() = default;
    virtual void ShowTextHand(bool isOnTarget) = 0;
    virtual void TempHideDark() = 0;
    virtual void TempShowDark() = 0;
    virtual void HideTutorialHand() = 0;
    virtual void ShowCloneBallsBack() = 0;
};

// The aim-hand hint's animation.
struct TutorialHandConfig {
    float scaleBig = 1.2f;
    float scaleToBigTime = 0.3f;
    engine::AnimationCurve scaleAnimCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
    float moveTime = 1.0f;
    engine::AnimationCurve moveAnimCurve = engine::AnimationCurve::Linear(0, 0, 1, 1);
};

class AimTutorialGuide {
public:
    // Within this many degrees of the tutorial's target direction a release fires.
    static constexpr float TUTORIAL_TARGET_DEGREES = 2.5f;

    // The aim controller's scene references, read at each call.
    struct Source {
        const engine::Ref<engine::GameObject>& arrow;
        const engine::Ref<engine::GameObject>& targetArrow;
        const engine::Ref<engine::Transform>& hand;
        const TutorialHandConfig& handConfig;
        const std::shared_ptr<IAimTutorialView>& view;
    };

    explicit AimTutorialGuide(Source source) : m_Source(source) {}

    static bool IsRunning();
    static bool IsDone();
    // Whether `direction` is close enough to the tutorial's target to fire.
    static bool IsOnTarget(engine::Vector3 direction);

    // The hand's hint, once per install, when a game starts on a board that is not endless.
    void ShowHandOnce(bool isEndlessBall);
    void HideHand();
    // While the player aims along `direction` from the idle ball at `ballPos`.
    void OnAim(engine::Vector3 direction, engine::Vector3 ballPos);
    // The tutorial's shot is fired.
    void OnFire();
    // After the aim of a frame: the arrows back to the target (while the tutorial waits for its
    // shot), else the target's arrow hidden. The aim arrow is hidden in every case.
    void AfterAim(bool isWaitingForShot, engine::Vector3 ballPos);
    // The aim arrow along `direction` at the idle ball, the steering of endless streams.
    void PointAimArrow(engine::Vector3 direction, engine::Vector3 ballPos);

private:
    // The arrow at `ballPos` along `direction`: child 1 when on target, else child 0.
    static void PointArrow(engine::GameObject* arrow, engine::Vector3 direction, bool isOnTarget,
                           engine::Vector3 ballPos);

    Source m_Source;
    engine::Tween m_HandTween;
};

} // namespace Nalvo2
