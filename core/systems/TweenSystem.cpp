#include "core/systems/TweenSystem.h"

#include "core/components/Components.h"

namespace Nalvo2 {

void TweenSystem::SetTween(int objID, engine::Tween tween) {
    if (TweenComponent* record = Components::MapTween->Find(objID))
        record->Value = tween;
    else
        Components::MapTween->Add(objID, std::make_shared<TweenComponent>(tween));
}

void TweenSystem::KillTween(int objID) {
    TweenComponent* record = Components::MapTween->Find(objID);
    if (!record) return;
    engine::Tween tween = record->Value;
    Components::MapTween->Remove(objID);
    if (tween.IsPlaying()) tween.Kill(true);
}

void TweenSystem::KillAllTween() {
    // The array handed out is not changed by the removals.
    auto ids = Components::MapTween->GetArrayObjID();
    for (int id : *ids) KillTween(id);
}

} // namespace Nalvo2
