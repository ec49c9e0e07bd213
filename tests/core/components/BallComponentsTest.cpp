/*
 * Checks the starting state of a ball record and the last-in, first-out order of the ball pool,
 * including its behaviour when empty.
 */
#include <gtest/gtest.h>

#include "core/components/BallComponents.h"
#include "engine/log/Debug.h"
#include "engine/object/Runtime.h"

using namespace Nalvo2;

namespace {
// The scene object is not a constructor argument and has to be assigned afterwards.
std::shared_ptr<BallComponent> Ball(engine::GameObject* obj) {
    auto ball = std::make_shared<BallComponent>(engine::Vector3(1, 1, 1), true, false, nullptr);
    ball->obj = obj;
    return ball;
}
} // namespace

TEST(BallComponentTest, StartsWithNoLastHit) {
    BallComponent b({0, 1, 0}, true, false, nullptr);
    EXPECT_EQ(b.Direct, engine::Vector3(0, 1, 0));
    EXPECT_TRUE(b.IsDelay);
    EXPECT_FALSE(b.IsStop);
    EXPECT_EQ(b.LastHitObjID, 0);
    EXPECT_FALSE(b.obj);
}

TEST(BallPoolComponentTest, IsAStackWhoseLastBallWaitsShown) {
    engine::Runtime::Reset();
    auto* a = engine::GameObject::Create("0");
    auto* b = engine::GameObject::Create("1");
    BallPoolComponent pool;
    pool.SetActiveLast(true); // empty: nothing happens
    pool.Add(Ball(a));
    pool.Add(Ball(b));
    EXPECT_EQ(pool.GetCount(), 2);
    // Hidden by hand, so that the next call has something to undo. Only the last ball added is
    // switched; the one beneath it stays shown throughout.
    b->SetActive(false);
    pool.SetActiveLast(true);
    EXPECT_TRUE(b->activeSelf());
    pool.SetActiveLast(false);
    EXPECT_FALSE(b->activeSelf());
    EXPECT_TRUE(a->activeSelf());
    EXPECT_EQ(pool.Pop()->obj, b);
    EXPECT_EQ(pool.Pop()->obj, a);
    engine::LogCapture log;
    // Popping an empty pool logs a message and gives null, so callers must check the result.
    EXPECT_EQ(pool.Pop(), nullptr);
    EXPECT_TRUE(log.Contains("Pop null ball"));
    pool.Add(Ball(a));
    pool.Clear();
    EXPECT_EQ(pool.GetCount(), 0);
    engine::Runtime::Reset();
}
