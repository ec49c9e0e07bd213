/*
 * Builds overlay canvases with images, texts and masks, draws them into the offscreen frame and
 * checks the result by pixel. Shapes are checked at single points chosen just inside or outside an
 * edge, and texts by counting pixels of a colour in an area, since the exact glyph shapes do not
 * matter. Rects and points are in screen pixels from the bottom left. Several tests change one
 * setting and draw again, so that the second picture shows the effect of that setting alone.
 */
#include "DrawFixture.h"
#include "engine/log/Debug.h"
#include "engine/sdl/Fonts.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"

using namespace engine;

namespace {

// Counts the matching pixels inside the area. An area without a positive width, such as {0, 0, -1,
// -1}, contains no pixel, and the comparison below then accepts each pixel outside it, which makes
// it a count over the whole frame.
int CountPixels(const OffscreenFrame& f, Rect area, bool (*match)(Rgba8)) {
    int n = 0;
    for (int y = 0; y < f.height(); ++y)
        for (int x = 0; x < f.width(); ++x) {
            // Frame rows run from the top, so the row is flipped to compare it with an area
            // measured from the bottom.
            const bool inside = area.Contains({static_cast<float>(x), static_cast<float>(f.height() - 1 - y)});
            if (inside == (area.width > 0) && match(f.PixelAt(x, y))) ++n;
        }
    return n;
}

} // namespace

TEST_F(DrawTest, OverlayImagesDrawOverTheWorldWithTheirGroupsAlpha) {
    MakeSprite("World", {0, 0, 0}, Color::green());
    RectTransform* canvas = MakeOverlay();
    // The panel starts at x 140 and overlaps the sprite centred at (135, 240). Thus (150, 250)
    // lies in both and must be red, while (120, 240) lies left of the panel and stays green.
    Image* panel = MakeRect("Panel", canvas, {140, 200}, {100, 100})->gameObject()->AddComponent<Image>();
    panel->SetColor(Color::red());
    Image* faded = MakeRect("Faded", canvas, {10, 10}, {50, 50})->gameObject()->AddComponent<Image>();
    faded->SetColor(Color::red());
    auto* group = faded->gameObject()->AddComponent<CanvasGroup>();
    group->SetAlpha(0.5f);
    frame->Draw();
    EXPECT_EQ(AtScreen(150, 250), RED);
    EXPECT_EQ(AtScreen(120, 240), GREEN);
    // Half red over blue gives about 128 red and 127 blue; the tolerance of 4 leaves room for
    // rounding.
    EXPECT_TRUE(Near(AtScreen(30, 30), Rgba8{128, 0, 127, 255}, 4)) << AtScreen(30, 30);
    group->SetAlpha(0.0f);
    frame->Draw();
    EXPECT_EQ(AtScreen(30, 30), BLUE);
}

TEST_F(DrawTest, CanvasesDrawBySortingOrderAndChildrenOverParents) {
    RectTransform* low = MakeOverlay(0);
    RectTransform* high = MakeOverlay(1);
    // Top covers 0 to 100 and Parent 50 to 150 on both axes, so (75, 75) lies in both and shows
    // which canvas is drawn last.
    Image* top = MakeRect("Top", high, {0, 0}, {100, 100})->gameObject()->AddComponent<Image>();
    top->SetColor(Color::green());
    RectTransform* parent = MakeRect("Parent", low, {50, 50}, {100, 100});
    parent->gameObject()->AddComponent<Image>()->SetColor(Color::red());
    RectTransform* child = MakeRect("Child", parent, {0, 0}, {20, 20});
    child->gameObject()->AddComponent<Image>()->SetColor(Color::black());
    frame->Draw();
    EXPECT_EQ(AtScreen(75, 75), GREEN);
    EXPECT_EQ(AtScreen(125, 125), RED);
    EXPECT_EQ(AtScreen(60, 140), RED);
    // Below the other canvas, Top no longer hides the overlap. The child, from 50 to 70, then
    // shows black at (60, 60) over its red parent.
    high->gameObject()->GetComponent<Canvas>()->SetSortingOrder(-1);
    frame->Draw();
    EXPECT_EQ(AtScreen(75, 75), RED);
    EXPECT_EQ(AtScreen(60, 60), BLACK);
}

