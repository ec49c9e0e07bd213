#pragma once
// Turns game events into named analytics events and user properties, sent through the services
// hub to every analytics sink. Most events map by one table (name or names, and which level
// parameter they carry); the play, purchase, interstitial, leaderboard and skill events read
// their payload. Two counters kept across runs in the plain store mark the 50th interstitial
// and the 15th rewarded video since install. A payload of the wrong type is logged and ignored.
#include "core/components/Components.h"
#include "core/driver/EventController.h"
#include "core/events/EventInterfaces.h"
#include "engine/object/Component.h"
#include "services/AnalyticParams.h"

namespace Nalvo2 {

class GameProgressData;

class AnalyticController : public engine::Component, public IEventBehaviour, public IEventListener {
public:
    static constexpr const char* INTER_COUNT = "Inter_Count";
    static constexpr const char* REWARD_COUNT = "Reward_Count";

    void BehaviourStart(EventController* eventController) override;
    void BehaviourUpdate() override {}
    void BehaviourFixedUpdate(float) override {}
    void OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) override;

    // The common end of every watched rewarded video; other features call it for their own videos.
    void ShowRewardDoneEvent();
    // For features that report these themselves: the `count`th continue of a game in `mode` at
    // the 0-based `levelIndex`, a guest login from the leaderboard, and whether this is a tester.
    void ClickContinueEvent(Mode mode, int levelIndex, int count);
    void ClickLBGuestLogin();
    void LogTester(bool isTester);

    // Scene reference: the best level passed, for the "highest_level" property.
    GameProgressData* m_GameProgress = nullptr;

    Mode CurrentMode() const { return m_Mode; }
    int CurrentLevelID() const { return m_LevelID; }

private:
    bool OnMappedEvent(GameEvent gameEvent);
    void OnPlay(const Box& sender, const Params& param);
    void OnBuyIap(const Box& sender);
    void OnShowFullAd();
    void OnLeaderboard(const Params& param);
    void OnBuySkill(const Params& param);
    void OnBuyBall(const Params& param);
    // m_Param emptied, then {mode key: level + 1}; nothing in Rapid.
    void FillModeParam(Mode mode, int levelIndex);
    // m_Param emptied, then {"Level": level + 1 in Level mode, else 0}.
    void FillRetryParam();
    void Push(const char* eventName, float value = 1, bool withParams = false);
    // One more on a counter kept across runs; true when this is the `milestone`th.
    static bool CountUp(const char* key, int milestone);

    // One map, reused for every event that has parameters: the sinks keep their own copies.
    Root::AnalyticParams m_Param;
    Mode m_Mode = Mode::Classic;
    int m_LevelID = 0;
};

} // namespace Nalvo2
