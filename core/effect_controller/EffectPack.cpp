/*
 * Caches four count texts from the panel's rows and writes a shop item's counts into them; Init
 * has to run before Show, which fills only the texts it finds set.
 */
#include "core/effect_controller/EffectPack.h"

#include <string>

#include "core/effect_controller/PanelTexts.h"
#include "engine/object/GameObject.h"

namespace Nalvo2 {

void EffectPack::Init() {
    m_Diamond = PanelText(transform(), 1);
    m_Lightning = PanelText(transform(), 2);
    m_AddBall = PanelText(transform(), 3);
    m_Undo = PanelText(transform(), 4);
}

void EffectPack::Show(const IapItem& iapItem) {
    gameObject()->SetActive(true);
    const std::pair<engine::Ref<engine::Text>*, int> rows[] = {
        {&m_Diamond, iapItem.Ruby}, {&m_Lightning, iapItem.Lightning}, {&m_AddBall, iapItem.AddBall}, {&m_Undo, iapItem.Undo}};
    // A text PanelText could not find is skipped and the other rows still fill; a count of 3 reads
    // "X 3".
    for (const auto& [text, count] : rows)
        if (*text) (*text)->SetText("X " + std::to_string(count));
}

void EffectPack::Hide() { gameObject()->SetActive(false); }

} // namespace Nalvo2
