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
    const std::pair<engine::Ref<engine::GameObject>*, RewardType> icons[] = {{&m_Ruby, RewardType::Ruby},
                                                                             {&m_Lightning, RewardType::Lightning},
                                                                             {&m_Undo, RewardType::Undo},
                                                                             {&m_AddBall, RewardType::AddBall}};
    for (const auto& [icon, of] : icons)
        if (*icon) (*icon)->SetActive(of == type);
}

void EffectReward::Hide() { gameObject()->SetActive(false); }

} // namespace Nalvo2
