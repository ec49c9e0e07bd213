/*
 * Checks how a sprite's pixels become world-sized pieces and how SpriteRenderer uses them.
 * Sprite::Create takes the settings and repairs bad ones, and BuildSpritePieces splits a target
 * rect into pieces, each pairing a dest rect in units with a source rect in pixels. The renderer
 * adds its own size, flip and transform on top. Most piece tests share the Framed sprite, so their
 * numbers follow from its 0.2-unit border and 0.6-unit middle.
 */
#include <gtest/gtest.h>

#include <numeric>

#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {
struct SpriteTest : ::testing::Test {
    void SetUp() override { Runtime::Reset(); }
    void TearDown() override { Runtime::Reset(); }
};

// 100 x 100 pixels at 100 per unit with a 20-pixel border all round.
SpritePtr Framed() {
    return Sprite::Create({"frame", "ui/frame", {100, 100}, 100, {0.5f, 0.5f}, {20, 20, 20, 20}});
}

// Pieces that fill the target without gaps or overlaps add up to its area, which checks a whole
// layout in one number.
float Area(const std::vector<SpritePiece>& pieces) {
    return std::accumulate(pieces.begin(), pieces.end(), 0.0f,
                           [](float a, const SpritePiece& p) { return a + p.dest.area(); });
}
} // namespace

TEST_F(SpriteTest, BoundsComeFromPixelsPerUnitAndPivot) {
    auto s = Sprite::Create({"ball", "", {64, 32}, 32, {0, 0}, {}});
    Bounds b = s->bounds();
    EXPECT_EQ(b.size(), Vector3(2, 1, 0));
    // The pivot is the lower left corner, so the centre lies half the 2 x 1 size away from the
    // origin.
    EXPECT_EQ(b.center, Vector3(1, 0.5f, 0));
}

TEST_F(SpriteTest, BadSettingsFallBackToOne) {
    LogCapture log;
    // The width of 0 and the -5 pixels per unit both become 1. The borders of 8 + 8 are then wider
    // than the sprite and shrink until together they take up its 1 pixel.
    auto s = Sprite::Create({"bad", "", {0, 10}, -5, {0.5f, 0.5f}, {8, 0, 8, 0}});
    EXPECT_EQ(s->rect().width, 1);
    EXPECT_EQ(s->pixelsPerUnit(), 1);
    EXPECT_FLOAT_EQ(s->border().left + s->border().right, 1); // shrunk to fit the width
    EXPECT_TRUE(log.Contains("non-positive"));
}

TEST_F(SpriteTest, SlicedKeepsCornersAndStretchesTheMiddle) {
    auto pieces = BuildSpritePieces(*Framed(), SpriteDrawMode::Sliced, {0, 0, 3, 1}, 100);
    // Pieces run from left to right and from the bottom row up: 0 is the lower left corner, 4 the
    // middle and 8 the upper right corner.
    ASSERT_EQ(pieces.size(), 9u);
    EXPECT_EQ(pieces[0].dest, Rect(0, 0, 0.2f, 0.2f));     // bottom-left corner at natural size
    EXPECT_EQ(pieces[0].source, Rect(0, 0, 20, 20));
    EXPECT_EQ(pieces[4].dest, Rect::MinMaxRect(0.2f, 0.2f, 2.8f, 0.8f)); // middle stretched
    EXPECT_EQ(pieces[4].source, Rect(20, 20, 60, 60));
    EXPECT_EQ(pieces[8].dest, Rect::MinMaxRect(2.8f, 0.8f, 3, 1));
    EXPECT_FLOAT_EQ(Area(pieces), 3.0f);
}

TEST_F(SpriteTest, SlicedBordersShrinkWhenTheAreaIsSmaller) {
    // The side borders want 0.2 + 0.2 in a width of 0.2, so each is halved to 0.1. That leaves two
    // columns of three rows.
    auto pieces = BuildSpritePieces(*Framed(), SpriteDrawMode::Sliced, {0, 0, 0.2f, 1}, 100);
    ASSERT_EQ(pieces.size(), 6u); // no middle column left
    EXPECT_FLOAT_EQ(pieces[0].dest.width, 0.1f);
    EXPECT_FLOAT_EQ(Area(pieces), 0.2f);
}

TEST_F(SpriteTest, HollowSlicedLeavesTheMiddleOut) {
    // The last argument leaves out the middle piece, 0.6 x 0.6 of the unit square.
    auto pieces = BuildSpritePieces(*Framed(), SpriteDrawMode::Sliced, {0, 0, 1, 1}, 100, false);
    EXPECT_EQ(pieces.size(), 8u);
    EXPECT_NEAR(Area(pieces), 1.0f - 0.6f * 0.6f, 1e-5f);
}

