// The ad policy over the real services hub and the AppLovin stand-in: banners per event, the
// interstitial spacing and its follow-ups, the five rewarded flows and what they grant.
#include <algorithm>
#include <set>

#include "core/components/Components.h"
#include "core/systems/Systems.h"
#include "economy/shop/IapItem.h"
#include "engine/object/Time.h"
#include "events/progress/ProgressSystems.h"
#include "services/adpolicy/AdsController.h"
#include "services/records/TreasureRewardData.h"
#include "tests/support/ServicesScene.h"

using namespace Nalvo2;

namespace {

// The continue offer on screen: it counts how often the policy sends the player back to the game.
class ContinueOffer final : public engine::Component, public IContinueOffer {
public:
    int continued = 0;
    // Runs inside the call, so a test can look at what had been raised by that moment.
    std::function<void()> onContinue;
    void ContinueAfterLoseOld() override {
        ++continued;
        if (onContinue) onContinue();
    }
};

// Stands in for the weekly event system and counts the shop videos it is told of, in place of the
// real reaction.
class WeeklyLog : public WeeklyEventSystem {
public:
    int shopVideos = 0;
    void OnWatchVideoInShop() override { ++shopVideos; }
};

// Holds the data and the scene for the ad policy tests. SetUp fills in only the data; a test calls
// Start itself, so it can first change what the scene should start with, such as the no-ads flag
// or the stub's load failures. After Start it raises events, runs frames and looks at the events
// heard and the calls the stub recorded.
struct AdPolicy : glimmer_test::ServicesTest {
    void SetUp() override {
        ServicesTest::SetUp();
        // The ids "inter" and "reward" come back in the stub's recorded calls, where
        // InterstitialShows and VideoShows look for them.
        config.ApplovinConfig.android = {"test-sdk-key", "inter", "banner", "reward"};
        Root::PrefsHost::Prefs().SetInt(config.GDPR_KEY, 1); // the ad network starts with the scene
        rewardGo.Rewards = {RewardWithRatio{{RewardType::Lightning, 2}, 1.0f}, RewardWithRatio{{RewardType::Ruby, 30}, 1.0f}};
        userData.Ruby = 100;
        // The mode is global, so it is set here and put back in TearDown for the tests that
        // follow.
        Components::GameMode = Mode::Level;
    }
    void TearDown() override {
        Components::GameMode = Mode::Level;
        ServicesTest::TearDown();
    }
    void Start() {
        BuildScene();
        ads = engine::GameObject::Create("AdsController", root->transform())->AddComponent<AdsController>();
        // The policy gets plain pointers to the fixture's own data before the scene starts, so a
        // test can change userData later and the policy sees it.
        ads->m_UserData = &userData;
        ads->m_RewardGO = &rewardGo;
        offer = engine::GameObject::Create("ContinueOffer", root->transform())->AddComponent<ContinueOffer>();
        StartScene();
        Systems::WeeklyEvent = weekly;
        Frames(3); // the ad network is up and its first ads loaded
    }
    // Takes the parameters before the sender, the other way round from RaiseEvent, because more
    // tests pass parameters than a sender.
    void Raise(GameEvent gameEvent, const Params& param = {}, const Box& sender = {}) {
        controller->RaiseEvent(gameEvent, sender, param);
    }
    // What was heard since `from`, among the events this controller raises.
    std::vector<GameEvent> RaisedSince(size_t from) const {
        // The clicks that ask for an ad or a video are left out, so a result holds only what came
        // in answer to them.
        static const std::set<GameEvent> policyEvents{
            GameEvent::CLICK_NEXT_LEVEL,       GameEvent::CLICK_RETRY,           GameEvent::CLOSE_CONTINUE,
            GameEvent::CLICK_MENU,             GameEvent::LOG_SHOW_FULL_AD,      GameEvent::UPDATE_RUBY,
            GameEvent::AFTER_REWARD_DONE,      GameEvent::SHOW_REWARD_EFFECT,    GameEvent::REWARD_DAILY_DONE,
            GameEvent::REWARD_GO_DONE,         GameEvent::AFTER_REWARD_BUY_SKILL, GameEvent::AFTER_CONTINUE_VIDEO_DONE,
            GameEvent::AFTER_CONTINUE_VIDEO_SKIP, GameEvent::STOP_TIME_COUNT_CONTINUE, GameEvent::SET_REWARD_GO};
        std::vector<GameEvent> out;
        for (size_t i = from; i < events->heard.size(); ++i)
            if (policyEvents.count(events->heard[i])) out.push_back(events->heard[i]);
        return out;
    }
    const Params& LastParams(GameEvent gameEvent) const {
        // Counts down without going below zero: the test compares i before lowering it, so the
        // body sees the last index first and 0 last, and an empty list skips the loop.
        for (size_t i = events->heard.size(); i-- > 0;)
            if (events->heard[i] == gameEvent) return events->params[i];
        // Static, so the returned reference stays valid when the event was never heard.
        static const Params none;
        return none;
    }
    size_t InterstitialShows() const { return Root::SdkStubs::AppLovin().CallCount("ShowInterstitial inter"); }
    size_t VideoShows() const { return Root::SdkStubs::AppLovin().CallCount("ShowRewardedAd reward"); }
    // Measured in real time from the hub's own mark, which a finished rewarded video moves as well
    // as an interstitial.
    float SinceLastAd() const { return engine::Time::realtimeSinceStartup() - hub->LastFullAdsTime(); }

