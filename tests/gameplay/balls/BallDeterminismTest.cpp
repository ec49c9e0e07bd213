// The same shot on the same board gives the same balls, bit for bit: recorded games are replayed
// with this code, on this machine and on the opponent's. The stored hash catches any change of
// the simulation's arithmetic (a reordered sum, a contracted multiply-add, another cast).
#include <gtest/gtest.h>

#include <cstdint>
#include <cstring>

#include "tests/gameplay/balls/BallStreamScene.h"

using namespace Nalvo2;
using namespace ball_test;

namespace {

class Fnv1a {
public:
    void Add(float v) {
        uint32_t bits;
        std::memcpy(&bits, &v, sizeof bits);
        for (int i = 0; i < 4; ++i) {
            hash_ ^= (bits >> (8 * i)) & 0xFFu;
            hash_ *= 0x100000001B3ull;
        }
    }
    void Add(Vector3 v) {
        Add(v.x);
        Add(v.y);
        Add(v.z);
    }
    uint64_t value() const { return hash_; }

private:
    uint64_t hash_ = 0xCBF29CE484222325ull;
};

// A box of bricks with 3 hit points each (those at 0 switch off), corner-on blocks among them
// and a static pillar; 20 balls from the launch line.
uint64_t PlayFixedShot(int* framesOut = nullptr, int* hitsOut = nullptr) {
    BallStreamScene s;
    s.Build(20);
    s.ballData.TickDist2Balls = 4;
    s.runtime->breakBricks = true;
    s.StartGame();
    for (int row = 0; row < 5; ++row)
        for (int col = -3; col <= 3; ++col) {
            Vector2 centre{col * 0.62f, 0.5f + row * 0.62f};
            if ((row + col) % 4 == 0) {
                GameObject* b = Brick("Diamond", centre, {0.4f, 0.4f}, 3);
                b->transform()->SetEulerZ(45.0f);
            } else {
                Brick("Brick", centre, {0.55f, 0.55f}, 3);
            }
        }
    GameObject* pillar = ball_test::Block("Pillar", {-1.2f, -1.5f}, {0.3f, 0.8f}, BRICK_LAYER);
    Components::MapStaticObs->Add(Id(pillar), std::make_shared<StaticObsComponent>(false));

    s.Shoot(0.4f, {0.35f, 1.0f});
    Fnv1a hash;
    int frames = 0;
    while (s.recorder->Count(GameEvent::TEST_NEXT_TURN) == 0 && frames < 60 * 60) {
        s.Frame();
        ++frames;
        if (frames % 30 == 0)
            for (BallComponent* b : s.Balls()) {
                hash.Add(b->Position);
                hash.Add(b->Direct);
            }
    }
    EXPECT_EQ(s.recorder->Count(GameEvent::TEST_NEXT_TURN), 1);
    hash.Add(Param<Vector3>(s.recorder->First(GameEvent::TEST_NEXT_TURN)->param, 0));
    hash.Add(static_cast<float>(s.controller->TimeTick()));
    if (framesOut) *framesOut = frames;
    if (hitsOut) *hitsOut = static_cast<int>(s.runtime->hits.size());
    engine::Runtime::Reset();
    return hash.value();
}

// Recorded from this build of the simulation; a change here means replays of older games drift.
constexpr uint64_t FIXED_SHOT_HASH = 0xbdd0014e8dc628d9ull;

} // namespace

TEST(BallDeterminismTest, SameShotSameBoardSameBalls) {
    int frames = 0, hits = 0;
    uint64_t first = PlayFixedShot(&frames, &hits);
    uint64_t second = PlayFixedShot();
    EXPECT_EQ(first, second);
    EXPECT_GT(hits, 100); // the shot does meet the board
    EXPECT_GT(frames, 120);
    EXPECT_EQ(first, FIXED_SHOT_HASH) << std::hex << "hash 0x" << first << std::dec << " after " << frames
                                      << " frames and " << hits << " contacts";
}
