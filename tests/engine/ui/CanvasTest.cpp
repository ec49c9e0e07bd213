/*
 * Checks how canvases turn screen pixels into canvas units and back. The scaler's formula is
 * tested first on its own, then through an overlay canvas and a camera canvas built by the
 * fixture's helper. The layout test sends a world point through the camera to the screen, into a
 * parent rect and onto a label, which must end up on the same point. Canvas rects are brought up
 * to date by a frame or by a direct call, and that has to happen before sizes or positions are
 * read.
 */
#include "UiFixture.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectGeometry.h"

using namespace engine;

namespace {
struct CanvasTest : UiTest {
    Camera* camera = nullptr;
    Canvas* canvas = nullptr;
    CanvasScaler* scaler = nullptr;

    // The game's label canvas: camera space over an orthographic camera of size 5 at z = -10.
    void MakeCameraCanvas(float match) {
        GameObject* camObject = GameObject::Create("Main Camera");
        camObject->transform()->SetPosition({0, 0, -10});
        camera = camObject->AddComponent<Camera>();
        // Size 5 is half the view height, so the screen is 10 world units tall whatever its
        // resolution. On a canvas 1920 units high, one world unit is therefore 192 canvas units.
        camera->SetOrthographicSize(5);
        RectTransform* root = MakeRect("Canvas");
        canvas = root->gameObject()->AddComponent<Canvas>();
        scaler = root->gameObject()->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1080, 1920};
        scaler->matchWidthOrHeight = match;
        canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(camera);
        // Ten units in front of a camera at z = -10 puts the canvas plane at z = 0, where the
        // tests place their world points.
        canvas->SetPlaneDistance(10);
    }
};
} // namespace

TEST_F(CanvasTest, ScalerBlendsWidthAndHeightOnALogScale) {
    // No game object is needed, since ScaleFor is asked with an explicit screen size.
    CanvasScaler s;
    s.uiScaleMode = ScaleMode::ScaleWithScreenSize;
    s.referenceResolution = {1080, 1920};
    struct Case {
        ScreenMatchMode mode;
        float match;
        Vector2 screen;
        float scale;
    };
    // A 1080 x 2160 screen has ratios 1 for width and 1.125 for height: Expand takes the smaller,
    // Shrink the larger. At 2160 x 1920 the ratios are 2 and 1, and a match of 0.5 gives the
    // square root of 2, where a plain average would give 1.5.
    const Case cases[] = {
        {ScreenMatchMode::MatchWidthOrHeight, 0, {540, 960}, 0.5f},
        {ScreenMatchMode::MatchWidthOrHeight, 0, {1080, 2160}, 1.0f},
        {ScreenMatchMode::MatchWidthOrHeight, 1, {1080, 2160}, 1.125f},
        {ScreenMatchMode::MatchWidthOrHeight, 0.5f, {2160, 1920}, 1.41421356f},
        {ScreenMatchMode::Expand, 0, {1080, 2160}, 1.0f},
        {ScreenMatchMode::Shrink, 0, {1080, 2160}, 1.125f},
    };
    for (const Case& c : cases) {
        s.screenMatchMode = c.mode;
        s.matchWidthOrHeight = c.match;
        EXPECT_NEAR(s.ScaleFor(c.screen), c.scale, 1e-5f) << c.screen.x << "x" << c.screen.y;
    }
    s.uiScaleMode = ScaleMode::ConstantPixelSize;
    s.scaleFactor = 2;
    EXPECT_FLOAT_EQ(s.ScaleFor({1, 1}), 2);
}

TEST_F(CanvasTest, OverlayCanvasCoversTheScreenInPixels) {
    Screen::SetSize(720, 1280);
    RectTransform* root = MakeRect("Canvas");
    root->gameObject()->AddComponent<CanvasScaler>()->scaleFactor = 2;
    auto* c = root->gameObject()->AddComponent<Canvas>();
    // Brings the rect up to date at once, without running a frame.
    c->UpdateRect();
    // The size is in canvas units, 720 / 2 by 1280 / 2, but the position is in pixels: the middle
    // of the screen.
    ExpectNear(root->size(), {360, 640});
    ExpectNear(root->position(), {360, 640, 0});
    RectTransform* button = MakeRect("Button", root, {50, 50});
    button->SetAnchors({0, 0}, {0, 0});
    button->SetAnchoredPosition({25, 25});
    // With scale 2 the button's 25 units are 50 pixels and its 50 units of width are 100. It
    // covers pixels 0 to 100, so 99 is inside and 101 outside. The null camera means that world
    // units are pixels.
    ExpectNear(RectGeometry::WorldToScreenPoint(nullptr, button->position()), {50, 50});
    EXPECT_TRUE(RectGeometry::ContainsScreenPoint(button, {99, 99}, nullptr));
    EXPECT_FALSE(RectGeometry::ContainsScreenPoint(button, {101, 50}, nullptr));
}

