/*
 * Moves and sizes the idle glow held in an explosive's record. The objID overloads look the record
 * up and pass it to the overloads that do the work; a missing map, record or glow ends the call
 * quietly.
 */
#include "core/obstacle_fx/IdleEffectSystem.h"

#include "core/components/Components.h"
#include "engine/render/ParticleSystem.h"

namespace Nalvo2 {
namespace {

ExploseComponent* ExploseOf(int objID) {
    return Components::MapExplose ? Components::MapExplose->Find(objID) : nullptr;
}

} // namespace

void IdleEffectSystem::UpdatePosition(int objID, engine::Vector3 position) {
    if (ExploseComponent* explose = ExploseOf(objID)) UpdatePosition(*explose, position);
}

// Sets the world position, so the obstacle must already be in place.
void IdleEffectSystem::UpdatePosition(ExploseComponent& explose, engine::Vector3 position) {
    if (explose.ObjIdleFX) explose.ObjIdleFX->transform()->SetPosition(position);
}

void IdleEffectSystem::UpdateSize(int objID, engine::Vector3 size) {
    if (ExploseComponent* explose = ExploseOf(objID)) UpdateSize(*explose, size);
}

void IdleEffectSystem::UpdateSize(ExploseComponent& explose, engine::Vector3 size) {
    if (!explose.ObjIdleFX) return;
    // Looks on the glow object itself, not its children.
    auto* particles = explose.ObjIdleFX->GetComponent<engine::ParticleSystem>();
    if (!particles) return;
    particles->main().startSizeX = size.x;
    particles->main().startSizeY = size.y;
}

} // namespace Nalvo2
