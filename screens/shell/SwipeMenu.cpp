/*
 * Places the pages and lines of the strip, keeps the strip in bounds during a drag, picks the page
 * on release and glides everything towards it. Init must come first, as it fills the page
 * positions that Update needs. MinTabIndex is the shared state: StopDrag or SetMixTabIndex changes
 * it, and Update moves the strip, the big tab and the bar's lines towards its targets whenever
 * IsDragging is false.
 */
#include "screens/shell/SwipeMenu.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Time.h"
#include "engine/render/Screen.h"

namespace Nalvo2 {
namespace {

engine::Vector2 Lerp(engine::Vector2 a, engine::Vector2 b, float t) {
    // The clamp keeps a long frame from overshooting: at SPEED 8 a frame of 0.125 s or more lands
    // exactly on the target.
    t = std::clamp(t, 0.0f, 1.0f);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

} // namespace

void SwipeMenu::Init(IChooseSwipeTab* screenController) {
    m_ScreenController = screenController;
    m_TabLength = static_cast<int>(m_Tabs.size());
    if (m_TabLength == 0 || !m_Tabs[0]) return;
    m_SizeTab = m_Tabs[0]->rect().width;
    // The distance is read from the layout's own positions, before the loop below overwrites them.
    if (m_TabLength > 1 && m_Tabs[1])
        m_TabDistance = std::fabs(m_Tabs[0]->anchoredPosition().x - m_Tabs[1]->anchoredPosition().x);
    m_TabsPos.assign(static_cast<size_t>(m_TabLength), 0.0f);
    for (int i = 0; i < m_TabLength; ++i) {
        // Five pages 1080 wide go to -2160, -1080, 0, 1080 and 2160, with the middle one at the
        // centre.
        m_TabsPos[static_cast<size_t>(i)] = m_SizeTab * static_cast<float>(i - m_TabLength / 2);
        if (m_Tabs[static_cast<size_t>(i)])
            m_Tabs[static_cast<size_t>(i)]->SetAnchoredPosition({m_TabsPos[static_cast<size_t>(i)], 0.0f});
    }
    for (size_t i = 0; i < m_Lines.size(); ++i) {
        engine::RectTransform* line = m_Lines[i].Get();
        if (!line) continue;
        float x = m_SizeTab * static_cast<float>(i) - 1.5f * m_SizeTab;
        // The two inner lines sit a little apart from the centre page.
        if (i == 1) x -= 6.0f;
        if (i == 2) x += 6.0f;
        line->SetAnchoredPosition({x, line->anchoredPosition().y});
    }
    const engine::Vector2 strip = m_ContentPanel ? m_ContentPanel->anchoredPosition() : engine::Vector2{};
    const engine::Vector2 first = m_Tabs.front() ? m_Tabs.front()->anchoredPosition() : engine::Vector2{};
    const engine::Vector2 last = m_Tabs.back() ? m_Tabs.back()->anchoredPosition() : engine::Vector2{};
    // The limits include the strip's position at this moment, so Init expects it at rest on the
    // centre page; at 0 they are -2160 and 2160 in the example above.
    m_MinPos = first + strip;
    m_MaxPos = last + strip;
}

void SwipeMenu::SetBotTab(engine::RectTransform* bigTabMove, std::vector<engine::Vector2> bigTabPos) {
    m_BigTabMove = engine::Ref<engine::RectTransform>(bigTabMove);
    m_BigTabIconPos = std::move(bigTabPos);
}

void SwipeMenu::SetLine(std::vector<engine::Ref<engine::RectTransform>> lineRect,
                        std::vector<std::vector<engine::Vector2>> linePos) {
    m_LineRect = std::move(lineRect);
    m_LinePos = std::move(linePos);
}

// The swipe is measured from where the finger went down, not from where it had moved far enough
// to count as a drag.
void SwipeMenu::StartDrag(engine::PointerEventData& data) {
    IsDragging = true;
    startPos = data.pressPosition;
}

void SwipeMenu::OnDrag(engine::PointerEventData&) {
    if (!m_ContentPanel) return;
    const float x = m_ContentPanel->anchoredPosition().x;
    // The strip stays between the positions that show the first and the last page.
    const float low = std::min(m_MinPos.x, m_MaxPos.x), high = std::max(m_MinPos.x, m_MaxPos.x);
    if (x > high)
        m_ContentPanel->SetAnchoredPosition({high, m_ContentPanel->anchoredPosition().y});
    else if (x < low)
        m_ContentPanel->SetAnchoredPosition({low, m_ContentPanel->anchoredPosition().y});
    else
        IsDragging = true;
}

void SwipeMenu::StopDrag(engine::PointerEventData& data) {
    const float width = static_cast<float>(std::max(engine::Screen::width(), 1));
    // On a screen 1080 wide, a finger moving 200 pixels left gives 200 x 159 / 1080 = 29.4, past
    // the threshold of 15, so the next page is chosen. A negative dx means a move to the right.
    const float dx = (startPos.x - data.position.x) * SWIPE_UNITS / width;
    if (std::fabs(dx) > SWIPE_THRESHOLD) {
        if (dx < 0.0f)
            MinTabIndex = std::max(MinTabIndex - 1, 0);
        else
            MinTabIndex = std::min(MinTabIndex + 1, 4);
    }
    // The controller is told even when the swipe was too short, with the index unchanged.
    if (m_ScreenController) m_ScreenController->ChooseTabBySwipeIndex(MinTabIndex);
    IsDragging = false;
}

void SwipeMenu::Update() {
    if (IsDragging || m_TabsPos.empty()) return;
    const float t = engine::Time::deltaTime() * SPEED;
    // The index is clamped to the pages that exist; the emptiness check above keeps the upper
    // bound from going below 0.
    const size_t index = static_cast<size_t>(std::clamp(MinTabIndex, 0, static_cast<int>(m_TabsPos.size()) - 1));
    if (m_ContentPanel) {
        const engine::Vector2 at = m_ContentPanel->anchoredPosition();
        // The strip moves opposite to the page: to show the page at 1080 it goes to -1080.
        m_ContentPanel->SetAnchoredPosition(Lerp(at, {-m_TabsPos[index], at.y}, t));
    }
    if (m_BigTabMove && index < m_BigTabIconPos.size())
        m_BigTabMove->SetAnchoredPosition(Lerp(m_BigTabMove->anchoredPosition(), m_BigTabIconPos[index], t));
    if (index < m_LinePos.size()) {
        const auto& row = m_LinePos[index];
        for (size_t i = 0; i < m_LineRect.size() && i < row.size(); ++i)
            if (engine::RectTransform* line = m_LineRect[i].Get())
                line->SetAnchoredPosition(Lerp(line->anchoredPosition(), row[i], t));
    }
}

} // namespace Nalvo2
