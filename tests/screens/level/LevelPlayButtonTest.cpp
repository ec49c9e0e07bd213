// The Level tab's play button: its label and size by the next level's number, and a press that
// plays the best level reached, read at the press.
#include "tests/screens/level/LevelFixture.h"

#include <vector>

#include "screens/level/LevelPlayButton.h"

namespace {

using Nalvo2::GameEvent;
using Nalvo2::LevelPlayButton;

TEST(LevelPlayButtonLabel, TheLabelNamesTheNextLevelAndItsSizeShrinksWithTheDigits) {
    struct Case {
        int bestPassLevel;
        const char* label;
        int fontSize;
    } cases[] = {{0, "LEVEL 1", 13}, {8, "LEVEL 9", 13}, {9, "LEVEL 10", 12}, {99, "LEVEL 100", 11}, {999, "LEVEL 1000", 10}};
    for (const Case& c : cases) {
        EXPECT_EQ(LevelPlayButton::Label(c.bestPassLevel), c.label);
        EXPECT_EQ(LevelPlayButton::FontSize(c.bestPassLevel + 1), c.fontSize) << c.label;
    }
}

class LevelPlayButtonTest : public glimmer_test::LevelTest {};

TEST_F(LevelPlayButtonTest, APressPlaysTheBestLevelReachedWhateverTheCurrentIndexSays) {
    progress.BestPassLevel = 2;
    StartLevel();
    LevelPlayButton& button = *panels.playButton;
    EXPECT_EQ(button.m_LevelText->text(), "LEVEL 3");
    // A won level left the current index on itself; the press still plays the labelled one.
    levels->currentIndex = 1;
    events->Clear();
    button.m_PlayBtn->onClick.Invoke();
    std::vector<GameEvent> plays;
    std::vector<int> indices;
    for (size_t i = 0; i < events->heard.size(); ++i) {
        const GameEvent e = events->heard[i];
        if (e != GameEvent::CLICK_PRE_PLAY_LEVEL && e != GameEvent::CLICK_PLAY_LEVEL) continue;
        plays.push_back(e);
        if (e == GameEvent::CLICK_PLAY_LEVEL) indices.push_back(Nalvo2::Param<int>(events->params[i], 0));
    }
    EXPECT_EQ(plays, (std::vector<GameEvent>{GameEvent::CLICK_PRE_PLAY_LEVEL, GameEvent::CLICK_PLAY_LEVEL}));
    EXPECT_EQ(indices, std::vector<int>{2});
    EXPECT_EQ(levels->currentIndex, 2);
    EXPECT_EQ(button.m_PlayBtn->onClick.listenerCount(), 1u) << "no other listener raises the events again";

    progress.BestPassLevel = 40; // past the last level
    events->Clear();
    button.m_PlayBtn->onClick.Invoke();
    EXPECT_EQ(levels->currentIndex, 4);
}

} // namespace
