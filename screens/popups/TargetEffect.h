#pragma once
// The one popup that shows what the player has just received: a gift picture and one row per
// reward (its icon and "X " with the amount). Rows are made as needed and reused, never
// destroyed; the close button hides the popup and runs, once, the action the last general Show
// stored. Showing grants nothing: callers pay the rewards themselves.
#include <functional>
#include <vector>

#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/object/Ref.h"
#include "engine/ui/Selectable.h"
#include "engine/ui/Text.h"
#include "services/records/Reward.h"

namespace Nalvo2 {

class OpenGift : public engine::Component {
public:
    engine::Ref<engine::GameObject> m_Ruby, m_Lightning, m_Addball, m_Undo;
    engine::Ref<engine::Text> m_Amount;

    // Only the type's icon shows (lives and spin tickets have none); the text is "X amount".
    void SetGift(RewardType type, int amount);

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<OpenGift>(*this); }
    void RemapReferences(const engine::CloneMap& map) override;
};

class TargetEffect : public engine::Component {
public:
    // The gift pictures, one shown by the caller's index.
    std::vector<engine::Ref<engine::GameObject>> m_GiftSprs;
    engine::Ref<engine::Transform> m_GiftParent;
    engine::Ref<OpenGift> m_GiftTemplate;
    engine::Ref<engine::Button> m_CloseBtn;
    bool m_IsInit = false;
    std::vector<engine::Ref<OpenGift>> m_ListGift;
    std::function<void()> m_CallBack;

    void Init();
    // The general form: stores `callback` (none too) for the next close.
    void Show(int index, const std::vector<Reward>& rewards, std::function<void()> callback);
    // The config forms' way: the stored action is left as it is.
    void ShowRewards(int index, const std::vector<Reward>& rewards);
    void Close();

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<TargetEffect>(*this); }

private:
    void Fill(int index, const std::vector<Reward>& rewards);
};

} // namespace Nalvo2
