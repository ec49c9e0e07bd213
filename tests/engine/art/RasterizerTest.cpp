/*
 * Draws small recipes with RasterizeShape and checks single pixels of the result. Recipe supplies
 * an opaque red shape in a 100 by 100 picture by default, so most coordinates read as percentages.
 * Pixmap rows count down from the top, while AlphaAt flips y for points given upwards from the
 * bottom. Most probes keep clear of edges, where a pixel may be partly covered and exact values
 * would not hold.
 */
#include <gtest/gtest.h>

#include "engine/art/Rasterizer.h"

using namespace engine;

namespace {

// Red at full strength comes back as 255, 0, 0, 255, which lets a test tell the fill from an
// outline or a halo by colour.
ShapeRecipe Recipe(ShapeRecipe::Shape shape, int w = 100, int h = 100) {
    ShapeRecipe r;
    r.shape = shape;
    r.width = w;
    r.height = h;
    r.fill = {1, 0, 0, 1};
    return r;
}

// Alpha at a point given y up from the bottom-left, as the recipes think of it.
int AlphaAt(const Pixmap& p, int x, int yUp) { return p.At(x, p.height - 1 - yUp).a; }

} // namespace

TEST(RasterizerTest, ARoundedBoxFillsItsRectAndSoftensItsCorners) {
    ShapeRecipe r = Recipe(ShapeRecipe::Shape::RoundedBox, 100, 50);
    r.cornerRadius = 20;
    Pixmap p = RasterizeShape(r);
    ASSERT_EQ(p.width, 100);
    ASSERT_EQ(p.height, 50);
    EXPECT_EQ(p.At(50, 25), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(p.At(50, 0).a, 255);  // straight top edge
    EXPECT_EQ(p.At(0, 25).a, 255);  // straight left edge
    // The corner's arc is centred 20 pixels in from both edges. The first pixel's centre is about
    // 27.6 away from it, beyond the radius of 20, so it is empty.
    EXPECT_EQ(p.At(0, 0).a, 0);     // cut corner
    EXPECT_EQ(p.At(99, 49).a, 0);
    // On the corner arc the pixel is partly covered.
    bool soft = false;
    // On the diagonal the arc crosses at about 20 - 20 / 1.414 = 5.9, well within these 12 by 12
    // pixels, so the search meets its softened edge.
    for (int y = 0; y < 12; ++y)
        for (int x = 0; x < 12; ++x) soft = soft || (p.At(x, y).a > 0 && p.At(x, y).a < 255);
    EXPECT_TRUE(soft);
}

// A bar drawn inside a square picture: the picture keeps its size, the shape keeps to its inset.
TEST(RasterizerTest, AnInsetDrawsTheShapeThatFarInsideThePicture) {
    ShapeRecipe r = Recipe(ShapeRecipe::Shape::RoundedBox, 100, 100);
    // At scale 2 this inset leaves the bar from 20 to 180 across and from 76 to 124 up. The probes
    // at 25 and 80 therefore fall inside, and those at 15, 70 and 130 outside.
    r.inset = {10, 38};
    Pixmap p = RasterizeShape(r, 2.0f);
    ASSERT_EQ(p.width, 200);
    ASSERT_EQ(p.height, 200);
    EXPECT_EQ(AlphaAt(p, 100, 100), 255); // the bar's middle
    EXPECT_EQ(AlphaAt(p, 25, 100), 255);  // just inside its left end
    EXPECT_EQ(AlphaAt(p, 15, 100), 0);    // left of it
    EXPECT_EQ(AlphaAt(p, 100, 80), 255);  // just above its bottom edge, 38 px up at scale 2
    EXPECT_EQ(AlphaAt(p, 100, 70), 0);    // below it
    EXPECT_EQ(AlphaAt(p, 100, 130), 0);   // above it
}

TEST(RasterizerTest, AnOutlineIsDrawnInsideTheEdge) {
    ShapeRecipe r = Recipe(ShapeRecipe::Shape::RoundedBox);
    r.outline = {0, 0, 1, 1};
    // An 8 pixel outline inside the edge covers columns 0 to 7 and rows 92 to 99 here, so the
    // probes at 3 and 96 are blue while 20 is already fill.
    r.outlineWidth = 8;
    Pixmap p = RasterizeShape(r);
    EXPECT_EQ(p.At(3, 50), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(p.At(50, 96), (Rgba8{0, 0, 255, 255}));
    EXPECT_EQ(p.At(50, 50), (Rgba8{255, 0, 0, 255}));
    EXPECT_EQ(p.At(20, 50), (Rgba8{255, 0, 0, 255}));
}

TEST(RasterizerTest, ShapesCoverTheirInsideOnly) {
    using S = ShapeRecipe::Shape;
    struct Case {
        S shape;
        ShapeRecipe::Corner corner;
        int inX, inY;   // a point inside (y up)
        int outX, outY; // a point outside
    };
    // For a triangle the corner names the one that is filled: BottomLeft covers 10,10 and leaves
    // 90,90 empty. Other shapes pass an empty corner. The ring's outside point is its hole at the
    // centre.
    const Case cases[] = {
        {S::Circle, {}, 50, 50, 3, 3},
        {S::Circle, {}, 50, 95, 95, 95},
        {S::Triangle, ShapeRecipe::Corner::BottomLeft, 10, 10, 90, 90},
        {S::Triangle, ShapeRecipe::Corner::BottomRight, 90, 10, 10, 90},
        {S::Triangle, ShapeRecipe::Corner::TopLeft, 10, 90, 90, 10},
        {S::Triangle, ShapeRecipe::Corner::TopRight, 90, 90, 10, 10},
        {S::Diamond, {}, 50, 50, 8, 8},
        {S::Diamond, {}, 50, 95, 92, 92},
        {S::Ring, {}, 50, 95, 50, 50},
        {S::Star, {}, 50, 50, 80, 95},
        {S::Star, {}, 50, 97, 5, 50},
        {S::Plus, {}, 50, 50, 10, 10},
        {S::Plus, {}, 10, 50, 90, 90},
        {S::Cross, {}, 50, 50, 50, 10},
        {S::Cross, {}, 12, 12, 90, 50},
        {S::Arrow, {}, 50, 20, 10, 10},
        {S::Check, {}, 38, 6, 80, 20},
    };
    for (const Case& c : cases) {
        ShapeRecipe r = Recipe(c.shape);
        r.corner = c.corner;
        Pixmap p = RasterizeShape(r);
        EXPECT_EQ(AlphaAt(p, c.inX, c.inY), 255) << static_cast<int>(c.shape) << " at " << c.inX << "," << c.inY;
        EXPECT_EQ(AlphaAt(p, c.outX, c.outY), 0) << static_cast<int>(c.shape) << " at " << c.outX << "," << c.outY;
    }
}

TEST(RasterizerTest, AGlowSpotFadesFromItsCentreAndAHaloSurroundsAShape) {
    ShapeRecipe spot = Recipe(ShapeRecipe::Shape::Glow);
    Pixmap p = RasterizeShape(spot);
    // Starting above the largest alpha, 255, lets the first sample pass. The loop then visits 50,
    // 57 and so on up to 99, and each must be strictly fainter than the one before, so a flat
    // stretch fails.
    int last = 256;
    for (int x = 50; x < 100; x += 7) {
        const int a = p.At(x, 50).a;
        EXPECT_LT(a, last) << x;
        last = a;
    }
    EXPECT_GT(p.At(50, 50).a, 240);
    EXPECT_EQ(p.At(99, 50).a, 0);

    ShapeRecipe box = Recipe(ShapeRecipe::Shape::RoundedBox);
    box.glow = 20;
    box.glowColor = {1, 1, 0, 1};
    Pixmap h = RasterizeShape(box);
    EXPECT_EQ(h.At(50, 50), (Rgba8{255, 0, 0, 255}));
    // The glow takes its 20 pixels from inside the picture, so x = 10 lies midway through the
    // halo: yellow and partly transparent. The centre keeps the pure fill, and the halo has faded
    // out at the picture's edge.
    const Rgba8 halo = h.At(10, 50);
    EXPECT_EQ(halo.r, 255);
    EXPECT_EQ(halo.g, 255);
    EXPECT_GT(halo.a, 40);
    EXPECT_LT(halo.a, 255);
    EXPECT_EQ(h.At(0, 50).a, 0);
}

TEST(RasterizerTest, ScaleDrawsTheSamePictureWithMorePixelsAndIsBounded) {
    ShapeRecipe r = Recipe(ShapeRecipe::Shape::Circle, 40, 20);
    Pixmap twice = RasterizeShape(r, 2.0f);
    EXPECT_EQ(twice.width, 80);
    EXPECT_EQ(twice.height, 40);
    EXPECT_EQ(twice.At(40, 20).a, 255);
    EXPECT_EQ(twice.At(1, 1).a, 0);
    // Unbounded, 40 pixels at scale 1000 would be 40000 wide; the width stops at MAX_PIXELS
    // instead.
    Pixmap capped = RasterizeShape(r, 1000.0f);
    EXPECT_EQ(capped.width, ShapeRecipe::MAX_PIXELS);
    // A negative scale falls back to the recipe's own size, hence 40 pixels.
    Pixmap odd = RasterizeShape(r, -3.0f);
    EXPECT_EQ(odd.width, 40);
}
