#pragma once
// What both result panels share: the score label counting up from three quarters of the score
// over half a second in steps of 1/30 s, and the endless pulse of the button to press next.
#include "engine/object/Component.h"
#include "engine/tween/Tween.h"
#include "engine/ui/Text.h"

namespace Nalvo2 {

struct ResultCountUp {
    static constexpr float TIME = 0.5f;
    static constexpr int UPDATES_PER_SECOND = 30;

    // Starts the count on `owner`'s routines (stopping its earlier ones).
    static void Start(engine::Component& owner, engine::Text* label, int score);
    static engine::Tween Pulse(engine::Transform* button);
};

} // namespace Nalvo2
