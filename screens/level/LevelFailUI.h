#pragma once
// The panel over the board when a level is lost for good: the level, the score counting up from
// three quarters of it, the title swelling once and the Retry button pulsing. Its buttons raise
// their game events through the layout's wiring; the Level results call it.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Nalvo2 {

class LevelFailUI : public engine::Component {
public:
    engine::Ref<engine::Text> m_StageIndex, m_Score, m_Ruby;
    engine::Ref<engine::GameObject> m_RetryBtn;
    engine::Ref<engine::RectTransform> m_FailImg;

    void Show(int level, int score);
    void StopAllTween();
    void UpdateRuby(int value);

    void OnDestroy() override { StopAllTween(); }
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<LevelFailUI>(*this); }

private:
    engine::Tween m_ButtonTween, m_FailTween;
};

} // namespace Nalvo2
