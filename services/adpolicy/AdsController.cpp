/*
 * Connects game events with the ads of the services hub: banners, interstitials and rewarded
 * videos. OnEventRaise sorts events into these paths. When an ad ends, its callback only sets
 * flags, and RunFollowUps, called from BehaviourUpdate, then raises the follow-up event or runs
 * the stored reward action. Each of the two ad kinds has one pending slot, so a new request
 * replaces the one before it.
 */
#include "services/adpolicy/AdsController.h"

#include <string>
#include <utility>

#include "core/components/Components.h"
#include "core/systems/Systems.h"
#include "economy/shop/IapItem.h"
#include "engine/log/Debug.h"
#include "engine/object/World.h"
#include "events/progress/ProgressSystems.h"
#include "services/hub/ServicesManager.h"
#include "services/records/TreasureRewardData.h"
#include "services/records/UserData.h"

namespace Nalvo2 {
namespace {

std::string NameOf(GameEvent gameEvent) { return std::string(GameEventName(gameEvent)); }

void LogBadPayload(GameEvent gameEvent, const char* expected) {
    engine::Debug::LogWarning("AdsController: " + NameOf(gameEvent) + " needs " + expected + "; ignored");
}

} // namespace

// Maps the event that asked for an interstitial to the one that carries on afterwards; both retry
// buttons lead to CLICK_RETRY. An event sent to RequestInterstitial needs a case here, or nothing
// is raised once the ad is over.
std::optional<GameEvent> AdsController::FollowUpOf(GameEvent gameEvent) {
    switch (gameEvent) {
    case GameEvent::CLICK_NEXT_LEVEL_SHOW_AD: return GameEvent::CLICK_NEXT_LEVEL;
    case GameEvent::CLICK_RETRY_PAUSE:
    case GameEvent::CLICK_RETRY_GAME_OVER: return GameEvent::CLICK_RETRY;
    case GameEvent::CLOSE_CONTINUE_ADS: return GameEvent::CLOSE_CONTINUE;
    case GameEvent::CLICK_MENU_AD: return GameEvent::CLICK_MENU;
    default: return std::nullopt;
    }
}

void AdsController::BehaviourStart(EventController* eventController) {
    engine::Debug::Log("Start AdsController");
    m_EventController = eventController;
    // The search goes by interface while m_ScreenControl is set from a Component, hence the cast;
    // it gives null for an offer that is no Component.
    if (IContinueOffer* offer = engine::World::Current().FindObjectOfType<IContinueOffer>(true))
        m_ScreenControl = dynamic_cast<engine::Component*>(offer);
    if (m_RewardGO) m_RewardGO->RandomReward();
}

// Missing user data counts as ads being allowed.
bool AdsController::IsNoAds() const { return m_UserData && m_UserData->IsNoAds; }

void AdsController::Raise(GameEvent gameEvent, const Params& param) {
    // Does nothing until BehaviourStart has supplied the event controller.
    if (m_EventController) m_EventController->RaiseEvent(gameEvent, Box(this), param);
}

void AdsController::OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) {
    switch (gameEvent) {
    case GameEvent::TEST_START_NEW:
    case GameEvent::CLICK_CLOSE_PAUSE:
    case GameEvent::TEST_GAME_OVER:
    case GameEvent::TEST_WIN:
    case GameEvent::CLICK_PAUSE:
    case GameEvent::CLICK_MENU:
    case GameEvent::ACTIVE_NO_ADS: OnBannerEvent(gameEvent); break;
    case GameEvent::SET_AB_BANNER:
        // A payload without an int leaves the previous value in place.
        if (const auto value = TryParam<int>(param, 0)) abTestBanner = *value;
        else LogBadPayload(gameEvent, "[int]");
        break;
    case GameEvent::CLICK_RETRY_GAME_OVER:
    case GameEvent::CLICK_NEXT_LEVEL_SHOW_AD:
    case GameEvent::CLICK_RETRY_PAUSE:
    case GameEvent::CLOSE_CONTINUE_ADS:
    case GameEvent::CLICK_MENU_AD: RequestInterstitial(gameEvent); break;
    case GameEvent::RANDOM_REWARD_GO: RaiseRewardGo(); break;
    case GameEvent::RUBY_REWARD_CLICK:
    case GameEvent::REWARD_DAILY_CLICK:
    case GameEvent::REWARD_GO_CLICK:
    case GameEvent::REWARD_BUY_SKILL_CLICK:
    case GameEvent::CLICK_CONTINUE_VIDEO: OnRewardEvent(gameEvent, sender, param); break;
    default: break;
    }
}

// ---- Banners ----

