/*
 * Turns the reward panel on with an amount and the icon of one type; the amount text is looked up
 * once, on the first Show, so callers need no setup call.
 */
#include "core/effect_controller/EffectReward.h"

#include <string>

#include "core/effect_controller/PanelTexts.h"

namespace Nalvo2 {

void EffectReward::Show(RewardType type, int amount) {
    if (!m_IsInit) {
        m_IsInit = true;
        m_Amount = PanelText(transform(), 1);
    }
    gameObject()->SetActive(true);
    if (m_Amount) m_Amount->SetText("X " + std::to_string(amount));
    RewardIcons{m_Ruby, m_Lightning, m_AddBall, m_Undo}.Show(type);
}

void RewardIcons::Show(RewardType type) const {
    const std::pair<const engine::Ref<engine::GameObject>*, RewardType> icons[] = {
        {&ruby, RewardType::Ruby}, {&lightning, RewardType::Lightning}, {&undo, RewardType::Undo},
        {&addBall, RewardType::AddBall}};
    // Each icon that is set gets switched on or off, so one left on by an earlier reward goes off
    // when the type changes.
    for (const auto& [icon, of] : icons)
        if (*icon) (*icon)->SetActive(of == type);
}

void EffectReward::Hide() { gameObject()->SetActive(false); }

} // namespace Nalvo2
