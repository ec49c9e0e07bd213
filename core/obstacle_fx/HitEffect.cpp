/*
 * Pulses a shadow sprite on a hit. Init must run before OnHit, unless shadowRenderer and desColor
 * were set otherwise, and isTweening blocks new pulses until the scale tween completes.
 */
#include "core/obstacle_fx/HitEffect.h"

#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/tween/Tweens.h"

namespace Nalvo2 {

void HitEffect::Init() {
    engine::Transform* t = transform();
    shadowRenderer =
        t->childCount() > 0 ? t->GetChild(0)->gameObject()->GetComponent<engine::SpriteRenderer>() : nullptr;
    if (shadowRenderer) desColor = shadowRenderer->color().WithAlpha(0.0f);
    isTweening = false;
}

void HitEffect::OnHit() {
    if (isTweening || !shadowRenderer) return;
    isTweening = true;
    desScaleVec = {scaleDes, scaleDes, 0};
    engine::Transform* shadow = shadowRenderer->transform();
    shadow->SetLocalScale({1, 1, 1});
    shadowRenderer->SetColor(shadowRenderer->color().WithAlpha(fadeShadow));
    engine::Ref<engine::SpriteRenderer> renderer = shadowRenderer;
    engine::Ref<HitEffect> self = this;
    // Both references are tested on completion, as either object may be destroyed during the
    // tween. The colour then drops to desColor in one step.
    engine::Tweens::Scale(shadow, desScaleVec, time).OnComplete([self, renderer] {
        if (!self) return;
        self->isTweening = false;
        if (renderer) renderer->SetColor(self->desColor);
    });
}

std::unique_ptr<engine::Component> HitEffect::Clone() const {
    auto copy = std::make_unique<HitEffect>(*this);
    // The running tween's callback clears the flag on the original only; a copied true would block
    // the clone's pulses for good.
    copy->isTweening = false;
    return copy;
}

// Points the clone at its own shadow instead of the original's.
void HitEffect::RemapReferences(const engine::CloneMap& map) { map.Remap(shadowRenderer); }

} // namespace Nalvo2
