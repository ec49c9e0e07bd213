#include "core/disable/DisableSystem.h"

#include "core/components/Components.h"
#include "core/components/TextRecords.h"
#include "core/obstacles/ObstacleComponents.h"
#include "core/pool/TemplateHelper.h"
#include "core/systems/Systems.h"
#include "core/systems/TweenSystem.h"

namespace Nalvo2 {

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
            DestroyObject(laser->ObjH.Get());
            DestroyObject(laser->ObjV.Get());
        }
        if (ExploseComponent* e = Components::MapExplose->Find(id)) {
            DestroyObject(e->ObjA.Get());
            DestroyObject(e->ObjH.Get());
            DestroyObject(e->ObjV.Get());
            DestroyObject(e->ObjFX.Get());
            DestroyObject(e->ObjIdleFX.Get());
        }
        if (AddBallComponent* addBall = Components::MapAddBall->Find(id)) DestroyObject(addBall->CloneObj.Get());
        if (HoleComponent* hole = Components::MapHole->Find(id)) DestroyObject(hole->ObjFX.Get());
        if (TransformComponent* own = Components::MapTransform->Find(id); own && own->Value)
            TemplateHelper::Destroy(own->Value->gameObject());
        Components::Remove(id);
    }
}

} // namespace Nalvo2
