// The ball-count label beside the launch point, as the ball controller drives it through a shot:
// the balls still waiting while they launch, the add-balls count-up, a new game, the next turn.
// It never reads "0".
#include <gtest/gtest.h>

#include <algorithm>
#include <string>
#include <vector>

#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/gameplay/balls/BallStreamScene.h"

using namespace Nalvo2;
using namespace ball_test;

namespace {

struct BallCountLabelTest : ::testing::Test {
    void SetUp() override {
        s.Build(4);
        label = engine::GameObject::Create("BallCount", std::make_unique<engine::RectTransform>())
                    ->AddComponent<engine::Text>();
        s.controller->m_TextBallCount = label;
        s.StartGame();
    }
    void TearDown() override { engine::Runtime::Reset(); }

    // What the label reads, "" while hidden.
    std::string Shown() const { return label->gameObject()->activeSelf() ? label->text() : ""; }
    // The label frame by frame until the shot ends, changes only.
    std::vector<std::string> ShownThroughTheShot() {
        std::vector<std::string> seen{Shown()};
        for (int i = 0; i < 60 * 60 && s.recorder->Count(GameEvent::TEST_NEXT_TURN) == 0; ++i) {
            s.Frame();
            if (Shown() != seen.back()) seen.push_back(Shown());
        }
        return seen;
    }

    BallStreamScene s;
    engine::Text* label = nullptr;
};

} // namespace

TEST_F(BallCountLabelTest, ItCountsTheBallsStillWaitingAndHidesWhenTheLastLeaves) {
    EXPECT_EQ(Shown(), "4");
    s.Shoot(0.0f, {0.3f, 1.0f});
    // Hidden once every ball is out, and the next turn shows the next shot's count.
    EXPECT_EQ(ShownThroughTheShot(), (std::vector<std::string>{"4", "3", "2", "1", "", "4"}));
}

TEST_F(BallCountLabelTest, TheAddBallsCountUpStopsWhenTheShotStarts) {
    s.ballData.NumberBallsSkill = 6; // as the skill sets them
    s.Raise(GameEvent::SKILL_ADD_BALLS);
    s.Frame();
    s.Frame();
    const std::string partway = Shown();
    ASSERT_NE(partway, "10") << "the count-up is still running";
    s.Shoot(0.0f, {0.3f, 1.0f});
    std::vector<std::string> seen = ShownThroughTheShot();
    seen.erase(std::find(seen.begin(), seen.end(), ""), seen.end()); // until every ball is out
    // From the shot on: the ten balls counted down, never the count-up going on.
    std::vector<std::string> countdown;
    for (int n = 10; n >= 1; --n) countdown.push_back(std::to_string(n));
    EXPECT_EQ(seen, countdown);
}

TEST_F(BallCountLabelTest, ANewGameDropsTheSkillsBalls) {
    s.ballData.NumberBallsSkill = 6;
    s.Raise(GameEvent::SKILL_ADD_BALLS);
    s.StartGame();
    EXPECT_EQ(s.ballData.NumberBallsSkill, 0);
    EXPECT_EQ(Shown(), "4");
    for (int i = 0; i < 60; ++i) s.Frame();
    EXPECT_EQ(Shown(), "4") << "no count-up of the old game goes on";
}

TEST_F(BallCountLabelTest, BallsBackFromTheShotAreHiddenAndTheLabelShowsTheNextCount) {
    s.Shoot(0.0f, {0.3f, 1.0f});
    s.RunShot();
    for (BallComponent* ball : s.Balls()) EXPECT_FALSE(ball->obj->activeSelf());
    EXPECT_EQ(Shown(), "4");
}

TEST_F(BallCountLabelTest, NoBallsHidesTheLabel) {
    s.ballData.NumberBalls = 0;
    s.controller->SetTextBallsCount(0);
    EXPECT_EQ(Shown(), "");
}
