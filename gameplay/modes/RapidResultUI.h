#pragma once
// Rapid's game-over panel: the best and this game's drop counts, the player's rubies, a pulsing
// retry button and the trophy of a new best.
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Nalvo2 {

class RapidResultUI : public engine::Component {
public:
    void Show(int best, int score, bool isNewBest);
    void UpdateRuby(int value);
    void Hide();

    engine::Ref<engine::Text> m_BestTurn, m_CurrentTurn, m_Ruby;
    engine::Ref<engine::RectTransform> m_RetryBtn;
    engine::Ref<engine::GameObject> m_BestTrophy;

private:
    engine::Tween m_ButtonTween;
};

} // namespace Nalvo2