TEST_F(DrawTest, FilledImagesShowTheirShare) {
    RectTransform* canvas = MakeOverlay();
    Image* bar = MakeRect("Bar", canvas, {10, 10}, {200, 40})->gameObject()->AddComponent<Image>();
    bar->SetColor(Color::red());
    bar->SetType(ImageType::Filled);
    bar->SetFillMethod(FillMethod::Horizontal);
    // A quarter of 200 pixels is 50, so the bar reaches from x 10 to 60: 30 is filled and 100 is
    // not.
    bar->SetFillAmount(0.25f);
    Image* clock = MakeRect("Clock", canvas, {10, 200}, {100, 100})->gameObject()->AddComponent<Image>();
    // The clock's centre is (60, 250). The points checked below lie 25 pixels from it on each
    // axis, one in each of three quarters.
    clock->SetSprite(BoxSprite());
    clock->SetColor(Color::green());
    clock->SetType(ImageType::Filled);
    clock->SetFillMethod(FillMethod::Radial360);
    clock->SetFillOrigin(static_cast<int>(Origin360::Top));
    clock->SetFillAmount(0.25f);
    frame->Draw();
    EXPECT_EQ(AtScreen(30, 30), RED);
    EXPECT_EQ(AtScreen(100, 30), BLUE);
    // A clockwise quarter from the top: the upper right quarter.
    EXPECT_EQ(AtScreen(85, 275), GREEN);
    EXPECT_EQ(AtScreen(35, 275), BLUE);
    EXPECT_EQ(AtScreen(85, 225), BLUE);
}

TEST_F(DrawTest, SlicedImagesKeepTheirCornersOnAnyRect) {
    RectTransform* canvas = MakeOverlay();
    // The panel spans x 20 to 240 and y 20 to 80. At half height its sides are straight, so 2
    // pixels in from either side is already red, while the very corner falls outside the rounding.
    Image* panel = MakeRect("Panel", canvas, {20, 20}, {220, 60})->gameObject()->AddComponent<Image>();
    panel->SetSprite(BoxSprite());
    panel->SetType(ImageType::Sliced);
    panel->SetColor(Color::red());
    frame->Draw();
    EXPECT_EQ(AtScreen(130, 50), RED);
    EXPECT_EQ(AtScreen(22, 50), RED);
    EXPECT_EQ(AtScreen(238, 50), RED);
    EXPECT_EQ(AtScreen(20, 20), BLUE); // the rounded corner
    EXPECT_EQ(AtScreen(245, 50), BLUE);
}

TEST_F(DrawTest, TextsPutTheirGlyphsInsideTheirRect) {
    RectTransform* canvas = MakeOverlay();
    RectTransform* area = MakeRect("Label", canvas, {20, 300}, {200, 100});
    Text* label = area->gameObject()->AddComponent<Text>();
    // The tags are markup and not drawn as text. The colour tag turns only the last word green,
    // which lets the two parts be counted apart.
    label->SetText("Score <b>120</b> <color=#00FF00>best</color>");
    label->SetFontSize(24);
    label->SetAlignment(TextAnchor::MiddleCenter);
    frame->Draw();
    const Rect inside{20, 300, 200, 100};
    const int white = CountPixels(*frame, inside, [](Rgba8 p) { return p.r > 200 && p.g > 200 && p.b > 200; });
    const int green = CountPixels(*frame, inside, [](Rgba8 p) { return p.g > 200 && p.r < 80 && p.b < 80; });
    // The negative width makes this a count over the whole frame. The background has neither red
    // nor green, so taking away the white and green found in the rect must leave nothing.
    const int outside = CountPixels(*frame, Rect{0, 0, -1, -1}, [](Rgba8 p) { return p.r > 200 || p.g > 200; });
    EXPECT_GT(white, 60);
    EXPECT_GT(green, 30);
    EXPECT_EQ(outside - white - green, 0);
}

TEST_F(DrawTest, LongTextsWrapAndAreCutAtTheirRect) {
    RectTransform* canvas = MakeOverlay();
    RectTransform* area = MakeRect("Label", canvas, {20, 300}, {120, 40});
    Text* label = area->gameObject()->AddComponent<Text>();
    label->SetText("one two three four five six seven eight nine ten");
    label->SetFontSize(16);
    frame->Draw();
    // The background has no red, so a red value above 150 can only come from the text. The lines
    // that do not fit the 40 pixels of height must be left out, not drawn below.
    const int below = CountPixels(*frame, Rect{0, 0, static_cast<float>(W), 299},
                                  [](Rgba8 p) { return p.r > 150; });
    const int inside = CountPixels(*frame, Rect{20, 300, 120, 40}, [](Rgba8 p) { return p.r > 150; });
    EXPECT_GT(inside, 50);
    EXPECT_EQ(below, 0);
    // The rect ends at x 140, so this strip begins just past its right edge and catches a line
    // that did not wrap.
    const int right = CountPixels(*frame, Rect{141, 300, 120, 40}, [](Rgba8 p) { return p.r > 150; });
    EXPECT_EQ(right, 0);
}