    TreasureRewardData rewardGo;
    std::shared_ptr<WeeklyLog> weekly = std::make_shared<WeeklyLog>();
    AdsController* ads = nullptr;
    ContinueOffer* offer = nullptr;
};

} // namespace

// ---- Interstitials ----

struct SpacingCase {
    // The wait after the first ad, and whether the second request then shows another.
    float secondsSinceLastAd;
    bool shown;
};

struct InterstitialSpacing : AdPolicy, ::testing::WithParamInterface<SpacingCase> {};

TEST_P(InterstitialSpacing, ASecondAdWaitsSixtySecondsOfRealTimeButTheFollowUpAlwaysComes) {
    Start();
    Raise(GameEvent::CLICK_NEXT_LEVEL_SHOW_AD);
    Frames(3);
    // Without a first ad there would be no spacing to measure, so the test stops here if none
    // came.
    ASSERT_EQ(InterstitialShows(), 1u);
    while (SinceLastAd() < GetParam().secondsSinceLastAd) Frames(1);
    // The loop stops at the first frame at or past the target. The exact comparison makes sure the
    // case tests 59 or 60 seconds itself, not a moment beyond.
    ASSERT_EQ(SinceLastAd(), GetParam().secondsSinceLastAd);

    const size_t from = events->heard.size();
    Raise(GameEvent::CLICK_RETRY_GAME_OVER);
    Frames(3);
    // The limit is inclusive: at 59 seconds the count stays at 1, at 60 it rises to 2. The retry
    // follows in both cases, since a skipped ad must not cost the player the click.
    EXPECT_EQ(InterstitialShows(), GetParam().shown ? 2u : 1u);
    const std::vector<GameEvent> shown{GameEvent::LOG_SHOW_FULL_AD, GameEvent::CLICK_RETRY};
    const std::vector<GameEvent> skipped{GameEvent::CLICK_RETRY};
    EXPECT_EQ(RaisedSince(from), GetParam().shown ? shown : skipped);
}

INSTANTIATE_TEST_SUITE_P(Seconds, InterstitialSpacing,
                         ::testing::Values(SpacingCase{59.0f, false}, SpacingCase{60.0f, true}),
                         [](const auto& info) { return std::to_string(static_cast<int>(info.param.secondsSinceLastAd)); });

