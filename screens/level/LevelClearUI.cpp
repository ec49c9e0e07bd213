/*
 * Fills the panel in one call to Show, which first clears what an earlier showing left: its tweens
 * and its lit stars. The stars then light from a routine, while the score, title and button
 * animate on their own. Tween handles are kept in members so that StopAllTween can end them on the
 * next Show or on destruction.
 */
#include "screens/level/LevelClearUI.h"

#include <string>

#include "core/helpers/RubyFormat.h"
#include "core/ui_effects/GeneralTween.h"
#include "engine/object/Routine.h"
#include "screens/level/ResultCountUp.h"

namespace Nalvo2 {

// Star 0 at once, then one more every spacing, up to the count won.
engine::Routine LevelClearUI::LightStars(int starCount) {
    for (int i = 0; i < starCount; ++i) {
        // Three stars light at 0, 0.3 and 0.6 seconds; a count of 0 lights none.
        if (i > 0) co_await engine::WaitForSeconds(STAR_SPACING);
        LightStar(i);
    }
}

void LevelClearUI::Show(int level, int score, int starCount) {
    StopAllTween();
    // Must run before the routine starts, or it could switch off the star that lights first.
    ResetStatStar();
    if (m_StageIndex) m_StageIndex->SetText("Level " + std::to_string(level));
    ResultCountUp::Start(*this, m_Score.Get(), score);
    // Without this cap a larger count would keep the routine waiting for stars past the last.
    if (starCount > STARS) starCount = STARS;
    StartRoutine(LightStars(starCount));
    if (m_ClearImg) m_ClearImg->SetLocalScale(engine::Vector3::one());
    if (m_ClearImg) m_ClearTween = GeneralTween::TweeningClear(m_ClearImg.Get());
    if (m_NextBtn) {
        m_NextBtn->SetActive(true);
        m_ButtonTween = ResultCountUp::Pulse(m_NextBtn->transform());
    }
}

void LevelClearUI::LightStar(int index) {
    // A panel with fewer images than stars, or with an unbound one, skips those stars.
    if (index < 0 || index >= static_cast<int>(m_StarImgs.size()) || !m_StarImgs[static_cast<size_t>(index)]) return;
    engine::GameObject* lit = m_StarImgs[static_cast<size_t>(index)].Get();
    lit->SetActive(true);
    m_StarTweens.push_back(GeneralTween::TweeningStarClear(lit->transform()));
}

int LevelClearUI::StarsLit() const {
    int lit = 0;
    for (const auto& star : m_StarImgs) lit += star && star->activeSelf() ? 1 : 0;
    return lit;
}

void LevelClearUI::StopAllTween() {
    GeneralTween::StopTween(m_ButtonTween, false);
    GeneralTween::StopTween(m_ClearTween, false);
    for (engine::Tween& star : m_StarTweens) GeneralTween::StopTween(star, true);
    // The handles are spent; dropping them keeps the list from growing with each showing.
    m_StarTweens.clear();
}

void LevelClearUI::ResetStatStar() {
    for (auto& star : m_StarImgs)
        if (star) star->SetActive(false);
}

void LevelClearUI::UpdateRuby(int value) {
    if (m_Ruby) m_Ruby->SetText(RubyFormat::GetRubyFormat(value));
}

} // namespace Nalvo2
