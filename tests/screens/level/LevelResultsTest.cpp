// The clear and fail panels: opened by a Level-mode win or game over with the level, score and
// stars just recorded, the score counting up from three quarters, the stars one every 0.3 s,
// and closed by the next game, the next level or the menu.
#include "tests/screens/level/LevelFixture.h"

#include <string>
#include <vector>

#include "screens/look/Layouts.h"

namespace {

using Nalvo2::GameEvent;

class LevelResultsTest : public glimmer_test::LevelTest {
protected:
    Nalvo2::LevelResults& results() { return *panels.results; }
    Nalvo2::LevelClearUI& clear() { return *results().m_LevelClear; }
    // The clear panel opened and shown, as a win shows it.
    void ShowClear(int level, int score, int stars) {
        Nalvo2::Layouts::ShowPopup(results().m_ClearPopup.Get(), true);
        clear().Show(level, score, stars);
    }
    // Each value the label shows, in order, until it rests.
    static std::vector<int> Counted(const engine::Text& label) {
        std::vector<int> shown;
        for (int frame = 0; frame < 120; ++frame) {
            const int now = std::stoi(label.text());
            if (shown.empty() || shown.back() != now) shown.push_back(now);
            Frame();
        }
        return shown;
    }
    void Play() {
        Nalvo2::Components::GameMode = Nalvo2::Mode::Level;
        Raise(GameEvent::TEST_START_NEW);
    }
};

TEST_F(LevelResultsTest, TheScoreCountsUpFromThreeQuartersInThirtiethsOfASecond) {
    StartLevel();
    struct Case {
        int score;
        std::vector<int> shown;
    };
    std::vector<int> thousand;
    for (int v = 750; v < 1000; v += 16) thousand.push_back(v);
    thousand.push_back(1000);
    for (const Case& c : {Case{1000, thousand}, Case{10, {7, 8, 9, 10}}}) {
        ShowClear(1, c.score, 1);
        EXPECT_EQ(Counted(*clear().m_Score), c.shown) << c.score;
    }
    EXPECT_EQ(thousand[1], 766);
    EXPECT_EQ(thousand[thousand.size() - 2], 990);
}

TEST_F(LevelResultsTest, StarsLightOneEveryThreeTenthsUpToTheCountWon) {
    StartLevel();
    struct Case {
        int stars;
        std::vector<int> litAt; // stars lit at 0, 0.3, 0.6 and 1 s
    } cases[] = {{3, {1, 2, 3, 3}}, {1, {1, 1, 1, 1}}, {2, {1, 2, 2, 2}}};
    for (const Case& c : cases) {
        ShowClear(4, 500, c.stars);
        std::vector<int> lit{clear().StarsLit()};
        for (int frames : {20, 18, 22}) {
            Frames(frames);
            lit.push_back(clear().StarsLit());
        }
        EXPECT_EQ(lit, c.litAt) << c.stars << " stars";
    }
}

TEST_F(LevelResultsTest, AWinShowsTheClearPanelWithWhatTheDataControllerRecorded) {
    StartLevel();
    levels->currentIndex = 2;
    user.Ruby = 340;
    Play();
    progress.NewScore = 1200;
    progress.StarLevel = 2;
    Raise(GameEvent::TEST_WIN);
    ASSERT_TRUE(results().IsClearShown());
    EXPECT_FALSE(results().IsFailShown());
    EXPECT_EQ(clear().m_StageIndex->text(), "Level 3");
    EXPECT_EQ(clear().m_Ruby->text(), "340");
    Frames(60);
    EXPECT_EQ(clear().m_Score->text(), "1200");
    EXPECT_EQ(clear().StarsLit(), 2);
    EXPECT_TRUE(clear().m_NextBtn->activeSelf());

    Press(clear().m_NextBtn.Get());
    EXPECT_EQ(events->Count(GameEvent::CLICK_NEXT_LEVEL_SHOW_AD), 1u) << "Next asks the ad policy first";
    EXPECT_TRUE(results().IsClearShown());
    Raise(GameEvent::CLICK_NEXT_LEVEL);
    EXPECT_FALSE(results().IsClearShown());
}

TEST_F(LevelResultsTest, TheGameOverShowsTheFailPanelAndRetryAsksTheAdPolicy) {
    StartLevel();
    Play();
    progress.NewScore = 480;
    Raise(GameEvent::TEST_GAME_OVER);
    ASSERT_TRUE(results().IsFailShown());
    Nalvo2::LevelFailUI& fail = *results().m_LevelFail;
    EXPECT_EQ(fail.m_StageIndex->text(), "Level 1");
    Frames(60);
    EXPECT_EQ(fail.m_Score->text(), "480");
    Press(fail.m_RetryBtn.Get());
    EXPECT_EQ(events->Count(GameEvent::CLICK_RETRY_GAME_OVER), 1u);
    Raise(GameEvent::CLICK_RETRY);
    EXPECT_FALSE(results().IsFailShown());

    // Only a Level game's end opens a panel, and only once.
    Nalvo2::Components::GameMode = Nalvo2::Mode::Classic;
    Raise(GameEvent::TEST_START_NEW);
    Raise(GameEvent::TEST_GAME_OVER);
    EXPECT_FALSE(results().IsFailShown());
    Nalvo2::Components::GameMode = Nalvo2::Mode::Level;
}

} // namespace
