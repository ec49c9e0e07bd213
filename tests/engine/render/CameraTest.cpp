/*
 * Checks how an orthographic camera maps between world and screen, which camera counts as the main
 * one, and what each camera draws in which order. Cameras are built as components on fresh game
 * objects, while the screen size is global state that they read when asked, so a test may resize
 * the screen after making its camera. The fixture resets the runtime and the screen so that
 * neither leaks into the next test. The drawing test compares whole draw lists, so both the choice
 * and the order of renderers count.
 */
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/DrawList.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"

using namespace engine;

namespace {
struct CameraTest : ::testing::Test {
    void SetUp() override { Runtime::Reset(); }
    void TearDown() override {
        Runtime::Reset();
        Screen::Reset();
    }
    // The size is half the height of the view in world units; the width follows from the aspect.
    static Camera* MakeCamera(const char* name, Vector3 at, float size) {
        GameObject* o = GameObject::Create(name);
        o->transform()->SetPosition(at);
        auto* c = o->AddComponent<Camera>();
        c->SetOrthographicSize(size);
        return c;
    }
};

void ExpectNear(Vector3 a, Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
} // namespace

TEST_F(CameraTest, WorldToScreenAndBackOnTwoScreens) {
    struct Case {
        int w, h;
        // The z of a screen point is the distance in front of the camera: world z 0 seen from z
        // -10 gives 10, and world z 2 gives 12.
        Vector3 world, screen;
    };
    // Camera at (0, 1, -10) with size 5: the screen spans y -4..6 and x +-5 * aspect.
    const Case cases[] = {
        {1080, 1920, {0, 1, 0}, {540, 960, 10}},
        {1080, 1920, {2.8125f, 6, 0}, {1080, 1920, 10}},
        {1080, 1920, {-1.40625f, -1.5f, 2}, {270, 480, 12}},
        {1080, 2160, {0, 1, 0}, {540, 1080, 10}},
        {1080, 2160, {2.5f, -4, 0}, {1080, 0, 10}},
    };
    // One camera serves both screen sizes, so its projection has to follow SetSize. Third case:
    // the aspect is 1080 / 1920 = 0.5625 and half the width 2.8125, so x -1.40625 lies a quarter
    // of the way across, at pixel 270; y -1.5 is 2.5 above the lower edge of 10 units, at pixel
    // 480.
    Camera* cam = MakeCamera("Main", {0, 1, -10}, 5);
    for (const Case& c : cases) {
        Screen::SetSize(c.w, c.h);
        ExpectNear(cam->WorldToScreenPoint(c.world), c.screen);
        ExpectNear(cam->ScreenToWorldPoint(c.screen), c.world);
    }
}

TEST_F(CameraTest, RotatedCameraTurnsTheView) {
    Camera* cam = MakeCamera("Main", {0, 0, -10}, 5);
    Screen::SetSize(1000, 1000);
    cam->transform()->SetEulerZ(90);
    // The camera's right now points up the world: a point above it appears on the screen's right.
    ExpectNear(cam->WorldToScreenPoint({0, 5, 0}), {1000, 500, 10});
    // Depth 10 leads back to world z 0, as the camera stands at z -10.
    ExpectNear(cam->ScreenToWorldPoint({1000, 500, 10}), {0, 5, 0});
}

TEST_F(CameraTest, AspectFollowsThePixelRectUntilSet) {
    Camera* cam = MakeCamera("Main", {}, 5);
    Screen::SetSize(1200, 1920);
    EXPECT_FLOAT_EQ(cam->aspect(), 0.625f);
    cam->SetAspect(0.5625f);
    Screen::SetSize(1080, 1080);
    EXPECT_FLOAT_EQ(cam->aspect(), 0.5625f);
    cam->ResetAspect();
    EXPECT_FLOAT_EQ(cam->aspect(), 1.0f);
    // Half the width of a 1080 x 1080 screen is 540 x 1080 pixels, hence the aspect of 0.5.
    cam->SetRect({0, 0, 0.5f, 1});
    EXPECT_FLOAT_EQ(cam->aspect(), 0.5f);
    EXPECT_EQ(cam->pixelWidth(), 540);
}

TEST_F(CameraTest, RenderTextureTargetGivesThePixelRect) {
    Camera* cam = MakeCamera("Preview", {}, 2);
    cam->SetTargetTexture(RenderTexture::Make(256, 512));
    EXPECT_EQ(cam->pixelRect(), Rect(0, 0, 256, 512));
    // The screen size plays no part here. The texture's aspect is 0.5, so with size 2 the view
    // reaches 1 to the right and 2 up, and (1, 2) is the upper right corner.
    ExpectNear(cam->WorldToScreenPoint({1, 2, 0}), {256, 512, 0});
}

TEST_F(CameraTest, MainCameraIsTheSetOneElseTheFirstTaggedActiveEnabledOne) {
    Camera* untagged = MakeCamera("Other", {}, 5);
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* a = MakeCamera("A", {}, 5);
    Camera* b = MakeCamera("B", {}, 5);
    a->SetMainTag(true);
    b->SetMainTag(true);
    EXPECT_EQ(Camera::main(), a);
    a->gameObject()->SetActive(false);
    EXPECT_EQ(Camera::main(), b);
    b->SetEnabled(false);
    EXPECT_EQ(Camera::main(), nullptr);
    Camera::SetMain(untagged);
    EXPECT_EQ(Camera::main(), untagged);
    // Destroying the camera set by hand returns the choice to the tagged ones. A is still
    // inactive, so B is found once it is enabled again.
    DestroyImmediate(untagged->gameObject());
    b->SetEnabled(true);
    EXPECT_EQ(Camera::main(), b);
}

TEST_F(CameraTest, CamerasDrawTheirLayersInSortingOrder) {
    SortingLayers::Set({"Background", "Default", "Effects"});
    Camera* world = MakeCamera("World", {}, 5);
    world->SetCullingMask(1 << 0);
    Camera* live = MakeCamera("Live", {}, 5);
    live->SetCullingMask(1 << 9);
    // The lower depth puts this camera first in allCameras although it was made second.
    live->SetDepth(-1);

    auto make = [](const char* name, int layer, const char* sortingLayer, int order, float z) {
        GameObject* o = GameObject::Create(name);
        o->SetLayer(layer);
        o->transform()->SetPosition({0, 0, z});
        auto* r = o->AddComponent<SpriteRenderer>();
        r->SetSortingLayerName(sortingLayer);
        r->SetSortingOrder(order);
        return r;
    };
    auto* fx = make("fx", 0, "Effects", -5, 0);
    auto* near = make("near", 0, "Default", 1, -1);
    auto* far = make("far", 0, "Default", 1, 3);
    auto* back = make("back", 0, "Background", 100, 0);
    auto* unknown = make("unknown", 0, "NoSuchLayer", 0, 0);
    auto* opponent = make("opponent", 9, "Default", 0, 0);
    make("hidden", 0, "Default", 0, 0)->gameObject()->SetActive(false);

    // The sorting layer outranks the order: back leads despite its 100 and fx ends despite its -5.
    // An unknown layer name sorts as Default, where order 0 comes before order 1. Far and near tie
    // on both, so the greater z is drawn first.
    EXPECT_EQ(BuildDrawList(*world), (std::vector<Renderer*>{back, unknown, far, near, fx}));
    EXPECT_EQ(BuildDrawList(*live), (std::vector<Renderer*>{opponent}));
    EXPECT_EQ(Camera::allCameras(), (std::vector<Camera*>{live, world}));
    // The fixture's TearDown does not mention the sorting layers, so the test puts them back
    // itself.
    SortingLayers::Reset();
}

TEST_F(CameraTest, DrawsLayerReadsTheMaskBits) {
    Camera* cam = MakeCamera("c", {}, 5);
    EXPECT_TRUE(cam->DrawsLayer(31));
    cam->SetCullingMask((1 << 3) | (1 << 5));
    EXPECT_TRUE(cam->DrawsLayer(3));
    EXPECT_FALSE(cam->DrawsLayer(4));
    // Layers outside 0 to 31 have no bit in the mask and must answer false; shifting a 32-bit
    // value by such a number would be undefined.
    EXPECT_FALSE(cam->DrawsLayer(-1));
    EXPECT_FALSE(cam->DrawsLayer(32));
}
