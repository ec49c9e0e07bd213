// The shell's small popups from their layouts: the shared reward popup's rows and stored action,
// the toast's timing on game time, and the how-to-play pages.
#include "tests/screens/shell/ShellFixture.h"

#include "engine/object/Time.h"
#include "screens/popups/HowToPlayController.h"
#include "screens/popups/TargetEffect.h"
#include "screens/popups/ToastController.h"

namespace {

using Nalvo2::GameEvent;
using Nalvo2::Reward;
using Nalvo2::RewardType;
using glimmer_test::ShellTest;

// Amounts rise in tens, so each row can be told by its text: Rewards(4) gives 10, 20, 30 and 40,
// and its last row reads "X 40".
std::vector<Reward> Rewards(int n) {
    std::vector<Reward> r;
    for (int i = 0; i < n; ++i) r.push_back({RewardType::Ruby, 10 * (i + 1)});
    return r;
}

// The popup keeps its rows between shows. Lists of 3, 2 and 4 rewards leave 3, 3 and 4 rows: a
// shorter list hides the surplus and a longer one adds only what is lacking.
TEST_F(ShellTest, RewardRowsGrowToTheLongestListAndAreReused) {
    Start();
    Nalvo2::TargetEffect& reward = *shell.reward;
    reward.Show(0, Rewards(3), nullptr);
    ASSERT_EQ(reward.m_ListGift.size(), 3u);
    // Plain pointers to the first three rows, compared after the longest list to prove that the
    // same objects were used again and not built anew.
    std::vector<Nalvo2::OpenGift*> first;
    for (auto& g : reward.m_ListGift) first.push_back(g.Get());
    reward.Show(0, Rewards(2), nullptr);
    EXPECT_EQ(reward.m_ListGift.size(), 3u);
    EXPECT_FALSE(reward.m_ListGift[2]->gameObject()->activeSelf()) << "the third row is hidden, not destroyed";
    reward.Show(0, Rewards(4), nullptr);
    ASSERT_EQ(reward.m_ListGift.size(), 4u);
    for (size_t i = 0; i < 3; ++i) EXPECT_EQ(reward.m_ListGift[i].Get(), first[i]);
    for (auto& g : reward.m_ListGift) EXPECT_TRUE(g->gameObject()->activeSelf());
    EXPECT_EQ(reward.m_ListGift[3]->m_Amount->text(), "X 40");

    // The first argument picks the entry of m_GiftSprs that is shown: 3 turns on entry 3 and
    // leaves entry 0 off.
    reward.Show(3, {{RewardType::Lives, 1}}, nullptr);
    const Nalvo2::OpenGift& lives = *reward.m_ListGift[0];
    EXPECT_EQ(lives.m_Amount->text(), "X 1");
    for (auto icon : {lives.m_Ruby, lives.m_Lightning, lives.m_Addball, lives.m_Undo})
        EXPECT_FALSE(icon->activeSelf()) << "a Lives reward shows no icon";
    EXPECT_TRUE(reward.m_GiftSprs[3]->activeSelf());
    EXPECT_FALSE(reward.m_GiftSprs[0]->activeSelf());
}

// Show stores the action, ShowRewards swaps the rewards without touching it, and the close button
// runs it and lets it go. A second close therefore adds nothing to the count.
TEST_F(ShellTest, TheRewardPopupsActionRunsOnceAtTheNextClose) {
    Start();
    Nalvo2::TargetEffect& reward = *shell.reward;
    int runs = 0;
    reward.Show(0, Rewards(1), [&] { ++runs; });
    reward.ShowRewards(0, Rewards(2)); // a config form keeps the stored action
    reward.m_CloseBtn->Click();
    EXPECT_EQ(runs, 1);
    reward.ShowRewards(0, Rewards(1));
    reward.m_CloseBtn->Click();
    EXPECT_EQ(runs, 1) << "the action ran once";
    // Half a second for the close to finish before the popup's object is expected to be inactive.
    Frames(30);
    EXPECT_FALSE(reward.gameObject()->activeSelf());
}

TEST_F(ShellTest, AToastHoldsThreeAndAHalfSecondsOfGameTime) {
    Start();
    Nalvo2::ToastController& toast = *shell.toast;
    engine::GameObject* shown = toast.ToastImage->gameObject();
    // Steps frames until the toast hides and returns the time taken in seconds. The limit of 600
    // frames, ten seconds, turns a toast that never hides into a failed check instead of an
    // endless loop.
    auto secondsUntilHidden = [&] {
        int frames = 0;
        while (shown->activeSelf() && frames < 600) {
            Frame();
            ++frames;
        }
        return frames / 60.0;
    };
    Raise(GameEvent::SHOW_TOAST, {std::string("Room Not Found!")});
    EXPECT_TRUE(shown->activeSelf());
    EXPECT_EQ(toast.ToastText->text(), "Room Not Found!");
    EXPECT_NEAR(secondsUntilHidden(), 3.5, 0.05);

    Raise(GameEvent::SHOW_TOAST, {std::string("Disconnected from Server!")});
    Frames(60);
    // One second of the 3.5 has passed. A repeat of the text on show does not restart the clock,
    // so 2.5 seconds remain.
    Raise(GameEvent::SHOW_TOAST, {std::string("Disconnected from Server!")}); // the same text: ignored
    EXPECT_NEAR(secondsUntilHidden(), 2.5, 0.05);

    Raise(GameEvent::SHOW_TOAST, {std::string("Room Not Found!")});
    Frames(60);
    // A different text replaces the one on show and gets the full 3.5 seconds, not the 2.5 left to
    // its predecessor.
    Raise(GameEvent::SHOW_TOAST, {std::string("Please update to the newest version!")}); // starts afresh
    EXPECT_NEAR(secondsUntilHidden(), 3.5, 0.05);

    // Game time: a paused game holds the toast.
    Raise(GameEvent::SHOW_TOAST, {std::string("Room Not Found!")});
    engine::Time::SetTimeScale(0.0f);
    // Ten seconds of steps, far beyond 3.5, yet at scale 0 no game time passes.
    Frames(600);
    EXPECT_TRUE(shown->activeSelf());
    // The scale is shared engine state and not part of the toast, so it goes back to normal here.
    engine::Time::SetTimeScale(1.0f);
}

TEST_F(ShellTest, HowToPlayPagesStayWithinTheGuide) {
    Start();
    Nalvo2::HowToPlayController& htp = *shell.howToPlay;
    ASSERT_EQ(htp.m_TutLen, 5);
    Raise(GameEvent::CLICK_HTP);
    EXPECT_EQ(htp.m_PageTxt->text(), "1/5");
    EXPECT_FALSE(htp.m_BackBtn->activeSelf());
    EXPECT_TRUE(htp.m_NextBtn->activeSelf());
    Raise(GameEvent::CLICK_BACK_HTP);
    EXPECT_EQ(htp.m_PageTxt->text(), "1/5") << "no page before the first";
    // Two clicks more than needed: four lead from page 1 to page 5, and the last two must change
    // nothing.
    for (int i = 0; i < 6; ++i) Raise(GameEvent::CLICK_NEXT_HTP);
    EXPECT_EQ(htp.m_PageTxt->text(), "5/5") << "no page after the last";
    EXPECT_TRUE(htp.m_BackBtn->activeSelf());
    EXPECT_FALSE(htp.m_NextBtn->activeSelf());
    int shownPages = 0;
    for (auto& page : htp.m_TutGuides) shownPages += page->activeSelf() ? 1 : 0;
    EXPECT_EQ(shownPages, 1);
    Raise(GameEvent::CLICK_CLOSE_HTP);
    Frames(30);
    EXPECT_FALSE(htp.m_PanelHowToPlay->activeSelf());

    // A guide without pages shows nothing and fails nothing.
    auto* empty = engine::GameObject::Create("EmptyGuide")->AddComponent<Nalvo2::HowToPlayController>();
    // Neither the first index nor one past the end has a page here; m_PreviousTut must stay 0 and
    // not take on an index without a page.
    empty->ShowTut(0);
    empty->ShowTut(3);
    EXPECT_EQ(empty->m_PreviousTut, 0);
}

} // namespace