// An event that asks for an interstitial, and the action that has to follow whether or not an ad
// is shown.
struct FollowUpCase {
    GameEvent asking;
    GameEvent followUp;
    bool noAds;
};

struct InterstitialFollowUp : AdPolicy, ::testing::WithParamInterface<FollowUpCase> {};

TEST_P(InterstitialFollowUp, TheActionIsRaisedOnceFromALaterUpdateNeverInsideTheClick) {
    // Set before the scene starts, so the policy knows of the purchase from its first frame.
    userData.IsNoAds = GetParam().noAds;
    Start();
    const size_t from = events->heard.size();
    Raise(GetParam().asking);
    EXPECT_TRUE(RaisedSince(from).empty()) << "nothing happens inside the click's dispatch";
    EXPECT_TRUE(ads->IsWaitingInterstitial());
    Frames(1);
    if (GetParam().noAds) {
        // Nothing to show: the very next update carries the action out.
        EXPECT_EQ(RaisedSince(from), std::vector<GameEvent>{GetParam().followUp});
        EXPECT_EQ(InterstitialShows(), 0u);
    } else {
        // Three more frames let the ad open and close. The log event has to come before the
        // action, and the action only once.
        Frames(3);
        EXPECT_EQ(RaisedSince(from), (std::vector<GameEvent>{GameEvent::LOG_SHOW_FULL_AD, GetParam().followUp}));
        EXPECT_EQ(InterstitialShows(), 1u);
    }
    // A flag left standing would mean that the action is still owed and could be raised again.
    EXPECT_FALSE(ads->IsWaitingInterstitial());
}

// Five asking events, each with ads and without. The two retry events share one follow-up.
INSTANTIATE_TEST_SUITE_P(
    Events, InterstitialFollowUp,
    ::testing::Values(FollowUpCase{GameEvent::CLICK_NEXT_LEVEL_SHOW_AD, GameEvent::CLICK_NEXT_LEVEL, false},
                      FollowUpCase{GameEvent::CLICK_RETRY_GAME_OVER, GameEvent::CLICK_RETRY, false},
                      FollowUpCase{GameEvent::CLICK_RETRY_PAUSE, GameEvent::CLICK_RETRY, false},
                      FollowUpCase{GameEvent::CLOSE_CONTINUE_ADS, GameEvent::CLOSE_CONTINUE, false},
                      FollowUpCase{GameEvent::CLICK_MENU_AD, GameEvent::CLICK_MENU, false},
                      FollowUpCase{GameEvent::CLICK_NEXT_LEVEL_SHOW_AD, GameEvent::CLICK_NEXT_LEVEL, true},
                      FollowUpCase{GameEvent::CLICK_RETRY_GAME_OVER, GameEvent::CLICK_RETRY, true},
                      FollowUpCase{GameEvent::CLICK_RETRY_PAUSE, GameEvent::CLICK_RETRY, true},
                      FollowUpCase{GameEvent::CLOSE_CONTINUE_ADS, GameEvent::CLOSE_CONTINUE, true},
                      FollowUpCase{GameEvent::CLICK_MENU_AD, GameEvent::CLICK_MENU, true}),
    [](const auto& info) {
        // Named after the asking event, since the follow-up CLICK_RETRY would occur twice; the
        // suffix keeps the two runs of one event apart.
        return std::string(GameEventName(info.param.asking)) + (info.param.noAds ? "_NoAds" : "_Ads");
    });

TEST_F(AdPolicy, AnInterstitialThatFailsToShowStillLeadsToTheAction) {
    Start();
    // Switched on after Start, so the ad loads as usual and only showing it fails.
    Root::SdkStubs::AppLovin().showFails = true;
    const size_t from = events->heard.size();
    Raise(GameEvent::CLICK_NEXT_LEVEL_SHOW_AD);
    Frames(4);
    // The log event is missing from the list because no ad appeared, yet the player still moves
    // on.
    EXPECT_EQ(RaisedSince(from), std::vector<GameEvent>{GameEvent::CLICK_NEXT_LEVEL});
}