void AdsController::OnBannerEvent(GameEvent gameEvent) {
    ServicesManager* hub = ServicesManager::Instance();
    if (!hub) return;
    switch (gameEvent) {
    case GameEvent::TEST_START_NEW:
        // A Level game keeps the banner the level screen had.
        if (Components::GameMode == Mode::Level) return;
        [[fallthrough]];
    case GameEvent::CLICK_CLOSE_PAUSE:
        // Hiding applies to every player; only showing a banner depends on IsNoAds.
        hub->HideBannerTop();
        if (!IsNoAds()) hub->ShowBannerBot();
        return;
    case GameEvent::CLICK_MENU:
    case GameEvent::ACTIVE_NO_ADS:
        hub->HideBannerBot();
        hub->HideBannerTop();
        return;
    // Pause, win and game over arrive here, where the bottom banner gives way to the top one.
    default:
        if (IsNoAds()) return;
        hub->HideBannerBot();
        hub->ShowBannerTop();
        return;
    }
}

// ---- Interstitials ----

void AdsController::RequestInterstitial(GameEvent gameEvent) {
    ServicesManager* hub = ServicesManager::Instance();
    // The banners go as soon as the menu is asked for, before the interstitial and before
    // CLICK_MENU follows.
    if (gameEvent == GameEvent::CLICK_MENU_AD && hub) {
        hub->HideBannerBot();
        hub->HideBannerTop();
    }
    // The request is recorded before anything can report its end. OnFullAdsClosed may run within
    // this very call, and resetting the flags after it would lose the follow-up.
    m_AdsGameEvent = gameEvent;
    m_IsWaitCallback = true;
    m_IsDoneShowAds = false;
    engine::Debug::Log("Game event before:" + NameOf(gameEvent));
    // With no ad to show, the request counts as closed at once, so the game still moves on at the
    // next update through the same path.
    if (IsNoAds() || !hub) {
        OnFullAdsClosed();
        return;
    }
    // The hub's callbacks hold a Ref and test it, so one that arrives after this controller is
    // gone does nothing.
    const engine::Ref<AdsController> self(this);
    hub->ShowFullAdsWithTime(
        FULL_ADS_SPACING,
        [self] {
            if (self) self->OnFullAdsClosed();
        },
        [self] {
            if (self) self->Raise(GameEvent::LOG_SHOW_FULL_AD);
        });
}

// Only a flag: the follow-up waits for the next update.
void AdsController::OnFullAdsClosed() {
    engine::Debug::Log("Full ads closed: " + NameOf(m_AdsGameEvent));
    m_IsDoneShowAds = true;
}

// ---- Rewarded videos ----

void AdsController::RequestReward(Action onWatched, Action onSkipped) {
    m_IsWaitCallbackReward = true;
    m_IsDoneShowAdsReward = false;
    m_SaveRewardDoneCallback = std::move(onWatched);
    // Must be read before onSkipped is moved from on the next line, after which its content is
    // unspecified.
    const bool isContinue = static_cast<bool>(onSkipped);
    m_SaveRewardSkipCallback = std::move(onSkipped);
    ServicesManager* hub = ServicesManager::Instance();
    if (!hub) {
        engine::Debug::LogWarning("AdsController: no services hub; the video request stays open");
        return;
    }
    const engine::Ref<AdsController> self(this);
    ServicesManager::Action close = [self] {
        if (!self) return;
        self->m_IsDoneShowAdsReward = true;
        self->m_IsSkipReward = false;
    };
    // Both stay empty unless the caller gave a skip action, so ordinary rewards offer the hub
    // nothing to call for a skip.
    ServicesManager::Action skip, canShow;
    if (isContinue) {
        skip = [self] {
            if (!self) return;
            self->m_IsDoneShowAdsReward = true;
            self->m_IsSkipReward = true;
        };
        canShow = [self] {
            if (self) self->Raise(GameEvent::STOP_TIME_COUNT_CONTINUE);
        };
    }
    hub->ShowRewardAds(std::move(close), std::move(skip), std::move(canShow));
}

