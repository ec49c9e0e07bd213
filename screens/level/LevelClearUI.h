#pragma once
// The panel over the board when a level is cleared: the level, the score counting up from three
// quarters of it, the stars lighting one by one, the title bouncing, and the Next button pulsing.
// Its buttons raise their game events through the layout's wiring; the Level results call it.
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/object/Routine.h"
#include "engine/tween/Tween.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Nalvo2 {

class LevelClearUI : public engine::Component {
public:
    static constexpr int STARS = 3;
    static constexpr float STAR_SPACING = 0.3f; // seconds between two stars

    // Scene parts, bound by the panels' builder. Each star holds its lit look, off until it lights.
    engine::Ref<engine::Text> m_StageIndex, m_Score, m_Ruby;
    engine::Ref<engine::GameObject> m_NextBtn;
    engine::Ref<engine::RectTransform> m_ClearImg;
    std::vector<engine::Ref<engine::GameObject>> m_StarImgs;

    void Show(int level, int score, int starCount);
    void StopAllTween();
    void ResetStatStar();
    void UpdateRuby(int value);
    int StarsLit() const;

    void OnDestroy() override { StopAllTween(); }
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<LevelClearUI>(*this); }

private:
    engine::Routine LightStars(int starCount);
    void LightStar(int index);

    engine::Tween m_ButtonTween, m_ClearTween;
    std::vector<engine::Tween> m_StarTweens;
};

} // namespace Nalvo2
