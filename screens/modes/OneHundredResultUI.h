#pragma once
// The 100 Balls result panel: the game's score counting up, the player's rubies, a pulsing retry
// button and the bobbing reward widget. Its parts are its children named "Ruby", "Score",
// "Reward", "Retry" and "RemoveAds".
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Nalvo2 {

class OneHundredResultUI : public engine::Component {
public:
    static constexpr float COUNT_UP_SECONDS = 0.5f;
    static constexpr int COUNT_UP_STEPS_PER_SECOND = 30;

    void Init();
    // A reshow writes the score at once; otherwise it counts up from three quarters of it.
    void Show(int score, bool isReshow);
    void UpdateRuby(int value);
    void StopAllTween();
    void ShowRemoveAdsBtn(bool isShow);

    engine::Ref<engine::Text> m_Score, m_Ruby;
    engine::Ref<engine::RectTransform> m_RetryBtn, m_RewardObj;
    engine::Ref<engine::GameObject> m_RemoveAds;
    float m_RewardYPos = 0.0f;

private:
    engine::Tween m_ButtonTween, m_RewardTween;
};

} // namespace Nalvo2
