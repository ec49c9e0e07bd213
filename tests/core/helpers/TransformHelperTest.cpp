/*
 * Pins the arithmetic of the transform helpers with small tables and then uses them on a real
 * scene. The first two tables cover the size of a block of cells and the scale that makes a sprite
 * fill it. The setter test shows that changing one coordinate leaves the others as they were, in
 * world, local and anchored space. The last test builds a camera and a canvas for each screen
 * size, converts a world point to canvas units and checks that a label placed there lands back on
 * that point.
 */
#include <gtest/gtest.h>

#include "core/helpers/TransformHelper.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"

using namespace engine;
using Nalvo2::TransformHelper;

namespace {
struct TransformHelperTest : ::testing::Test {
    void SetUp() override { Runtime::Reset(); }
    void TearDown() override {
        // The screen size is reset by its own call, because the placement test ends with 720 x
        // 1280 set and a later test would otherwise start with it.
        Runtime::Reset();
        Screen::Reset();
    }
    // The cast relies on Create using the RectTransform handed to it as the object's own
    // transform. The unique_ptr passes ownership to the object, so the returned pointer must not
    // be deleted and lasts only until the next Reset.
    static RectTransform* MakeRect(const char* name, Transform* parent = nullptr) {
        return static_cast<RectTransform*>(
            GameObject::Create(name, std::make_unique<RectTransform>(), parent)->transform());
    }
};
} // namespace

TEST_F(TransformHelperTest, GetSizeGridsFitTable) {
    struct Case {
        Vector2 grid;
        int width, height;
        float space;
        Vector3 size;
    };
    // Width is the cells plus one gap fewer than there are cells, while the height's gap is
    // multiplied by the row count as well. A count of 0 is not clamped: 0 * 1 + (0 - 1) * 0.5
    // gives -0.5.
    const Case cases[] = {
        {{0.5f, 0.5f}, 1, 1, 0.1f, {0.5f, 0.5f, 0}},  // one cell is the cell, whatever the gap
        {{0.5f, 0.5f}, 1, 1, 3.0f, {0.5f, 0.5f, 0}},
        {{1, 2}, 3, 2, 0.1f, {3.2f, 4.2f, 0}},       // 3 + 2 * 0.1 ; 4 + 1 * 0.1 * 2
        {{0.4f, 0.4f}, 2, 1, 0.0f, {0.8f, 0.4f, 0}},
        {{1, 1}, 0, 1, 0.5f, {-0.5f, 1, 0}},
    };
    for (const Case& c : cases) {
        Vector3 s = TransformHelper::GetSizeGridsFit(c.grid, c.width, c.height, c.space);
        EXPECT_FLOAT_EQ(s.x, c.size.x);
        EXPECT_FLOAT_EQ(s.y, c.size.y);
        EXPECT_EQ(s.z, 0.0f);
    }
    // Compared exactly rather than within float tolerance: for a single cell the gap must add
    // nothing, not even a rounding error.
    EXPECT_EQ(TransformHelper::GetSizeGridsFit({0.37f, 0.53f}, 1, 1, 0.29f), Vector3(0.37f, 0.53f, 0));
}

// The scale is the block's side divided by the sprite's side. At 90 degrees the sprite's long side
// covers the block's height, so x is 1 / 2 = 0.5 and y is 2 / 1 = 2. The 4 x 4 block gives 4 / 2 =
// 2 and 4 / 1 = 4.
TEST_F(TransformHelperTest, GetScaleSpriteFitTable) {
    // 200 x 100 pixels at 100 per unit: bounds 2 x 1.
    auto sprite = Sprite::Create({"brick", "", {200, 100}, 100, {0.5f, 0.5f}, {}});
    struct Case {
        int width, height;
        float angle;
        Vector3 scale;
    };
    // Block of 2 x 1 cells of 1 x 1 without gaps: 2 x 1.
    const Case cases[] = {
        {2, 1, 0, {1, 1, 1}},   {2, 1, 180, {1, 1, 1}},   {2, 1, -90, {0.5f, 2, 1}},
        {2, 1, 90, {0.5f, 2, 1}}, {2, 1, 270, {0.5f, 2, 1}}, {2, 1, -270, {1, 1, 1}},
        {4, 4, 0, {2, 4, 1}},
    };
    for (const Case& c : cases) {
        Vector3 s = TransformHelper::GetScaleSpriteFit(sprite, {1, 1}, c.width, c.height, 0, c.angle);
        EXPECT_EQ(s, c.scale) << c.width << "x" << c.height << " at " << c.angle;
    }
    LogCapture log;
    // Without a sprite there are no bounds to divide by, so the neutral scale comes back and the
    // log says why.
    EXPECT_EQ(TransformHelper::GetScaleSpriteFit(nullptr, {1, 1}, 1, 1, 0, 0), Vector3::one());
    EXPECT_TRUE(log.Contains("no sprite size"));
}

