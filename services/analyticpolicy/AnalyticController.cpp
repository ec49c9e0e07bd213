/*
 * Translates raised game events into pushes to the services hub. An event is first looked up in a
 * static table whose rows need no payload; only when no row matches does a handler unpack the
 * sender or the parameters. The mode and level index kept from the last accepted LOG_PLAY feed the
 * skill, continue, retry and interstitial events that come later, so those describe the game last
 * reported as played. Handlers with parameters refill the shared m_Param and push straight after
 * it.
 */
#include "services/analyticpolicy/AnalyticController.h"

#include <string>
#include <vector>

#include "core/components/LeaderboardType.h"
#include "core/systems/Systems.h"
#include "economy/shop/IapItem.h"
#include "engine/log/Debug.h"
#include "screens/tutorial/TutorialSystem.h"
#include "services/IDataService.h"
#include "services/hub/ServicesManager.h"
#include "services/records/GameProgressData.h"
#include "services/records/Reward.h"
#include "services/sdk/SdkStubs.h"

namespace Nalvo2 {
namespace {

// Which level parameter the first analytics event of a mapping carries.
enum class LevelParam { None, ByMode, Retry };

// One game event and what it pushes. The parameters chosen by `param` go with the first name only;
// further names and the rewarded-video tail go without.
struct Mapping {
    GameEvent gameEvent;
    std::vector<const char*> names; // sent in order, value 1
    LevelParam param;
    bool rewardTail; // then the common end of a watched video
};

// The events whose analytics need nothing from their payload.
const std::vector<Mapping>& Table() {
    // Searched from the top and the first match wins, so a second row for the same event would
    // never be reached. Another name for an event belongs in its existing row.
    static const std::vector<Mapping> table{
        {GameEvent::SKILL_LIGHTNING, {"Use Lightning"}, LevelParam::ByMode, false},
        {GameEvent::SKILL_ADD_BALLS, {"Use AddBall"}, LevelParam::ByMode, false},
        {GameEvent::SKILL_UNDO_SHOT, {"Use Undo"}, LevelParam::ByMode, false},
        {GameEvent::CLICK_TAB_SHOP, {"Go Tab Shop", "Go Shop"}, LevelParam::None, false},
        {GameEvent::OPEN_POPUP_SHOP, {"Go Popup Shop", "Go Shop"}, LevelParam::None, false},
        {GameEvent::CLICK_PAUSE, {"Pause"}, LevelParam::None, false},
        {GameEvent::CONTINUE_AFTER_LOSE, {"Use Continue"}, LevelParam::ByMode, false},
        {GameEvent::CLICK_RETRY_GAME_OVER, {"Retry Game Over"}, LevelParam::Retry, false},
        {GameEvent::CLICK_RETRY_PAUSE, {"Retry Pause"}, LevelParam::Retry, false},
        {GameEvent::CLICK_FB_LOGIN, {"Facebook LB Login"}, LevelParam::None, false},
        {GameEvent::CLICK_TAB_LB, {"Go Leaderboard Tab"}, LevelParam::None, false},
        {GameEvent::LOG_TUT_DONE, {"Tut Done"}, LevelParam::None, false},
        {GameEvent::CLICK_REFILL_LIFE_POPUP, {"Click-Refill-Lives"}, LevelParam::None, false},
        {GameEvent::AFTER_REWARD_DONE, {"Show Reward Shop"}, LevelParam::None, true},
        {GameEvent::REWARD_DAILY_DONE, {"Show Reward Daily"}, LevelParam::None, true},
        {GameEvent::REWARD_GO_DONE, {"Show Reward GO"}, LevelParam::None, true},
        {GameEvent::AFTER_CONTINUE_VIDEO_DONE, {"Show Reward Continue"}, LevelParam::None, true},
        {GameEvent::AFTER_REWARD_BUY_SKILL, {"Show Reward Buy Skill"}, LevelParam::None, true},
    };
    return table;
}

// The parameter key of the skill and continue events; none in Rapid.
const char* ModeKey(Mode mode) {
    switch (mode) {
    case Mode::Classic: return "Classic";
    case Mode::OneHundred: return "100 Balls";
    case Mode::Level: return "Level";
    case Mode::Rapid: return nullptr;
    }
    return nullptr;
}

// Null makes OnPlay write a log line instead of pushing an event.
const char* PlayEventName(Mode mode) {
    switch (mode) {
    case Mode::Classic: return "Play Classic";
    case Mode::Level: return "Play Level";
    case Mode::OneHundred: return "Play 100 Balls";
    case Mode::Rapid: return nullptr;
    }
    return nullptr;
}

// Used for the log and the leaderboard event. It spells OneHundred differently from ModeKey and
// OnShowFullAd, which send "100 Balls", so these helpers cannot replace one another without
// changing the reported data.
const char* ModeName(Mode mode) {
    switch (mode) {
    case Mode::Classic: return "Classic";
    case Mode::Level: return "Level";
    case Mode::OneHundred: return "OneHundred";
    case Mode::Rapid: return "Rapid";
    }
    return "Classic";
}

// Null marks a reward type that is not a skill; OnBuySkill then ignores the event.
const char* BuySkillName(RewardType type) {
    switch (type) {
    case RewardType::Lightning: return "buy_lightning";
    case RewardType::Undo: return "buy_undo";
    case RewardType::AddBall: return "buy_addball";
    default: return nullptr;
    }
}

// `expected` completes the phrase "needs ...". Handlers return this void call, which logs and
// leaves in one statement.
void LogIgnored(GameEvent gameEvent, const char* expected) {
    engine::Debug::LogWarning("AnalyticController: " + std::string(GameEventName(gameEvent)) + " needs " + expected +
                              "; ignored");
}

} // namespace

void AnalyticController::BehaviourStart(EventController*) { m_Param.clear(); }

void AnalyticController::OnEventRaise(GameEvent gameEvent, const Box& sender, const Params& param) {
    if (OnMappedEvent(gameEvent)) return;
    switch (gameEvent) {
    case GameEvent::LOG_PLAY: OnPlay(sender, param); return;
    case GameEvent::LOG_BUY_IAP: OnBuyIap(sender); return;
    case GameEvent::LOG_BUY_BALL: OnBuyBall(param); return;
    case GameEvent::LOG_SHOW_FULL_AD: OnShowFullAd(); return;
    case GameEvent::LOG_LEADERBOARD: OnLeaderboard(param); return;
    case GameEvent::LOG_BUY_SKILL: OnBuySkill(param); return;
    default: return; // LOG_PREVIEW_COUNT among them: nothing is sent for it
    }
}

// Returns false only when no row matches, which lets OnEventRaise go on to the payload handlers.
bool AnalyticController::OnMappedEvent(GameEvent gameEvent) {
    for (const Mapping& mapping : Table()) {
        if (mapping.gameEvent != gameEvent) continue;
        bool withParams = false;
        if (mapping.param == LevelParam::ByMode) {
            FillModeParam(m_Mode, m_LevelID);
            // Rapid has no mode key, so the set stays empty and the event goes without parameters.
            // For SKILL_UNDO_SHOT in Level mode at index 4, "Use Undo" carries Level = 5.
            withParams = !m_Param.empty();
        } else if (mapping.param == LevelParam::Retry) {
            FillRetryParam();
            withParams = true;
        }
        for (size_t i = 0; i < mapping.names.size(); ++i) Push(mapping.names[i], 1, withParams && i == 0);
        if (mapping.rewardTail) ShowRewardDoneEvent();
        return true;
    }
    return false;
}

void AnalyticController::FillModeParam(Mode mode, int levelIndex) {
    // Entries are appended, so without this the parameters of an earlier event would go out again
    // with this one.
    m_Param.clear();
    if (const char* key = ModeKey(mode)) m_Param.emplace_back(key, levelIndex + 1);
}

void AnalyticController::FillRetryParam() {
    m_Param.clear();
    // Reported levels start at 1, so 0 can only mean that the retry was outside Level mode.
    m_Param.emplace_back("Level", m_Mode == Mode::Level ? m_LevelID + 1 : 0);
}

void AnalyticController::Push(const char* eventName, float value, bool withParams) {
    ServicesManager* hub = ServicesManager::Instance();
    if (!hub) return;
    // An event pushed without parameters gets a fresh empty set, so whatever an earlier event left
    // in m_Param does not leak into it. With no hub the event is dropped, not queued.
    hub->PushEvent(eventName, value, withParams ? m_Param : Root::AnalyticParams{});
}

bool AnalyticController::CountUp(const char* key, int milestone) {
    Root::IDataService* data = ServicesManager::DataNormal();
    if (!data) return false;
    // Read and written back on every report, so the count runs across runs of the game.
    const int before = data->GetInt(key, 0);
    data->SetInt(key, before + 1);
    // Equality rather than at-least makes the milestone fire once: for 50, a stored 49 gives true
    // and the next call, reading 50, gives false. Without a data service nothing is counted.
    return before == milestone - 1;
}

void AnalyticController::OnPlay(const Box& sender, const Params& param) {
    const Mode* mode = sender.TryGet<Mode>();
    const auto index = TryParam<int>(param, 0);
    if (!mode || !index) return LogIgnored(GameEvent::LOG_PLAY, "a Mode as sender and [int level index]");
    // Returns before anything is stored, so until the tutorial hand is done later events keep the
    // previous mode and level.
    if (!Systems::Tutorial || !Systems::Tutorial->IsDoneTutorialHand()) return;
    m_Mode = *mode;
    m_LevelID = *index;
    // Checked after the mode and level are stored: a PvP play still updates what later events
    // report, but sends neither a play event nor the property below.
    if (Components::PvpComponent && Components::PvpComponent->isPlaying) return;
    engine::Debug::Log(std::string(ModeName(m_Mode)) + ":" + std::to_string(m_LevelID));
    if (const char* name = PlayEventName(m_Mode)) {
        m_Param.clear();
        m_Param.emplace_back("Level", m_LevelID + 1);
        Push(name, 1, true);
    } else {
        // Rapid has no play event of its own; an event without a name would reach no sink sensibly.
        engine::Debug::Log("AnalyticController: Rapid plays are not reported");
    }
    // Sent on every play that gets this far, Rapid included. The scene reference may be unset, and
    // then only the property is skipped.
    if (ServicesManager* hub = ServicesManager::Instance(); hub && m_GameProgress)
        hub->SetUserProperty("highest_level", std::to_string(m_GameProgress->BestPassLevel + 1));
}

void AnalyticController::OnBuyIap(const Box& sender) {
    const IapItem* item = sender.TryGet<IapItem>();
    if (!item) return LogIgnored(GameEvent::LOG_BUY_IAP, "the bought IapItem as sender");
    // The pushed value is 0.7 of the price while Facebook receives the full price: an item at 10
    // gives 7 here and 10 below. The joined name is a temporary that lives until Push returns.
    Push(("Buy " + item->Name).c_str(), item->Price * 0.7f);
    Root::SdkStubs::Facebook().LogPurchase(item->Price, "USD");
}

void AnalyticController::OnBuyBall(const Params& param) {
    const auto id = TryParam<int>(param, 0);
    if (!id) return LogIgnored(GameEvent::LOG_BUY_BALL, "[int ball id]");
    engine::Debug::Log("Buy Ball:" + std::to_string(*id));
    m_Param.clear();
    m_Param.emplace_back("ID", *id);
    Push("Buy Ball", 1, true);
}

void AnalyticController::OnShowFullAd() {
    engine::Debug::Log("Log show full ads");
    m_Param.clear();
    // At most one line applies, and Rapid adds nothing. The explicit std::string fixes the type
    // held in the parameter, which sinks may test exactly.
    if (m_Mode == Mode::Classic) m_Param.emplace_back("Mode", std::string("Classic"));
    if (m_Mode == Mode::OneHundred) m_Param.emplace_back("Mode", std::string("100 Balls"));
    if (m_Mode == Mode::Level) m_Param.emplace_back("Mode", std::string("Level"));
    Push("Show Full Ads", 1, !m_Param.empty());
    Push("fb_mobile_achievement_unlocked");
    // Counts interstitials of all modes together. The 50th sends these two events on top of the
    // regular two.
    if (CountUp(INTER_COUNT, 50)) {
        Push("fb_mobile_level_achieved");
        Push("Inter_50");
    }
}

// Also reached through the table rows with rewardTail set. A feature that raises one of those
// events must not call this as well, or the video is counted twice.
void AnalyticController::ShowRewardDoneEvent() {
    engine::Debug::Log("Show reward");
    Push("Show Reward");
    Push("fb_mobile_spent_credits");
    if (CountUp(REWARD_COUNT, 15)) {
        Push("fb_mobile_content_view");
        Push("Reward_15");
    }
}

// Uses the caller's mode and level and leaves the stored ones alone. The count becomes part of the
// event name, so a third continue is sent as "Use Continue 3".
void AnalyticController::ClickContinueEvent(Mode mode, int levelIndex, int count) {
    FillModeParam(mode, levelIndex);
    Push(("Use Continue " + std::to_string(count)).c_str(), 1, !m_Param.empty());
}

void AnalyticController::ClickLBGuestLogin() { Push("Guest LB Login"); }

// The flag goes as 1 or 0: a boolean parameter has no analytics type and would be dropped.
void AnalyticController::LogTester(bool isTester) {
    m_Param.clear();
    m_Param.emplace_back("Tester", isTester ? 1 : 0);
    Push("is_tester", 1, true);
}

void AnalyticController::OnLeaderboard(const Params& param) {
    const auto mode = TryParam<Mode>(param, 0);
    const auto type = TryParam<LBType>(param, 1);
    // The mode comes from the payload, not from m_Mode, because a leaderboard can be opened for a
    // mode other than the one last played.
    if (!mode || !type) return LogIgnored(GameEvent::LOG_LEADERBOARD, "[Mode, LBType]");
    m_Param.clear();
    m_Param.emplace_back("Mode", std::string(ModeName(*mode)));
    Push(*type == LBType::Global ? "LB Global" : "LB Local", 1, true);
}

void AnalyticController::OnBuySkill(const Params& param) {
    const auto type = TryParam<RewardType>(param, 0);
    const auto amount = TryParam<int>(param, 1);
    if (!type || !amount) return LogIgnored(GameEvent::LOG_BUY_SKILL, "[RewardType, int amount]");
    const char* name = BuySkillName(*type);
    if (!name) return LogIgnored(GameEvent::LOG_BUY_SKILL, "a skill (Lightning, Undo or AddBall)");
    // The amount travels as the event value, not as a parameter: three undos give "buy_undo" with
    // value 3.
    Push(name, static_cast<float>(*amount));
}

} // namespace Nalvo2
