/*
 * Draws small scenes through the engine and checks the pixels that come out. A test builds
 * objects, calls Draw on the fixture's frame, then reads colours back by world position, screen
 * position or raw pixel. Changes to the scene reach the pixels only with the next Draw, so a test
 * that edits a sprite, layer or texture draws again before it probes. Blue is what the main camera
 * clears to and so means that nothing covers the spot, while black means that no camera reached
 * it.
 */
#include <SDL_image.h>

#include "DrawFixture.h"
#include "engine/log/Debug.h"
#include "engine/render/ParticleSystem.h"
#include "engine/render/TextMesh.h"
#include "engine/ui/Image.h"
#include "tests/support/TempDir.h"

using namespace engine;

// Probes just inside and just outside each sprite pin its extent as well as its colour.
TEST_F(DrawTest, TheCameraClearsToItsColourAndSpritesShowTheirTint) {
    MakeSprite("Red", {0, 0, 0}, Color::red());
    MakeSprite("Half green", {2, 3, 0}, Color(0, 1, 0, 0.5f));
    frame->Draw();
    EXPECT_EQ(AtWorld(0, 0), RED);
    EXPECT_EQ(AtWorld(0.4f, -0.4f), RED);
    EXPECT_EQ(AtWorld(0.8f, 0), BLUE);
    EXPECT_EQ(AtWorld(0, 2.5f), BLUE);
    // Half-transparent green over blue blends to about 0.5 * 255 = 128 green with 127 blue left;
    // the tolerance of 4 allows for rounding in the blend.
    EXPECT_TRUE(Near(AtWorld(2, 3), Rgba8{0, 128, 127, 255}, 4)) << AtWorld(2, 3);
    EXPECT_TRUE(Near(frame->PixelAt(0, 0), BLUE));
}

// The sprites overlap at x = 0.1, while x = 0.6 is covered by the one at 0.3 alone. Its order 1
// loses to 2 at first, whatever the names suggest, and wins once raised to 3.
TEST_F(DrawTest, SortingOrderDecidesWhatIsOnTop) {
    MakeSprite("Back", {0, 0, 0}, Color::red(), 2);
    SpriteRenderer* front = MakeSprite("Front", {0.3f, 0, 0}, Color::green(), 1);
    frame->Draw();
    EXPECT_EQ(AtWorld(0.1f, 0), RED);
    EXPECT_EQ(AtWorld(0.6f, 0), GREEN);
    front->SetSortingOrder(3);
    frame->Draw();
    EXPECT_EQ(AtWorld(0.1f, 0), GREEN);
    front->gameObject()->SetLayer(4);
    // Clears bit 4 alone, so the camera skips layer 4 and still draws the other layers; the red
    // sprite shows again where it was hidden.
    camera->SetCullingMask(~(1 << 4));
    frame->Draw();
    EXPECT_EQ(AtWorld(0.1f, 0), RED);
    EXPECT_EQ(AtWorld(0.6f, 0), BLUE);
}

// A sliced sprite takes its extent from its size: 4 by 1 around the origin reaches x = 2 and y =
// 0.5, so 1.9 is red and 2.2 is background.
TEST_F(DrawTest, SlicedSpritesCoverTheirSizeAndFlipsMirrorThem) {
    SpriteRenderer* bar = MakeSprite("Bar", {0, 0, 0}, Color::red());
    bar->SetDrawMode(SpriteDrawMode::Sliced);
    bar->SetSize({4, 1});
    ShapeRecipe tri;
    tri.shape = ShapeRecipe::Shape::Triangle;
    SpriteArt::Define("test/triangle", tri);
    SpriteSettings s;
    s.recipe = "test/triangle";
    auto* corner = GameObject::Create("Corner")->AddComponent<SpriteRenderer>();
    corner->SetSprite(Sprite::Create(s));
    corner->transform()->SetPosition({0, 3, 0});
    corner->SetFlipX(true);
    frame->Draw();
    EXPECT_EQ(AtWorld(-1.9f, 0), RED);
    EXPECT_EQ(AtWorld(1.9f, 0.4f), RED);
    EXPECT_EQ(AtWorld(2.2f, 0), BLUE);
    // This point lies a hundredth of a unit inside the bar's corner at (-2, 0.5). Rounding leaves
    // it mostly background, and the wide tolerance of 90 admits a partly covered edge pixel.
    EXPECT_TRUE(Near(AtWorld(-1.99f, 0.49f), BLUE, 90)) << "the rounded corner keeps its size";
    // The right angle sits bottom left; flipped, bottom right.
    EXPECT_EQ(AtWorld(0, 2.6f), (Rgba8{255, 255, 255, 255}));
    // Relative to the sprite's centre these two points are (0.4, 0.3) and (-0.4, 0.3), mirror
    // images on either side of the slanted edge. Without the flip their results would swap. White
    // is the sprite's own colour, as no tint was set.
    EXPECT_EQ(AtWorld(0.4f, 3.3f), (Rgba8{255, 255, 255, 255}));
    EXPECT_EQ(AtWorld(-0.4f, 3.3f), BLUE);
}