TEST_F(SpriteTest, TiledRepeatsTheMiddleAtItsSizeAndCropsTheLastTile) {
    auto plain = Sprite::Create({"tile", "", {50, 50}, 100, {0.5f, 0.5f}, {}});
    // A tile is 50 / 100 = 0.5 wide, so 1.25 takes two whole tiles and half of a third. The source
    // is cropped along with it, to 25 of 50 pixels, so the picture keeps its scale.
    auto pieces = BuildSpritePieces(*plain, SpriteDrawMode::Tiled, {0, 0, 1.25f, 0.5f}, 100);
    ASSERT_EQ(pieces.size(), 3u);
    EXPECT_EQ(pieces[1].dest, Rect(0.5f, 0, 0.5f, 0.5f));
    EXPECT_EQ(pieces[2].dest, Rect(1.0f, 0, 0.25f, 0.5f));
    EXPECT_EQ(pieces[2].source, Rect(0, 0, 25, 50));

    auto framed = BuildSpritePieces(*Framed(), SpriteDrawMode::Tiled, {0, 0, 2, 1}, 100);
    // Columns: border, 3 middle tiles of 0.6 (last cropped to 0.4), border; rows: border, 1 tile, border.
    EXPECT_EQ(framed.size(), 5u * 3u);
    EXPECT_FLOAT_EQ(Area(framed), 2.0f);
}

TEST_F(SpriteTest, TilingTooFineIsDrawnSliced) {
    // Tiles of 0.6 across 10000 units would take more than 16000 pieces, so the layout falls back
    // to the nine of the sliced mode.
    auto pieces = BuildSpritePieces(*Framed(), SpriteDrawMode::Tiled, {0, 0, 10000, 1}, 100);
    EXPECT_EQ(pieces.size(), 9u);
}

TEST_F(SpriteTest, RendererSizeFollowsTheSpriteInSimpleMode) {
    auto* r = GameObject::Create("o")->AddComponent<SpriteRenderer>();
    r->SetSprite(Framed());
    // In simple mode setting a sprite also sets the size, here 100 / 100 = 1 each way.
    EXPECT_EQ(r->size(), Vector2(1, 1));
    r->SetDrawMode(SpriteDrawMode::Sliced);
    r->SetSize({2.5f, 1});
    r->SetSprite(Framed()); // not in simple mode: the drawing size stays
    EXPECT_EQ(r->size(), Vector2(2.5f, 1));
    // The pivot is the centre, so the rect reaches half the size to either side: 2.5 / 2 = 1.25.
    EXPECT_EQ(r->localRect(), Rect(-1.25f, -0.5f, 2.5f, 1));
    EXPECT_EQ(r->Pieces().size(), 9u);
}

TEST_F(SpriteTest, WorldBoundsFollowTheTransform) {
    GameObject* o = GameObject::Create("o");
    o->transform()->SetPosition({3, 1, 0});
    o->transform()->SetLocalScale({0.4f, 0.4f, 1});
    o->transform()->SetLocalEulerZ(90);
    auto* r = o->AddComponent<SpriteRenderer>();
    r->SetDrawMode(SpriteDrawMode::Sliced);
    r->SetSprite(Framed());
    r->SetSize({5, 2.5f});
    // Scaling by 0.4 turns 5 x 2.5 into 2 x 1, and the quarter turn swaps that to 1 wide and 2
    // high.
    Bounds b = r->bounds();
    EXPECT_NEAR(b.center.x, 3, 1e-5f);
    EXPECT_NEAR(b.center.y, 1, 1e-5f);
    EXPECT_NEAR(b.size().x, 1, 1e-5f); // the turned height
    EXPECT_NEAR(b.size().y, 2, 1e-5f);
    r->SetSprite(nullptr);
    EXPECT_EQ(r->bounds().size(), Vector3::zero());
    EXPECT_TRUE(r->Pieces().empty());
}

TEST_F(SpriteTest, FlipMirrorsTheRectAboutThePivot) {
    auto* r = GameObject::Create("o")->AddComponent<SpriteRenderer>();
    // The pivot on the left edge makes the flip visible: 0..1 becomes -1..0. About a centred pivot
    // the rect would not change.
    r->SetSprite(Sprite::Create({"s", "", {100, 100}, 100, {0, 0}, {}}));
    EXPECT_EQ(r->localRect(), Rect(0, 0, 1, 1));
    r->SetFlipX(true);
    EXPECT_EQ(r->localRect(), Rect(-1, 0, 1, 1));
}