TEST_F(TransformHelperTest, OneCoordinateSetters) {
    Transform* parent = GameObject::Create("P")->transform();
    parent->SetPosition({10, 10, 10});
    Transform* t = GameObject::Create("T", parent)->transform();
    t->SetLocalPosition({1, 2, 3});
    // The child starts at world (11, 12, 13), the parent's 10s plus its local position. SetX
    // writes the world coordinate, so x becomes 0 and not 10.
    TransformHelper::SetX(t, 0);
    EXPECT_EQ(t->position(), Vector3(0, 12, 13));
    TransformHelper::SetY(t, 5);
    TransformHelper::SetZ(t, 6);
    EXPECT_EQ(t->position(), Vector3(0, 5, 6));
    TransformHelper::SetLocalX(t, 1);
    TransformHelper::SetLocalY(t, 1);
    TransformHelper::SetLocalZ(t, 1);
    EXPECT_EQ(t->localPosition(), Vector3(1, 1, 1));

    RectTransform* rect = MakeRect("R");
    rect->SetAnchoredPosition({3, 4});
    TransformHelper::SetAnchorPosX(rect, 7);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(7, 4));
    TransformHelper::SetAnchorPosY(rect, -1);
    EXPECT_EQ(rect->anchoredPosition(), Vector2(7, -1));
    // Nothing to compare here: the calls only have to return when given no transform.
    TransformHelper::SetX(nullptr, 1);
    TransformHelper::SetAnchorPosY(nullptr, 1);
}

// The hit-point labels' placement: world -> canvas point -> anchored position, on two screens.
TEST_F(TransformHelperTest, WorldToCanvasPosPlacesALabelOverItsBrick) {
    struct Case {
        int w, h;
        Vector3 world;
        Vector3 canvas;
    };
    // Matching by height makes 1920 canvas units span the camera's 10 world units, so one world
    // unit is 192 canvas units on each of these screens: 1.5 * 192 = 288 and -2 * 192 = -384. The
    // taller 2160 screen therefore expects the same numbers as the 1920 one.
    const Case cases[] = {
        {1080, 1920, {0, 0, 0}, {0, 0, 0}},
        {1080, 1920, {1.5f, -2, 0}, {288, -384, 0}},
        {1080, 2160, {1.5f, -2, 0}, {288, -384, 0}},
        {720, 1280, {-2.8125f, 5, 0}, {-540, 960, 0}},
    };
    for (const Case& c : cases) {
        Runtime::Reset();
        Screen::SetSize(c.w, c.h);
        GameObject* camObject = GameObject::Create("Main Camera");
        camObject->transform()->SetPosition({0, 0, -10});
        auto* cam = camObject->AddComponent<Camera>();
        cam->SetOrthographicSize(5);
        RectTransform* root = MakeRect("Canvas");
        auto* scaler = root->gameObject()->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1080, 1920};
        scaler->matchWidthOrHeight = 1;
        auto* canvas = root->gameObject()->AddComponent<Canvas>();
        canvas->SetRenderMode(RenderMode::ScreenSpaceCamera);
        canvas->SetWorldCamera(cam);
        canvas->SetPlaneDistance(5);
        RectTransform* labels = MakeRect("ParentHP", root);
        // Anchors at opposite corners with no size delta stretch this layer over the whole canvas,
        // so positions inside it are measured in the canvas's own area.
        labels->SetAnchors({0, 0}, {1, 1});
        labels->SetSizeDelta({0, 0});
        RectTransform* label = MakeRect("HP", labels);
        // No frame is run in this test, so the layout has to be brought up to date by hand before
        // it is read.
        Canvas::ForceUpdateCanvases();

        Vector3 p = TransformHelper::WorldToCanvasPos(label, cam, c.world);
        EXPECT_NEAR(p.x, c.canvas.x, 2e-3f);
        EXPECT_NEAR(p.y, c.canvas.y, 2e-3f);
        EXPECT_EQ(p.z, 0.0f);
        // The way back: the canvas point is used as an anchored position and must put the label on
        // the world point it came from.
        label->SetAnchoredPosition({p.x, p.y});
        EXPECT_NEAR(label->position().x, c.world.x, 1e-4f);
        EXPECT_NEAR(label->position().y, c.world.y, 1e-4f);
    }
    LogCapture log;
    EXPECT_EQ(TransformHelper::WorldToCanvasPos(MakeRect("Alone"), nullptr, {1, 1, 1}), Vector3::zero());
    EXPECT_TRUE(log.Contains("needs a rect"));
}
