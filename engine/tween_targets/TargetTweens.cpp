/*
 * Builds tweens for drawn and interface objects by wrapping their getters and setters in lambdas
 * and passing them to the generic Tweens factories.
 */
#include "engine/tween_targets/TargetTweens.h"

#include "engine/tween/Tweens.h"

namespace engine {
namespace {

// Works for any T with color() and SetColor() that converts to Object. The lambdas keep a raw
// pointer, so `t` is also passed as the target: that ties the tween to the object's life.
template <class T>
Tween ColorOf(T* t, Color to, float d) {
    return Tweens::ColorTo(t, [t] { return t->color(); }, [t](Color c) { t->SetColor(c); }, to, d);
}
template <class T>
Tween AlphaOf(T* t, float alpha, float d) {
    return Tweens::AlphaTo(t, [t] { return t->color(); }, [t](Color c) { t->SetColor(c); }, alpha, d);
}

} // namespace

Tween TweenColor(SpriteRenderer* t, Color to, float d) { return ColorOf(t, to, d); }
Tween TweenColor(Graphic* t, Color to, float d) { return ColorOf(t, to, d); }
Tween TweenColor(TextMesh* t, Color to, float d) { return ColorOf(t, to, d); }
Tween TweenFade(SpriteRenderer* t, float a, float d) { return AlphaOf(t, a, d); }
Tween TweenFade(Graphic* t, float a, float d) { return AlphaOf(t, a, d); }
Tween TweenFade(TextMesh* t, float a, float d) { return AlphaOf(t, a, d); }

// A group has a plain float alpha, so no colour is involved. SetAlpha clamps, so an ease that
// overshoots to 1.1 is stored as 1.
Tween TweenFade(CanvasGroup* t, float a, float d) {
    return Tweens::FloatTo(t, [t] { return t->alpha(); }, [t](float v) { t->SetAlpha(v); }, a, d);
}

Tween TweenAnchorPos(RectTransform* t, Vector2 to, float d) {
    return Tweens::Vector2To(t, [t] { return t->anchoredPosition(); }, [t](Vector2 v) { t->SetAnchoredPosition(v); },
                             to, d);
}

// The setter reads the current y at each write. An X and a Y tween can therefore run together on
// one rect without undoing each other.
Tween TweenAnchorPosX(RectTransform* t, float x, float d) {
    return Tweens::FloatTo(
        t, [t] { return t->anchoredPosition().x; },
        [t](float v) { t->SetAnchoredPosition({v, t->anchoredPosition().y}); }, x, d);
}

Tween TweenAnchorPosY(RectTransform* t, float y, float d) {
    return Tweens::FloatTo(
        t, [t] { return t->anchoredPosition().y; },
        [t](float v) { t->SetAnchoredPosition({t->anchoredPosition().x, v}); }, y, d);
}

Tween TweenSizeDelta(RectTransform* t, Vector2 to, float d) {
    return Tweens::Vector2To(t, [t] { return t->sizeDelta(); }, [t](Vector2 v) { t->SetSizeDelta(v); }, to, d);
}

} // namespace engine
