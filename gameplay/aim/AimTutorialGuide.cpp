/*
 * Drives the tutorial's hand, arrows and overlay from the aim's state. The static queries read
 * Systems::Tutorial and also decide for the controller whether a release may fire. OnAim runs
 * while an aim is held and AfterAim once it is not, so between them they switch the arrows and the
 * dark layer back and forth. The hand has its own life: ShowHandOnce starts its looping tween and
 * HideHand ends it.
 */
#include "gameplay/aim/AimTutorialGuide.h"

#include "core/helpers/CameraHelper.h"
#include "core/helpers/TransformHelper.h"
#include "core/systems/Systems.h"
#include "engine/tween/Tweens.h"
#include "gameplay/aim/AimAngle.h"
#include "gameplay/balls/BallCastLoop.h"
#include "screens/tutorial/TutorialSystem.h"

namespace Nalvo2 {

using engine::GameObject;
using engine::Vector3;

namespace {

void SetActive(GameObject* obj, bool value) {
    if (obj && obj->activeSelf() != value) obj->SetActive(value);
}

} // namespace

bool AimTutorialGuide::IsRunning() { return Systems::Tutorial && Systems::Tutorial->IsRunTutorial(); }

// With no tutorial system the tutorial counts as done, while IsRunning and IsOnTarget give false,
// so ordinary shots are not held back.
bool AimTutorialGuide::IsDone() { return !Systems::Tutorial || Systems::Tutorial->IsDoneTutorial(); }

bool AimTutorialGuide::IsOnTarget(Vector3 direction) {
    if (!Systems::Tutorial) return false;
    return AimAngle::Between(direction, Systems::Tutorial->GetTargetDirect()) <= TUTORIAL_TARGET_DEGREES;
}

void AimTutorialGuide::ShowHandOnce(bool isEndlessBall) {
    engine::Transform* hand = m_Source.hand.Get();
    if (!hand || !Systems::Tutorial || Systems::Tutorial->IsDoneTutorialHand() || hand->gameObject()->activeSelf() ||
        isEndlessBall)
        return;
    // The flag is set as soon as the hand appears, not after the player has aimed. OnAim relies on
    // this: it finds the flag set and hides the hand on the first aim.
    Systems::Tutorial->SetDoneTutorialHand();
    hand->gameObject()->SetActive(true);
    float halfWidth = CameraHelper::MainCamHalfWidth();
    const TutorialHandConfig& c = m_Source.handConfig;
    engine::Sequence seq = engine::Tweens::NewSequence();
    seq.Append(
        engine::Tweens::Scale(hand, hand->localScale() * c.scaleBig, c.scaleToBigTime).SetEase(c.scaleAnimCurve));
    // The tween outlives this call, so it captures a Ref and looks the hand up at each step
    // instead of keeping the raw pointer.
    engine::Ref<engine::Transform> handRef(hand);
    // The sweep covers the middle half of the view: with a half width of 4 the hand moves from x
    // -2 to 2.
    seq.Append(engine::Tweens::Value(-0.5f * halfWidth, 0.5f * halfWidth, c.moveTime, [handRef](float x) {
                   if (engine::Transform* h = handRef.Get()) TransformHelper::SetX(h, x);
               }).SetEase(c.moveAnimCurve));
    seq.SetLoops(-1);
    m_HandTween = seq;
}

void AimTutorialGuide::HideHand() {
    m_HandTween.Kill();
    if (engine::Transform* hand = m_Source.hand.Get()) hand->gameObject()->SetActive(false);
}

void AimTutorialGuide::OnAim(Vector3 direction, Vector3 ballPos) {
    if (IsRunning()) {
        bool onTarget = IsOnTarget(direction);
        PointArrow(m_Source.arrow.Get(), direction, onTarget, ballPos);
        PointArrow(m_Source.targetArrow.Get(), Systems::Tutorial->GetTargetDirect(), onTarget, ballPos);
        if (IAimTutorialView* view = m_Source.view.get()) {
            view->ShowTextHand(onTarget);
            view->TempHideDark();
        }
    }
    // Outside the IsRunning branch, so the hand also goes away when the player aims while no
    // tutorial is running.
    if (Systems::Tutorial && Systems::Tutorial->IsDoneTutorialHand()) HideHand();
}

void AimTutorialGuide::OnFire() {
    if (!IsRunning()) return;
    if (IAimTutorialView* view = m_Source.view.get()) {
        view->HideTutorialHand();
        view->ShowCloneBallsBack();
    }
}

void AimTutorialGuide::AfterAim(bool isWaitingForShot, Vector3 ballPos) {
    SetActive(m_Source.arrow.Get(), false);
    if (IsRunning() && isWaitingForShot && Systems::Tutorial) {
        // With no aim held, the right-hand direction stands in for it. The target arrow therefore
        // shows its on-target child only if the target itself lies within 2.5 degrees of right.
        PointArrow(m_Source.targetArrow.Get(), Systems::Tutorial->GetTargetDirect(), IsOnTarget(Vector3::right()),
                   ballPos);
        if (IAimTutorialView* view = m_Source.view.get()) {
            view->ShowTextHand(false);
            view->TempShowDark();
        }
    } else {
        SetActive(m_Source.targetArrow.Get(), false);
    }
}

void AimTutorialGuide::PointAimArrow(Vector3 direction, Vector3 ballPos) {
    PointArrow(m_Source.arrow.Get(), direction, false, ballPos);
}

void AimTutorialGuide::PointArrow(GameObject* arrow, Vector3 direction, bool isOnTarget, Vector3 ballPos) {
    if (!arrow) return;
    SetActive(arrow, true);
    engine::Transform* t = arrow->transform();
    t->SetPosition(ballPos);
    SetTransformUp(t, direction.xy());
    // The two children are alternatives, so one is switched off as the other goes on. The count
    // checks let an arrow with fewer children work too.
    if (t->childCount() > 0) SetActive(t->GetChild(0)->gameObject(), !isOnTarget);
    if (t->childCount() > 1) SetActive(t->GetChild(1)->gameObject(), isOnTarget);
}

} // namespace Nalvo2
