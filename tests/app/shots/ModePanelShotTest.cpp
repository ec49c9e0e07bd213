// Pictures of Classic, 100 Balls and Rapid played by the built-in player: a board in play, then
// the mode's result panel over the dimmed board once the game is decided, showing the game's
// numbers. With GLIMMER_SHOT_DIR set the pictures are kept (the README's come from here).
#include "tests/app/shots/GameShotFixture.h"

#include "app/SceneRecords.h"
#include "gameplay/modes/EndlessModeController.h"
#include "gameplay/modes/RapidResultUI.h"
#include "screens/modes/ClassicResultUI.h"
#include "screens/modes/ClassicScreenController.h"
#include "screens/modes/OneHundredResultUI.h"
#include "screens/modes/OneHundredScreenController.h"

namespace {

// One game to play. The fixture copies both values into the base fixture, and for "balls100" the
// seed also tells the test whether to expect a win.
struct ModeCase {
    const char* mode;
    int seed;
};

class ModePanelShotTest : public glimmer_test::GameShotTest, public ::testing::WithParamInterface<ModeCase> {
protected:
    // The parameter's values go into the inherited fields first and the base set-up runs last, so
    // that they are in place when it runs.
    void SetUp() override {
        level_ = 0;
        mode_ = GetParam().mode;
        seed_ = GetParam().seed;
        autoplay_ = true;
        firstRun_ = false;
        GameShotTest::SetUp();
    }
    // Bounds the wait for a decided game, so a game that never ends fails the test instead of
    // hanging it.
    static constexpr int MAX_GAME_FRAMES = 20000;
    static constexpr int IN_PLAY_FRAMES = 150;

    // The decided game's panel, or none.
    static engine::GameObject* ResultPanel() {
        const app::BoardParts& board = app::CurrentBoard();
        const std::string mode = GetParam().mode;
        engine::Component* ui = nullptr;
        // Each screen pointer is tested before its panel is read, so a board without that screen
        // simply gives no panel.
        if (mode == "classic" && board.classicScreen) ui = board.classicScreen->m_Result;
        if (mode == "balls100" && board.balls100Screen) ui = board.balls100Screen->m_Result;
        if (mode == "rapid" && board.rapid) ui = board.rapid->m_ResultUI;
        // A panel that exists but is hidden, itself or through a parent, counts as none; this is
        // what lets the test poll for the end of the game.
        return ui && ui->gameObject()->activeInHierarchy() ? ui->gameObject() : nullptr;
    }
    engine::Rgba8 AtReference(float x, float yFromTop) const {
        // Scales 1080 x 1920 coordinates to the picture and drops the fraction: in a picture 540
        // wide, x = 160 reads column 80. Keep x below 1080 and y below 1920, as the limits
        // themselves give W and H, one past the last pixel.
        return frame_->PixelAt(static_cast<int>(x * W / 1080.0f), static_cast<int>(yFromTop * H / 1920.0f));
    }
    static bool IsPanel(engine::Rgba8 c) { return c.r > 225 && c.g > 220 && c.b > 230; }
};

TEST_P(ModePanelShotTest, TheBoardInPlayThenTheResultPanelWithTheGamesNumbers) {
    Step(IN_PLAY_FRAMES);
    // A game decided within the first 150 frames would stop here, before a result could be saved
    // as the "-play" picture.
    ASSERT_EQ(ResultPanel(), nullptr);
    Draw("-play");
    int frames = 0;
    while (!ResultPanel() && frames++ < MAX_GAME_FRAMES) Step();
    ASSERT_NE(ResultPanel(), nullptr) << "no result panel after " << frames << " frames";
    Step(60); // the panel's numbers have counted up
    Draw("-result");
    EXPECT_TRUE(IsPanel(AtReference(160, 960))) << AtReference(160, 960);
    EXPECT_FALSE(IsPanel(AtReference(20, 1800))) << "the board is dimmed, not covered";
    // The expected numbers come from the live records, not from constants, so a change in how a
    // seeded game plays out does not break the text comparisons.
    const Nalvo2::GameProgressData& progress = app::Records().gameProgress;
    const app::BoardParts& board = app::CurrentBoard();
    const std::string mode = GetParam().mode;
    if (mode == "classic") {
        EXPECT_EQ(board.classicScreen->m_Result->m_CurrentTurn->text(), std::to_string(progress.LastTurnClassic));
        EXPECT_EQ(board.classicScreen->m_Result->m_BestTurn->text(), std::to_string(progress.BestTurnClassic));
    } else if (mode == "balls100") {
        EXPECT_EQ(board.balls100Screen->m_Result->m_Score->text(), std::to_string(progress.ScoreBalls100));
        EXPECT_EQ(board.balls100Screen->IsWin(), GetParam().seed == 1) << "seed 1 wins, seed 2 loses";
    } else {
        EXPECT_EQ(board.rapid->m_ResultUI->m_CurrentTurn->text(), std::to_string(progress.LastTurnRapid));
        EXPECT_EQ(board.rapid->m_ResultUI->m_BestTurn->text(), std::to_string(progress.BestTurnRapid));
        // Rules out a match in which the panel and the record agree only because both are still 0.
        EXPECT_GT(progress.LastTurnRapid, 0);
    }
}

// The seed is part of the test's name because balls100 appears twice and names must be unique: the
// cases become balls100_1 and balls100_2.
INSTANTIATE_TEST_SUITE_P(Modes, ModePanelShotTest,
                         ::testing::Values(ModeCase{"classic", 2}, ModeCase{"balls100", 1}, ModeCase{"balls100", 2},
                                           ModeCase{"rapid", 1}),
                         [](const auto& info) { return std::string(info.param.mode) + "_" + std::to_string(info.param.seed); });

} // namespace
