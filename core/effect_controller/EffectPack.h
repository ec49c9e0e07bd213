#pragma once
// The panel that lists what a bought pack holds: rubies, lightning, add-ball and undo counts.
#include "economy/shop/IapItem.h"
#include "engine/object/Component.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace Nalvo2 {

class EffectPack final : public engine::Component {
public:
    // The count texts are the second child of the panel's children 1 to 4.
    void Init();
    void Show(const IapItem& iapItem);
    void Hide();

    engine::Ref<engine::Text> m_Diamond, m_Lightning, m_AddBall, m_Undo;
};

} // namespace Nalvo2
