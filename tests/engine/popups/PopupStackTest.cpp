/*
 * Tests the popup stack together with pointer routing and the frame loop. Taps pass through the
 * input queue to a full-screen button, so the click count tells whether the dimmer let a pointer
 * through. The dimmer is a sibling of the popups, and its place between them is read from sibling
 * indices. Other tests step frames and watch the scale of a popup and the alpha of the dimmer.
 */
#include <gtest/gtest.h>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/object/Time.h"
#include "engine/pointer/PointerRouter.h"
#include "engine/popups/PopupStack.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Selectable.h"

using namespace engine;

namespace {

// A screen with a button on it and a popup layer over it holding two full-screen popups.
struct PopupStackTest : ::testing::Test {
    void SetUp() override {
        Runtime::Reset();
        Screen::Reset();
        Screen::SetSize(1080, 1920);
        Input::Reset();
        PointerRouter::Reset();
        Input::Install();
        PointerRouter::Install();
        RectTransform* canvas = Stretched("Canvas", nullptr);
        canvas->gameObject()->AddComponent<Canvas>()->UpdateRect();
        // Created before the popup layer, which as the later sibling lies over it.
        button = Stretched("Play", canvas)->gameObject()->AddComponent<Button>();
        button->gameObject()->AddComponent<Image>();
        button->onClick.AddListener([this] { ++clicks; });
        RectTransform* layer = Stretched("Popups", canvas);
        stack = layer->gameObject()->AddComponent<PopupStack>();
        pause = Popup("Pause", layer);
        settings = Popup("Settings", layer);
    }
    void TearDown() override {
        Runtime::Reset();
        Input::Reset();
        PointerRouter::Reset();
        Screen::Reset();
    }
    static RectTransform* Stretched(const char* name, Transform* parent) {
        auto* rt = static_cast<RectTransform*>(GameObject::Create(name, std::make_unique<RectTransform>(), parent)->transform());
        // Anchors at opposite corners of the parent and no extra size make the rectangle exactly
        // as large as the parent.
        rt->SetAnchors({0, 0}, {1, 1});
        rt->SetSizeDelta({0, 0});
        return rt;
    }
    // A 600 x 400 panel in the middle.
    static GameObject* Popup(const char* name, Transform* layer) {
        auto* rt = static_cast<RectTransform*>(GameObject::Create(name, std::make_unique<RectTransform>(), layer)->transform());
        // On the 1080 x 1920 screen the panel covers x from 240 to 840 and y from 760 to 1160, so
        // a tap at (100, 100) falls beside it.
        rt->SetSizeDelta({600, 400});
        rt->gameObject()->AddComponent<Image>();
        // Popups start hidden, because the stack takes an inactive popup as closed.
        rt->gameObject()->SetActive(false);
        return rt->gameObject();
    }
    // Press and release get a frame each, so the router handles them in separate steps.
    static void Tap(float x, float y) {
        Input::Queue(PointerEvent{PointerKind::Down, {x, y}, false, 0, 0});
        Runtime::Step(1.0 / 60.0);
        Input::Queue(PointerEvent{PointerKind::Up, {x, y}, false, 0, 0});
        Runtime::Step(1.0 / 60.0);
    }
    int Index(const GameObject* o) const { return o->transform()->GetSiblingIndex(); }

    Button* button = nullptr;
    PopupStack* stack = nullptr;
    GameObject* pause = nullptr;
    GameObject* settings = nullptr;
    int clicks = 0;
};

} // namespace

TEST_F(PopupStackTest, TheDimmerSitsUnderTheTopPopupAndTakesThePointersAimedBelow) {
    // Proves that the button can be reached at all; otherwise an unchanged count later would say
    // nothing about the dimmer.
    Tap(100, 100);
    ASSERT_EQ(clicks, 1);
    stack->Open(pause);
    stack->Open(settings);
    EXPECT_EQ(stack->Top(), settings);
    // Directly under the top popup and therefore over the other one, which the dimmer covers too.
    EXPECT_EQ(Index(stack->dimmer()->gameObject()), Index(settings) - 1);
    EXPECT_GT(Index(stack->dimmer()->gameObject()), Index(pause));
    Tap(100, 100); // beside the popups, on the button under the dimmer
    EXPECT_EQ(clicks, 1);

    stack->Close(settings);
    EXPECT_EQ(stack->Top(), pause);
    EXPECT_EQ(Index(stack->dimmer()->gameObject()), Index(pause) - 1);
    stack->Close(pause);
    // With no popup left the dimmer has to be hidden, or it would go on taking the taps meant for
    // the button.
    EXPECT_FALSE(stack->dimmer()->gameObject()->activeSelf());
    EXPECT_EQ(stack->Count(), 0);
    Tap(100, 100);
    EXPECT_EQ(clicks, 2);
}

TEST_F(PopupStackTest, OpeningAnOpenPopupBringsItToTheTopAndClosingFromTheMiddleKeepsTheRest) {
    stack->Open(pause);
    stack->Open(settings);
    // Already open, so it moves to the top and the count stays at 2.
    stack->Open(pause);
    EXPECT_EQ(stack->Top(), pause);
    EXPECT_EQ(stack->Count(), 2);
    // By now this popup is under the other one, so the close takes it from below the top.
    stack->Close(settings);
    EXPECT_EQ(stack->Top(), pause);
    EXPECT_FALSE(settings->activeSelf());
    EXPECT_EQ(Index(stack->dimmer()->gameObject()), Index(pause) - 1);
    // A popup hidden by other code counts as closed.
    pause->SetActive(false);
    // Nothing is left to fall back on, as the other popup was closed above.
    EXPECT_EQ(stack->Top(), nullptr);
}

TEST_F(PopupStackTest, APopupGrowsInWithAnOvershootOnRealTimeAndTheDimmerFadesIn) {
    // With game time stopped, any growth seen below has to come from real time.
    Time::SetTimeScale(0.0f); // popups open over a paused game
    stack->Open(pause);
    EXPECT_NEAR(pause->transform()->localScale().x, stack->openFrom, 1e-4f);
    EXPECT_FLOAT_EQ(stack->dimmer()->color().a, 0.0f);
    float largest = 0.0f;
    // Thirty steps make half a second, long enough for the animation to end. The largest scale is
    // kept because the overshoot is over by then and the final value would not show it.
    for (int i = 0; i < 30; ++i) {
        Runtime::Step(1.0 / 60.0);
        largest = std::max(largest, pause->transform()->localScale().x);
    }
    EXPECT_GT(largest, 1.0f) << "overshoot";
    EXPECT_NEAR(pause->transform()->localScale().x, 1.0f, 1e-4f);
    EXPECT_NEAR(stack->dimmer()->color().a, stack->dimAlpha, 1e-3f);
    // Closed mid-grow, it opens next time from its own size again.
    stack->Close(pause);
    stack->Open(pause);
    // One frame leaves the popup partly grown, so the close has to put the scale back to 1 itself.
    Runtime::Step(1.0 / 60.0);
    stack->Close(pause);
    EXPECT_NEAR(pause->transform()->localScale().x, 1.0f, 1e-4f);
    Time::SetTimeScale(1.0f);
}
