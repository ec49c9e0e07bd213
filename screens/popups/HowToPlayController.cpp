/*
 * Pages through a guide one page at a time. Opening, next and back all end in ShowTut, which
 * clamps the page number and refreshes page, buttons and label together. BehaviourStart must run
 * first, because it counts the pages.
 */
#include "screens/popups/HowToPlayController.h"

#include <algorithm>
#include <string>

#include "core/ui_effects/ButtonEffects.h"
#include "screens/look/Layouts.h"

namespace Nalvo2 {
namespace {

void SetActive(const engine::Ref<engine::GameObject>& obj, bool on) {
    if (obj) obj->SetActive(on);
}

} // namespace

void HowToPlayController::BehaviourStart(EventController*) {
    SetActive(m_PanelHowToPlay, false);
    for (const auto& button : {m_BackBtn, m_NextBtn})
        if (button)
            if (auto* look = button->GetComponent<ButtonTut>()) look->Init();
    // Counted once, so a page added to the list later is not reachable until this runs again.
    m_TutLen = static_cast<int>(m_TutGuides.size());
    // All pages go off first, since ShowTut turns off only the one page it remembers.
    for (const auto& page : m_TutGuides) SetActive(page, false);
    ShowTut(0);
}

void HowToPlayController::OnEventRaise(GameEvent gameEvent, const Box&, const Params&) {
    switch (gameEvent) {
    case GameEvent::CLICK_HTP: ShowPanelTut(); break;
    case GameEvent::CLICK_NEXT_HTP: ShowTut(m_PreviousTut + 1); break;
    case GameEvent::CLICK_BACK_HTP: ShowTut(m_PreviousTut - 1); break;
    case GameEvent::CLICK_CLOSE_HTP: HidePanelTut(); break;
    default: break;
    }
}

void HowToPlayController::ShowPanelTut() {
    Layouts::ShowPopup(m_PanelHowToPlay.Get(), true);
    ShowTut(0);
}

void HowToPlayController::HidePanelTut() { Layouts::ShowPopup(m_PanelHowToPlay.Get(), false); }

// Kept within the guide: a press past the first or last page stays where it is.
void HowToPlayController::ShowTut(int tutId) {
    if (m_TutLen <= 0) return;
    const int id = std::clamp(tutId, 0, m_TutLen - 1);
    // m_PreviousTut holds the page now on screen. Hiding comes before showing because both can be
    // the same page: with 3 pages, next on the last asks for 3, is clamped to 2, and page 2 goes
    // off and on again.
    if (m_PreviousTut >= 0 && m_PreviousTut < m_TutLen) SetActive(m_TutGuides[static_cast<size_t>(m_PreviousTut)], false);
    SetActive(m_TutGuides[static_cast<size_t>(id)], true);
    m_PreviousTut = id;
    SetActive(m_BackBtn, id > 0);
    // A guide of one page gets neither button.
    SetActive(m_NextBtn, id < m_TutLen - 1);
    if (m_PageTxt) m_PageTxt->SetText(std::to_string(id + 1) + "/" + std::to_string(m_TutLen));
}

} // namespace Nalvo2
