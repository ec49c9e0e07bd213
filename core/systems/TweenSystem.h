#pragma once
// One registered tween per entity, so a new movement of an obstacle replaces the old record
// and every obstacle tween can be finished at once when the board is cleared.
#include "engine/tween/Tween.h"

namespace Nalvo2 {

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
};

} // namespace Nalvo2
