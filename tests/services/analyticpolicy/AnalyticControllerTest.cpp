// The analytics mapping over the real services hub: each game event's analytics events as the
// Facebook sink receives them, the counters kept across runs, and payloads of the wrong type.
#include <cstdio>

#include "core/buttons/EventButton.h"
#include "core/components/LeaderboardType.h"
#include "core/systems/Systems.h"
#include "economy/shop/IapItem.h"
#include "gameplay/modes/ContinueConfig.h"
#include "screens/tutorial/TutorialSystem.h"
#include "services/IDataService.h"
#include "services/analyticpolicy/AnalyticController.h"
#include "services/records/GameProgressData.h"
#include "services/records/Reward.h"
#include "tests/support/ServicesScene.h"

using namespace Nalvo2;

namespace {

// "name value {key=value:type, ...}" of one sent event.
std::string Render(const Root::FacebookSdkStub::AppEvent& event) {
    // `%g` gives at most six significant digits, which fits with room to spare: 1.0 becomes "1"
    // and 3.493 stays "3.493".
    char value[32];
    std::snprintf(value, sizeof value, "%g", static_cast<double>(event.value));
    std::string out = event.name + " " + value;
    if (event.params.empty()) return out;
    out += " {";
    for (size_t i = 0; i < event.params.size(); ++i) {
        const auto& [key, boxed] = event.params[i];
        out += (i ? ", " : "") + key + "=";
        // The pointer form of `any_cast` yields null on another type instead of throwing. The type
        // goes into the text, so a number sent as text, or as another numeric type, does not pass
        // for an int.
        if (const int* n = std::any_cast<int>(&boxed)) out += std::to_string(*n) + ":int";
        else if (const std::string* s = std::any_cast<std::string>(&boxed)) out += *s + ":text";
        else out += "?";
    }
    return out + "}";
}

// Runs the controller inside the real services scene and reads what arrived at the Facebook stub.
// A test usually notes `SentCount` first and then compares `SentSince` that point, which leaves
// out events sent while the scene started.
struct Mapping : glimmer_test::ServicesTest {
    void Start() {
        BuildScene();
        analytics = engine::GameObject::Create("AnalyticController", root->transform())->AddComponent<AnalyticController>();
        // Set before the scene starts, so the controller has its progress record from its first
        // frame.
        analytics->m_GameProgress = &progress;
        StartScene();
        // Plays made before the aim tutorial is done are dropped, so it is marked done for every
        // test by default.
        Systems::Tutorial->SetDoneTutorialHand();
        // Until the sink is initialised events are held back; from here on they arrive as they are
        // raised.
        Root::SdkStubs::Facebook().SetInitialized(true);
    }
    void NextRun() {
        // Acts as an app restart: the scene and the process state go, while the saved counters
        // must remain. `Start` then points `analytics` at the new controller, as the old one went
        // with its scene.
        engine::Runtime::Reset();
        FreshProcess();
        Start();
    }
    // Mind the order: here the parameters come before the sender, the other way round from the
    // controller's own call.
    void Raise(GameEvent gameEvent, const Params& param = {}, const Box& sender = {}) {
        controller->RaiseEvent(gameEvent, sender, param);
    }
    // The mode travels as the sender and the level as a zero-based index, which the events report
    // plus one: index 4 is sent as level 5.
    void Play(Mode mode, int levelIndex) { Raise(GameEvent::LOG_PLAY, {levelIndex}, Box(mode)); }
    size_t SentCount() const { return Root::SdkStubs::Facebook().appEvents.size(); }
    // Returns rendered copies, so the texts stay good when more events arrive.
    std::vector<std::string> SentSince(size_t from) const {
        const auto& sent = Root::SdkStubs::Facebook().appEvents;
        std::vector<std::string> out;
        for (size_t i = from; i < sent.size(); ++i) out.push_back(Render(sent[i]));
        return out;
    }

