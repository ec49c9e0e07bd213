// Handles, ids, targets, safe mode, recycling and runtime resets.
#include <string>

#include "TweenFixture.h"

using namespace engine;

// A handle must recognise that its tween is gone even when the same storage holds a new one.
// Otherwise the calls on the old handle below would kill, pause or change the tween that belongs
// to someone else.
TEST_F(TweenTest, StaleHandleIsInertAfterItsSlotIsReused) {
    Transform* mine = NewTransform("mine");
    Transform* theirs = NewTransform("theirs");
    Tween old = Tweens::MoveLocalX(mine, 1, 0.25f);
    Step(0.25); // finished: its storage goes back to the pool
    ASSERT_EQ(Tweens::PooledCount(), 1);
    int theirCompletions = 0;
    Tween other = Tweens::MoveLocalX(theirs, 8, 1).OnComplete([&] { ++theirCompletions; });
    EXPECT_EQ(Tweens::PooledCount(), 0); // the same storage, reused
    EXPECT_NE(old, Tween(other));

    LogCapture log;
    old.Kill(true);
    old.Pause();
    old.Restart();
    old.SetLoops(3).SetEase(Ease::Linear).OnComplete([] { FAIL() << "a stale handle's callback"; });
    EXPECT_FALSE(old.IsActive());
    EXPECT_FALSE(old.IsPlaying());
    EXPECT_TRUE(other.IsPlaying());
    EXPECT_EQ(theirCompletions, 0);
    // The old handle's Kill(true) would have moved this to 8 had it reached the new tween.
    EXPECT_EQ(theirs->localPosition().x, 0.0f);
    EXPECT_TRUE(log.Contains("no longer active"));
    Step(0.5, 2);
    EXPECT_EQ(theirs->localPosition().x, 8.0f);
    EXPECT_EQ(theirCompletions, 1);
}

TEST_F(TweenTest, DestroyedTargetDropsItsTweenSilentlyInSafeMode) {
    LogCapture log;
    GameObject* go = GameObject::Create("doomed");
    int callbacks = 0;
    Tween tween = Tweens::MoveLocalX(go->transform(), 5, 1).SetLoops(-1).OnComplete([&] { ++callbacks; }).OnUpdate([&] {
        ++callbacks;
    });
    Destroy(go);
    Step(0.25); // still there during this frame, gone at its end
    // Destroy takes effect at the end of the frame, so the first step may still run the update
    // callback. Counting starts afresh once the target is gone.
    callbacks = 0;
    Step(0.25, 2);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(callbacks, 0);
    EXPECT_TRUE(log.Lines().empty());
    EXPECT_EQ(Tweens::KillAll(true), 0);
}

TEST_F(TweenTest, DestroyedTargetIsLoggedWithoutSafeMode) {
    Tweens::SetSafeMode(false);
    LogCapture log;
    GameObject* go = GameObject::Create("doomed");
    Tween tween = Tweens::ScaleX(go->transform(), 5, 1);
    // Destroyed at once, so the target is already missing when the tween first updates.
    DestroyImmediate(go);
    Step(0.25);
    EXPECT_FALSE(tween.IsActive());
    EXPECT_EQ(log.Count("target of a tween was destroyed"), 1u);
    Tweens::SetSafeMode(true);
}

// The sequence keeps its timing when one child loses its target: the joined tween reaches its end
// at 1 s and the callback after it still fires.
TEST_F(TweenTest, DestroyedTargetInsideASequenceStopsOnlyThatTween) {
    LogCapture log;
    GameObject* go = GameObject::Create("doomed");
    Transform* kept = NewTransform("kept");
    int done = 0;
    Tweens::NewSequence()
        .Append(Tweens::MoveLocalX(go->transform(), 1, 1))
        .Join(Tweens::MoveLocalX(kept, 2, 1).SetEase(Ease::Linear))
        .AppendCallback([&] { ++done; });
    Step(0.25);
    DestroyImmediate(go);
    Step(0.25, 3);
    EXPECT_EQ(kept->localPosition().x, 2.0f);
    EXPECT_EQ(done, 1);
    EXPECT_TRUE(log.Lines().empty());
}

