// Sequences: where items go, when callbacks fire, loops, nesting and kill.
#include <string>
#include <vector>

#include "TweenFixture.h"

using namespace engine;

namespace {
// Writes "name@time" into a list, with the game time of the frame.
struct Timeline {
    std::vector<std::string> events;
    // The callback keeps a pointer to this Timeline, which must therefore outlive the sequence.
    // The time is read when the callback fires and cut to four characters: 0.25 prints as 0.250000
    // and is stored as 0.25.
    std::function<void()> Mark(std::string name) {
        return [this, name] { events.push_back(name + "@" + std::to_string(Time::time()).substr(0, 4)); };
    }
};
} // namespace

TEST_F(TweenTest, SequencePlacesItemsAndFiresCallbacksAtTheirTimes) {
    Transform* a = NewTransform("a");
    Transform* b = NewTransform("b");
    Timeline timeline;
    Sequence seq = Tweens::NewSequence()
                       .Append(Tweens::MoveLocalX(a, 4, 1).SetEase(Ease::Linear).OnComplete(timeline.Mark("moveA")))
                       .Join(Tweens::ScaleX(a, 3, 0.5f).SetEase(Ease::Linear))
                       .AppendInterval(0.5f)
                       .AppendCallback(timeline.Mark("append"))
                       .InsertCallback(0.25f, timeline.Mark("insert"))
                       .Insert(2.0f, Tweens::MoveLocalX(b, 2, 1).SetEase(Ease::Linear).SetDelay(0.5f))
                       .OnComplete(timeline.Mark("done"));
    EXPECT_EQ(seq.Duration(), 3.5f);
    // A quarter second is half of the scale tween, from 1 to 3, and a quarter of the move, from 0
    // to 4.
    Step(0.25);
    EXPECT_EQ(a->localScale().x, 2.0f);
    EXPECT_EQ(a->localPosition().x, 1.0f);
    Step(0.25, 3);
    EXPECT_EQ(a->localScale().x, 3.0f);
    Step(0.25, 5);
    EXPECT_EQ(b->localPosition().x, 0.0f); // inserted at 2 s with half a second of its own delay
    // Now at 3 s, half a second past the end of the delay, so b is halfway to 2.
    Step(0.25, 3);
    EXPECT_EQ(b->localPosition().x, 1.0f);
    Step(0.25, 2);
    EXPECT_EQ(b->localPosition().x, 2.0f);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(timeline.events, (std::vector<std::string>{"insert@0.25", "moveA@1.00", "append@1.50", "done@3.50"}));
}

// After 1.5 s the second tween is halfway through its 2 units, starting from the 4 where the first
// one ended: 4 + 1 = 5. Had it read its start when it was created, it would have counted from 0.
TEST_F(TweenTest, SequencedTweensReadTheirStartWhenReached) {
    Transform* t = NewTransform();
    Tweens::NewSequence()
        .Append(Tweens::MoveLocalX(t, 4, 1).SetEase(Ease::Linear))
        .Append(Tweens::MoveLocalX(t, 2, 1).SetRelative().SetEase(Ease::Linear)); // 2 more from where it is then
    Step(0.5, 3);
    EXPECT_EQ(t->localPosition().x, 5.0f);
    Step(0.5);
    EXPECT_EQ(t->localPosition().x, 6.0f);
}

// One loop lasts 1 s: alpha goes from 0 to 1, then back to 0.5. A restart must put alpha back to
// 0, not carry on from 0.5.
TEST_F(TweenTest, RestartLoopsRewindAndFireCallbacksEachLoop) {
    Color colour{1, 1, 1, 0};
    Transform* owner = NewTransform();
    auto get = [&] { return colour; };
    auto set = [&](Color c) { colour = c; };
    int blinks = 0, starts = 0;
    // A blink: alpha up, then down again, over and over.
    Sequence seq = Tweens::NewSequence()
                       .AppendCallback([&] { ++starts; })
                       .Append(Tweens::AlphaTo(owner, get, set, 1, 0.5f).SetEase(Ease::Linear))
                       .Append(Tweens::AlphaTo(owner, get, set, 0.5f, 0.5f).SetEase(Ease::Linear).OnComplete([&] {
                           ++blinks;
                       }))
                       .SetLoops(-1, LoopType::Restart);
    Step(0.25);
    EXPECT_EQ(colour.a, 0.5f);
    Step(0.25, 2);
    EXPECT_EQ(colour.a, 0.75f);
    Step(0.25, 2); // crosses into the second loop: rewound to the start, then a quarter in
    EXPECT_EQ(colour.a, 0.5f);
    EXPECT_EQ(blinks, 1);
    EXPECT_EQ(starts, 2);
    // Now at 3.25 s. Three loops have ended, giving 3 blinks, and four have begun, giving 4
    // starts, since the callback at time 0 fires again in each loop.
    Step(0.25, 8);
    EXPECT_EQ(blinks, 3);
    EXPECT_EQ(starts, 4);
    EXPECT_TRUE(seq.IsPlaying());
}

// The second loop plays backwards: at 1.5 s it has come halfway back from 2 to 1. The callback at
// 0.5 s is passed in both directions, the second time at 2 - 0.5 = 1.5 s.
TEST_F(TweenTest, YoyoSequencePlaysBackAndEndsAtTheStartOnAnEvenCount) {
    Transform* t = NewTransform();
    Timeline timeline;
    Sequence seq = Tweens::NewSequence()
                       .Append(Tweens::MoveLocalX(t, 2, 1).SetEase(Ease::Linear))
                       .InsertCallback(0.5f, timeline.Mark("mid"))
                       .SetLoops(2, LoopType::Yoyo);
    Step(0.25, 6);
    EXPECT_EQ(t->localPosition().x, 1.0f);
    Step(0.25, 2);
    EXPECT_EQ(t->localPosition().x, 0.0f);
    EXPECT_FALSE(seq.IsActive());
    EXPECT_EQ(timeline.events, (std::vector<std::string>{"mid@0.50", "mid@1.50"}));
}

