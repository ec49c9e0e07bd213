// Loops and the ways a tween ends: naturally, or killed with or without completion.
#include <climits>
#include <cmath>

#include "TweenFixture.h"

using namespace engine;

namespace {
constexpr int ENDLESS = -1;
}

// Expected values follow from loop parity. At 1.25 s a yoyo tween is a quarter into its second
// loop and runs back, so x is 8 - 2 = 6, while a restarting one has begun again and stands at 2.
// At 64.75 s it is in loop 64 counted from zero, a forward one, so x is 0.75 * 8 = 6.
TEST_F(TweenTest, LoopsPlayOutThenEnd) {
    struct Case {
        int loops;
        LoopType type;
        double at; // seconds after the start, one loop lasting 1 s
        float x;   // the tween runs from 0 to 8
        bool active;
    };
    const Case cases[] = {
        {3, LoopType::Restart, 1.25, 2, true},
        {3, LoopType::Restart, 2.5, 4, true},
        {3, LoopType::Restart, 3.0, 8, false},
        {3, LoopType::Yoyo, 1.25, 6, true},
        {3, LoopType::Yoyo, 2.25, 2, true},
        {3, LoopType::Yoyo, 3.0, 8, false},      // odd count: ends at the end
        {2, LoopType::Yoyo, 2.0, 0, false},      // even count: back at the start
        {4, LoopType::Yoyo, 4.0, 0, false},
        {ENDLESS, LoopType::Yoyo, 101.25, 6, true},
        {ENDLESS, LoopType::Restart, 100.5, 4, true},
        {INT_MAX, LoopType::Yoyo, 64.75, 6, true},
    };
    for (const Case& c : cases) {
        Transform* t = NewTransform();
        Tween tween = Tweens::MoveLocalX(t, 8, 1).SetEase(Ease::Linear).SetLoops(c.loops, c.type);
        // Quarter seconds are exact in binary, so the sum doesn't drift: 1.25 gives exactly five
        // steps, and the 3.0 cases land right on the end of the last loop.
        for (double elapsed = 0; elapsed < c.at; elapsed += 0.25) Step(0.25);
        EXPECT_NEAR(t->localPosition().x, c.x, 1e-3f) << c.loops << " loops at " << c.at;
        EXPECT_EQ(tween.IsActive(), c.active) << c.loops << " loops at " << c.at;
        // Cases with an active tween, the endless ones above all, would otherwise go on running
        // through the steps of later cases. For a tween that has already ended this is one more
        // call on a finished handle.
        tween.Kill();
    }
}

TEST_F(TweenTest, KillWithCompletionJumpsToTheEndOfTheLastLoopAndCompletesOnce) {
    struct Case {
        int loops;
        LoopType type;
        float x; // the tween runs from 0 to 8; killed three quarters in (one loop) or a quarter into its second
    };
    const Case cases[] = {
        {1, LoopType::Restart, 8},
        {2, LoopType::Restart, 8},
        {2, LoopType::Yoyo, 0},       // even: the start
        {3, LoopType::Yoyo, 8},       // odd: the end
        {4, LoopType::Yoyo, 0},
        {INT_MAX, LoopType::Yoyo, 8}, // a finite, odd count
        {ENDLESS, LoopType::Yoyo, 8}, // endless: the end of a forward loop
        {ENDLESS, LoopType::Restart, 8},
    };
    for (const Case& c : cases) {
        Transform* t = NewTransform();
        int completions = 0, updates = 0;
        // InOutBack overshoots both ends, so at the moment of the kill x may lie outside 0 to 8.
        // The exact comparison below therefore shows that the kill writes the end value itself.
        Tween tween = Tweens::MoveLocalX(t, 8, 1)
                          .SetEase(Ease::InOutBack)
                          .SetLoops(c.loops, c.type)
                          .OnComplete([&] { ++completions; })
                          .OnUpdate([&] { ++updates; });
        // Three steps leave a single loop at 0.75 s. Five would finish it before the kill and
        // leave nothing to test; with more loops they reach 1.25 s.
        Step(0.25, c.loops == 1 ? 3 : 5);
        int updatesBefore = updates;
        tween.Kill(true);
        EXPECT_EQ(t->localPosition().x, c.x) << c.loops << " loops";
        EXPECT_EQ(completions, 1) << c.loops << " loops";
        // The jump to the end counts as an update of its own, so OnUpdate fires once more during
        // the kill.
        EXPECT_EQ(updates, updatesBefore + 1) << c.loops << " loops";
        EXPECT_FALSE(tween.IsActive());
        // A second kill and a further frame must change nothing, neither the count nor the
        // position.
        tween.Kill(true);
        Step(0.25);
        EXPECT_EQ(completions, 1);
        EXPECT_EQ(t->localPosition().x, c.x);
    }
}

