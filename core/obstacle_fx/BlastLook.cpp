/*
 * Picks the look for an explosive's direction, clones it, lays it through the obstacle and starts
 * its particles. The record's ObjFX holds the copy in play, and ReturnPooled clears that reference
 * whenever it gives an object back. The look templates must keep their child order, because the
 * parts are found by index.
 */
#include "core/obstacle_fx/BlastLook.h"

#include "core/pool/TemplateHelper.h"
#include "engine/render/ParticleSystem.h"

namespace Nalvo2 {
namespace {

// Gives null past the last child, which the setters below ignore, so a look with fewer parts still
// plays.
engine::Transform* Child(engine::GameObject* obj, int index) {
    engine::Transform* t = obj->transform();
    return index < t->childCount() ? t->GetChild(index) : nullptr;
}

void SetWorldX(engine::Transform* t, float x) {
    if (!t) return;
    engine::Vector3 p = t->position();
    t->SetPosition({x, p.y, p.z});
}

void SetWorldY(engine::Transform* t, float y) {
    if (!t) return;
    engine::Vector3 p = t->position();
    t->SetPosition({p.x, y, p.z});
}

void SetWorld(engine::Transform* t, engine::Vector3 at) {
    if (t) t->SetPosition(at);
}

const engine::Ref<engine::GameObject>& LookFor(LaserType type, const EffectConfig& config) {
    switch (type) {
    case LaserType::Verticle: return config.ExploseV;
    case LaserType::Horizontal: return config.ExploseH;
    case LaserType::Both: return config.ExploseHV;
    default: return config.ExploseA;
    }
}

} // namespace

engine::GameObject* PlayBlastLook(ExploseComponent& explose, const EffectConfig& config, engine::Vector3 at) {
    const engine::Ref<engine::GameObject>& look = LookFor(explose.Type, config);
    if (!look) return nullptr;
    engine::GameObject* copy = TemplateHelper::CloneTransform(look.Get());
    if (!copy) return nullptr;
    switch (explose.Type) {
    case LaserType::Verticle: // a column: the line through the obstacle's x, the burst on it
        SetWorldX(copy->transform(), at.x);
        // The burst is placed after the root, since moving the root would carry its child along.
        SetWorld(Child(copy, 1), at);
        break;
    case LaserType::Horizontal:
        SetWorldY(copy->transform(), at.y);
        SetWorld(Child(copy, 1), at);
        break;
    case LaserType::Both:
        // The root stays where the template has it; child 1 is the column, child 0 the row and
        // child 2 the burst where they cross.
        SetWorldX(Child(copy, 1), at.x);
        SetWorldY(Child(copy, 0), at.y);
        SetWorld(Child(copy, 2), at);
        break;
    default: SetWorld(copy->transform(), at); break;
    }
    // Done only once the new copy exists, so an empty template or a failed clone leaves the
    // record's current look alone.
    ReturnPooled(explose.ObjFX);
    explose.ObjFX = copy;
    // Activated after placing, so the copy does not appear at its earlier position.
    copy->SetActive(true);
    if (auto* particles = copy->GetComponentInChildren<engine::ParticleSystem>()) particles->Play();
    return copy;
}

void ReturnPooled(engine::Ref<engine::GameObject>& obj) {
    if (obj) TemplateHelper::Destroy(obj.Get());
    obj = nullptr;
}

} // namespace Nalvo2
