#pragma once
// Tweens of the drawn things: colour and alpha of sprites, interface graphics, world texts and
// canvas groups, and a rect's anchored position and size. Each tween is tied to its target,
// so a destroyed target drops its tween.
#include "engine/render/SpriteRenderer.h"
#include "engine/render/TextMesh.h"
#include "engine/tween/Tween.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Graphic.h"
#include "engine/ui/RectTransform.h"

namespace engine {

Tween TweenColor(SpriteRenderer* target, Color to, float duration);
Tween TweenColor(Graphic* target, Color to, float duration);
Tween TweenColor(TextMesh* target, Color to, float duration);
Tween TweenFade(SpriteRenderer* target, float alpha, float duration);
Tween TweenFade(Graphic* target, float alpha, float duration);
Tween TweenFade(TextMesh* target, float alpha, float duration);
Tween TweenFade(CanvasGroup* target, float alpha, float duration);
Tween TweenAnchorPos(RectTransform* target, Vector2 to, float duration);
Tween TweenAnchorPosX(RectTransform* target, float x, float duration);
Tween TweenAnchorPosY(RectTransform* target, float y, float duration);
Tween TweenSizeDelta(RectTransform* target, Vector2 to, float duration);

} // namespace engine