TEST_F(TweenTest, KillWithoutCompletionStopsWhereItIsSilently) {
    Transform* t = NewTransform();
    int completions = 0;
    Tween tween = Tweens::MoveLocalX(t, 8, 1).SetEase(Ease::Linear).SetLoops(ENDLESS, LoopType::Yoyo).OnComplete([&] {
        ++completions;
    });
    // Five steps make 1.25 s, a quarter into the backward loop: 8 - 0.25 * 8 = 6. The step after
    // the kill would bring x to 4 if the tween still ran.
    Step(0.25, 5);
    tween.Kill(false);
    Step(0.25);
    EXPECT_EQ(t->localPosition().x, 6.0f);
    EXPECT_EQ(completions, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

TEST_F(TweenTest, KillWithCompletionBeforeTheDelayEndedReadsTheStartThenEnds) {
    Transform* t = NewTransform();
    t->SetLocalScale({2, 2, 2});
    int completions = 0;
    Tween tween = Tweens::ScaleX(t, 4, 1).SetDelay(5).SetLoops(2, LoopType::Yoyo).OnComplete([&] { ++completions; });
    Step(0.25);
    // Only 0.25 s of the 5 s delay has passed, so no frame has read the start value yet. The kill
    // has to read the scale of 2 first, as an even yoyo count ends on it.
    tween.Kill(true);
    EXPECT_EQ(t->localScale().x, 2.0f); // two yoyo loops end where they started
    EXPECT_EQ(completions, 1);
}

TEST_F(TweenTest, KillFromItsOwnCallbacksFiresCompletionOnce) {
    Transform* t = NewTransform();
    int completions = 0;
    // Declared ahead of the assignment because the callbacks capture it by reference; by the time
    // Step runs them it holds the real handle.
    Tween tween;
    // A completing kill brings an update and a completion, so both callbacks can be entered again
    // from inside themselves. The count must still stop at one.
    tween = Tweens::MoveLocalX(t, 8, 1).SetEase(Ease::Linear).OnUpdate([&] { tween.Kill(true); }).OnComplete([&] {
        ++completions;
        tween.Kill(true);
    });
    Step(0.25);
    EXPECT_EQ(t->localPosition().x, 8.0f);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(tween.IsActive());
}

TEST_F(TweenTest, PausePlayAndRestart) {
    Transform* t = NewTransform();
    Tween tween = Tweens::MoveLocalX(t, 8, 1).SetEase(Ease::Linear).SetDelay(0.5f);
    EXPECT_TRUE(tween.IsPlaying()); // waiting out its delay counts as playing
    Step(0.5);
    Step(0.25);
    tween.Pause();
    EXPECT_FALSE(tween.IsPlaying());
    EXPECT_TRUE(tween.IsActive());
    // Paused time isn't made up later: x stays at the 2 reached 0.25 s after the delay, and the
    // next quarter second after Play brings it to 4.
    Step(0.5);
    EXPECT_EQ(t->localPosition().x, 2.0f);
    tween.Play();
    Step(0.25);
    EXPECT_EQ(t->localPosition().x, 4.0f);
    tween.Restart(); // back to the start at once, then the delay again
    EXPECT_EQ(t->localPosition().x, 0.0f);
    Step(0.25);
    EXPECT_EQ(t->localPosition().x, 0.0f);
    // This step crosses the end of the repeated delay. A quarter second is still delay and the
    // other quarter already moves the tween, hence 2 and not 0.
    Step(0.5);
    EXPECT_EQ(t->localPosition().x, 2.0f);
}

TEST_F(TweenTest, DurationCountsLoops) {
    Transform* t = NewTransform();
    EXPECT_EQ(Tweens::MoveLocalX(t, 1, 0.5f).SetLoops(4).Duration(), 2.0f);
    EXPECT_EQ(Tweens::MoveLocalX(t, 1, 0.5f).SetLoops(4).Duration(false), 0.5f);
    EXPECT_TRUE(std::isinf(Tweens::MoveLocalX(t, 1, 0.5f).SetLoops(ENDLESS).Duration()));
    // A default handle refers to no tween and reports zero length.
    EXPECT_EQ(Tween().Duration(), 0.0f);
}
