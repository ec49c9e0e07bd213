/*
 * Keeps one registered tween per entity in Components::MapTween and fades in the sprites and
 * labels of entities. The two halves are separate: fade tweens are started on the sprite or text
 * and never stored in the map, so KillTween and KillAllTween do not reach them. A fade by entity
 * id looks up the transform and label and passes them to the transform overload, which ends in
 * FadeSprite.
 */
#include "core/systems/TweenSystem.h"

#include "core/components/Components.h"
#include "core/components/TextRecords.h"
#include "engine/log/Debug.h"
#include "engine/tween_targets/TargetTweens.h"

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
    // The tween is copied out and its record removed before the kill, because killing with
    // completion runs callbacks. A callback that registers a new tween for the same entity then
    // adds a fresh record, which is not deleted here.
    engine::Tween tween = record->Value;
    Components::MapTween->Remove(objID);
    if (tween.IsPlaying()) tween.Kill(true);
}

namespace {

// With a text, takes the object's own sprite. Without one, children are tried from last to first
// and those switched off or without a sprite are passed over: of three children with the last
// inactive and the middle one bare, child 0 is taken. The result may be null.
engine::SpriteRenderer* SpriteToFade(engine::Transform* transform, bool hasText) {
    if (!hasText) {
        for (int i = transform->childCount() - 1; i >= 0; --i) {
            engine::GameObject* child = transform->GetChild(i)->gameObject();
            if (!child->activeSelf()) continue;
            if (auto* r = child->GetComponent<engine::SpriteRenderer>()) return r;
        }
    }
    return transform->gameObject()->GetComponent<engine::SpriteRenderer>();
}

void FadeSprite(engine::Transform* transform, bool hasText, float time, engine::Ease ease) {
    engine::SpriteRenderer* sprite = SpriteToFade(transform, hasText);
    if (!sprite) return;
    // Only the alpha is cleared, so the tint stays. The fade ends at alpha 1 whatever the alpha
    // was before.
    sprite->SetColor(sprite->color().WithAlpha(0.0f));
    engine::TweenFade(sprite, 1.0f, time).SetEase(ease);
}

} // namespace

void TweenSystem::TweenFadeIn(int objID, float time, engine::Ease ease) {
    TransformComponent* transform = Components::MapTransform->Find(objID);
    if (!transform) {
        engine::Debug::LogError("Fade in of an entity without a transform: " + std::to_string(objID));
        return;
    }
    // An entity without hit points, or without a text record, counts as having no label, so its
    // child sprites are searched first.
    UITextComponent* text = Components::MapHitPoint->IsContain(objID) ? Components::MapText->Find(objID) : nullptr;
    TweenFadeIn(transform->Value.Get(), text, time, ease);
}

void TweenSystem::TweenFadeIn(engine::Transform* transform, UITextComponent* uiText, float time, engine::Ease ease) {
    if (!transform) return;
    engine::Text* text = uiText ? uiText->Value.Get() : nullptr;
    if (text) {
        text->SetColor(text->color().WithAlpha(0.0f));
        engine::TweenFade(text, 1.0f, time).SetEase(ease);
    }
    // The choice of sprite follows the record, not the live text: a record whose text is gone
    // still selects the object's own sprite.
    FadeSprite(transform, uiText != nullptr, time, ease);
}

void TweenSystem::TweenFadeIn(engine::Transform* transform, TextMeshComponent* textMesh, float time,
                              engine::Ease ease) {
    if (!transform) return;
    engine::TextMesh* text = textMesh ? textMesh->Value.Get() : nullptr;
    if (text) {
        text->SetColor(text->color().WithAlpha(0.0f));
        engine::TweenFade(text, 1.0f, time).SetEase(ease);
    }
    FadeSprite(transform, textMesh != nullptr, time, ease);
}

void TweenSystem::KillAllTween() {
    // The array handed out is not changed by the removals.
    auto ids = Components::MapTween->GetArrayObjID();
    // An id whose record a completion callback has already removed does no harm, since KillTween
    // returns when it finds none.
    for (int id : *ids) KillTween(id);
}

} // namespace Nalvo2