// Each case checks what it needs before requesting a video, then hands over the action to run
// after it. These actions capture a plain this because the controller itself stores and runs them,
// unlike the callbacks given to the hub.
void AdsController::OnRewardEvent(GameEvent gameEvent, const Box& sender, const Params& param) {
    switch (gameEvent) {
    case GameEvent::RUBY_REWARD_CLICK: {
        const IapItem* item = sender.TryGet<IapItem>();
        if (!item) return LogBadPayload(gameEvent, "the offer's IapItem as sender");
        if (!m_UserData || m_UserData->RewardVideoCount < 1) return;
        // The amount is copied now, so the action does not depend on the item still existing when
        // the video ends.
        const int amount = item->Ruby;
        RequestReward([this, amount] {
            m_UserData->ClaimReward(RewardType::Ruby, amount);
            // Raised after ClaimReward so that the event carries the balance left by the claim.
            Raise(GameEvent::UPDATE_RUBY, {m_UserData->Ruby});
            Raise(GameEvent::AFTER_REWARD_DONE, {amount});
            Raise(GameEvent::SHOW_REWARD_EFFECT, {RewardType::Ruby, amount});
            if (Systems::WeeklyEvent) Systems::WeeklyEvent->OnWatchVideoInShop();
        });
        return;
    }
    case GameEvent::REWARD_DAILY_CLICK: {
        const auto rubies = TryParam<int>(param, 0);
        if (!rubies) return LogBadPayload(gameEvent, "[int rubies]");
        if (!m_UserData) return;
        const int amount = *rubies;
        RequestReward([this, amount] {
            m_UserData->ClaimReward(RewardType::Ruby, amount);
            Raise(GameEvent::UPDATE_RUBY, {m_UserData->Ruby});
            Raise(GameEvent::REWARD_DAILY_DONE);
            Raise(GameEvent::SHOW_REWARD_EFFECT, {RewardType::Ruby, amount});
        });
        return;
    }
    case GameEvent::REWARD_GO_CLICK: {
        if (!m_UserData || !m_RewardGO) return;
        // The reward the win panel announced is the one granted, however late the video ends.
        const std::optional<RewardWithRatio> reward = m_RewardGO->GetCurrentReward();
        if (!reward) return;
        const Reward granted{reward->Type, reward->Amount};
        RequestReward([this, granted] {
            // Of the reward actions, only this one also calls ResetTimeFullAds.
            if (ServicesManager* hub = ServicesManager::Instance()) hub->ResetTimeFullAds();
            m_UserData->ClaimReward(granted.Type, granted.Amount);
            Raise(GameEvent::UPDATE_RUBY, {m_UserData->Ruby});
            Raise(GameEvent::REWARD_GO_DONE);
            Raise(GameEvent::SHOW_REWARD_EFFECT, {granted.Type, granted.Amount});
        });
        return;
    }
    case GameEvent::REWARD_BUY_SKILL_CLICK: {
        const auto type = TryParam<RewardType>(param, 0);
        const auto amount = TryParam<int>(param, 1);
        if (!type || !amount) return LogBadPayload(gameEvent, "[RewardType, int]");
        // No user data changes here: the type and amount are passed on with
        // AFTER_REWARD_BUY_SKILL.
        RequestReward([this, type = *type, amount = *amount] { Raise(GameEvent::AFTER_REWARD_BUY_SKILL, {type, amount}); });
        return;
    }
    case GameEvent::CLICK_CONTINUE_VIDEO:
        // The only request with a skip action, which also makes RequestReward raise
        // STOP_TIME_COUNT_CONTINUE from the hub's canShow callback.
        RequestReward(
            [this] {
                Raise(GameEvent::AFTER_CONTINUE_VIDEO_DONE);
                // The offer is looked up when the action runs, as it may have gone while the video
                // played.
                if (IContinueOffer* offer = m_ScreenControl.Get()) offer->ContinueAfterLoseOld();
                else engine::Debug::LogWarning("AdsController: no continue offer to go back to");
            },
            [this] { Raise(GameEvent::AFTER_CONTINUE_VIDEO_SKIP); });
        return;
    default: return;
    }
}

void AdsController::RaiseRewardGo() {
    if (!m_RewardGO) return;
    // The new draw becomes the current reward, the same one REWARD_GO_CLICK reads later, so the
    // amount announced and the amount granted agree until the next draw.
    m_RewardGO->RandomReward();
    const std::optional<RewardWithRatio> reward = m_RewardGO->GetCurrentReward();
    if (!reward) return;
    Raise(GameEvent::SET_REWARD_GO, {reward->Type, reward->Amount});
}

// ---- The frame ----

void AdsController::BehaviourUpdate() { RunFollowUps(); }

void AdsController::RunFollowUps() {
    if (m_IsWaitCallback && m_IsDoneShowAds) {
        // Cleared before the event is raised: a handler may request another interstitial at once,
        // and clearing afterwards would wipe that request.
        m_IsWaitCallback = false;
        m_IsDoneShowAds = false;
        engine::Debug::Log("Game event callback:" + NameOf(m_AdsGameEvent));
        if (const std::optional<GameEvent> followUp = FollowUpOf(m_AdsGameEvent)) Raise(*followUp);
    }
    if (m_IsWaitCallbackReward && m_IsDoneShowAdsReward) {
        m_IsWaitCallbackReward = false;
        m_IsDoneShowAdsReward = false;
        // The chosen action is moved out before it runs, so it can request another video without
        // overwriting itself while running. The action not chosen stays stored until the next
        // request replaces it.
        Action action = std::exchange(m_IsSkipReward ? m_SaveRewardSkipCallback : m_SaveRewardDoneCallback, nullptr);
        // Reset so that a skip does not carry over to the next video.
        m_IsSkipReward = false;
        if (action) action();
    }
}

} // namespace Nalvo2