// ---- Rewarded videos ----

enum class Video { Watched, ClosedEarly, FailsToShow, NotLoaded };

// One rewarded flow with one outcome of its video. The raised events are compared as an exact
// list, order included; the rubies are counted on top of the 100 the fixture starts with.
struct RewardCase {
    const char* name;
    GameEvent click;
    Video video;
    std::vector<GameEvent> raised;
    int rubiesGained;
};

struct RewardedFlow : AdPolicy, ::testing::WithParamInterface<RewardCase> {};

TEST_P(RewardedFlow, OnlyAWatchedVideoGrantsAndTheGrantComesFromALaterUpdate) {
    const RewardCase& c = GetParam();
    Root::AppLovinSdkStub& sdk = Root::SdkStubs::AppLovin();
    // Must come before Start, whose frames load the first ads. The two switches after Start only
    // matter once a video is shown.
    if (c.video == Video::NotLoaded) sdk.rewardedLoadFailures = 100;
    Start();
    sdk.rewardedWatchedToTheEnd = c.video != Video::ClosedEarly;
    sdk.showFails = c.video == Video::FailsToShow;
    // The 40 is the ruby amount that the ShopWatched case expects.
    const IapItem offerItem{"ruby.video", "Video rubies", 0.0f, 40, 0, 0, 0};
    const size_t from = events->heard.size();
    // Each flow takes its payload by another way: the shop item as the sender, the daily amount
    // and the skill as parameters, the level-clear reward from the shared data, and the continue
    // video needs none.
    switch (c.click) {
    case GameEvent::RUBY_REWARD_CLICK: Raise(c.click, {}, offerItem); break;
    case GameEvent::REWARD_DAILY_CLICK: Raise(c.click, {15}); break;
    case GameEvent::REWARD_BUY_SKILL_CLICK: Raise(c.click, {RewardType::Undo, 1}); break;
    case GameEvent::REWARD_GO_CLICK:
        // Set by hand in place of a random pick, so the expected 30 rubies are certain.
        rewardGo.m_CurrentReward = RewardWithRatio{{RewardType::Ruby, 30}, 1.0f};
        Raise(c.click);
        break;
    default: Raise(c.click); break;
    }
    Frames(4);
    EXPECT_EQ(RaisedSince(from), c.raised);
    EXPECT_EQ(userData.Ruby, 100 + c.rubiesGained);
    // A video closed early or failing to show has still been requested once; one that is not
    // loaded must never be requested.
    EXPECT_EQ(VideoShows(), c.video == Video::NotLoaded ? 0u : 1u);
    const bool watched = c.video == Video::Watched;
    // Each side effect belongs to a single flow: the weekly event hears only of shop videos, and
    // the offer continues the game only for its own.
    EXPECT_EQ(weekly->shopVideos, watched && c.click == GameEvent::RUBY_REWARD_CLICK ? 1 : 0);
    EXPECT_EQ(offer->continued, watched && c.click == GameEvent::CLICK_CONTINUE_VIDEO ? 1 : 0);
}

