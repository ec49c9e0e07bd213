/*
 * Keeps the open popups in a list in opening order; the last active entry is the top, and the
 * dimmer's place among the siblings follows from it. Open, Close and CloseAll change the list and
 * then call PlaceDimmer, which shows, moves or hides the dimmer. Each entry also holds the popup's
 * scale at rest, because the opening tween changes the live one. A popup can be switched off
 * elsewhere, so Prune and Top pass over entries that are gone or inactive.
 */
#include "engine/popups/PopupStack.h"

#include <algorithm>

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"

namespace engine {

// A copy starts with nothing open and makes its own dimmer.
std::unique_ptr<Component> PopupStack::Clone() const {
    auto copy = std::make_unique<PopupStack>();
    copy->dimAlpha = dimAlpha;
    copy->dimColor = dimColor;
    copy->openTime = openTime;
    copy->openFrom = openFrom;
    return copy;
}

// Looks at the direct parent only, so an object deeper inside a popup gets null.
PopupStack* PopupStack::Of(const GameObject* popup) {
    const Transform* parent = popup && popup->transform() ? popup->transform()->parent() : nullptr;
    return parent ? parent->gameObject()->GetComponent<PopupStack>() : nullptr;
}

Image* PopupStack::dimmer() {
    if (Image* d = dimmer_.Get()) return d;
    GameObject* obj = GameObject::Create("Dimmer", std::make_unique<RectTransform>(), transform());
    auto* rect = static_cast<RectTransform*>(obj->transform());
    rect->SetAnchors({0, 0}, {1, 1});
    rect->SetSizeDelta({0, 0});
    auto* image = obj->AddComponent<Image>();
    image->SetColor(dimColor.WithAlpha(0.0f));
    obj->SetActive(false);
    obj->transform()->SetSiblingIndex(0);
    dimmer_ = Ref<Image>(image);
    return image;
}

void PopupStack::Prune() {
    std::erase_if(open_, [](const Entry& e) { return !e.popup || !e.popup->activeSelf(); });
}

GameObject* PopupStack::Top() const {
    for (auto it = open_.rbegin(); it != open_.rend(); ++it)
        if (GameObject* p = it->popup.Get(); p && p->activeSelf()) return p;
    return nullptr;
}

bool PopupStack::IsOpen(const GameObject* popup) const {
    return popup && popup->activeSelf() &&
           std::any_of(open_.begin(), open_.end(), [popup](const Entry& e) { return e.popup.Get() == popup; });
}

void PopupStack::Open(GameObject* popup) {
    if (!popup) return;
    Prune();
    Vector3 rest = popup->transform()->localScale();
    auto it = std::find_if(open_.begin(), open_.end(), [popup](const Entry& e) { return e.popup.Get() == popup; });
    // A popup reopened while still growing has a scale short of its own, say 0.9 of it; the
    // entry's scale is used so that this does not become its size.
    if (it != open_.end()) {
        rest = it->restScale;
        open_.erase(it);
    }
    open_.push_back({Ref<GameObject>(popup), rest});
    popup->SetActive(true);
    popup->transform()->SetAsLastSibling();

    Image* dim = dimmer();
    // Read before PlaceDimmer, which switches the dimmer on; a second popup over the first must
    // not restart the fade.
    const bool wasDark = dim->gameObject()->activeSelf();
    PlaceDimmer();
    Tweens::KillTarget(popup->transform());
    popup->transform()->SetLocalScale(rest * openFrom);
    Tweens::Scale(popup->transform(), rest, openTime).SetEase(Ease::OutBack).SetUpdate(true);
    if (!wasDark) {
        Tweens::KillTarget(dim);
        dim->SetColor(dimColor.WithAlpha(0.0f));
        Tweens::FloatTo(
            dim, [dim] { return dim->color().a; }, [dim](float a) { dim->SetAlpha(a); }, dimAlpha, openTime)
            .SetUpdate(true);
    }
}

void PopupStack::Close(GameObject* popup) {
    if (!popup) return;
    auto it = std::find_if(open_.begin(), open_.end(), [popup](const Entry& e) { return e.popup.Get() == popup; });
    if (it != open_.end()) {
        // Whatever its grow had reached, it rests at its own size for the next opening.
        Tweens::KillTarget(popup->transform());
        popup->transform()->SetLocalScale(it->restScale);
        open_.erase(it);
    }
    popup->SetActive(false);
    Prune();
    PlaceDimmer();
}

// Close switches the top popup off, so each pass finds the next one down until none is active.
void PopupStack::CloseAll() {
    while (GameObject* top = Top()) Close(top);
    open_.clear();
    PlaceDimmer();
}

// Just under the top popup, or hidden.
void PopupStack::PlaceDimmer() {
    Image* dim = dimmer();
    GameObject* top = Top();
    if (!top) {
        Tweens::KillTarget(dim);
        dim->gameObject()->SetActive(false);
        return;
    }
    dim->gameObject()->SetActive(true);
    const int topIndex = top->transform()->GetSiblingIndex();
    const int dimIndex = dim->transform()->GetSiblingIndex();
    // Moving the dimmer up shifts the popup down by one: with dimmer 0, A 1, B 2 and B on top,
    // index 1 gives A, dimmer, B. From above the popup it takes the popup's own index and pushes
    // it up.
    dim->transform()->SetSiblingIndex(dimIndex < topIndex ? topIndex - 1 : topIndex);
}

} // namespace engine