// A unit box scaled by 3 reaches 1.5 to its sides and 1.5 * 1.414 = 2.12 to its corners. Turned by
// 45 degrees it covers (0, 2), which it would miss unturned, and misses (1.4, 1.4), which it would
// otherwise cover.
TEST_F(DrawTest, TurnedAndScaledSpritesFollowTheirTransform) {
    SpriteRenderer* r = MakeSprite("Turned", {0, 0, 0}, Color::green());
    r->transform()->SetEulerZ(45);
    r->transform()->SetLocalScale({3, 3, 1});
    frame->Draw();
    EXPECT_EQ(AtWorld(0, 2.0f), GREEN); // a corner now points up
    EXPECT_EQ(AtWorld(1.4f, 1.4f), BLUE);
}

// A texture made at a turned sprite's drawn size maps onto it with coordinates a rounding away
// from the texture's edge (13 pixels drawn at 7, 14 or 28, say), which SDL refuses outright:
// every size must still show.
TEST_F(DrawTest, TurnedSpritesShowAtEverySize) {
    SpriteSettings s;
    s.recipe = "test/box";
    s.pixelSize = {13, 13};
    auto* r = GameObject::Create("Turned")->AddComponent<SpriteRenderer>();
    r->SetSprite(Sprite::Create(s));
    r->SetColor(Color::green());
    r->transform()->SetEulerZ(30);
    // The step 0.125 is exact in binary, so the loop reaches 6.0 itself and tries 41 scales.
    for (float scale = 1.0f; scale <= 6.0f; scale += 0.125f) { // 6 to 37 pixels
        r->transform()->SetLocalScale({scale, scale, 1});
        for (int i = 0; i < 3; ++i) frame->Draw(); // the exact-size picture comes on the second frame
        EXPECT_EQ(AtWorld(0, 0), GREEN) << "at scale " << scale;
    }
}

// A missing recipe must leave something visible and a message in the log. The probe near the
// corner, at (0.45, 0.45), tells a full box from a round shape, which would not reach that far.
TEST_F(DrawTest, UnknownRecipesDrawAsPlainBoxes) {
    LogCapture log;
    SpriteSettings s;
    s.recipe = "nowhere/nothing";
    auto* r = GameObject::Create("Plain")->AddComponent<SpriteRenderer>();
    r->SetSprite(Sprite::Create(s));
    r->SetColor(Color::red());
    frame->Draw();
    EXPECT_EQ(AtWorld(0.45f, 0.45f), RED);
    EXPECT_TRUE(log.Contains("No sprite recipe for \"nowhere/nothing\""));
}

// The camera's rectangle is the left half of the screen. The right half stays black instead of
// blue, so the rectangle limits the clear as well as the sprites.
TEST_F(DrawTest, ACameraDrawsOnlyItsShareOfTheScreen) {
    camera->SetRect({0, 0, 0.5f, 1});
    camera->SetAspect(static_cast<float>(W) / H); // keep the same world-to-pixel scale
    SpriteRenderer* wide = MakeSprite("Wide", {0, 0, 0}, Color::red());
    wide->SetDrawMode(SpriteDrawMode::Sliced);
    wide->SetSize({5, 1});
    frame->Draw();
    EXPECT_EQ(frame->PixelAt(20, H / 2), RED);
    EXPECT_EQ(frame->PixelAt(W - 20, H / 2), BLACK);
}

// Counts pixels instead of comparing glyph shapes, so the test does not hang on exact font
// rendering. Red inside the box around the screen centre proves that the colour tag worked; none
// outside proves that the anchor centred the text.
TEST_F(DrawTest, WorldTextShowsItsGlyphsAroundItsAnchor) {
    auto* mesh = GameObject::Create("Label")->AddComponent<TextMesh>();
    mesh->SetText("<color=red>88</color>");
    mesh->SetFontSize(40);
    mesh->SetCharacterSize(0.025f); // a line of about one unit
    mesh->SetAnchor(TextAnchor::MiddleCenter);
    frame->Draw();
    int red = 0, elsewhere = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x) {
            const Rgba8 p = frame->PixelAt(x, y);
            const bool near = std::abs(x - W / 2) < 40 && std::abs(y - H / 2) < 30;
            // Strong red with little blue: glyph edges blended into the blue background count for
            // neither total.
            if (p.r > 200 && p.b < 60) ++(near ? red : elsewhere);
        }
    EXPECT_GT(red, 50);
    EXPECT_EQ(elsewhere, 0);
}

