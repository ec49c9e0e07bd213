/*
 * Fills and animates the result panel from parts looked up by name. Init stores the references and
 * the reward's resting height, Show depends on both, and StopAllTween ends the retry and reward
 * tweens that Show started. A missing part is skipped without a log line.
 */
#include "screens/modes/OneHundredResultUI.h"

#include <string>

#include "core/helpers/RubyFormat.h"
#include "core/ui_effects/GeneralTween.h"

namespace Nalvo2 {
namespace {

// The name must match the child's name in the layout, so renaming a child there makes its part
// disappear here.
engine::GameObject* Part(const engine::Transform* panel, const char* name) {
    engine::Transform* t = panel->Find(name);
    return t ? t->gameObject() : nullptr;
}

} // namespace

void OneHundredResultUI::Init() {
    auto textOf = [](engine::GameObject* obj) { return obj ? obj->GetComponent<engine::Text>() : nullptr; };
    auto rectOf = [](engine::GameObject* obj) {
        return obj ? dynamic_cast<engine::RectTransform*>(obj->transform()) : nullptr;
    };
    m_Ruby = textOf(Part(transform(), "Ruby"));
    m_Score = textOf(Part(transform(), "Score"));
    m_RewardObj = rectOf(Part(transform(), "Reward"));
    m_RetryBtn = rectOf(Part(transform(), "Retry"));
    m_RemoveAds = Part(transform(), "RemoveAds");
    // Taken before Show starts moving the reward, because each reward tween is given this height.
    if (m_RewardObj) m_RewardYPos = m_RewardObj->anchoredPosition().y;
}

void OneHundredResultUI::Show(int score, bool isReshow) {
    if (m_Score) {
        // The start is worked out in whole numbers, multiplying first: a score of 50 gives 150 / 4
        // = 37, so the text runs from 37 to 50. At 30 steps a second for half a second, that is
        // about 15 steps.
        if (isReshow)
            m_Score->SetText(std::to_string(score));
        else
            GeneralTween::StartTween(GeneralTween::TweenTextCountUp(m_Score.Get(), score * 3 / 4, score, COUNT_UP_SECONDS,
                                                                    COUNT_UP_STEPS_PER_SECOND));
    }
    if (m_RetryBtn)
        m_ButtonTween = GeneralTween::TweeningButton(m_RetryBtn.Get(), engine::Vector3::one(), 1.1f, 0.3f,
                                                     engine::Ease::InQuad, engine::LoopType::Yoyo);
    if (m_RewardObj) m_RewardTween = GeneralTween::TweeningReward(m_RewardObj.Get(), m_RewardYPos);
}

void OneHundredResultUI::UpdateRuby(int value) {
    // An update that arrives before Init finds the text itself and keeps it.
    if (!m_Ruby)
        if (engine::GameObject* obj = Part(transform(), "Ruby")) m_Ruby = obj->GetComponent<engine::Text>();
    if (m_Ruby) m_Ruby->SetText(RubyFormat::GetRubyFormat(value));
}

void OneHundredResultUI::StopAllTween() {
    GeneralTween::StopTween(m_RewardTween, false);
    GeneralTween::StopTween(m_ButtonTween, false);
}

void OneHundredResultUI::ShowRemoveAdsBtn(bool) {
    if (m_RemoveAds) m_RemoveAds->SetActive(false);
}

} // namespace Nalvo2
