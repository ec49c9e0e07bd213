/*
 * Retires single obstacles during play and empties the whole board at its end. DisableObstacle
 * changes flags and visuals and looks each record up by id, so an id lacking some record skips
 * that step. ClearAllObstacle walks the obstacle ids, hands back the objects their records refer
 * to and then drops the records.
 */
#include "core/disable/DisableSystem.h"

#include "core/components/Components.h"
#include "core/components/TextRecords.h"
#include "core/hitpoint/HitPointSystem.h"
#include "core/obstacles/ObstacleComponents.h"
#include "core/pool/ParticleAutoDestroy.h"
#include "core/pool/TemplateHelper.h"
#include "core/systems/Systems.h"
#include "core/tweens/TweenSystem.h"

namespace Nalvo2 {
namespace {

// Returned once: the record forgets the object, so no later return reaches a copy that its pool
// may have handed to someone else meanwhile.
void Return(DisableSystem& system, engine::Ref<engine::GameObject>& obj) {
    system.DestroyObject(obj.Get());
    obj = nullptr;
}

} // namespace

void DisableSystem::DisableObstacle(int objID) {
    IsDisableComponent* disabled = Components::MapIsDisable->Find(objID);
    // The flag is tested and set before anything else, so a second call for the same id plays no
    // second burst; an id without the record is ignored.
    if (!disabled || disabled->Value) return;
    disabled->Value = true;
    if (IsActiveComponent* active = Components::MapIsActive->Find(objID)) active->SetValue(false);
    if (Components::MapHitPoint->IsContain(objID) && Systems::HitPoint) Systems::HitPoint->DisableText(objID);
    if (Components::MapAddBall->IsContain(objID) || Components::MapLaser->IsContain(objID) ||
        Components::MapChangeDirection->IsContain(objID))
        ShowBonusExploseFX(objID);
}

void DisableSystem::ShowBonusExploseFX(int objID) {
    const TransformComponent* at = Components::MapTransform->Find(objID);
    // The burst is placed at the obstacle's current position, so an id whose transform is gone
    // shows nothing.
    if (at && at->Value) ParticleAutoDestroy::PlayCopyAt(m_EffectConfig.BonusExploseFx.Get(), at->Value->position());
}

void DisableSystem::DestroyObject(engine::GameObject* obj) {
    if (obj) TemplateHelper::Destroy(obj);
}

void DisableSystem::ClearAllObstacle() {
    if (Systems::Tweens) Systems::Tweens->KillAllTween();
    // Taken once: the removals below make new arrays and leave this one as it is.
    auto ids = Components::MapObstacle->GetArrayObjID();
    for (int id : *ids) {
        if (Components::MapHitPoint->IsContain(id))
            if (UITextComponent* label = Components::MapText->Find(id); label && label->Rect)
                DestroyObject(label->Rect->gameObject());
        if (LaserComponent* laser = Components::MapLaser->Find(id)) {
            Return(*this, laser->ObjH);
            Return(*this, laser->ObjV);
        }
        if (ExploseComponent* e = Components::MapExplose->Find(id)) {
            Return(*this, e->ObjA);
            Return(*this, e->ObjH);
            Return(*this, e->ObjV);
            Return(*this, e->ObjFX);
            Return(*this, e->ObjIdleFX);
        }
        if (AddBallComponent* addBall = Components::MapAddBall->Find(id)) Return(*this, addBall->CloneObj);
        if (HoleComponent* hole = Components::MapHole->Find(id)) Return(*this, hole->ObjFX);
        // The obstacle's own object goes back after the objects its other records point to.
        if (TransformComponent* own = Components::MapTransform->Find(id); own && own->Value)
            TemplateHelper::Destroy(own->Value->gameObject());
        // Must stay last for the id: the pointers found above lead into the records that this call
        // removes.
        Components::Remove(id);
    }
}

} // namespace Nalvo2