// Killed after 0.5 s, when the scale tween has not been reached yet; it still jumps to its end.
// Only the sequence's own completion callback fires, even though its loops are endless.
TEST_F(TweenTest, KillingASequenceWithCompletionJumpsItsTweensWithoutTheirCallbacks) {
    Transform* a = NewTransform("a");
    Transform* b = NewTransform("b");
    int inner = 0, done = 0;
    Sequence seq = Tweens::NewSequence()
                       .Append(Tweens::MoveLocalX(a, 4, 1).OnComplete([&] { ++inner; }))
                       .Append(Tweens::ScaleY(b, 3, 1))
                       .AppendCallback([&] { ++inner; })
                       .SetLoops(-1, LoopType::Yoyo)
                       .OnComplete([&] { ++done; });
    Step(0.25, 2);
    seq.Kill(true);
    EXPECT_EQ(a->localPosition().x, 4.0f);
    EXPECT_EQ(b->localScale().y, 3.0f);
    EXPECT_EQ(inner, 0);
    EXPECT_EQ(done, 1);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// Only the outer sequence ignores the time scale, yet the inner one advances with the scale at 0,
// because the parent drives it. At 1.5 s the inner tween is half done, after the interval of 1 s.
TEST_F(TweenTest, NestedSequencePlaysOnItsParentsClock) {
    Transform* t = NewTransform();
    int innerDone = 0;
    Sequence inner = Tweens::NewSequence()
                         .Append(Tweens::MoveLocalY(t, 1, 1).SetEase(Ease::Linear))
                         .OnComplete([&] { ++innerDone; });
    Sequence outer = Tweens::NewSequence().AppendInterval(1).Append(inner).SetUpdate(true);
    EXPECT_EQ(outer.Duration(), 2.0f);
    Time::SetTimeScale(0);
    Step(0.5, 3);
    EXPECT_EQ(t->localPosition().y, 0.5f);
    EXPECT_TRUE(inner.IsActive());
    inner.Kill(true); // belongs to the outer sequence: refused
    EXPECT_TRUE(inner.IsActive());
    Step(0.5);
    EXPECT_EQ(t->localPosition().y, 1.0f);
    EXPECT_EQ(innerDone, 1);
    EXPECT_FALSE(inner.IsActive());
    Time::SetTimeScale(1);
}

// The inner sequence takes 2 * 0.5 = 1 s of its parent's time. Its callback closes each loop, and
// the last one fires before the outer callback due at the same moment.
TEST_F(TweenTest, NestedSequenceLoopsInsideItsParent) {
    Transform* t = NewTransform();
    Timeline timeline;
    Sequence inner = Tweens::NewSequence()
                         .Append(Tweens::MoveLocalX(t, 1, 0.5f).SetEase(Ease::Linear))
                         .AppendCallback(timeline.Mark("inner"))
                         .SetLoops(2, LoopType::Restart);
    Sequence outer = Tweens::NewSequence().Append(inner).AppendCallback(timeline.Mark("outer"));
    EXPECT_EQ(outer.Duration(), 1.0f);
    Step(0.25, 3);
    EXPECT_EQ(t->localPosition().x, 0.5f); // a quarter into the inner sequence's second loop
    Step(0.25);
    EXPECT_EQ(t->localPosition().x, 1.0f);
    EXPECT_FALSE(outer.IsActive());
    EXPECT_EQ(timeline.events, (std::vector<std::string>{"inner@0.50", "inner@1.00", "outer@1.00"}));
}

// Each of the four refusals or corrections logs one line, and a refused item leaves the duration
// as it was: seq stays at 1 s.
TEST_F(TweenTest, SequencesRefuseWhatTheyCannotHold) {
    LogCapture log;
    Transform* t = NewTransform();
    Tween running = Tweens::MoveLocalX(t, 1, 5);
    Sequence seq = Tweens::NewSequence().Append(Tweens::MoveLocalY(t, 1, 1));
    Step(0.25);
    Tweens::NewSequence().Append(running);            // already started
    seq.Append(Tweens::MoveLocalX(t, 2, 1));            // sequence already started
    Sequence self = Tweens::NewSequence();
    self.Append(self);                                  // itself
    Tween endless = Tweens::MoveLocalX(t, 2, 1).SetLoops(-1);
    Sequence holder = Tweens::NewSequence().Append(endless);
    EXPECT_EQ(holder.Duration(), 1.0f);                 // endless loops play once inside a sequence
    EXPECT_EQ(log.Count("Tweens:"), 4u);
    EXPECT_EQ(seq.Duration(), 1.0f);
}

// A sequence of zero length still waits for an update before it ends, and then runs its callbacks
// and its completion once.
TEST_F(TweenTest, EmptyAndCallbackOnlySequencesEndOnTheirFirstUpdate) {
    int calls = 0, done = 0;
    Tweens::NewSequence().AppendCallback([&] { ++calls; }).InsertCallback(0, [&] { ++calls; }).OnComplete([&] {
        ++done;
    });
    Tweens::NewSequence().OnComplete([&] { ++done; });
    Step(0.25);
    EXPECT_EQ(calls, 2);
    EXPECT_EQ(done, 2);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}
