// The continue offer after a loss: which offer a game gets, paying with rubies through the
// popup's button, the shop when rubies are short, the countdown and its end, and the limit of
// offers per game.
#include "tests/screens/level/LevelFixture.h"

#include <string>

#include "screens/look/Layouts.h"

namespace {

using Nalvo2::ContinuePopup;
using Nalvo2::GameEvent;

// Drives the continue offer through game events and button presses, with the video state and the
// ruby balance set by hand. The first test checks the choice of offer as a plain function, and the
// others start a level, raise SHOW_CONTINUE and follow the outcome in the event log, the balance
// and the popup. An offer ends either in CONTINUE_AFTER_LOSE or in TEST_GAME_OVER, and the tests
// count these events to catch one raised twice.
TEST(ContinueOffer, TheOfferFollowsTheRemoteTypeTheVideoAndTheContinuesTaken) {
    struct Case {
        int continueType;
        bool videoLoaded;
        int n;
        ContinuePopup::Offer offer;
    } cases[] = {
        {1, true, 0, {1, true}},   {1, true, 1, {1, false}}, {1, true, 2, {1, false}},
        {1, false, 0, {0, false}}, {0, true, 0, {0, false}}, {2, true, 0, {1, true}},
        {0, false, 1, {0, false}},
    };
    // A loaded video matters only for types 1 and 2 here. With type 1 it is offered at n = 0 and
    // no longer at n = 1, though the first number of the offer stays 1.
    for (const Case& c : cases)
        EXPECT_EQ(ContinuePopup::ChooseOffer(c.continueType, c.videoLoaded, c.n), c.offer)
            << "type " << c.continueType << ", video " << c.videoLoaded << ", n " << c.n;
}

class ContinuePopupTest : public glimmer_test::LevelTest {};

TEST_F(ContinuePopupTest, TheExactPriceContinuesThroughTheButtonAndLeavesNoRubies) {
    StartLevel();
    user.Ruby = 50;
    // Starts at -1 so that an event never heard can't pass for a count of 0.
    int countWhenRaised = -1;
    // Set after StartLevel, which creates the event log. The count is read inside the event
    // because it has already gone up to 1 by the time Press returns.
    events->onHeard = [&](GameEvent e) {
        if (e == GameEvent::CONTINUE_AFTER_LOSE) countWhenRaised = continues();
    };
    Raise(GameEvent::SHOW_CONTINUE);
    ASSERT_TRUE(popup().IsOpen());
    EXPECT_TRUE(popup().m_ContinueRuby->activeSelf());
    EXPECT_FALSE(popup().m_ContinueGroupVideo->activeSelf());
    EXPECT_EQ(count().m_Price->text(), "50");
    Press(popup().m_ContinueRuby.Get());
    EXPECT_EQ(user.Ruby, 0);
    EXPECT_EQ(events->Count(GameEvent::CONTINUE_AFTER_LOSE), 1u);
    EXPECT_EQ(countWhenRaised, 0) << "listeners read the offer of the continue being granted";
    EXPECT_EQ(continues(), 1);
    EXPECT_FALSE(popup().IsOpen());
    EXPECT_EQ(events->Count(GameEvent::TEST_GAME_OVER), 0u);
}

TEST_F(ContinuePopupTest, ShortRubiesOpenTheShopAndItsCloseBringsTheOfferBackInFull) {
    StartLevel();
    // One ruby below the first price of 50.
    user.Ruby = 49;
    Raise(GameEvent::SHOW_CONTINUE);
    Seconds(1.0f);
    Raise(GameEvent::CLICK_CONTINUE_RUBY);
    EXPECT_EQ(user.Ruby, 49) << "nothing is taken";
    ASSERT_EQ(events->Count(GameEvent::OPEN_POPUP_SHOP), 1u);
    EXPECT_FALSE(count().IsCounting());
    EXPECT_TRUE(popup().IsOpen()) << "the offer waits under the shop";
    // Twice the whole 5 s wait, so a countdown still running under the shop would have ended the
    // game.
    Seconds(10.0f);
    EXPECT_EQ(events->Count(GameEvent::TEST_GAME_OVER), 0u);
    Raise(GameEvent::CLOSE_POPUP_SHOP);
    EXPECT_TRUE(count().IsCounting());
    // One second had passed before the shop opened, yet the offer starts again from 5, not from 4.
    EXPECT_FLOAT_EQ(count().TimeLeft(), 5.0f);
}

TEST_F(ContinuePopupTest, ACountdownStoppedForAVideoThenSkippedGoesOnFromTheTimeLeft) {
    StartLevel();
    videoLoaded = true;
    Raise(GameEvent::SHOW_CONTINUE);
    EXPECT_TRUE(popup().m_ContinueGroupVideo->activeSelf()) << "the first offer of a game may be a video";
    EXPECT_FALSE(popup().m_ContinueRuby->activeSelf());
    Seconds(2.0f);
    Raise(GameEvent::STOP_TIME_COUNT_CONTINUE);
    // These 4 s must not count: 5 - 2 leaves 3 s, and 3/5 gives the circle's fill of 0.6.
    Seconds(4.0f);
    Raise(GameEvent::AFTER_CONTINUE_VIDEO_SKIP);
    EXPECT_NEAR(count().TimeLeft(), 3.0f, 0.05f);
    Frame();
    EXPECT_NEAR(count().m_CircleCount->fillAmount(), 0.6f, 0.02f);
    // Stops just short of the end: with the single frame above, about 0.08 s remain, and the next
    // 0.2 s pass it.
    Seconds(2.9f);
    EXPECT_EQ(events->Count(GameEvent::TEST_GAME_OVER), 0u);
    Seconds(0.2f);
    EXPECT_EQ(events->Count(GameEvent::TEST_GAME_OVER), 1u) << "the countdown's end is the refusal";
    EXPECT_FALSE(popup().IsOpen());
    Seconds(2.0f);
    EXPECT_EQ(events->Count(GameEvent::TEST_GAME_OVER), 1u) << "once";
}

TEST_F(ContinuePopupTest, AGameKeepsItsFirstConfigurationAndTheFourthLossIsOver) {
    StartLevel();
    user.Ruby = 1000;
    Raise(GameEvent::TEST_START_NEW);
    // Here n is also the number of continues already taken, so it picks the price. configs_[1]
    // would ask 140 at n = 1, where the game must still ask 100.
    for (int n = 0; n < 3; ++n) {
        videoLoaded = n > 0; // a video ready later changes no price
        Raise(GameEvent::SHOW_CONTINUE);
        ASSERT_TRUE(popup().IsOpen()) << n;
        EXPECT_EQ(count().m_Price->text(), std::to_string(configs_[0].Contents[static_cast<size_t>(n)].Price)) << n;
        Raise(GameEvent::CLICK_CONTINUE_RUBY);
    }
    EXPECT_EQ(user.Ruby, 1000 - 50 - 100 - 200);
    // Rubies are not the reason for this refusal, as 650 are left. Three continues are the limit
    // of a game.
    Raise(GameEvent::SHOW_CONTINUE);
    EXPECT_FALSE(popup().IsOpen());
    EXPECT_EQ(events->Count(GameEvent::TEST_GAME_OVER), 1u);
    EXPECT_EQ(events->Count(GameEvent::CONTINUE_AFTER_LOSE), 3u);
}

TEST_F(ContinuePopupTest, AnOfferTheConfigurationLacksEndsTheGame) {
    // Two offers only, so the third loss is within the limit of three but has no entry to show.
    // The balance ends at 1000 - 50 - 100 = 850.
    StartLevel({glimmer_test::Offers({50, 100})});
    user.Ruby = 1000;
    Raise(GameEvent::TEST_START_NEW);
    for (int n = 0; n < 2; ++n) {
        Raise(GameEvent::SHOW_CONTINUE);
        Raise(GameEvent::CLICK_CONTINUE_RUBY);
    }
    Raise(GameEvent::SHOW_CONTINUE);
    EXPECT_FALSE(popup().IsOpen());
    EXPECT_EQ(events->Count(GameEvent::TEST_GAME_OVER), 1u);
    EXPECT_EQ(user.Ruby, 850);
}

TEST_F(ContinuePopupTest, NoThanksGoesThroughTheAdPolicyAndEndsTheGame) {
    StartLevel();
    Raise(GameEvent::SHOW_CONTINUE);
    // The button itself raises only the request to the ad policy, and the game ends on the
    // CLOSE_CONTINUE that follows.
    Press(Nalvo2::Layouts::Find(popup().m_ContinuePopupOld->transform(), "Panel/NoThanks")->gameObject());
    EXPECT_EQ(events->Count(GameEvent::CLOSE_CONTINUE_ADS), 1u);
    Raise(GameEvent::CLOSE_CONTINUE); // the ad policy's follow-up
    EXPECT_EQ(events->Count(GameEvent::TEST_GAME_OVER), 1u);
    EXPECT_FALSE(popup().IsOpen());
}

} // namespace
