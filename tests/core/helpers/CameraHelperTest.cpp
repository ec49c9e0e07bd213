/*
 * Checks the cached view size of the main camera and the walls placed against its edges. Both rest
 * on one fixture camera whose size follows from the screen's shape: 1080 by 1920 gives an aspect
 * of 0.5625, and an orthographic size of 8 is half the height, so half the width is 4.5. The
 * runtime and the screen are global state, so they are reset after each test.
 */
#include <gtest/gtest.h>

#include "core/helpers/AnchorByCamera.h"
#include "core/helpers/CameraHelper.h"
#include "engine/log/Debug.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/render/Screen.h"

using namespace engine;
using Nalvo2::AnchorByCamera;
using Nalvo2::CameraHelper;

namespace {
struct CameraHelperTest : ::testing::Test {
    Camera* camera = nullptr;
    void SetUp() override {
        Runtime::Reset();
        Screen::SetSize(1080, 1920);
        GameObject* o = GameObject::Create("Main Camera");
        // Off centre on purpose: an anchor that ignored the camera's own x would land one unit
        // off.
        o->transform()->SetPosition({1, 0, -10});
        camera = o->AddComponent<Camera>();
        camera->SetOrthographicSize(8);
    }
    void TearDown() override {
        Runtime::Reset();
        Screen::Reset();
    }
};
} // namespace

TEST_F(CameraHelperTest, SetMainCamCachesTheVisibleSize) {
    CameraHelper::SetMainCam(camera);
    EXPECT_EQ(CameraHelper::MainCam(), camera);
    EXPECT_FLOAT_EQ(CameraHelper::MainCamHalfHeight(), 8);
    EXPECT_FLOAT_EQ(CameraHelper::MainCamHeight(), 16);
    EXPECT_FLOAT_EQ(CameraHelper::MainCamHalfWidth(), 4.5f);
    EXPECT_FLOAT_EQ(CameraHelper::MainCamWidth(), 9);
    // The new aspect makes the real width 16 * 0.5 = 8, while the cached one stays 9.
    camera->SetAspect(0.5f); // cached values wait for the next SetMainCam
    EXPECT_FLOAT_EQ(CameraHelper::MainCamWidth(), 9);
    EXPECT_FLOAT_EQ(CameraHelper::GetCamWidth(camera), 8);
    EXPECT_FLOAT_EQ(CameraHelper::GetCamHeight(camera), 16);

    // The capture has to exist before the call whose message it should hold.
    LogCapture log;
    CameraHelper::SetMainCam(nullptr);
    EXPECT_EQ(CameraHelper::MainCam(), nullptr);
    EXPECT_FLOAT_EQ(CameraHelper::MainCamWidth(), 0);
    EXPECT_TRUE(log.Contains("no main camera"));
}

TEST_F(CameraHelperTest, AnchorByCameraTouchesTheViewsEdgeFromOutside) {
    struct Case {
        int anchor;
        float x;
    };
    // Camera x 1, half width 8 * 0.5625 = 4.5, wall width 2.
    const Case cases[] = {{0, 1 - 4.5f - 1}, {1, 1 + 4.5f + 1}, {7, 0}};
    for (const Case& c : cases) {
        GameObject* wall = GameObject::Create("Wall");
        wall->transform()->SetPosition({3, 2, 5});
        auto* anchor = wall->AddComponent<AnchorByCamera>();
        anchor->m_Camera = camera;
        anchor->m_Width = 2;
        anchor->m_Anchor = static_cast<AnchorByCamera::Anchor>(c.anchor);
        // The wall is placed during a frame, so the camera, width and anchor must be set before
        // this step.
        Runtime::Step(0.016);
        EXPECT_FLOAT_EQ(wall->transform()->position().x, c.x) << c.anchor;
        EXPECT_FLOAT_EQ(wall->transform()->position().y, 2);
        EXPECT_FLOAT_EQ(wall->transform()->position().z, 5);
    }
}
