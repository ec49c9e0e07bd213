/*
 * Sizes the bar's selected tab, works out its slots and moves it with its caption when a tab event
 * arrives. BehaviourStart must run first, since OnClickTab uses the slots and references it fills;
 * events are then mapped to an index from 0 to 4.
 */
#include "screens/shell/TabController.h"

#include "screens/look/Layouts.h"

namespace Nalvo2 {
// The bar's child 0 holds the small tabs, its child 1 is the selected tab, whose child 0 is the caption.
void TabController::BehaviourStart(EventController* eventController) {
    m_EventController = eventController;
    if (!m_Tab || m_Tab->childCount() < 2) return;
    const float W = m_Tab->rect().width, H = m_Tab->rect().height;
    m_SmallTabParent = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(m_Tab->GetChild(0)));
    m_BigTab = engine::Ref<engine::RectTransform>(dynamic_cast<engine::RectTransform*>(m_Tab->GetChild(1)));
    m_SmallTabs = Layouts::ButtonsUnder(m_SmallTabParent.Get());
    m_TabNum = static_cast<int>(m_SmallTabs.size());
    if (!m_BigTab || m_TabNum == 0) return;
    // The selected tab is two shares wide, so there is one slot fewer than small tabs. With W =
    // 1080 and six small tabs it is 360 wide, with slots at -360, -180, 0, 180 and 360.
    m_BigTab->SetSizeDelta({2.0f * W / static_cast<float>(m_TabNum), H});
    // Clearing first keeps a second start from appending to the old slots.
    m_BigTabPos.clear();
    for (int i = 0; i < m_TabNum - 1; ++i)
        m_BigTabPos.push_back({W / static_cast<float>(m_TabNum) * static_cast<float>(i + 1) - W / 2,
                               m_BigTab->anchoredPosition().y});
    if (m_BigTab->childCount() > 0)
        m_BigTabTxt = engine::Ref<engine::Text>(m_BigTab->GetChild(0)->gameObject()->GetComponent<engine::Text>());
    OnClickTab(2);
}

void TabController::OnEventRaise(GameEvent gameEvent, const Box&, const Params&) {
    switch (gameEvent) {
    case GameEvent::CLICK_TAB_SHOP: OnClickTab(0); break;
    case GameEvent::CLICK_TAB_MISSION: OnClickTab(1); break;
    case GameEvent::CLICK_TAB_LEVEL: OnClickTab(2); break;
    case GameEvent::CLICK_TAB_CHALLENGE: OnClickTab(3); break;
    case GameEvent::CLICK_TAB_BALL: OnClickTab(4); break;
    default: break;
    }
}

void TabController::OnClickTab(int indexTab) {
    // A negative index is dropped before it reaches SetSiblingIndex. One past the end still moves
    // m_SpaceTab but leaves the selected tab and its caption as they were.
    if (indexTab < 0) return;
    if (m_SpaceTab) m_SpaceTab->SetSiblingIndex(indexTab);
    if (m_BigTab && static_cast<size_t>(indexTab) < m_BigTabPos.size())
        m_BigTab->SetAnchoredPosition(m_BigTabPos[static_cast<size_t>(indexTab)]);
    if (m_BigTabTxt && static_cast<size_t>(indexTab) < m_BigTabNames.size())
        m_BigTabTxt->SetText(m_BigTabNames[static_cast<size_t>(indexTab)]);
}

} // namespace Nalvo2
