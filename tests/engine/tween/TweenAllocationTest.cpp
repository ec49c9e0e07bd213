// Once tweens run, advancing them allocates nothing; finished tweens' storage is reused.
#include <gtest/gtest.h>

#include <vector>

#include "tests/support/AllocationCounter.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/tween/Tweens.h"

using namespace engine;

namespace {

// Makes 64 transforms before any counting starts, so creating objects does not show up in the
// totals. The pointers last only until the runtime is reset in TearDown.
struct TweenAllocationTest : ::testing::Test {
    void SetUp() override {
        Runtime::Reset();
        Tweens::Init(true, true, LogBehaviour::Default);
        Tweens::Clear();
        for (int i = 0; i < 64; ++i) transforms.push_back(GameObject::Create("t")->transform());
    }
    void TearDown() override {
        Tweens::Clear();
        Runtime::Reset();
    }
    std::vector<Transform*> transforms;
};

} // namespace

// Runs four endless animations per transform, covering plain tweens, value callbacks, curves and
// sequences. A sequence counts as one active tween and its children are not counted, hence 4 * 64.
TEST_F(TweenAllocationTest, UpdatesAllocateNothingOnceRunning) {
    float sink = 0;
    int ticks = 0;
    for (Transform* t : transforms) {
        Tweens::MoveLocal(t, {1, 2, 0}, 0.5f).SetLoops(-1, LoopType::Yoyo).SetEase(Ease::InOutSine);
        Tweens::Rotate(t, 90, 0.3f).SetLoops(-1, LoopType::Restart).SetUpdate(true);
        Tweens::Value(0, 1, 0.2f, [&sink](float v) { sink += v; }).SetLoops(-1).OnUpdate([&ticks] { ++ticks; });
        Tweens::NewSequence()
            .Append(Tweens::ScaleX(t, 2, 0.1f))
            .AppendCallback([&ticks] { ++ticks; })
            .Append(Tweens::ScaleY(t, 2, 0.1f).SetEase(AnimationCurve::EaseInOut(0, 0, 1, 1)))
            .SetLoops(-1, LoopType::Yoyo);
    }
    // Warm-up: whatever is allocated on first use falls before the baseline count.
    for (int i = 0; i < 10; ++i) Tweens::Update(0.016f, 0.016f);
    long before = g_allocations.load();
    // 200 updates cover 3.2 s, so even the longest loop, 0.5 s, turns over several times inside
    // the measured stretch.
    for (int i = 0; i < 200; ++i) Tweens::Update(0.016f, 0.016f);
    EXPECT_EQ(g_allocations.load() - before, 0);
    EXPECT_GT(ticks, 0);
    EXPECT_EQ(Tweens::ActiveCount(), 4 * 64);
}

TEST_F(TweenAllocationTest, RecycledTweensAreMadeWithoutAllocating) {
    // Each tween lasts 0.01 s, so a single update of 0.016 s finishes all 64 and returns them to
    // the pool.
    auto burst = [this] {
        for (Transform* t : transforms) Tweens::MoveLocalX(t, 3, 0.01f).SetId(4);
        Tweens::Update(0.016f, 0.016f);
    };
    burst(); // fills the pool
    long before = g_allocations.load();
    for (int i = 0; i < 20; ++i) burst();
    EXPECT_EQ(g_allocations.load() - before, 0);
    // Still one pooled tween per transform after 21 bursts: the pool did not grow.
    EXPECT_EQ(Tweens::PooledCount(), static_cast<int>(transforms.size()));
}
