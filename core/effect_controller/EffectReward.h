#pragma once
// The panel that shows one granted reward: the icon of its type and the amount.
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"
#include "services/records/Reward.h"

namespace Nalvo2 {

// The icons of the four reward types that have one, and which of them a reward shows.
struct RewardIcons {
    engine::Ref<engine::GameObject> ruby, lightning, addBall, undo;
    // Only the type's own icon stays on; lives and spin tickets show none.
    void Show(RewardType type) const;
};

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