TEST_F(CanvasTest, CanvasFollowsAScreenChangeAtTheEndOfTheFrame) {
    MakeCameraCanvas(1);
    Runtime::Step(0.016);
    ExpectNear(canvas->rectTransform()->size(), {1080, 1920});
    Screen::SetSize(1080, 2160);
    Runtime::Step(0.016);
    // Matching height gives a scale of 2160 / 1920 = 1.125, so the width is 1080 / 1.125 = 960
    // units while the height stays 1920.
    ExpectNear(canvas->rectTransform()->size(), {960, 1920});
    ExpectNear(canvas->rectTransform()->position(), {0, 0, 0});
}

// World -> screen through the camera -> local point of the labels' parent -> anchored position,
// and the label then sits on the world point, on two screens.
TEST_F(CanvasTest, LayoutTableWorldToCanvasRoundTripOnTwoScreens) {
    struct Case {
        int w, h;
        float match;
        Vector3 world;
        Vector2 anchored;
    };
    // With height matched, world (1, 2) is (192, 384) canvas units. With width matched on the tall
    // screen the canvas is 2160 units high, so a world unit is 216 units and the same point lands
    // at (216, 432).
    const Case cases[] = {
        {1080, 1920, 1, {1, 2, 0}, {192, 384}},
        {1080, 1920, 1, {-2.8125f, -5, 0}, {-540, -960}},
        {1080, 2160, 1, {1, 2, 0}, {192, 384}},   // height matched: the same canvas units
        {1080, 2160, 1, {2.5f, 0, 0}, {480, 0}},  // the right edge of a 960-wide canvas
        {1080, 2160, 0, {1, 2, 0}, {216, 432}},   // width matched: a taller canvas
        {1080, 2160, 0, {-2.5f, -5, 0}, {-540, -1080}},
    };
    for (const Case& c : cases) {
        // Each case builds its own camera and canvas, so those of the case before have to go
        // first.
        Runtime::Reset();
        Screen::SetSize(c.w, c.h);
        MakeCameraCanvas(c.match);
        RectTransform* labels = MakeRect("HitPoints", canvas->transform());
        labels->SetAnchors({0, 0}, {1, 1});
        labels->SetSizeDelta({0, 0});
        RectTransform* label = MakeRect("HP", labels, {80, 40});
        // The canvas must have its size for this screen before the conversions below use the
        // stretched parent's rect.
        Canvas::ForceUpdateCanvases();

        Vector2 screen = RectGeometry::WorldToScreenPoint(camera, c.world);
        Vector2 local;
        ASSERT_TRUE(RectGeometry::ScreenToLocalPoint(labels, screen, camera, local));
        // A local point is measured from the parent's pivot and an anchored position from the
        // anchors, so handing one over as the other needs the label's anchors to lie on that
        // pivot.
        label->SetAnchoredPosition(local);
        ExpectNear(label->anchoredPosition(), c.anchored, 2e-3f);
        ExpectNear(label->position(), {c.world.x, c.world.y, 0});
        EXPECT_TRUE(RectGeometry::ContainsScreenPoint(label, screen, camera));
    }
}

TEST_F(CanvasTest, NestedCanvasesShareTheRootsScaleAndCamera) {
    MakeCameraCanvas(1);
    RectTransform* inner = MakeRect("Popup", canvas->transform());
    auto* nested = inner->gameObject()->AddComponent<Canvas>();
    EXPECT_FALSE(nested->isRootCanvas());
    EXPECT_EQ(nested->rootCanvas(), canvas);
    EXPECT_EQ(nested->eventCamera(), camera);
    EXPECT_FLOAT_EQ(nested->scaleFactor(), 1.0f);
    // The search stops at the nearest canvas above, here the nested one and not the root.
    EXPECT_EQ(Canvas::Of(MakeRect("Deep", inner)), nested);
}
