/*
 * Runs the count-up and the button pulse that the result panels use.
 */
#include "screens/level/ResultCountUp.h"

#include "core/ui_effects/GeneralTween.h"
#include "engine/object/Routine.h"

namespace Nalvo2 {

void ResultCountUp::Start(engine::Component& owner, engine::Text* label, int score) {
    owner.StopAllRoutines();
    if (!label) return;
    // Multiplying before dividing keeps the whole-number start close: a score of 10 starts at 30 /
    // 4 = 7, not at 10 / 4 * 3 = 6.
    owner.StartRoutine(GeneralTween::TweenTextCountUp(label, score * 3 / 4, score, TIME, UPDATES_PER_SECOND));
}

engine::Tween ResultCountUp::Pulse(engine::Transform* button) {
    return GeneralTween::TweeningButton(button, engine::Vector3::one(), 1.1f, 0.3f, engine::Ease::InQuad,
                                        engine::LoopType::Yoyo);
}

} // namespace Nalvo2
