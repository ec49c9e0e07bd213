#pragma once
// The continue offer after a loss: up to one continue per entry of the game's configuration
// (three in the shipped one), paid with rubies or, for the first when the remote "ContinueType"
// allows it and a video is ready, by a rewarded video through the ad policy. A paid or watched
// continue raises CONTINUE_AFTER_LOSE with the configuration in use; a refusal, the end of the
// countdown or an offer the configuration lacks raises TEST_GAME_OVER. Rubies short open the
// shop, and the offer comes back with a fresh countdown when it closes.
#include <functional>

#include "core/events/EventInterfaces.h"
#include "engine/object/Component.h"
#include "engine/object/GameObject.h"
#include "engine/object/Ref.h"
#include "engine/tween/Tween.h"
#include "gameplay/modes/ContinueConfig.h"
#include "screens/level/ContinueCount.h"
#include "services/adpolicy/IContinueOffer.h"

namespace Nalvo2 {

class EventController;
class UserData;

class ContinuePopup : public engine::Component,
                      public IEventBehaviour,
                      public IEventListener,
                      public IContinueOffer {
public:
    // The offer shown for the continue `n` of a game: the configuration (0 or 1) and whether
    // it is the video offer.
    struct Offer {
        int configType = 0;
        bool video = false;
        bool operator==(const Offer&) const = default;
    };
    static Offer ChooseOffer(int continueType, bool videoLoaded, int n);

    // Scene references.
    engine::Ref<engine::GameObject> m_ContinuePopupOld, m_ContinueRuby, m_ContinueGroupVideo, m_ContinueWatchVideo;
    engine::Ref<ContinueCount> m_ContinueCountOld;
    ContinueConfig m_ContinueConfigType0, m_ContinueConfigType1;
    UserData* m_UserData = nullptr;
    // The remote "ContinueType" (default 1) and whether a rewarded video is ready; the hub's by default.
    std::function<int()> m_ContinueType;
    std::function<bool()> m_IsVideoLoaded;

    void BehaviourStart(EventController* eventController) override { m_EventController = eventController; }
    void BehaviourUpdate() override {}
    void BehaviourFixedUpdate(float) override {}
    void OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) override;

    void ShowContinueOld();
    void CheckRubyWhenContinueClickOld();
    void ContinueAfterLoseOld() override;
    void CloseContinue();

    bool IsOpen() const { return m_ContinuePopupOld && m_ContinuePopupOld->activeSelf(); }
    const ContinueConfig& ConfigInUse() const { return m_ContinueConfigOld; }

    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<ContinuePopup>(*this); }

private:
    void SetContinueConfig(const ContinueConfig& config);
    void Show(bool on);
    void KillPulse();
    int ContinueCountNow() const;
    void Raise(GameEvent gameEvent, const Params& param = {});

    EventController* m_EventController = nullptr;
    ContinueConfig m_ContinueConfigOld;
    bool m_IsSetContinueConfig = false;
    bool m_ShopOpenedHere = false;
    engine::Tween m_ButtonTween;
};

} // namespace Nalvo2
