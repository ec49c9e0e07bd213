/*
 * Shows a popup with one gift picture and a row for each reward, then runs a callback when it
 * closes. Show and ShowRewards both go through Fill, which prepares the popup on first use and
 * keeps its rows for later calls. Only Show sets the callback; ShowRewards leaves a waiting one in
 * place.
 */
#include "screens/popups/TargetEffect.h"

#include <string>

#include "core/effect_controller/EffectReward.h"
#include "engine/log/Debug.h"
#include "engine/object/Instantiate.h"
#include "screens/look/Layouts.h"

namespace Nalvo2 {

void OpenGift::SetGift(RewardType type, int amount) {
    RewardIcons{m_Ruby, m_Lightning, m_Addball, m_Undo}.Show(type);
    if (m_Amount) m_Amount->SetText("X " + std::to_string(amount));
}

void OpenGift::RemapReferences(const engine::CloneMap& map) {
    map.Remap(m_Ruby);
    map.Remap(m_Lightning);
    map.Remap(m_Addball);
    map.Remap(m_Undo);
    map.Remap(m_Amount);
}

void TargetEffect::Init() {
    // Fill calls this every time; without the guard each opening would add another close listener
    // and forget the rows already made.
    if (m_IsInit) return;
    m_IsInit = true;
    m_ListGift.clear();
    if (m_CloseBtn) {
        // The listener holds a reference it can test, so a press does nothing once the popup is
        // gone.
        engine::Ref<TargetEffect> self(this);
        m_CloseBtn->onClick.AddListener([self] {
            if (self) self->Close();
        });
    }
}

void TargetEffect::Show(int index, const std::vector<Reward>& rewards, std::function<void()> callback) {
    m_CallBack = std::move(callback);
    Fill(index, rewards);
}

void TargetEffect::ShowRewards(int index, const std::vector<Reward>& rewards) {
    engine::Debug::Log("reward length:" + std::to_string(rewards.size()));
    Fill(index, rewards);
}

void TargetEffect::Fill(int index, const std::vector<Reward>& rewards) {
    Init();
    Layouts::ShowPopup(gameObject(), true);
    if (!m_GiftSprs.empty()) {
        const int count = static_cast<int>(m_GiftSprs.size());
        // Wraps any index into the list, negative ones too: with 4 pictures, 5 gives 1, and -1
        // gives (-1 + 4) % 4 = 3.
        const int shown = ((index % count) + count) % count;
        for (int i = 0; i < count; ++i)
            if (m_GiftSprs[static_cast<size_t>(i)]) m_GiftSprs[static_cast<size_t>(i)]->SetActive(i == shown);
    }
    for (size_t i = 0; i < rewards.size(); ++i) {
        // Rows are cloned only when the list is too short: 3 rewards with 2 rows make one more.
        if (i >= m_ListGift.size()) {
            if (!m_GiftTemplate || !m_GiftParent) break;
            engine::GameObject* row = engine::Instantiate(m_GiftTemplate->gameObject(), m_GiftParent.Get());
            // Stored even if the clone has no OpenGift, so row i keeps matching reward i.
            m_ListGift.emplace_back(row->GetComponent<OpenGift>());
        }
        OpenGift* gift = m_ListGift[i].Get();
        if (!gift) continue;
        gift->gameObject()->SetActive(true);
        gift->SetGift(rewards[i].Type, rewards[i].Amount);
    }
    // Rows left from a longer earlier list are hidden and kept for reuse.
    for (size_t i = rewards.size(); i < m_ListGift.size(); ++i)
        if (m_ListGift[i]) m_ListGift[i]->gameObject()->SetActive(false);
}

void TargetEffect::Close() {
    Layouts::ShowPopup(gameObject(), false);
    if (m_CallBack) {
        // Emptied before the call, so the action runs once and may itself call Show without its
        // new callback being wiped.
        auto action = std::move(m_CallBack);
        m_CallBack = nullptr;
        action();
    }
}

} // namespace Nalvo2
