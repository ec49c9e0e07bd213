/*
 * Holds the tween registry of entities, shared through Components::MapTween, and the fade-in of
 * their sprites and labels. Fades are started directly on their targets and are not registered, so
 * killing an entity's tween leaves its fade running. The overload taking an id resolves the
 * components and hands them on; the other two differ only in the kind of text, which FadeTextIn
 * treats alike.
 */
#include "core/tweens/TweenSystem.h"

#include "core/components/Components.h"
#include "engine/render/SpriteRenderer.h"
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
    // Copy first, then remove, then kill: the record is gone after Remove, and the completion
    // callback may register the entity's next tween, which a later removal would wipe out.
    engine::Tween tween = record->Value;
    Components::MapTween->Remove(objID);
    if (tween.IsPlaying()) tween.Kill(true);
}

void TweenSystem::KillAllTween() {
    // The array handed out is not changed by the removals.
    auto ids = Components::MapTween->GetArrayObjID();
    for (int id : *ids) KillTween(id);
}

namespace {

// With a text, the sprite on the object itself; otherwise the last child (walking backwards)
// whose own flag is set and that has a sprite, else the object's own.
engine::SpriteRenderer* SpriteToFade(engine::Transform* transform, bool hasText) {
    if (!hasText) {
        // An object without children starts at -1, skips the loop and falls through to its own
        // sprite.
        for (int i = transform->childCount() - 1; i >= 0; --i) {
            engine::GameObject* child = transform->GetChild(i)->gameObject();
            if (!child->activeSelf()) continue;
            if (auto* sprite = child->GetComponent<engine::SpriteRenderer>()) return sprite;
        }
    }
    return transform->gameObject()->GetComponent<engine::SpriteRenderer>();
}

// Works for both text kinds, as it needs only a colour to read and set and a matching TweenFade.
// The alpha drops to 0 at once and rises to 1; the other channels stay.
template <class Text>
void FadeTextIn(Text* text, float time, engine::Ease ease) {
    engine::Color c = text->color();
    text->SetColor(c.WithAlpha(0.0f));
    engine::TweenFade(text, 1.0f, time).SetEase(ease);
}

void FadeSpriteIn(engine::SpriteRenderer* sprite, float time, engine::Ease ease) {
    // SpriteToFade returns null when neither a child nor the object has a sprite; the label then
    // fades alone.
    if (!sprite) return;
    sprite->SetColor(sprite->color().WithAlpha(0.0f));
    engine::TweenFade(sprite, 1.0f, time).SetEase(ease);
}

} // namespace

void TweenSystem::TweenFadeIn(int objID, float time, engine::Ease ease) {
    engine::Transform* transform = Components::MapTransform->Get(objID).Value.Get();
    // The text record is fetched only for entities with hit points, because Get, unlike Find, is
    // used here without a test for a missing record.
    UITextComponent* text = Components::MapHitPoint->IsContain(objID) ? &Components::MapText->Get(objID) : nullptr;
    if (transform) TweenFadeIn(transform, text, time, ease);
}

// The transform must not be null, since SpriteToFade uses it unchecked; the overload by id tests
// it before calling.
void TweenSystem::TweenFadeIn(engine::Transform* transform, UITextComponent* uiText, float time, engine::Ease ease) {
    engine::Text* text = uiText ? uiText->Value.Get() : nullptr;
    if (text) FadeTextIn(text, time, ease);
    // The live text decides, not the record: a record whose text is gone counts as no text, and
    // the child sprites are searched.
    FadeSpriteIn(SpriteToFade(transform, text != nullptr), time, ease);
}

void TweenSystem::TweenFadeIn(engine::Transform* transform, TextMeshComponent* textMesh, float time, engine::Ease ease) {
    engine::TextMesh* text = textMesh ? textMesh->Value.Get() : nullptr;
    if (text) FadeTextIn(text, time, ease);
    FadeSpriteIn(SpriteToFade(transform, text != nullptr), time, ease);
}

} // namespace Nalvo2
