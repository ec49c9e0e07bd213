// A sliced sprite is drawn as nine pieces; wherever their edges land between pixels, the pieces
// meet without a gap, so no line of the background shows through inside the sprite.
#include "DrawFixture.h"

using namespace engine;

namespace {

struct SeamCase {
    Vector3 at;      // world position
    Vector2 size;    // drawing size in world units
    float scale;     // uniform object scale
};

class SlicedSeamTest : public DrawTest, public ::testing::WithParamInterface<SeamCase> {};

TEST_P(SlicedSeamTest, NoBackgroundShowsInsideASlicedSprite) {
    const SeamCase c = GetParam();
    SpriteRenderer* box = MakeSprite("Box", c.at, Color::red());
    box->SetDrawMode(SpriteDrawMode::Sliced);
    box->SetSize(c.size);
    box->transform()->SetLocalScale({c.scale, c.scale, 1});
    frame->Draw();
    // Every pixel well inside the rounded corners (the border is 0.25 units, the corner radius 0.1).
    const Vector2 half = c.size * (c.scale / 2);
    const Vector3 lo = camera->WorldToScreenPoint({c.at.x - half.x, c.at.y - half.y, 0});
    const Vector3 hi = camera->WorldToScreenPoint({c.at.x + half.x, c.at.y + half.y, 0});
    const int inset = static_cast<int>(std::ceil(0.1f * c.scale * PX)) + 2;
    int checked = 0;
    for (int y = static_cast<int>(lo.y) + inset; y < static_cast<int>(hi.y) - inset; ++y)
        for (int x = static_cast<int>(lo.x) + inset; x < static_cast<int>(hi.x) - inset; ++x) {
            ++checked;
            ASSERT_EQ(AtScreen(x + 0.5f, y + 0.5f), RED) << "seam at screen pixel (" << x << ", " << y << ")";
        }
    EXPECT_GT(checked, 100);
}

// Piece edges at many fractions of a pixel: odd positions, sizes and scales.
INSTANTIATE_TEST_SUITE_P(Placements, SlicedSeamTest,
                         ::testing::Values(SeamCase{{0, 0, 0}, {2, 1}, 1},
                                           SeamCase{{0.013f, 0.271f, 0}, {2.37f, 1.13f}, 1},
                                           SeamCase{{-1.111f, 0.777f, 0}, {2.5f, 2.5f}, 0.4f},
                                           SeamCase{{0.3f, -2.06f, 0}, {7.3f, 1.22f}, 0.37f},
                                           SeamCase{{0.49f, 1.51f, 0}, {1.03f, 3.01f}, 0.93f}));

} // namespace
