// The Level game's head-up panel: the bar's fill and the stars at each score, stars lighting as
// the animated fill passes them, an undo putting a star out and re-arming it, the rows left, and
// the star scores a level gives (with the fallback for a level without a third star score).
#include "tests/screens/level/LevelFixture.h"

#include "gameplay/levels/LevelData.h"
#include "screens/level/LevelHeadUp.h"

namespace {

using Nalvo2::GameEvent;
using Nalvo2::LevelHeadUp;

class LevelHeadUpTest : public glimmer_test::LevelTest {
protected:
    // A level the catalogue lacks: the fallback stars at 0, 1700 and 5000.
    void StartGame() {
        StartLevel();
        Nalvo2::Components::GameMode = Nalvo2::Mode::Level;
        levels->currentIndex = 900;
        Raise(GameEvent::TEST_START_NEW);
        Frames(1);
    }
    LevelHeadUp& headUp() { return *panels.headUp; }
    int LitShown() {
        int lit = 0;
        for (auto& star : headUp().m_StarImgs) lit += star->activeSelf() ? 1 : 0;
        return lit;
    }
};

TEST(LevelHeadUpRules, StarScoresOfALevel) {
    struct Case { int star2, star3; std::array<int, 3> expected; };
    for (const Case& c : {Case{1000, 2000, {0, 1000, 2000}}, Case{1700, 0, {0, 1700, 5000}},
                          Case{300, -5, {0, 1700, 5000}}, Case{0, 1, {0, 0, 1}}}) {
        Nalvo2::LevelData level;
        level.Star2Score = c.star2;
        level.Star3Score = c.star3;
        EXPECT_EQ(LevelHeadUp::StarScores(&level), c.expected) << c.star2 << "/" << c.star3;
    }
    EXPECT_EQ(LevelHeadUp::StarScores(nullptr), (std::array<int, 3>{0, 1700, 5000}));
}

TEST(LevelHeadUpRules, RowsLeftAboveTheView) {
    for (auto [top, left] : {std::pair{0, 0}, {5, 0}, {13, 0}, {14, 1}, {20, 7}})
        EXPECT_EQ(LevelHeadUp::RowsLeft(top), left) << top;
}

TEST_F(LevelHeadUpTest, TheLayoutHoldsThreeStarsUnderItsSeventhChild) {
    StartGame();
    ASSERT_NE(panels.headUp, nullptr);
    ASSERT_EQ(headUp().m_StarImgs.size(), 3u);
    for (auto& star : headUp().m_StarImgs) EXPECT_TRUE(star);
    EXPECT_TRUE(headUp().m_ProgressBar && headUp().m_ScoreTxt && headUp().m_LineDownTxt && headUp().m_IngameIndex);
    EXPECT_EQ(headUp().m_IngameIndex->text(), "Level 901");
    // The middle star stands at its share of the bar.
    EXPECT_NEAR(headUp().m_MiddleStar->anchoredPosition().x, (1700.0f / 5000.0f - 0.5f) * headUp().m_ProgressBarSize, 0.01f);
    EXPECT_GT(headUp().m_ProgressBarSize, 0.0f);
}

TEST_F(LevelHeadUpTest, TheBarFillAndStarsAtEachScore) {
    struct Case { int score; float fill; int stars; };
    for (const Case& c : {Case{0, 0.0f, 1}, {1000, 0.2f, 1}, {1699, 0.3398f, 1}, {1700, 0.34f, 2}, {4999, 0.9998f, 2},
                          {5000, 1.0f, 3}, {9000, 1.0f, 3}}) {
        StartGame();
        progress.NewScore = c.score;
        Frames(70); // past the fill's one second
        EXPECT_NEAR(headUp().m_ProgressBar->fillAmount(), c.fill, 0.001f) << c.score;
        EXPECT_EQ(headUp().StarsLit(), c.stars) << c.score;
        EXPECT_EQ(LitShown(), c.stars) << c.score;
        EXPECT_EQ(headUp().m_ScoreTxt->text(), std::to_string(c.score));
        TearDown();
        SetUp();
    }
}

TEST_F(LevelHeadUpTest, StarsLightWhenTheFillPassesThem) {
    StartGame();
    progress.NewScore = 5000;
    Frames(12); // a fifth of the way: 1000
    EXPECT_EQ(headUp().StarsLit(), 1);
    Frames(12); // 2000, past the second star
    EXPECT_EQ(headUp().StarsLit(), 2);
    EXPECT_EQ(LitShown(), 2);
    Frames(40);
    EXPECT_EQ(headUp().StarsLit(), 3);
}

TEST_F(LevelHeadUpTest, AnUndoBelowTheSecondStarPutsItOutAndReArmsIt) {
    StartGame();
    progress.NewScore = 1000;
    Frames(70);
    Raise(GameEvent::TEST_NEXT_TURN, {engine::Vector3{}}); // the last score is 1000
    progress.NewScore = 2500;
    Frames(70);
    ASSERT_EQ(headUp().StarsLit(), 2);
    Raise(GameEvent::SKILL_UNDO_SHOT);
    EXPECT_EQ(headUp().StarsLit(), 1);
    EXPECT_EQ(LitShown(), 1);
    EXPECT_NEAR(headUp().m_ProgressBar->fillAmount(), 0.2f, 0.001f) << "the bar jumps back";
    EXPECT_EQ(headUp().m_ScoreTxt->text(), "1000");
    Frames(2);
    EXPECT_NEAR(headUp().m_ProgressBar->fillAmount(), 0.2f, 0.001f) << "and stays";
    progress.NewScore = 1800;
    Frames(70);
    EXPECT_EQ(headUp().StarsLit(), 2) << "the second star lights again";
}

TEST_F(LevelHeadUpTest, TheRowsLeftFollowTheBoardsTopRow) {
    StartGame();
    for (auto [top, shown] : {std::pair{20, "7"}, {13, "0"}, {30, "17"}, {2, "0"}}) {
        Raise(GameEvent::UPDATE_LINEDOWN, {top});
        EXPECT_EQ(headUp().m_LineDownTxt->text(), shown) << top;
    }
}

TEST_F(LevelHeadUpTest, ANewGameEmptiesTheBar) {
    StartGame();
    progress.NewScore = 5000;
    Frames(70);
    progress.NewScore = 0;
    Raise(GameEvent::TEST_START_NEW);
    Frames(1);
    EXPECT_EQ(headUp().StarsLit(), 1);
    EXPECT_EQ(headUp().m_ProgressBar->fillAmount(), 0.0f);
    EXPECT_EQ(headUp().m_ScoreTxt->text(), "0");
}

} // namespace
