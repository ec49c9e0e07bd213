/*
 * Gives scroll tests a whole running stack: SetUp clears the global state, installs input and the
 * pointer router and creates a canvas, MakeView builds scroll views on it, and Mouse or Frame then
 * drive them step by step. Tests derive from this struct and read the content's anchored position
 * to see how far a view has scrolled.
 */
#pragma once
// A 1080 x 1920 overlay screen with the pointer router running, and a vertical list view: a
// 400 x 600 viewport at (100, 100) whose content is `contentHeight` tall and starts at its top.
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/input/Input.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/pointer/PointerRouter.h"
#include "engine/render/Screen.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/ScrollRect.h"

struct ScrollTest : ::testing::Test {
    static constexpr float VIEW_W = 400, VIEW_H = 600;

    void SetUp() override {
        engine::Runtime::Reset();
        engine::Screen::Reset();
        // The size has to be in place before UpdateRect below, since the views are positioned from
        // the canvas's corners.
        engine::Screen::SetSize(1080, 1920);
        engine::Input::Reset();
        engine::PointerRouter::Reset();
        engine::Input::Install();
        engine::PointerRouter::Install();
        canvas = Rect("Canvas", nullptr);
        canvas->gameObject()->AddComponent<engine::Canvas>()->UpdateRect();
    }
    void TearDown() override {
        engine::Runtime::Reset();
        engine::Input::Reset();
        engine::PointerRouter::Reset();
        engine::Screen::Reset();
    }

    static engine::RectTransform* Rect(const char* name, engine::Transform* parent) {
        return static_cast<engine::RectTransform*>(
            engine::GameObject::Create(name, std::make_unique<engine::RectTransform>(), parent)->transform());
    }
    // A view with its bottom-left corner at `at` on the screen, masked, its content a picture.
    engine::ScrollRect* MakeView(const char* name, engine::Transform* parent, engine::Vector2 at, engine::Vector2 size,
                                 engine::Vector2 contentSize, bool vertical) {
        engine::RectTransform* view = Rect(name, parent);
        view->SetAnchors({0, 0}, {0, 0});
        view->SetPivot({0, 0});
        view->SetSizeDelta(size);
        engine::Vector3 corner[4];
        static_cast<engine::RectTransform*>(parent)->GetWorldCorners(corner);
        // With anchors and pivot at the bottom left, the anchored position is the distance from
        // the parent's bottom-left corner, so subtracting that corner turns a screen point into
        // it. This holds for a parent that is neither scaled nor turned, and the parent must be a
        // RectTransform, not null.
        view->SetAnchoredPosition(at - corner[0].xy());
        view->gameObject()->AddComponent<engine::Image>()->SetColor(engine::Color::clear());
        view->gameObject()->AddComponent<engine::RectMask2D>();
        engine::RectTransform* content = Rect("Content", view);
        // Pinned by its top-left corner, the content is at (0, 0) when its start is in view.
        // Scrolling a list towards its end raises y, up to content height less view height: 2000 -
        // 600 = 1400 for the default list.
        content->SetAnchors({0, 1}, {0, 1});
        content->SetPivot({0, 1});
        content->SetSizeDelta(contentSize);
        content->gameObject()->AddComponent<engine::Image>();
        auto* scroll = view->gameObject()->AddComponent<engine::ScrollRect>();
        scroll->SetContent(content);
        scroll->horizontal = !vertical;
        scroll->vertical = vertical;
        return scroll;
    }
    engine::ScrollRect* MakeList(float contentHeight = 2000) {
        return MakeView("List", canvas, {100, 100}, {VIEW_W, VIEW_H}, {VIEW_W, contentHeight}, true);
    }

    static void Mouse(engine::PointerKind kind, float x, float y) {
        // One event goes with one frame, so the number of calls also sets the time a drag takes,
        // and with it the speed of a flick.
        engine::Input::Queue(engine::PointerEvent{kind, {x, y}, false, 0, 0});
        Frame();
    }
    static void Frame() { engine::Runtime::Step(1.0 / 60.0); }
    static void Frames(int n) {
        for (int i = 0; i < n; ++i) Frame();
    }

    // Belongs to the Runtime's world, so it is good until TearDown resets that.
    engine::RectTransform* canvas = nullptr;
};