TEST_F(DrawTest, ABestFitTitleShrinksUntilItFitsItsRectAndGrowsBackWithRoom) {
    RectTransform* canvas = MakeOverlay();
    RectTransform* area = MakeRect("Title", canvas, {20, 300}, {120, 40});
    Text* label = area->gameObject()->AddComponent<Text>();
    label->SetText("Leaderboards");
    label->SetFontSize(60);
    // Both directions may overflow, so only the best fit keeps the title in its rect; the font
    // size of 60 is far too large for 120 by 40.
    label->SetHorizontalOverflow(HorizontalWrapMode::Overflow);
    label->SetVerticalOverflow(VerticalWrapMode::Overflow);
    label->SetAlignment(TextAnchor::MiddleCenter);
    label->SetResizeTextForBestFit(true);
    label->SetResizeTextSizes(8, 60);
    auto light = [](Rgba8 p) { return p.r > 150; };
    frame->Draw();
    EXPECT_GT(CountPixels(*frame, Rect{20, 300, 120, 40}, light), 80);
    EXPECT_EQ(CountPixels(*frame, Rect{0, 0, -1, -1}, light) - CountPixels(*frame, Rect{20, 300, 120, 40}, light), 0)
        << "nothing outside the rect";
    // Counted before the rect grows, because the next draw replaces the picture.
    const int narrow = CountPixels(*frame, Rect{20, 300, 120, 40}, light);
    area->SetSizeDelta({240, 80});
    frame->Draw();
    // Twice the size in both directions covers about four times the pixels; asking for more than
    // three times leaves room for the rounding of sizes and edges.
    EXPECT_GT(CountPixels(*frame, Rect{20, 300, 240, 80}, light), narrow * 3) << "twice the room, about twice the size";
}

TEST_F(DrawTest, AMaskCutsWhatLiesUnderItAtItsRect) {
    RectTransform* canvas = MakeOverlay();
    RectTransform* view = MakeRect("Viewport", canvas, {50, 100}, {100, 100});
    view->gameObject()->AddComponent<RectMask2D>();
    // On screen the cell spans x 20 to 180 and y 160 to 240, and the view x 50 to 150 and y 100 to
    // 200. Only their overlap may be red, and each blue point below leaves it on another side.
    RectTransform* cell = MakeRect("Cell", view, {-30, 60}, {160, 80}); // sticks out left, right and above
    cell->gameObject()->AddComponent<Image>()->SetColor(Color::red());
    frame->Draw();
    EXPECT_EQ(AtScreen(100, 170), RED);
    EXPECT_EQ(AtScreen(40, 170), BLUE);
    EXPECT_EQ(AtScreen(160, 170), BLUE);
    EXPECT_EQ(AtScreen(100, 210), BLUE);
    EXPECT_EQ(AtScreen(100, 150), BLUE) << "below the cell, inside the view";
    // With the mask off, a point that was cut shows the cell, so it was the mask that hid it.
    view->gameObject()->GetComponent<RectMask2D>()->SetEnabled(false);
    frame->Draw();
    EXPECT_EQ(AtScreen(40, 170), RED);
}

TEST_F(DrawTest, MissingFontsAreOneClearErrorAndTextsAreLeftOut) {
    Fonts::SetFolder("/nonexistent/fonts");
    // The frame from SetUp was made before the folder changed, so a new one takes its place.
    frame = std::make_unique<OffscreenFrame>(W, H);
    RectTransform* canvas = MakeOverlay();
    MakeRect("Label", canvas, {20, 300}, {200, 100})->gameObject()->AddComponent<Text>()->SetText("hello");
    // The capture spans both draws, which is how the count of one shows that the second draw does
    // not repeat the error.
    LogCapture log;
    frame->Draw();
    frame->Draw();
    // The folder is static state that would outlast this test, so the missing one is not left set.
    Fonts::SetFolder("");
    EXPECT_EQ(log.Count("font not found: /nonexistent/fonts/DejaVuSans.ttf"), 1u);
    EXPECT_TRUE(log.Contains("fonts-dejavu-core"));
    EXPECT_EQ(AtScreen(40, 350), BLUE);
}

TEST_F(DrawTest, TiledImagesRepeatTheirMiddle) {
    ShapeRecipe dot;
    dot.shape = ShapeRecipe::Shape::Circle;
    SpriteArt::Define("test/dot", dot);
    SpriteSettings s;
    s.recipe = "test/dot";
    RectTransform* canvas = MakeOverlay();
    Image* row = MakeRect("Row", canvas, {0, 100}, {240, 80})->gameObject()->AddComponent<Image>();
    row->SetSprite(Sprite::Create(s));
    row->SetType(ImageType::Tiled);
    row->SetColor(Color::red());
    frame->Draw();
    // 100-pixel dots side by side from the left: centres at 50 and 150, gaps at their corners.
    EXPECT_EQ(AtScreen(50, 150), RED);
    EXPECT_EQ(AtScreen(150, 150), RED);
    // This point is 50 across and 28 up from the nearest centres, about 57 away and outside the
    // dots' radius of 50. The third tile starts at 200 and is cut at 240; its centre would be at
    // (250, 150), so (230, 140) is still within the dot.
    EXPECT_EQ(AtScreen(100, 178), BLUE);
    EXPECT_EQ(AtScreen(3, 103), BLUE);
    EXPECT_EQ(AtScreen(230, 140), RED); // the last, cut tile shows the dot's left part
}
