#pragma once
// The older bottom bar, not tied to the swipe menu: a spacer takes the selected tab's place in
// the row of small tabs and the selected tab jumps to its slot with the tab's caption. Its N
// small tabs give N - 1 slots; a tab without a slot (a bar of fewer than six tabs asked for tab
// 4) keeps the selected tab where it is rather than reading past the slots.
#include <string>
#include <vector>

#include "core/events/EventInterfaces.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace Nalvo2 {

class TabController : public engine::Component, public IEventBehaviour, public IEventListener {
public:
    engine::Ref<engine::RectTransform> m_Tab;
    engine::Ref<engine::RectTransform> m_SpaceTab;
    engine::Ref<engine::RectTransform> m_SmallTabParent;
    engine::Ref<engine::RectTransform> m_BigTab;
    std::vector<engine::Ref<engine::GameObject>> m_SmallTabs;
    std::vector<engine::Vector2> m_BigTabPos;
    engine::Ref<engine::Text> m_BigTabTxt;
    int m_TabNum = 0;
    EventController* m_EventController = nullptr;
    std::vector<std::string> m_BigTabNames = {"Shop", "100", "Level", "Classic", "Ball"};

    void BehaviourStart(EventController* eventController) override;
    void BehaviourUpdate() override {}
    void BehaviourFixedUpdate(float) override {}
    void OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) override;
    void OnClickTab(int indexTab);

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<TabController>(*this); }
};

} // namespace Nalvo2