using E = GameEvent;
// Five flows with four outcomes each. The ruby grants raise UPDATE_RUBY first and the effect last,
// while the skill flow passes its reward on in one event and leaves the rubies alone. Only the
// continue flow answers a failure, so that the player is not left waiting; its countdown is
// stopped only if a loaded video was there to start.
INSTANTIATE_TEST_SUITE_P(
    Flows, RewardedFlow,
    ::testing::Values(
        RewardCase{"ShopWatched", E::RUBY_REWARD_CLICK, Video::Watched,
                   {E::UPDATE_RUBY, E::AFTER_REWARD_DONE, E::SHOW_REWARD_EFFECT}, 40},
        RewardCase{"ShopClosedEarly", E::RUBY_REWARD_CLICK, Video::ClosedEarly, {}, 0},
        RewardCase{"ShopFails", E::RUBY_REWARD_CLICK, Video::FailsToShow, {}, 0},
        RewardCase{"ShopNotLoaded", E::RUBY_REWARD_CLICK, Video::NotLoaded, {}, 0},
        RewardCase{"DailyWatched", E::REWARD_DAILY_CLICK, Video::Watched,
                   {E::UPDATE_RUBY, E::REWARD_DAILY_DONE, E::SHOW_REWARD_EFFECT}, 15},
        RewardCase{"DailyClosedEarly", E::REWARD_DAILY_CLICK, Video::ClosedEarly, {}, 0},
        RewardCase{"DailyFails", E::REWARD_DAILY_CLICK, Video::FailsToShow, {}, 0},
        RewardCase{"DailyNotLoaded", E::REWARD_DAILY_CLICK, Video::NotLoaded, {}, 0},
        RewardCase{"GoWatched", E::REWARD_GO_CLICK, Video::Watched,
                   {E::UPDATE_RUBY, E::REWARD_GO_DONE, E::SHOW_REWARD_EFFECT}, 30},
        RewardCase{"GoClosedEarly", E::REWARD_GO_CLICK, Video::ClosedEarly, {}, 0},
        RewardCase{"GoFails", E::REWARD_GO_CLICK, Video::FailsToShow, {}, 0},
        RewardCase{"GoNotLoaded", E::REWARD_GO_CLICK, Video::NotLoaded, {}, 0},
        RewardCase{"SkillWatched", E::REWARD_BUY_SKILL_CLICK, Video::Watched, {E::AFTER_REWARD_BUY_SKILL}, 0},
        RewardCase{"SkillClosedEarly", E::REWARD_BUY_SKILL_CLICK, Video::ClosedEarly, {}, 0},
        RewardCase{"SkillFails", E::REWARD_BUY_SKILL_CLICK, Video::FailsToShow, {}, 0},
        RewardCase{"SkillNotLoaded", E::REWARD_BUY_SKILL_CLICK, Video::NotLoaded, {}, 0},
        RewardCase{"ContinueWatched", E::CLICK_CONTINUE_VIDEO, Video::Watched,
                   {E::STOP_TIME_COUNT_CONTINUE, E::AFTER_CONTINUE_VIDEO_DONE}, 0},
        // Closed before its reward: the countdown stays stopped until the player answers the offer.
        RewardCase{"ContinueClosedEarly", E::CLICK_CONTINUE_VIDEO, Video::ClosedEarly, {E::STOP_TIME_COUNT_CONTINUE}, 0},
        RewardCase{"ContinueFails", E::CLICK_CONTINUE_VIDEO, Video::FailsToShow,
                   {E::STOP_TIME_COUNT_CONTINUE, E::AFTER_CONTINUE_VIDEO_SKIP}, 0},
        RewardCase{"ContinueNotLoaded", E::CLICK_CONTINUE_VIDEO, Video::NotLoaded, {E::AFTER_CONTINUE_VIDEO_SKIP}, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AdPolicy, TheGrantIsRaisedFromTheUpdateAfterTheVideoAndWithTheClicksPayload) {
    Start();
    const size_t from = events->heard.size();
    Raise(GameEvent::REWARD_BUY_SKILL_CLICK, {RewardType::Lightning, 3});
    // The click itself may grant nothing; the policy only notes that it is waiting for the video.
    EXPECT_TRUE(RaisedSince(from).empty());
    EXPECT_TRUE(ads->IsWaitingReward());
    Frames(4);
    ASSERT_EQ(RaisedSince(from), std::vector<GameEvent>{GameEvent::AFTER_REWARD_BUY_SKILL});
    const Params& granted = LastParams(GameEvent::AFTER_REWARD_BUY_SKILL);
    // Type and amount must be those of the click, which the policy has to hold on to while the
    // video runs.
    EXPECT_EQ(Param<RewardType>(granted, 0), RewardType::Lightning);
    EXPECT_EQ(Param<int>(granted, 1), 3);
    EXPECT_FALSE(ads->IsWaitingReward());
}

TEST_F(AdPolicy, TheWatchedContinueVideoIsAnnouncedBeforeTheGameContinues) {
    Start();
    bool announcedFirst = false;
    // The order has to be checked at the moment the game continues; after the frames both have
    // happened and the count would be 1 in either order.
    offer->onContinue = [&] { announcedFirst = events->Count(GameEvent::AFTER_CONTINUE_VIDEO_DONE) == 1; };
    Raise(GameEvent::CLICK_CONTINUE_VIDEO);
    Frames(4);
    EXPECT_EQ(offer->continued, 1);
    EXPECT_TRUE(announcedFirst);
}

TEST_F(AdPolicy, NoVideoStartsForTheShopOfferWhenTheDaysAllowanceIsUsedUp) {
    userData.RewardVideoCount = 0;
    Start();
    Raise(GameEvent::RUBY_REWARD_CLICK, {}, IapItem{"ruby.video", "Video rubies", 0.0f, 40, 0, 0, 0});
    Frames(4);
    EXPECT_EQ(VideoShows(), 0u);
    // A refused request must not leave the policy waiting for a video that never starts.
    EXPECT_FALSE(ads->IsWaitingReward());
    EXPECT_EQ(userData.Ruby, 100);
}

TEST_F(AdPolicy, TheLevelClearRewardIsTheOneAnnouncedAndRestartsTheInterstitialSpacing) {
    Start();
    // Several rounds, since the reward is picked at random between lightning and rubies and a
    // single round would cover just one of them.
    for (int round = 0; round < 4; ++round) {
        Raise(GameEvent::RANDOM_REWARD_GO);
        const Params& announced = LastParams(GameEvent::SET_REWARD_GO);
        // Type and amount are copied out before the click, because the reference points into the
        // recorded events, which go on growing.
        const RewardType type = Param<RewardType>(announced, 0);
        const int amount = Param<int>(announced, 1);
        // A copy of the whole record, so each round measures its own gain whatever the earlier
        // rounds added.
        const UserData before = userData;
        Raise(GameEvent::REWARD_GO_CLICK);
        Frames(12); // the video may end much later: the reward stays the announced one
        const int gained = type == RewardType::Ruby ? userData.Ruby - before.Ruby
                                                    : userData.LightningSkillCount - before.LightningSkillCount;
        EXPECT_EQ(gained, amount) << "round " << round;
        EXPECT_EQ(Param<RewardType>(LastParams(GameEvent::SHOW_REWARD_EFFECT), 0), type);
    }
    // The spacing restarted with the last grant: an interstitial now waits.
    EXPECT_LT(SinceLastAd(), AdsController::FULL_ADS_SPACING);
    Raise(GameEvent::CLICK_NEXT_LEVEL_SHOW_AD);
    Frames(3);
    // This test has shown no interstitial before, so only the rewarded videos can have started the
    // spacing that holds this one back.
    EXPECT_EQ(InterstitialShows(), 0u);
}

TEST_F(AdPolicy, PayloadsOfTheWrongTypeAreIgnoredWithALogLine) {
    Start();
    engine::LogCapture log;
    // The handler is called directly, so no other listener meets the bad payloads. They are, in
    // turn, a sender that is no item, an amount given as text, a skill with its two parameters
    // swapped and a banner variant left out.
    ads->OnEventRaise(GameEvent::RUBY_REWARD_CLICK, Box(std::string("not an item")), {});
    ads->OnEventRaise(GameEvent::REWARD_DAILY_CLICK, {}, {std::string("15")});
    ads->OnEventRaise(GameEvent::REWARD_BUY_SKILL_CLICK, {}, {1, RewardType::Undo});
    ads->OnEventRaise(GameEvent::SET_AB_BANNER, {}, {});
    Frames(4);
    EXPECT_EQ(VideoShows(), 0u);
    EXPECT_FALSE(ads->IsWaitingReward());
    // One line for each of the four calls, so none is dropped silently.
    EXPECT_EQ(log.Count("ignored"), 4u);
}

TEST_F(AdPolicy, TheTallScreenVariantIsKept) {
    Start();
    Raise(GameEvent::SET_AB_BANNER, {1});
    EXPECT_EQ(ads->abTestBanner, 1);
}

// ---- Banners ----

enum class Banner { Hidden, Top, Bottom };

// The banner before and after one event, with the mode and the no-ads flag in force when it is
// raised.
struct BannerCase {
    const char* name;
    Mode mode;
    bool noAds;
    GameEvent gameEvent;
    Banner before;
    Banner after;
};

struct BannerPerEvent : AdPolicy, ::testing::WithParamInterface<BannerCase> {
    Banner Now() const {
        const Root::AppLovinSdkStub& sdk = Root::SdkStubs::AppLovin();
        // Visibility comes first, because the position says nothing about a banner that is not on
        // screen.
        if (!sdk.bannerVisible) return Banner::Hidden;
        return sdk.bannerPosition == Root::BannerPosition::TopCenter ? Banner::Top : Banner::Bottom;
    }
};

TEST_P(BannerPerEvent, TheBannerFollowsTheGame) {
    const BannerCase& c = GetParam();
    Start();
    if (c.before == Banner::Top) hub->ShowBannerTop();
    if (c.before == Banner::Bottom) hub->ShowBannerBot();
    // Set only after the starting banner is up, so the no-ads cases also begin with one on screen
    // and can show whether the event removes it.
    userData.IsNoAds = c.noAds;
    Components::GameMode = c.mode;
    Raise(c.gameEvent);
    // No frame runs in between: the banner has to change within the event's own dispatch.
    EXPECT_EQ(Now(), c.after);
}

// All but two cases start from a place other than the expected one, so an ignored event would fail
// them. StartLevel expects the top banner to stay, and PauseNoAds expects a pause not to move the
// banner once ads are bought. MenuAd hides it at once, without waiting for the interstitial.
INSTANTIATE_TEST_SUITE_P(
    Events, BannerPerEvent,
    ::testing::Values(BannerCase{"StartLevel", Mode::Level, false, E::TEST_START_NEW, Banner::Top, Banner::Top},
                      BannerCase{"StartClassic", Mode::Classic, false, E::TEST_START_NEW, Banner::Top, Banner::Bottom},
                      BannerCase{"StartRapidNoAds", Mode::Rapid, true, E::TEST_START_NEW, Banner::Top, Banner::Hidden},
                      BannerCase{"ClosePause", Mode::Level, false, E::CLICK_CLOSE_PAUSE, Banner::Top, Banner::Bottom},
                      BannerCase{"Win", Mode::Level, false, E::TEST_WIN, Banner::Bottom, Banner::Top},
                      BannerCase{"GameOver", Mode::Classic, false, E::TEST_GAME_OVER, Banner::Bottom, Banner::Top},
                      BannerCase{"Pause", Mode::Level, false, E::CLICK_PAUSE, Banner::Bottom, Banner::Top},
                      BannerCase{"PauseNoAds", Mode::Level, true, E::CLICK_PAUSE, Banner::Bottom, Banner::Bottom},
                      BannerCase{"Menu", Mode::Level, false, E::CLICK_MENU, Banner::Top, Banner::Hidden},
                      BannerCase{"BoughtNoAds", Mode::Level, true, E::ACTIVE_NO_ADS, Banner::Bottom, Banner::Hidden},
                      BannerCase{"MenuAd", Mode::Level, false, E::CLICK_MENU_AD, Banner::Bottom, Banner::Hidden}),
    [](const auto& info) { return std::string(info.param.name); });
