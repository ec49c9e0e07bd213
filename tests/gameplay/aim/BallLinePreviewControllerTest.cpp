// Aiming from a scripted pointer: the launch point, the cone, the slider, the release, the
// tutorial's target, endless streams and the aim line's dots.
#include <gtest/gtest.h>

#include <cmath>

#include "tests/gameplay/aim/AimScene.h"

using namespace Nalvo2;
using namespace aim_test;

namespace {

// Each test calls Build itself, because some change the data between Build and StartGame. The
// runtime is reset in TearDown, while s and the data its objects were given still exist.
struct AimTest : ::testing::Test {
    void TearDown() override { engine::Runtime::Reset(); }
    int Shots() const { return s.recorder->Count(GameEvent::TEST_SHOT_BALL); }
    AimScene s;
};

} // namespace

TEST_F(AimTest, LaunchPointSitsOnTheZoneBottomAndIsSharedWithTheBoards) {
    s.Build();
    s.StartGame();
    EXPECT_NEAR(s.aim->StartPoint().y, s.StartY(), 1e-5f);
    EXPECT_EQ(s.aim->StartPoint().x, 0.0f);
    EXPECT_NEAR(Components::Level->startPosY, s.StartY(), 1e-5f);
    EXPECT_NEAR(Components::LevelPvp->startPosY, s.StartY(), 1e-5f);
    EXPECT_EQ(s.aim->GetState(), BallLinePreviewController::State::SHOW_PREVIEW);
    ASSERT_NE(s.aim->FakeStartBall(), nullptr);
    EXPECT_TRUE(s.aim->FakeStartBall()->activeSelf());
    EXPECT_EQ(s.aim->FakeStartBall()->name(), "Fake Start Ball");
    EXPECT_EQ(s.aim->ListObjID().size(), static_cast<size_t>(AimScene::DOTS));
}

TEST_F(AimTest, RandomLaunchPointStaysWithinTheZoneAroundZero) {
    s.Build();
    s.lineData.IsRandomStartPos = true;
    s.zone->transform()->SetPosition({1.0f, AimScene::ZONE_BOTTOM + 0.2f, 0}); // off centre: still around x = 0
    // 2.5 - 0.15 = 2.35 to each side of x = 0. A range taken around the moved zone would reach
    // 3.35, and 200 draws would show it.
    float g = AimScene::HALF_W - 1.5f * AimScene::RADIUS;
    for (int i = 0; i < 200; ++i) {
        s.aim->ResetStartPos();
        EXPECT_GE(s.aim->StartPoint().x, -g);
        EXPECT_LE(s.aim->StartPoint().x, g);
    }
}

TEST_F(AimTest, DragAndReleaseFiresAlongTheAim) {
    s.Build();
    s.StartGame();
    s.Hold({1.0f, s.StartY() + 1.0f}); // 45 degrees
    EXPECT_TRUE(s.aim->IsHaveDirection());
    EXPECT_NEAR(s.aim->Angle(), 45.0f, 0.05f);
    EXPECT_GT(s.ShownDots(), 5);
    s.Release();
    // The lines below read the recorded shot, so the test stops here if there is none.
    ASSERT_EQ(Shots(), 1);
    const Heard* shot = s.recorder->First(GameEvent::TEST_SHOT_BALL);
    EXPECT_EQ(Param<Vector3>(shot->param, 0), s.aim->StartPoint());
    Vector3 dir = Param<Vector3>(shot->param, 1);
    // The direction has length 1, so at 45 degrees both parts are 0.707.
    EXPECT_NEAR(dir.x, std::sqrt(0.5f), 1e-3f);
    EXPECT_NEAR(Components::Level->shootDirect.y, std::sqrt(0.5f), 1e-3f);
    EXPECT_EQ(s.aim->GetState(), BallLinePreviewController::State::NO_PREVIEW);
    EXPECT_FALSE(s.aim->FakeStartBall()->activeSelf());
    EXPECT_EQ(s.ShownDots(), 0);
    ASSERT_EQ(s.shots->angles.size(), 1u);
    EXPECT_NEAR(s.shots->angles[0], 45.0f, 0.05f);

    // The aim counts are logged when play ends: here by a game over, in the slider test by the
    // click to the menu.
    s.eventController->RaiseEvent(GameEvent::TEST_GAME_OVER);
    const Heard* log = s.recorder->First(GameEvent::LOG_PREVIEW_COUNT);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(Param<int>(log->param, 0), 1); // aimed on the board
    EXPECT_EQ(Param<int>(log->param, 1), 0);
}