    GameProgressData progress;
    AnalyticController* analytics = nullptr;
};

struct MappingCase {
    const char* name;
    // Most skill, continue and retry events carry no mode themselves; they take it from the last
    // play.
    Mode mode; // of the play before the event, at level 5
    GameEvent gameEvent;
    Params param;
    Box sender;
    // The full list in sending order; an empty one means that the event must send nothing.
    std::vector<std::string> sent;
};

struct EventMapping : Mapping, ::testing::WithParamInterface<MappingCase> {};

TEST_P(EventMapping, EachGameEventSendsItsNamedEventsWithTheirParameters) {
    const MappingCase& c = GetParam();
    Start();
    // Comes before the count is taken, so the play sets the mode and level without its own event
    // being compared.
    Play(c.mode, 4);
    const size_t from = SentCount();
    Raise(c.gameEvent, c.param, c.sender);
    EXPECT_EQ(SentSince(from), c.sent);
}

using E = GameEvent;
// Every finished reward video sends these two after the event that names its place.
const std::vector<std::string> kRewardTail{"Show Reward 1", "fb_mobile_spent_credits 1"};
std::vector<std::string> WithTail(std::string first) {
    std::vector<std::string> out{std::move(first)};
    out.insert(out.end(), kRewardTail.begin(), kRewardTail.end());
    return out;
}

// The purchase row expects 70 percent of the price: 4.99 * 0.7 = 3.493. Rapid has no level to
// report, so its skill event goes out without parameters and its play sends nothing. The retry
// from pause in Classic reports level 0 although the play before was at level 5. Ball ids go out
// as given, without the plus one that levels get. The first member of each row becomes the test's
// name, so it must be unique and free of spaces.
INSTANTIATE_TEST_SUITE_P(
    Events, EventMapping,
    ::testing::Values(
        MappingCase{"Lightning", Mode::Level, E::SKILL_LIGHTNING, {}, {}, {"Use Lightning 1 {Level=5:int}"}},
        MappingCase{"AddBallClassic", Mode::Classic, E::SKILL_ADD_BALLS, {}, {}, {"Use AddBall 1 {Classic=5:int}"}},
        MappingCase{"UndoHundred", Mode::OneHundred, E::SKILL_UNDO_SHOT, {}, {}, {"Use Undo 1 {100 Balls=5:int}"}},
        MappingCase{"UndoRapid", Mode::Rapid, E::SKILL_UNDO_SHOT, {}, {}, {"Use Undo 1"}},
        MappingCase{"TabShop", Mode::Level, E::CLICK_TAB_SHOP, {}, {}, {"Go Tab Shop 1", "Go Shop 1"}},
        MappingCase{"PopupShop", Mode::Level, E::OPEN_POPUP_SHOP, {PopupShopObjRaise::Playing}, {},
                    {"Go Popup Shop 1", "Go Shop 1"}},
        MappingCase{"Pause", Mode::Level, E::CLICK_PAUSE, {}, {}, {"Pause 1"}},
        MappingCase{"Continue", Mode::Level, E::CONTINUE_AFTER_LOSE, {ContinueConfig{}}, {},
                    {"Use Continue 1 {Level=5:int}"}},
        MappingCase{"PlayLevel", Mode::Level, E::LOG_PLAY, {6}, Box(Mode::Level), {"Play Level 1 {Level=7:int}"}},
        MappingCase{"PlayClassic", Mode::Level, E::LOG_PLAY, {0}, Box(Mode::Classic), {"Play Classic 1 {Level=1:int}"}},
        MappingCase{"PlayHundred", Mode::Level, E::LOG_PLAY, {2}, Box(Mode::OneHundred), {"Play 100 Balls 1 {Level=3:int}"}},
        MappingCase{"PlayRapid", Mode::Level, E::LOG_PLAY, {0}, Box(Mode::Rapid), {}},
        MappingCase{"BuyIap", Mode::Level, E::LOG_BUY_IAP, {}, Box(IapItem{"gold", "Gold Pack", 4.99f, 100, 0, 0, 0}),
                    {"Buy Gold Pack 3.493"}},
        MappingCase{"BuyBall", Mode::Level, E::LOG_BUY_BALL, {7}, {}, {"Buy Ball 1 {ID=7:int}"}},
        MappingCase{"FullAdLevel", Mode::Level, E::LOG_SHOW_FULL_AD, {}, {},
                    {"Show Full Ads 1 {Mode=Level:text}", "fb_mobile_achievement_unlocked 1"}},
        MappingCase{"FullAdHundred", Mode::OneHundred, E::LOG_SHOW_FULL_AD, {}, {},
                    {"Show Full Ads 1 {Mode=100 Balls:text}", "fb_mobile_achievement_unlocked 1"}},
        MappingCase{"FullAdRapid", Mode::Rapid, E::LOG_SHOW_FULL_AD, {}, {},
                    {"Show Full Ads 1", "fb_mobile_achievement_unlocked 1"}},
        MappingCase{"RetryGameOverLevel", Mode::Level, E::CLICK_RETRY_GAME_OVER, {}, {}, {"Retry Game Over 1 {Level=5:int}"}},
        MappingCase{"RetryPauseClassic", Mode::Classic, E::CLICK_RETRY_PAUSE, {}, {}, {"Retry Pause 1 {Level=0:int}"}},
        MappingCase{"FacebookLogin", Mode::Level, E::CLICK_FB_LOGIN, {}, {}, {"Facebook LB Login 1"}},
        MappingCase{"TabLeaderboard", Mode::Level, E::CLICK_TAB_LB, {}, {}, {"Go Leaderboard Tab 1"}},
        MappingCase{"Leaderboard", Mode::Level, E::LOG_LEADERBOARD, {Mode::OneHundred, LBType::Local}, {},
                    {"LB Local 1 {Mode=OneHundred:text}"}},
        MappingCase{"LeaderboardGlobal", Mode::Level, E::LOG_LEADERBOARD, {Mode::Rapid, LBType::Global}, {},
                    {"LB Global 1 {Mode=Rapid:text}"}},
        MappingCase{"TutDone", Mode::Level, E::LOG_TUT_DONE, {}, {}, {"Tut Done 1"}},
        MappingCase{"RefillLives", Mode::Level, E::CLICK_REFILL_LIFE_POPUP, {}, {}, {"Click-Refill-Lives 1"}},
        MappingCase{"BuyUndo", Mode::Level, E::LOG_BUY_SKILL, {RewardType::Undo, 3}, {}, {"buy_undo 3"}},
        MappingCase{"BuyLightning", Mode::Level, E::LOG_BUY_SKILL, {RewardType::Lightning, 1}, {}, {"buy_lightning 1"}},
        MappingCase{"BuyAddBall", Mode::Level, E::LOG_BUY_SKILL, {RewardType::AddBall, 2}, {}, {"buy_addball 2"}},
        MappingCase{"RewardShop", Mode::Level, E::AFTER_REWARD_DONE, {40}, {}, WithTail("Show Reward Shop 1")},
        MappingCase{"RewardDaily", Mode::Level, E::REWARD_DAILY_DONE, {}, {}, WithTail("Show Reward Daily 1")},
        MappingCase{"RewardGo", Mode::Level, E::REWARD_GO_DONE, {}, {}, WithTail("Show Reward GO 1")},
        MappingCase{"RewardContinue", Mode::Level, E::AFTER_CONTINUE_VIDEO_DONE, {}, {}, WithTail("Show Reward Continue 1")},
        MappingCase{"RewardSkill", Mode::Level, E::AFTER_REWARD_BUY_SKILL, {RewardType::Undo, 1}, {},
                    WithTail("Show Reward Buy Skill 1")},
        MappingCase{"PreviewCount", Mode::Level, E::LOG_PREVIEW_COUNT, {1, 2}, {}, {}},
        MappingCase{"Unmapped", Mode::Level, E::CLICK_NEXT_LEVEL, {}, {}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

} // namespace

TEST_F(Mapping, APurchaseAlsoGoesToFacebooksOwnPurchaseLogInDollars) {
    Start();
    Raise(GameEvent::LOG_BUY_IAP, {}, Box(IapItem{"gold", "Gold Pack", 4.99f, 100, 0, 0, 0}));
    // This log gets the full price, unlike the mapped event, which carries the reduced 3.493.
    EXPECT_EQ(Root::SdkStubs::Facebook().CallCount("LogPurchase 4.99 USD"), 1u);
}

TEST_F(Mapping, APlayIsReportedWithTheHighestLevelOnlyAfterTheAimTutorialAndOutsidePvp) {
    Start();
    progress.BestPassLevel = 8;
    Frames(2); // Firebase is up: the property reaches its sink at once
    // A reference to the stub's own list, so the later checks see what has been added since.
    const auto& properties = Root::SdkStubs::Firebase().userProperties;
    // A fresh tutorial system takes back what `Start` had marked as done.
    Systems::Tutorial = std::make_shared<TutorialSystem>(); // the aim-hand tutorial not shown yet
    size_t from = SentCount();
    Play(Mode::OneHundred, 3);
    EXPECT_TRUE(SentSince(from).empty());
    // Classic is the mode a controller starts with, so the dropped play of 100 Balls left no
    // trace.
    EXPECT_EQ(analytics->CurrentMode(), Mode::Classic) << "a play before the tutorial keeps the old mode";

    Systems::Tutorial->SetDoneTutorialHand();
    Components::PvpComponent = std::make_shared<PvpComponent>();
    Components::PvpComponent->isPlaying = true;
    Play(Mode::Level, 3);
    EXPECT_TRUE(SentSince(from).empty());
    // The index is kept as it was given, without the plus one used in the events.
    EXPECT_EQ(analytics->CurrentLevelID(), 3) << "the mode and level are kept during PvP";
    EXPECT_TRUE(properties.empty());

    Components::PvpComponent->isPlaying = false;
    Play(Mode::Level, 3);
    // `from` has not moved since the start, so this one event is all that the three plays sent.
    EXPECT_EQ(SentSince(from), std::vector<std::string>{"Play Level 1 {Level=4:int}"});
    // The property is the best passed level plus one: 8 gives "9". It too is sent once, as neither
    // blocked play set it.
    EXPECT_EQ(properties, (std::vector<std::pair<std::string, std::string>>{{"highest_level", "9"}}));
    // The component is global, so it is taken away for the tests that follow.
    Components::PvpComponent.reset();
}

TEST_F(Mapping, TheFiftiethInterstitialAndTheFifteenthVideoSinceInstallAreMarkedAcrossARestart) {
    Start();
    // Seeds both saved counters two short of their marks, so the first show after this is one
    // short and the next one hits.
    ServicesManager::DataNormal()->SetInt(AnalyticController::INTER_COUNT, 48);
    ServicesManager::DataNormal()->SetInt(AnalyticController::REWARD_COUNT, 13);
    size_t from = SentCount();
    Raise(GameEvent::LOG_SHOW_FULL_AD); // the 49th
    analytics->ShowRewardDoneEvent();   // the 14th
    // Two plain events each; neither counter is at its mark.
    EXPECT_EQ(SentSince(from).size(), 4u);

    NextRun();
    // Counted anew, because the restart also changes what has been sent so far.
    from = SentCount();
    Raise(GameEvent::LOG_SHOW_FULL_AD);
    // The count of 49 was saved in the run before, so this is the 50th and sends its two extra
    // events. The mode is Classic because this run has had no play yet.
    EXPECT_EQ(SentSince(from), (std::vector<std::string>{"Show Full Ads 1 {Mode=Classic:text}", "fb_mobile_achievement_unlocked 1",
                                                         "fb_mobile_level_achieved 1", "Inter_50 1"}));
    from = SentCount();
    analytics->ShowRewardDoneEvent();
    EXPECT_EQ(SentSince(from), (std::vector<std::string>{"Show Reward 1", "fb_mobile_spent_credits 1",
                                                         "fb_mobile_content_view 1", "Reward_15 1"}));
    from = SentCount();
    Raise(GameEvent::LOG_SHOW_FULL_AD);
    analytics->ShowRewardDoneEvent();
    // The 51st and the 16th are back to two events each: the marks answer to the exact number, not
    // to reaching it.
    EXPECT_EQ(SentSince(from).size(), 4u) << "each mark is sent once";
    EXPECT_EQ(ServicesManager::DataNormal()->GetInt(AnalyticController::INTER_COUNT, 0), 51);
    EXPECT_EQ(ServicesManager::DataNormal()->GetInt(AnalyticController::REWARD_COUNT, 0), 16);
}

// Straight to the handler: on the bus these layouts fail their check at the raise.
TEST_F(Mapping, APayloadOfTheWrongTypeIsLoggedAndIgnored) {
    Start();
    engine::LogCapture log;
    const size_t from = SentCount();
    // Takes the parameters first, like `Raise`, but calls the handler directly.
    const auto hand = [this](GameEvent gameEvent, const Params& param, const Box& sender = {}) {
        analytics->OnEventRaise(gameEvent, sender, param);
    };
    // The sender is right and only the level is text. The mode must not be stored before the level
    // has been checked, as the last line of the test shows.
    hand(GameEvent::LOG_PLAY, {std::string("4")}, Box(Mode::Level));
    hand(GameEvent::LOG_PLAY, {4}, Box(std::string("Level")));
    hand(GameEvent::LOG_BUY_IAP, {}, Box(std::string("Gold Pack")));
    hand(GameEvent::LOG_BUY_BALL, {2.5f});
    // Right types in the wrong order: each position is checked for its own type.
    hand(GameEvent::LOG_LEADERBOARD, {LBType::Local, Mode::Level});
    hand(GameEvent::LOG_BUY_SKILL, {3, RewardType::Undo});
    // The types fit here, but Ruby is not a skill that can be bought, so there is no event name
    // for it.
    hand(GameEvent::LOG_BUY_SKILL, {RewardType::Ruby, 3});
    EXPECT_TRUE(SentSince(from).empty());
    // One log line for each of the seven calls, so none is dropped silently.
    EXPECT_EQ(log.Count("; ignored"), 7u);
    EXPECT_EQ(analytics->CurrentMode(), Mode::Classic);
}

TEST_F(Mapping, QueuedEventsKeepTheirParametersWhenTheMapIsReusedForTheNext) {
    Start();
    // Turns the sink off again, so that the next events wait in the hub's queue.
    Root::SdkStubs::Facebook().SetInitialized(false);
    Raise(GameEvent::LOG_BUY_BALL, {3});
    Raise(GameEvent::LOG_BUY_BALL, {9});
    EXPECT_EQ(SentCount(), 0u);
    Root::SdkStubs::Facebook().SetInitialized(true);
    hub->PushCachedEvents();
    std::vector<std::string> sent = SentSince(0); // the hub's own install event came first
    // Guards the erase below, which steps back two places from the end.
    ASSERT_GE(sent.size(), 2u);
    sent.erase(sent.begin(), sent.end() - 2);
    // Had both queued events shared one parameter map, the second raise would have turned the
    // first into ID=9 as well.
    EXPECT_EQ(sent, (std::vector<std::string>{"Buy Ball 1 {ID=3:int}", "Buy Ball 1 {ID=9:int}"}));
}

TEST_F(Mapping, TheOperationsOtherFeaturesCallSendTheirOwnEvents) {
    Start();
    const size_t from = SentCount();
    // The last argument becomes part of the event's name and the 1 after it is the value, so the
    // second call reads "Use Continue 1 1". Level index 2 goes out as 3 for 100 Balls, and Rapid
    // again sends no level.
    analytics->ClickContinueEvent(Mode::OneHundred, 2, 3);
    analytics->ClickContinueEvent(Mode::Rapid, 2, 1);
    analytics->ClickLBGuestLogin();
    // The flag is sent as a number, true being 1.
    analytics->LogTester(true);
    EXPECT_EQ(SentSince(from), (std::vector<std::string>{"Use Continue 3 1 {100 Balls=3:int}", "Use Continue 1 1",
                                                         "Guest LB Login 1", "is_tester 1 {Tester=1:int}"}));
}
