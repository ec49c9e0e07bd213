/*
 * Fills the result texts and runs the retry button's looping tween from Show until Hide; text and
 * button references that are unset are skipped, so a partly wired panel still opens.
 */
#include "gameplay/modes/RapidResultUI.h"

#include <string>

#include "core/helpers/RubyFormat.h"
#include "core/ui_effects/GeneralTween.h"

namespace Nalvo2 {

void RapidResultUI::Show(int best, int score, bool isNewBest) {
    gameObject()->SetActive(true);
    if (m_BestTurn) m_BestTurn->SetText(std::to_string(best));
    if (m_CurrentTurn) m_CurrentTurn->SetText(std::to_string(score));
    if (m_RetryBtn)
        m_ButtonTween = GeneralTween::TweeningButton(m_RetryBtn.Get(), engine::Vector3::one(), 1.1f, 0.3f,
                                                     engine::Ease::InQuad, engine::LoopType::Yoyo);
    if (m_BestTrophy) m_BestTrophy->SetActive(isNewBest);
}

void RapidResultUI::UpdateRuby(int value) {
    if (m_Ruby) m_Ruby->SetText(RubyFormat::GetRubyFormat(value));
}

void RapidResultUI::Hide() {
    // The Yoyo loop is stopped before the panel goes inactive, and the handle is emptied for the
    // next Show.
    GeneralTween::StopTween(m_ButtonTween, false);
    m_ButtonTween = {};
    gameObject()->SetActive(false);
}

} // namespace Nalvo2
