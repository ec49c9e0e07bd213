/*
 * Fills the panel and starts its animations in Show, keeping the title and button tweens so that
 * StopAllTween can end them. Unbound parts are skipped.
 */
#include "screens/level/LevelFailUI.h"

#include <string>

#include "core/helpers/RubyFormat.h"
#include "core/ui_effects/GeneralTween.h"
#include "screens/level/ResultCountUp.h"

namespace Nalvo2 {

void LevelFailUI::Show(int level, int score) {
    // Show may be called again on the same panel, so the old tweens end before their handles are
    // replaced.
    StopAllTween();
    if (m_StageIndex) m_StageIndex->SetText("Level " + std::to_string(level));
    ResultCountUp::Start(*this, m_Score.Get(), score);
    if (m_FailImg) m_FailTween = GeneralTween::TweeningFail(m_FailImg.Get(), 1.5f);
    if (m_RetryBtn) m_ButtonTween = ResultCountUp::Pulse(m_RetryBtn->transform());
}

void LevelFailUI::StopAllTween() {
    GeneralTween::StopTween(m_ButtonTween, false);
    GeneralTween::StopTween(m_FailTween, false);
}

void LevelFailUI::UpdateRuby(int value) {
    if (m_Ruby) m_Ruby->SetText(RubyFormat::GetRubyFormat(value));
}

} // namespace Nalvo2