TEST_F(DrawTest, ParticlesShowAroundTheirEmitter) {
    auto* ps = GameObject::Create("Sparks")->AddComponent<ParticleSystem>();
    ps->transform()->SetPosition({0, 2, 0});
    ps->main().startSize = 0.5f;
    ps->main().startSpeed = 1.0f;
    ps->main().startColor = Color::yellow();
    ps->main().playOnAwake = false;
    // With no emission over time and no play on awake, the 12 particles emitted by hand are the
    // only ones.
    ps->emission().rateOverTime = 0;
    ps->Emit(12);
    ps->Simulate(0.5f);
    frame->Draw();
    int lit = 0;
    for (int y = 0; y < H; ++y)
        for (int x = 0; x < W; ++x)
            if (frame->PixelAt(x, y).g > 100) {
                ++lit;
                EXPECT_LT(std::abs(x - W / 2), 60);
                // Pixel rows count downward, so the emitter at y = 2 sits 96 pixels above the
                // middle, or 48 pixels a unit. In half a second at speed 1 a particle travels 0.5
                // units, 24 pixels, which the limit of 60 leaves room for.
                EXPECT_LT(std::abs(y - (H / 2 - 96)), 60);
            }
    EXPECT_GT(lit, 30);
}

// Follows a picture from the second camera through the texture to the interface. The map camera
// stands at x = 100, so the main camera does not see its sprite directly.
TEST_F(DrawTest, ACameraDrawsIntoARenderTextureThatARawImageShows) {
    auto preview = RenderTexture::Make(64, 64);
    auto* mapCamera = GameObject::Create("Map Camera")->AddComponent<Camera>();
    mapCamera->transform()->SetPosition({100, 0, -10});
    mapCamera->SetTargetTexture(preview);
    mapCamera->SetBackgroundColor(Color::green());
    MakeSprite("Far", {100, 0, 0}, Color::red()); // only the map camera sees it
    RectTransform* canvas = MakeOverlay();
    auto* raw = MakeRect("Preview", canvas, {10, 10}, {100, 100})->gameObject()->AddComponent<RawImage>();
    raw->SetTexture(preview);
    frame->Draw();
    EXPECT_TRUE(preview->IsCreated());
    // The image covers screen positions 10 to 110 both ways: 15 is near its corner, 60 its middle
    // and 150 beyond it.
    EXPECT_EQ(AtScreen(15, 15), GREEN);
    EXPECT_EQ(AtScreen(60, 60), RED); // the sprite in the middle of the preview
    EXPECT_EQ(AtScreen(150, 150), BLUE);
    EXPECT_EQ(frame->drawer().renderTargets().count(), 1u);
    mapCamera->SetTargetTexture(nullptr);
    raw->SetTexture(nullptr);
    // The camera, the image and this test each refer to the texture. Once all three have let go,
    // the next Draw drops the drawer's target for it.
    preview.reset();
    frame->Draw();
    EXPECT_EQ(frame->drawer().renderTargets().count(), 0u);
}

TEST_F(DrawTest, AScreenshotIsAPngOfTheFrame) {
    MakeSprite("Red", {0, 0, 0}, Color::red());
    frame->Draw();
    glimmer_test::TempDir dir;
    const std::string path = (dir / "shot.png").string();
    ASSERT_TRUE(frame->SavePng(path));
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    // RGBA32 fixes the byte order to red, green, blue, alpha whatever format the loader chose, so
    // bytes 0 and 2 below are red and blue.
    SDL_Surface* rgba = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    ASSERT_NE(rgba, nullptr);
    EXPECT_EQ(rgba->w, W);
    EXPECT_EQ(rgba->h, H);
    const auto* centre = static_cast<const uint8_t*>(rgba->pixels) + (H / 2) * rgba->pitch + (W / 2) * 4;
    EXPECT_EQ(centre[0], 255);
    EXPECT_EQ(centre[2], 0);
    SDL_FreeSurface(rgba);
    SDL_FreeSurface(loaded);
    // Captured only from here, so the message found belongs to the failed save. A missing folder
    // must give false and a log entry.
    LogCapture log;
    EXPECT_FALSE(frame->SavePng((dir / "no/such/folder/shot.png").string()));
    EXPECT_TRUE(log.Contains("could not be written"));
}
