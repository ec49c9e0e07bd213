#pragma once
// The paged how-to-play panel: one page at a time with "i/n" beneath, no back button on the
// first page and no next button on the last. The page index stays within the guide, and a guide
// without pages shows nothing.
#include <vector>

#include "core/events/EventInterfaces.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/ui/Text.h"

namespace Nalvo2 {

class HowToPlayController : public engine::Component, public IEventBehaviour, public IEventListener {
public:
    engine::Ref<engine::GameObject> m_PanelHowToPlay;
    std::vector<engine::Ref<engine::GameObject>> m_TutGuides;
    engine::Ref<engine::GameObject> m_BackBtn, m_NextBtn;
    engine::Ref<engine::Text> m_PageTxt;
    int m_TutLen = 0;
    int m_PreviousTut = 0;

    void BehaviourStart(EventController* eventController) override;
    void BehaviourUpdate() override {}
    void BehaviourFixedUpdate(float) override {}
    void OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) override;

    void ShowPanelTut();
    void HidePanelTut();
    void ShowTut(int tutId);

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<HowToPlayController>(*this); }
};

} // namespace Nalvo2
