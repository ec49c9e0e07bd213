// The board's interface frame laid over the world board, and its top and bottom panels reaching
// the screen's edges, on a 16:9 and an 18:9 screen.
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "screens/layout/SetRectPosByTransform.h"

using namespace engine;
using Nalvo2::SetRectPosByTransform;
using Nalvo2::StretchSizeFitScreen;

namespace {

// Builds a camera, a canvas and an interface frame in code, then checks where the frame lands when
// it is switched on. FrameScene wires the world targets and the two edge panels into the placing
// component while the frame is inactive, so activation is the moment that places it. The tests
// then compare canvas units with world units through a fixed 192 to 1. Each scene resets the
// runtime and the screen when it goes, so scenes must not overlap.
RectTransform* MakeRect(const char* name, Transform* parent = nullptr) {
    return static_cast<RectTransform*>(GameObject::Create(name, std::make_unique<RectTransform>(), parent)->transform());
}

Transform* At(const char* name, Vector3 position) {
    Transform* t = GameObject::Create(name)->transform();
    t->SetPosition(position);
    return t;
}

struct FrameScene {
    explicit FrameScene(int width, int height) {
        Runtime::Reset();
        // The size is set before the camera and canvas exist, so both are built for the screen
        // under test.
        Screen::SetSize(width, height);
        GameObject* camObject = GameObject::Create("Main Camera");
        camObject->transform()->SetPosition({0, 0, -10});
        auto* cam = camObject->AddComponent<Camera>();
        // Half the view's height, so the camera sees 10 world units from bottom to top: 1920 / 10
        // = 192.
        cam->SetOrthographicSize(5);
        Camera::SetMain(cam);
        canvas = MakeRect("Canvas");
        auto* scaler = canvas->gameObject()->AddComponent<CanvasScaler>();
        scaler->uiScaleMode = ScaleMode::ScaleWithScreenSize;
        scaler->referenceResolution = {1080, 1920};
        scaler->matchWidthOrHeight = 1; // 1920 units from bottom to top: 192 to a world unit
        auto* c = canvas->gameObject()->AddComponent<Canvas>();
        c->SetRenderMode(RenderMode::ScreenSpaceCamera);
        c->SetWorldCamera(cam);
        // Gives the canvas its scaled size now, before the frame and its panels are laid out under
        // it.
        Canvas::ForceUpdateCanvases();

        // Built inactive, as a screen's frame waits for its screen to show.
        frame = MakeRect("Frame", canvas);
        frame->SetSizeDelta({1000, 100});
        // Starts away from 1 so that the test can tell that placing the frame sets its scale.
        frame->SetLocalScale({0.5f, 0.5f, 1});
        frame->gameObject()->SetActive(false);
        top = Panel("Top", {0, 1}, {1, 1}, true);
        bottom = Panel("Bottom", {0, 0}, {1, 0}, false);
        auto* place = frame->gameObject()->AddComponent<SetRectPosByTransform>();
        place->target = At("Board", {0, 0.6f, 0});
        place->topTarget = At("Top Wall", {0, 3.8f, 0});
        place->botTarget = At("Stop Line", {0, -2.6f, 0});
        place->topPanel = top->gameObject()->AddComponent<StretchSizeFitScreen>();
        place->topPanel->isFitTop = true;
        place->topPanel->canvasT = canvas;
        place->botPanel = bottom->gameObject()->AddComponent<StretchSizeFitScreen>();
        place->botPanel->isFitBot = true;
        place->botPanel->canvasT = canvas;
    }
    ~FrameScene() {
        Runtime::Reset();
        Screen::Reset();
    }

    RectTransform* Panel(const char* name, Vector2 anchorMin, Vector2 anchorMax, bool atTop) {
        RectTransform* panel = MakeRect(name, frame);
        panel->SetAnchors(anchorMin, anchorMax);
        // The pivot lies on the edge that touches the frame, so a taller top panel grows upwards
        // and a taller bottom panel grows downwards.
        panel->SetPivot({0.5f, atTop ? 0.0f : 1.0f});
        // The anchors span the frame's width, so a width delta of 0 means exactly as wide as the
        // frame.
        panel->SetSizeDelta({0, 150});
        return panel;
    }

    RectTransform *canvas = nullptr, *frame = nullptr, *top = nullptr, *bottom = nullptr;
};

} // namespace

TEST(SetRectPosByTransformTest, TheFrameCoversTheBoardAndItsPanelsReachTheScreensEdges) {
    struct Case {
        int width, height;
        float raise; // 2.5 on screens whose height is at most one whole width more than their width
    };
    // The last two cases sit on either side of the limit: at exactly twice the width there is no
    // raise, and one pixel less brings the 2.5 back.
    for (const Case c : {Case{1080, 1920, 2.5f}, Case{1080, 2160, 0.0f}, Case{1080, 2159, 2.5f}}) {
        FrameScene scene(c.width, c.height);
        scene.frame->gameObject()->SetActive(true);
        const RectTransform& frame = *scene.frame;
        EXPECT_NEAR(frame.anchoredPosition().x, 0.0f, 1e-3f) << c.height;
        // The board at 0.6 gives 115.2 canvas units, or 117.7 with the raise. The camera and the
        // canvas share their centre, so no other offset enters.
        EXPECT_NEAR(frame.anchoredPosition().y, 0.6f * 192 + c.raise, 1e-3f) << c.height;
        EXPECT_EQ(frame.localScale(), Vector3(1, 1, 1));
        // The height spans both walls less 4 units: 6.4 * 192 - 4 = 1224.8.
        EXPECT_NEAR(frame.sizeDelta().y, (3.8f + 2.6f) * 192 - 4, 1e-2f) << c.height;
        EXPECT_EQ(frame.sizeDelta().x, 1000.0f) << "the width stays";

        // The panels stretch out from the frame's edges to the canvas's.
        const float half = scene.canvas->rect().height / 2;
        const float frameTop = frame.anchoredPosition().y + frame.sizeDelta().y / 2;
        const float frameBottom = frame.anchoredPosition().y - frame.sizeDelta().y / 2;
        // The top panel's offset counts from the frame's top edge. At 1080 x 1920 that edge is at
        // 117.7 + 612.4 = 730.1, so the panel must reach 229.9 further to meet 960.
        EXPECT_NEAR(frameTop + scene.top->offsetMax().y, half, 1e-2f) << c.height;
        EXPECT_NEAR(frameBottom + scene.bottom->offsetMin().y, -half, 1e-2f) << c.height;
    }
}

// One missing target is enough to leave both position and size alone, so the frame is never half
// placed.
TEST(SetRectPosByTransformTest, WithoutItsThreeTargetsTheFrameStaysWhereItIs) {
    FrameScene scene(1080, 1920);
    auto* place = scene.frame->gameObject()->GetComponent<SetRectPosByTransform>();
    place->botTarget = nullptr;
    // A position that is neither the default nor the computed 117.7, set before activation, so any
    // move would show.
    scene.frame->SetAnchoredPosition({7, 8});
    scene.frame->gameObject()->SetActive(true);
    EXPECT_EQ(scene.frame->anchoredPosition(), Vector2(7, 8));
    EXPECT_EQ(scene.frame->sizeDelta(), Vector2(1000, 100));
}