TEST_F(AimTest, DragBelowTheLaunchLineGivesNoAimAndItsReleaseDoesNotFire) {
    s.Build();
    s.StartGame();
    s.Hold({1.0f, s.StartY() + 1.0f});
    ASSERT_TRUE(s.aim->IsHaveDirection());
    // At y = -4.34 the finger is still inside the play area, so it is the launch line that rejects
    // this aim. The dots of the earlier aim have to go as well.
    s.Hold({1.0f, s.StartY() - 0.05f});
    EXPECT_FALSE(s.aim->IsHaveDirection());
    EXPECT_EQ(s.ShownDots(), 0);
    s.Release();
    EXPECT_EQ(Shots(), 0); // the last valid aim is not reused
}

TEST_F(AimTest, BoardDragsStayWithinTheCone) {
    s.Build();
    s.StartGame();
    // The finger is only about 0.24 degrees above the horizontal, so the angle is raised to
    // AngleMin. On the left the limit is its mirror, 180 - 10 = 170.
    s.Hold({2.4f, s.StartY() + 0.01f});
    EXPECT_FLOAT_EQ(s.aim->Angle(), 10.0f);
    s.Hold({-2.4f, s.StartY() + 0.01f});
    EXPECT_FLOAT_EQ(s.aim->Angle(), 170.0f);
    EXPECT_TRUE(s.aim->IsHaveDirection());
}

struct SliderAim {
    float value;
    float degrees;
};

// AimTest already derives from ::testing::Test, so only the parameter interface is added;
// TestWithParam would bring in a second Test base.
class SliderAimTest : public AimTest, public ::testing::WithParamInterface<SliderAim> {};

TEST_P(SliderAimTest, SliderAimsOffTheBoardAndCountsAsASliderAim) {
    s.Build();
    s.StartGame();
    s.slider->SetValue(GetParam().value);
    engine::PointerEventData data;
    s.trigger->OnPointerDown(data); // pressed where it is: it aims at its current value
    s.Hold({0.0f, -4.8f});          // the finger is on the slider, below the play area
    EXPECT_TRUE(s.aim->IsHaveDirection());
    // The value is the cosine of the angle, kept within the cone: 0.5 gives 60 degrees, and 1
    // gives 0, raised to 10.
    EXPECT_NEAR(s.aim->Angle(), GetParam().degrees, 1e-3f);
    // The pointer's release is stepped while the slider is still pressed, so the shot counts as
    // aimed by the slider. The slider itself is let go afterwards.
    s.Release();
    s.trigger->OnPointerUp(data);
    EXPECT_EQ(Shots(), 1);
    s.eventController->RaiseEvent(GameEvent::CLICK_MENU);
    const Heard* log = s.recorder->First(GameEvent::LOG_PREVIEW_COUNT);
    ASSERT_NE(log, nullptr);
    EXPECT_EQ(Param<int>(log->param, 1), 1);
}

INSTANTIATE_TEST_SUITE_P(Values, SliderAimTest,
                         ::testing::Values(SliderAim{0.0f, 90.0f}, SliderAim{0.5f, 60.0f}, SliderAim{1.0f, 10.0f},
                                           SliderAim{-1.0f, 170.0f}));

TEST_F(AimTest, WithTheSliderHeldATouchOnTheBoardDoesNotChangeTheAim) {
    s.Build();
    s.StartGame();
    s.Hold({1.0f, s.StartY() + 1.0f});
    float before = s.aim->Angle();
    // Marks the slider as held without moving it, so a change of angle could come only from the
    // touch that follows.
    s.aim->SetDragNavBar(true);
    // With the slider free this touch would be a valid aim of about 163 degrees.
    s.Hold({-1.0f, s.StartY() + 0.3f});
    EXPECT_FALSE(s.aim->IsHaveDirection());
    EXPECT_FLOAT_EQ(s.aim->Angle(), before);
    s.Release();
    EXPECT_EQ(Shots(), 0);
}

TEST_F(AimTest, TutorialFiresOnlyNearItsTargetDirection) {
    s.Build();
    s.StartGame(false);
    ASSERT_TRUE(Systems::Tutorial->IsRunTutorial());
    Vector3 start = s.aim->StartPoint();
    Systems::Tutorial->targetShootPos = start + Vector3{0, 3, 0}; // straight up
    // Moved off zero so that the reset to 0 after the refused shot can be seen.
    s.slider->SetValue(0.3f);
    // At 3 units up, 5 degrees is 0.26 to the side and 2 degrees is 0.10. The first is refused and
    // the second fires, so the tolerance lies between them.
    s.Hold({start.x + 3.0f * std::tan(5.0f * engine::Mathf::Deg2Rad), start.y + 3.0f}); // 5 degrees off
    s.Release();
    EXPECT_EQ(Shots(), 0);
    EXPECT_EQ(s.slider->value(), 0.0f);
    s.Hold({start.x + 3.0f * std::tan(2.0f * engine::Mathf::Deg2Rad), start.y + 3.0f}); // 2 degrees off
    s.Release();
    EXPECT_EQ(Shots(), 1);
}

