/*
 * Every kind of hit ends in Pulse, which shows the shadow, grows it with a tween and hides it
 * again on completion. The state lives in the obstacle's ShadowComponent, where IsTweening is the
 * gate: Pulse sets it, and either the completion callback or DisableObstacle clears it.
 */
#include "core/groups/HitEffectGroup.h"

#include "core/components/Components.h"
#include "core/obstacles/ObstacleComponents.h"
#include "core/systems/Systems.h"
#include "core/tweens/TweenSystem.h"
#include "engine/tween/Tweens.h"

namespace Nalvo2 {
namespace {

void SetShadowActive(const ShadowComponent& shadow, bool active) {
    if (shadow.Transform) shadow.Transform->gameObject()->SetActive(active);
}

// An obstacle without a record counts as not retired.
bool IsRetired(int obsObjID) {
    const IsDisableComponent* d = Components::MapIsDisable->Find(obsObjID);
    return d && d->Value;
}

} // namespace

void HitEffectGroup::OnNewObstacle(int obsObjID) {
    if (const ShadowComponent* shadow = Components::MapShadow->Find(obsObjID)) SetShadowActive(*shadow, false);
}

void HitEffectGroup::OnObstacleHit(int, int obsObjID) { Pulse(obsObjID); }
void HitEffectGroup::OnLaserHit(int, int obsObjID) { PulseIfHitPoints(obsObjID); }
void HitEffectGroup::OnExploseHit(int, int obsObjID) { PulseIfHitPoints(obsObjID); }
void HitEffectGroup::OnLightningHit(int obsObjID) { PulseIfHitPoints(obsObjID); }

void HitEffectGroup::PulseIfHitPoints(int obsObjID) {
    // Tests that a hit point record exists, not its value, so an obstacle just brought to 0 still
    // passes.
    if (Components::MapHitPoint->IsContain(obsObjID)) Pulse(obsObjID);
}

void HitEffectGroup::Pulse(int obsObjID) {
    // Every type with this group has a shadow (a type rule); one without is left alone.
    if (!Components::MapShadow->IsContain(obsObjID)) return;
    // Shared ownership is taken here because the completion callback needs the record after this
    // call has returned.
    std::shared_ptr<ShadowComponent> shadow = Components::MapShadow->GetShared(obsObjID);
    if (shadow->IsTweening || IsRetired(obsObjID) || !shadow->Transform) return;
    shadow->IsTweening = true;
    SetShadowActive(*shadow, true);
    engine::Transform* t = shadow->Transform.Get();
    const float z = t->localScale().z;
    // A pulse cut short leaves the shadow partly grown, so each one begins again from StartScale;
    // z is kept as found.
    t->SetLocalScale({shadow->StartScale.x, shadow->StartScale.y, z});
    if (shadow->Renderer) shadow->Renderer->SetColor(shadow->Renderer->color().WithAlpha(m_HitEffectConfig.FadeShadow));
    if (shadow->Tween.IsActive()) {
        // A tween still active is run again with the target and callback it was built with, so
        // settings changed since then do not reach it.
        shadow->Tween.Restart();
    } else {
        // With StartScale (2, 1) and DesScale 1.5 the shadow grows to (3, 1.5).
        const engine::Vector2 to = shadow->StartScale * m_HitEffectConfig.DesScale;
        // The record is held by the callback, so a board cleared meanwhile still finishes cleanly.
        shadow->Tween =
            engine::Tweens::Scale(t, {to.x, to.y, z}, m_HitEffectConfig.Time).SetRecyclable(true).OnComplete([shadow] {
                shadow->IsTweening = false;
                SetShadowActive(*shadow, false);
                // With the handle emptied, the next pulse builds a new tween.
                shadow->Tween = {};
            });
    }
    if (Systems::Tweens) Systems::Tweens->SetTween(obsObjID, shadow->Tween);
}

void HitEffectGroup::DisableObstacle(int obsObjID) {
    ShadowComponent* shadow = Components::MapShadow->Find(obsObjID);
    if (!shadow) return;
    shadow->Tween.Kill(false);
    shadow->Tween = {};
    // A pulse cut short is over: a retired obstacle brought back by an undo pulses again.
    shadow->IsTweening = false;
}

} // namespace Nalvo2
