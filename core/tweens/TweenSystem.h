#pragma once
// One registered tween per entity, so a new movement of an obstacle replaces the old record
// and every obstacle tween can be finished at once when the board is cleared.
#include "engine/object/Transform.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tween.h"

namespace Nalvo2 {

struct UITextComponent;
struct TextMeshComponent;

struct TweenComponent {
    explicit TweenComponent(engine::Tween value) : Value(value) {}
    engine::Tween Value;
};

class TweenSystem {
public:
    // Overwriting leaves the previous tween running, unregistered.
    void SetTween(int objID, engine::Tween tween);
    // A playing tween is killed with completion (it jumps to its end and calls back); a paused
    // or finished one is only forgotten.
    void KillTween(int objID);
    void KillAllTween();

    // Fades an obstacle in from transparent: its label (when it has hit points) and its sprite.
    // The entity must have a transform record, and a text record when it has hit points.
    void TweenFadeIn(int objID, float time, engine::Ease ease);
    void TweenFadeIn(engine::Transform* transform, UITextComponent* uiText, float time, engine::Ease ease);
    void TweenFadeIn(engine::Transform* transform, TextMeshComponent* textMesh, float time, engine::Ease ease);
};

} // namespace Nalvo2