TEST_F(AimTest, EndlessBoardStartsTheStreamOnAnyPressThenOnlySteers) {
    s.Build();
    s.StartGame();
    Components::Level->isEndlessBall = true;
    s.Hold({1.0f, s.StartY() - 0.05f}); // below the line: no valid aim, the stream starts all the same
    // The shot is there after the press alone, with no release yet.
    ASSERT_EQ(Shots(), 1);
    EXPECT_EQ(s.aim->StartPoint().x, 0.0f);
    // While the stream runs, a drag changes the shared shoot direction in place; 45 degrees to the
    // left gives x = -0.707.
    s.Hold({-1.0f, s.StartY() + 1.0f});
    EXPECT_NEAR(Components::Level->shootDirect.x, -std::sqrt(0.5f), 1e-3f);
    s.Release();
    // Still the one shot from the press: letting go neither fires again nor ends the preview.
    EXPECT_EQ(Shots(), 1);
    EXPECT_EQ(s.aim->GetState(), BallLinePreviewController::State::SHOW_PREVIEW);
}

TEST_F(AimTest, NormalAimShowsBallsAfterReflectMinusOneDotsPastTheFirstBounce) {
    s.Build();
    s.StartGame();
    // This aims at 26.6 degrees. The contact is 2.68 along the line, just under 9 spacings of 0.3,
    // so the bounce falls well before the last dot.
    s.Hold({2.0f, s.StartY() + 1.0f}); // towards the right wall
    float contactX = AimScene::HALF_W - AimScene::RADIUS;
    size_t bounce = 0;
    for (size_t i = 1; i < AimScene::DOTS; ++i)
        if (std::fabs(s.Dot(i)->transform()->position().x - contactX) < 1e-3f) {
            // The first dot at the contact position is the bounce; the search starts at 1, so 0 is
            // left to mean that none was found.
            bounce = i;
            break;
        }
    ASSERT_GT(bounce, 0u);
    // The bounce dot is itself one of the BallsAfterReflect. With 4 of them and a bounce at dot 9,
    // dots 1 to 12 are shown and the rest are hidden.
    for (size_t i = 1; i < AimScene::DOTS; ++i)
        EXPECT_EQ(s.Dot(i)->activeSelf(), i < bounce + s.lineData.BallsAfterReflect) << "dot " << i;
    EXPECT_FALSE(s.Dot(0)->activeSelf()); // never shown
    // After the bounce the dots run back to the left, through walls if they get there.
    EXPECT_LT(s.Dot(bounce + 1)->transform()->position().x, contactX);
    // The last dot is hidden, yet it is still placed on the line, so its position can be compared.
    EXPECT_LT(s.Dot(AimScene::DOTS - 1)->transform()->position().x, s.Dot(bounce + 1)->transform()->position().x);
}

TEST_F(AimTest, GoldenAimFollowsThreeReflectionsAndMarksThem) {
    s.Build();
    s.lineData.SetGoldenAim();
    // The third contact is about 12.2 along the path. Nineteen spacings of 0.8 reach 15.2, while
    // the scene's usual 0.3 would end at 5.7, after a single bounce.
    s.lineData.Distance2Balls = 0.8f;
    s.lineData.BallsAfterReflect = 2;
    s.StartGame();
    s.Hold({2.4f, s.StartY() + 0.01f}); // 10 degrees: three walls within 19 dots
    std::vector<size_t> reflections;
    for (size_t i = 1; i < AimScene::DOTS; ++i) {
        const PreviewBallComponent& dot = Components::MapPreviewBall->Get(s.aim->ListObjID()[i]);
        bool isGolden = dot.Renderer->color() == s.lineData.ColorGolden;
        if (isGolden) reflections.push_back(i);
        float scale = s.Dot(i)->transform()->localScale().x;
        // Size goes with colour: a reflection dot is golden and big, any other is small, and this
        // holds for hidden dots too.
        EXPECT_FLOAT_EQ(scale, isGolden ? s.lineData.ScaleBallBig.x : s.lineData.ScaleBallSmall.x) << "dot " << i;
    }
    ASSERT_EQ(reflections.size(), 3u);
    for (size_t i : reflections)
        EXPECT_NEAR(std::fabs(s.Dot(i)->transform()->position().x), AimScene::HALF_W - AimScene::RADIUS, 1e-3f);
    // A bounce closer than 0.4 spacings to the dot before it hides that dot; a farther one keeps it.
    for (size_t i : reflections) {
        // Before a reflection at dot 1 there is only dot 0, which is hidden whatever the distance.
        if (i < 2) continue;
        float t = Vector3::Distance(s.Dot(i - 1)->transform()->position(), s.Dot(i)->transform()->position());
        // The limit is 0.4 * 0.8 = 0.32 units: a dot 0.3 before the bounce is hidden, one 0.5
        // before it stays.
        EXPECT_EQ(s.Dot(i - 1)->activeSelf(), t >= 0.4f * s.lineData.Distance2Balls) << "dot " << i - 1;
    }
    // The third reflection reaches the limit: it and BallsAfterReflect - 1 more dots are shown.
    size_t last = reflections.back();
    EXPECT_TRUE(s.Dot(last)->activeSelf());
    EXPECT_TRUE(s.Dot(last + 1)->activeSelf());
    // BallsAfterReflect is 2 here, so the reflection and one more dot make up the number and the
    // rest are hidden.
    for (size_t i = last + 2; i < AimScene::DOTS; ++i) EXPECT_FALSE(s.Dot(i)->activeSelf()) << "dot " << i;
}

