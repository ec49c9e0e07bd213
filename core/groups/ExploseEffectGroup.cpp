/*
 * Shows and removes the looks kept in each obstacle's ExploseComponent. Ball and laser hits pass
 * through BlastWhenNoHitPoints, while an explosion goes straight to PlayExplose, where the blast
 * look and the sound start.
 */
#include "core/groups/ExploseEffectGroup.h"

#include "core/components/Components.h"
#include "core/obstacle_fx/BlastLook.h"
#include "core/obstacles/ObstacleComponents.h"
#include "core/pool/TemplateHelper.h"
#include "core/sound/SoundSystem.h"
#include "core/systems/Systems.h"
#include "engine/log/Debug.h"

namespace Nalvo2 {
namespace {

engine::Transform* TransformOf(int obsObjID) {
    const TransformComponent* t = Components::MapTransform->Find(obsObjID);
    return t ? t->Value.Get() : nullptr;
}

// Returns a reference into config, so it is good only as long as config is. A type that is none of
// the three line types gets the ExploseIdleA look.
const engine::Ref<engine::GameObject>& IdleLookFor(LaserType type, const EffectConfig& config) {
    switch (type) {
    case LaserType::Verticle: return config.ExploseIdleV;
    case LaserType::Horizontal: return config.ExploseIdleH;
    case LaserType::Both: return config.ExploseIdleHV;
    default: return config.ExploseIdleA;
    }
}

void SwitchOff(const engine::Ref<engine::GameObject>& obj) {
    if (obj) obj->SetActive(false);
}

} // namespace

void ExploseEffectGroup::OnNewObstacle(int obsObjID) {
    ExploseComponent* explose = Components::MapExplose->Find(obsObjID);
    if (!explose) return;
    type = explose->Type;
    const engine::Ref<engine::GameObject>& look = IdleLookFor(type, m_EffectConfig);
    engine::GameObject* glow = look ? TemplateHelper::CloneTransform(look.Get()) : nullptr;
    // The glow from an earlier spawn on this id goes back before the field is overwritten, or its
    // only handle here would be lost. This happens even when no new look is set, which leaves the
    // field null.
    ReturnPooled(explose->ObjIdleFX);
    explose->ObjIdleFX = glow;
    engine::Transform* obstacle = TransformOf(obsObjID);
    if (!glow || !obstacle) return;
    glow->transform()->SetParent(obstacle);
    TemplateHelper::SetLayer(glow, obstacle->gameObject()->layer(), true);
}

void ExploseEffectGroup::OnObstacleHit(int, int obsObjID) { BlastWhenNoHitPoints(obsObjID); }
void ExploseEffectGroup::OnLaserHit(int, int obsObjID) { BlastWhenNoHitPoints(obsObjID); }
void ExploseEffectGroup::OnExploseHit(int, int obsObjID) { PlayExplose(obsObjID); }

void ExploseEffectGroup::BlastWhenNoHitPoints(int obsObjID) {
    const HitPointComponent* hp = Components::MapHitPoint->Find(obsObjID);
    // Reads the hit points as they stand, so the damage must be taken off before this call: a
    // brick left with 1 shows nothing, one left with 0 blasts. An obstacle without a hit point
    // record does not blast from here.
    if (!hp || hp->Value > 0) return;
    engine::Debug::Log("Explose when hp = 0");
    PlayExplose(obsObjID);
}

void ExploseEffectGroup::PlayExplose(int obsObjID) {
    ExploseComponent* explose = Components::MapExplose->Find(obsObjID);
    if (!explose) return;
    type = explose->Type;
    const engine::Transform* at = TransformOf(obsObjID);
    // Without a transform the blast plays at the world origin.
    PlayBlastLook(*explose, m_EffectConfig, at ? at->position() : engine::Vector3::zero());
    if (Systems::Sound) Systems::Sound->PlayBrickExplose();
}

void ExploseEffectGroup::DisableObstacle(int obsObjID) {
    ExploseComponent* explose = Components::MapExplose->Find(obsObjID);
    if (!explose) return;
    type = explose->Type;
    SwitchOff(explose->ObjA);
    SwitchOff(explose->ObjV);
    SwitchOff(explose->ObjH);
    for (engine::Tween* tween : {&explose->TweenV, &explose->TweenH, &explose->TweenA}) {
        // Stopped without being completed, then emptied so the record keeps no handle to a dead
        // tween. The idle glow is not touched here.
        tween->Kill(false);
        *tween = {};
    }
    // Forgotten once returned, so clearing the board does not return it a second time.
    ReturnPooled(explose->ObjFX);
}

} // namespace Nalvo2
