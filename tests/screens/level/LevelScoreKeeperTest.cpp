// A Level game's score across turns and undos: an undone shot leaves no points, on the record
// and on the board's score counter, however many times a player shoots and undoes.
#include "tests/screens/level/LevelFixture.h"

#include "core/hitpoint/HitPointSystem.h"

namespace {

using Nalvo2::GameEvent;

class LevelScoreKeeperTest : public glimmer_test::LevelTest {
protected:
    void SetUp() override {
        LevelTest::SetUp();
        Nalvo2::Systems::HitPoint = std::make_shared<Nalvo2::HitPointSystem>();
    }
    void TearDown() override {
        Nalvo2::Systems::HitPoint.reset();
        LevelTest::TearDown();
    }
    // The points of a shot, as the board's score hook reports them.
    void Score(int total) {
        Nalvo2::Systems::HitPoint->OnUndoScore(total); // the counter stands at the total
        progress.NewScore = total;
    }
};

TEST_F(LevelScoreKeeperTest, AnUndoTakesTheScoreBackToTheLastTurnsEnd) {
    StartLevel();
    Nalvo2::Components::GameMode = Nalvo2::Mode::Level;
    Raise(GameEvent::TEST_START_NEW);
    for (int round = 0; round < 4; ++round) {
        Score(195);
        Raise(GameEvent::SKILL_UNDO_SHOT);
        EXPECT_EQ(progress.NewScore, 0) << "round " << round;
        EXPECT_EQ(Nalvo2::Systems::HitPoint->ScoreTotal(), 0) << "round " << round;
    }
    Score(300);
    Raise(GameEvent::TEST_NEXT_TURN, {engine::Vector3{}}); // where the next shot starts
    EXPECT_EQ(progress.LastScore, 300);
    EXPECT_EQ(progress.ScoreLevel, 300);
    Score(450);
    Raise(GameEvent::SKILL_UNDO_SHOT);
    EXPECT_EQ(progress.NewScore, 300);
    EXPECT_EQ(Nalvo2::Systems::HitPoint->ScoreTotal(), 300);

    Raise(GameEvent::TEST_START_NEW);
    EXPECT_EQ(progress.LastScore, 0) << "a new game starts from nothing";
}

} // namespace
