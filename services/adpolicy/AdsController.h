#pragma once
// The game's ad policy: which banner shows per game event, when an interstitial is offered,
// which rewarded videos start and what a watched one grants. Every ad goes through the services
// hub's wrappers. The player's action behind an ad (the next level, a retry, a grant, the
// continue) is raised from this controller's own update once the ad has closed: never inside the
// ad's callback, never inside the event dispatch that asked for the ad.
#include <functional>
#include <optional>

#include "core/driver/EventController.h"
#include "core/events/EventInterfaces.h"
#include "engine/object/Component.h"
#include "engine/object/InterfaceRef.h"
#include "services/adpolicy/IContinueOffer.h"

namespace Nalvo2 {

class TreasureRewardData;
class UserData;

class AdsController : public engine::Component, public IEventBehaviour, public IEventListener {
public:
    // Real seconds between two interstitials.
    static constexpr float FULL_ADS_SPACING = 60.0f;

    void BehaviourStart(EventController* eventController) override;
    void BehaviourUpdate() override;
    void BehaviourFixedUpdate(float) override {}
    void OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) override;

    // The follow-up an interstitial event leads to, or none for any other event.
    static std::optional<GameEvent> FollowUpOf(GameEvent gameEvent);

    // Scene references.
    UserData* m_UserData = nullptr;
    TreasureRewardData* m_RewardGO = nullptr;
    // Found at start: the continue offer the continue video goes back to.
    engine::InterfaceRef<IContinueOffer> m_ScreenControl;

    // The layout variant of the tall-screen test; kept, nothing reads it yet.
    int abTestBanner = 0;

    bool IsWaitingInterstitial() const { return m_IsWaitCallback; }
    bool IsWaitingReward() const { return m_IsWaitCallbackReward; }

private:
    using Action = std::function<void()>;

    void OnBannerEvent(GameEvent gameEvent);
    void RequestInterstitial(GameEvent gameEvent);
    void OnFullAdsClosed();
    // Starts a rewarded video; `onWatched` runs in a later update once it was watched, `onSkipped`
    // (the continue video only) when it was skipped or none could be shown.
    void RequestReward(Action onWatched, Action onSkipped = nullptr);
    void OnRewardEvent(GameEvent gameEvent, const Box& sender, const Params& param);
    void RaiseRewardGo();
    void RunFollowUps();
    bool IsNoAds() const;
    void Raise(GameEvent gameEvent, const Params& param = {});

    EventController* m_EventController = nullptr;
    bool m_IsWaitCallback = false;
    bool m_IsDoneShowAds = false;
    GameEvent m_AdsGameEvent = GameEvent::PLAY;
    bool m_IsWaitCallbackReward = false;
    bool m_IsDoneShowAdsReward = false;
    bool m_IsSkipReward = false;
    Action m_SaveRewardDoneCallback;
    Action m_SaveRewardSkipCallback;
};

} // namespace Nalvo2
