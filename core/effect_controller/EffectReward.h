#pragma once
// The panel that shows one granted reward: the icon of its type and the amount.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "services/records/Reward.h"

namespace Nalvo2 {

class EffectReward final : public engine::Component {
public:
    // Only the icon of the type shows; a type without an icon (lives, spin tickets) shows none.
    void Show(RewardType type, int amount);
    void Hide();

    engine::Ref<engine::GameObject> m_Ruby, m_Lightning, m_AddBall, m_Undo;
    engine::Ref<engine::Text> m_Amount; // the second child of the panel's child 1, taken on first show
    bool m_IsInit = false;
};

} // namespace Nalvo2
