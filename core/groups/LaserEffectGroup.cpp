/*
 * Shows the beams that match a laser's Type and hides them again on disable. Ball hits and
 * explosions share Fire, so both mark the item used and play the sound.
 */
#include "core/groups/LaserEffectGroup.h"

#include "core/components/Components.h"
#include "core/obstacles/ObstacleComponents.h"
#include "core/sound/SoundSystem.h"
#include "core/systems/Systems.h"

namespace Nalvo2 {
namespace {

void ShowBeam(const engine::Ref<engine::GameObject>& beam, const engine::Ref<engine::ParticleSystem>& effect) {
    // A beam already showing is left on, but its effect is played again on every hit.
    if (beam && !beam->activeSelf()) beam->SetActive(true);
    if (effect) effect->Play();
}

void HideBeam(const engine::Ref<engine::GameObject>& beam) {
    if (beam) beam->SetActive(false);
}

} // namespace

void LaserEffectGroup::OnObstacleHit(int, int obsObjID) { Fire(obsObjID); }
void LaserEffectGroup::OnExploseHit(int, int obsObjID) { Fire(obsObjID); }

void LaserEffectGroup::Fire(int obsObjID) {
    LaserComponent* laser = Components::MapLaser->Find(obsObjID);
    if (!laser) return;
    // Set before the type is looked at, so a laser whose type has no beam here still counts as
    // used.
    laser->IsActivated = true;
    switch (laser->Type) {
    case LaserType::Verticle: ShowBeam(laser->ObjV, laser->EffectV); break;
    case LaserType::Horizontal: ShowBeam(laser->ObjH, laser->EffectH); break;
    case LaserType::Both:
        ShowBeam(laser->ObjV, laser->EffectV);
        ShowBeam(laser->ObjH, laser->EffectH);
        break;
    default: break;
    }
    if (Systems::Sound) Systems::Sound->PlayBonusLaser();
}

void LaserEffectGroup::DisableObstacle(int obsObjID) {
    if (const LaserComponent* laser = Components::MapLaser->Find(obsObjID)) {
        // Both beams go off whatever the Type, and IsActivated keeps its value.
        HideBeam(laser->ObjH);
        HideBeam(laser->ObjV);
    }
}

} // namespace Nalvo2
