#pragma once
// The "+ n" of the balls picked up in a turn: shown at the ball-count label when the next turn
// starts, it grows from nothing, fades and rises over the effect's time.
#include <string>

#include "engine/object/Ref.h"
#include "engine/tween/AnimationCurve.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Nalvo2 {

class AddBallTextEffect {
public:
    // The aim controller's scene references, read at each call.
    struct Source {
        const engine::Ref<engine::RectTransform>& effect;
        const engine::AnimationCurve& curve;
        const float& time;
        const float& rise;
    };

    explicit AddBallTextEffect(Source source) : m_Source(source) {}

    // Once at start: the effect's text, among its children.
    void FindText();
    // `n` balls more, from where `from` is; nothing for none.
    void Show(engine::RectTransform* from, int n);

    // The effect's text for `n` balls.
    static std::string AmountText(int n) { return "+ " + std::to_string(n); }

private:
    Source m_Source;
    engine::Ref<engine::Text> m_Text;
    engine::Tween m_Tween;
};

} // namespace Nalvo2