TEST_F(AimTest, LockedShootingAndPausesIgnoreThePointer) {
    s.Build();
    s.StartGame();
    // Set in the middle of a game: the lock has to work on the next frame, without a new start.
    s.ballData.IsLockShoot = true;
    s.Hold({1.0f, s.StartY() + 1.0f});
    EXPECT_FALSE(s.aim->IsHaveDirection());
    s.ballData.IsLockShoot = false;
    s.eventController->RaiseEvent(GameEvent::CLICK_PAUSE);
    s.Hold({1.0f, s.StartY() + 1.0f});
    s.Release();
    EXPECT_EQ(Shots(), 0);
    s.eventController->RaiseEvent(GameEvent::CLICK_CLOSE_PAUSE);
    // The same gesture as during the pause. That it fires now shows the pause, not the gesture,
    // held back the earlier shot.
    s.Hold({1.0f, s.StartY() + 1.0f});
    s.Release();
    EXPECT_EQ(Shots(), 1);
}

TEST_F(AimTest, NextTurnMovesTheLaunchPointToTheFirstBallBack) {
    s.Build();
    s.StartGame();
    s.Hold({1.0f, s.StartY() + 1.0f});
    s.Release();
    ASSERT_EQ(s.aim->GetState(), BallLinePreviewController::State::NO_PREVIEW);
    // The event carries the place where the first ball came back, and both the launch point and
    // the ball shown there move to it.
    s.eventController->RaiseEvent(GameEvent::TEST_NEXT_TURN, {}, {Vector3{1.25f, s.StartY(), 0}});
    EXPECT_EQ(s.aim->GetState(), BallLinePreviewController::State::SHOW_PREVIEW);
    EXPECT_EQ(s.aim->StartPoint().x, 1.25f);
    EXPECT_NEAR(s.aim->FakeStartBall()->transform()->position().x, 1.25f, 1e-6f);
    EXPECT_TRUE(s.aim->FakeStartBall()->activeSelf());
}

// The "+ n" at the start of a turn counts the balls picked up since the last one: the bonus
// balls now less the bonus balls then; none picked up shows nothing.
TEST_F(AimTest, NextTurnShowsTheBallsPickedUpSinceTheLastTurnAsPlusN) {
    s.Build();
    // Set before the game starts, so 2 is the number the first turn is compared with.
    s.ballData.NumberBallsBonus = 2;
    s.StartGame();
    // The text is a child of the effect, and it is the parent object that is switched on and off.
    engine::GameObject* fx = s.addBallText->gameObject()->transform()->parent()->gameObject();
    const Vector3 next{0.5f, s.StartY(), 0};
    struct Turn {
        int bonusNow;
        const char* shown; // null: the effect stays hidden
    };
    // The turns share one scene and their order matters, as each leaves its bonus for the next to
    // be compared with: 5 - 2 = 3, 6 - 5 = 1, 6 - 6 = 0.
    for (const Turn& turn : {Turn{5, "+ 3"}, Turn{6, "+ 1"}, Turn{6, nullptr}}) {
        // Hidden by hand before each turn; otherwise an effect left on by the turn before would
        // look like one shown by this turn.
        fx->SetActive(false);
        s.ballData.NumberBallsBonus = turn.bonusNow;
        s.eventController->RaiseEvent(GameEvent::TEST_NEXT_TURN, {}, {next});
        EXPECT_EQ(fx->activeSelf(), turn.shown != nullptr) << "bonus " << turn.bonusNow;
        if (turn.shown) {
            EXPECT_EQ(s.addBallText->text(), turn.shown) << "bonus " << turn.bonusNow;
        }
    }
}
