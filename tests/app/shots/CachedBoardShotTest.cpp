// The board kept in the camera's cached layer while a shot plays on the board of every obstacle
// type: after frames of hits (labels counting down, shadows pulsing, bricks breaking) the
// picture is the one a full redraw of the same moment gives, within a few levels per channel.
#include "tests/app/shots/GameShotFixture.h"

#include <string>
#include <vector>

#include "engine/render/Camera.h"

namespace {

using glimmer_test::GameShotTest;
using glimmer_test::Near;

constexpr int TOLERANCE = 3;

class CachedBoardShot : public GameShotTest {
protected:
    std::vector<engine::Rgba8> Pixels() const {
        std::vector<engine::Rgba8> out;
        out.reserve(static_cast<size_t>(W) * H);
        for (int y = 0; y < H; ++y)
            for (int x = 0; x < W; ++x) out.push_back(frame_->PixelAt(x, y));
        return out;
    }

    // The picture as drawn now from the cached layer against a full redraw of the same moment.
    void ExpectSameAsFullRedraw() {
        const std::vector<engine::Rgba8> cached = Pixels();
        frame_->drawer().SetCaching(false);
        Draw();
        const std::vector<engine::Rgba8> full = Pixels();
        frame_->drawer().SetCaching(true);
        int differ = 0;
        std::string first;
        for (size_t i = 0; i < cached.size(); ++i) {
            if (Near(cached[i], full[i], TOLERANCE)) continue;
            if (differ++ == 0) first = "first at (" + std::to_string(i % W) + ", " + std::to_string(i / W) + ")";
        }
        EXPECT_EQ(differ, 0) << first;
    }
};

TEST_F(CachedBoardShot, TheCachedBoardDrawsThePictureOfAFullRedraw) {
    WaitForAim();
    const engine::Vector3 point = AimPoint(70.0f, 1.5f);
    HoldAim(point);
    Pointer(engine::PointerKind::Up, point);
    // Twice, so the second stretch starts from a layer the comparison left cleared.
    int partial = 0;
    for (int round = 0; round < 2; ++round) {
        for (int i = 0; i < 20; ++i) {
            Step();
            Draw();
            const engine::CachedLayer* layer = frame_->drawer().LayerOf(*engine::Camera::main());
            ASSERT_NE(layer, nullptr) << "the game's camera keeps its board cached";
            if (!layer->redrewAll() && layer->redrawnPixels() > 0) ++partial;
        }
        ASSERT_TRUE(app::CurrentBoard().balls->IsBallRunning()) << "the shot is still in flight";
        ExpectSameAsFullRedraw();
    }
    EXPECT_GT(partial, 0) << "hits redraw only where they changed the board";
}

} // namespace