// Removes the tweens step by step and checks the returned count each time; a sequence counts once
// and its children do not.
TEST_F(TweenTest, KillByIdTargetAndAll) {
    Transform* a = NewTransform("a");
    Transform* b = NewTransform("b");
    int completions = 0;
    auto count = [&] { ++completions; };
    Tweens::MoveLocalX(a, 1, 1).SetId(7).OnComplete(count);
    Tweens::MoveLocalY(a, 1, 1).SetId("BestLevel").SetLoops(-1, LoopType::Yoyo).OnComplete(count);
    Tweens::ScaleX(b, 2, 1).SetId(7).OnComplete(count);
    Tweens::ScaleY(b, 2, 1).SetId("7").OnComplete(count);
    Tweens::NewSequence().Append(Tweens::MoveLocalY(b, 3, 1).SetId(9)).SetId(8);

    EXPECT_EQ(Tweens::Kill(9), 0);             // inside a sequence: not on its own
    // Completing an endless yoyo tween puts it at its far end, 1, and fires its callback once.
    EXPECT_EQ(Tweens::Kill("BestLevel", true), 1);
    EXPECT_EQ(a->localPosition().y, 1.0f);
    EXPECT_EQ(completions, 1);
    // Takes the two tweens with the number 7 and leaves the one with the text "7". Without
    // completion no callback fires, so the total stays at 1.
    EXPECT_EQ(Tweens::Kill(7), 2);             // int ids never match text ids
    EXPECT_EQ(completions, 1);
    EXPECT_EQ(Tweens::KillTarget(b->gameObject()), 0); // tweens belong to the transform
    // Finds only the scale tween: the move on the same transform sits inside the sequence, which
    // is what remains active afterwards.
    EXPECT_EQ(Tweens::KillTarget(b, true), 1);
    EXPECT_EQ(b->localScale().y, 2.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 1);
    EXPECT_EQ(Tweens::KillAll(true), 1);
    EXPECT_EQ(b->localPosition().y, 3.0f);
    EXPECT_EQ(Tweens::ActiveCount(), 0);
}

// The callback starts a new tween while KillAll is still at work. That tween is neither counted
// nor killed, so a callback can safely chain the next animation.
TEST_F(TweenTest, KillAllWithCompletionSparesTweensMadeByTheCallbacks) {
    Transform* t = NewTransform();
    Tween follow;
    Tweens::MoveLocalX(t, 1, 1).OnComplete([&] { follow = Tweens::MoveLocalX(t, 0, 1); });
    EXPECT_EQ(Tweens::KillAll(true), 1);
    EXPECT_TRUE(follow.IsActive());
}

// Storage that is not recycled is freed when the tween ends, and the old handle must still answer
// that it is inactive, also after a new tween is made.
TEST_F(TweenTest, UnrecyclableTweensAreFreedAndHandlesStayChecked) {
    Transform* t = NewTransform();
    Tween once = Tweens::MoveLocalX(t, 1, 0.25f).SetRecyclable(false);
    Step(0.25);
    EXPECT_FALSE(once.IsActive());
    Tween next = Tweens::MoveLocalX(t, 2, 0.25f);
    EXPECT_FALSE(once.IsActive());
    EXPECT_TRUE(next.IsActive());
}

// Emptying the pool must not make old handles match again: a new tween made afterwards is
// untouched by a kill through the old one.
TEST_F(TweenTest, ClearCachesKeepsOldHandlesInert) {
    Transform* t = NewTransform();
    Tween a = Tweens::MoveLocalX(t, 1, 0.25f);
    Step(0.25);
    Tweens::ClearCaches();
    EXPECT_EQ(Tweens::PooledCount(), 0);
    Tween b = Tweens::MoveLocalX(t, 2, 1);
    EXPECT_FALSE(a.IsActive());
    a.Kill();
    EXPECT_TRUE(b.IsActive());
}

// Initialises a second time, on top of the fixture's own call, with a tween still running. The
// endless tween must be gone after KillAll.
TEST_F(TweenTest, GameStartInitialisationLeavesACleanLibrary) {
    Transform* t = NewTransform();
    Tween leftover = Tweens::MoveLocalX(t, 1, 1).SetLoops(-1);
    Tweens::Init(true, false, LogBehaviour::ErrorsOnly);
    Tweens::KillAll();
    Tweens::ClearCaches();
    Tweens::SetSafeMode(true);
    EXPECT_FALSE(leftover.IsActive());
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_TRUE(Tweens::safeMode());
    LogCapture log;
    leftover.SetEase(Ease::Linear); // errors only: no warning
    EXPECT_TRUE(log.Lines().empty());
    Tweens::SetLogBehaviour(LogBehaviour::Default);
}

// The reset drops the endless tween without running its callbacks, so the count stays at 0.
TEST_F(TweenTest, RuntimeResetDropsTweensAndTheLibraryHooksIntoTheNewRun) {
    Transform* t = NewTransform();
    int callbacks = 0;
    Tween old = Tweens::Value(0, 1, 1, [&](float) { ++callbacks; }).SetLoops(-1).OnComplete([&] { ++callbacks; });
    Step(0.25);
    callbacks = 0;
    Runtime::Reset();
    EXPECT_EQ(Tweens::ActiveCount(), 0);
    EXPECT_FALSE(old.IsActive());
    // The old transform went with the old run, so a new one is needed. The new tween advances to 4
    // * 0.25 = 1 without another Init.
    t = NewTransform();
    Tweens::MoveLocalX(t, 4, 1).SetEase(Ease::Linear);
    Step(0.25);
    EXPECT_EQ(t->localPosition().x, 1.0f);
    EXPECT_EQ(callbacks, 0);
}
