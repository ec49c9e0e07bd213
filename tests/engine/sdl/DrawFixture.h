/*
 * A test builds its scene with the static helpers, calls frame->Draw() and then reads pixels back
 * by world or screen point. SetUp gives it an empty runtime, a plain blue background and a
 * registered white box recipe, so an untouched pixel reads as BLUE. Pure colours are compared
 * exactly with the constants at the end, and blended ones through Near. World and screen points
 * both count upwards while the frame's rows count downwards, so the two readers flip y.
 */
#pragma once
// A small portrait screen drawn offscreen, a main camera that sees 10 units from bottom to top
// (48 pixels a unit), and helpers to build what is drawn.
#include <gtest/gtest.h>

#include <memory>

#include "engine/art/SpriteArt.h"
#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/render/Camera.h"
#include "engine/render/Screen.h"
#include "engine/render/SpriteRenderer.h"
#include "engine/sdl/OffscreenFrame.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"

struct DrawTest : ::testing::Test {
    static constexpr int W = 270, H = 480;
    // 480 pixels over the 10 units of the camera's view. SetUp does not set the camera's view
    // size, so AtWorld relies on the camera's default.
    static constexpr float PX = 48.0f; // pixels per world unit

    void SetUp() override {
        engine::Runtime::Reset();
        engine::Screen::Reset();
        engine::Screen::SetSize(W, H);
        engine::SpriteArt::Reset();
        engine::ShapeRecipe box;
        box.shape = engine::ShapeRecipe::Shape::RoundedBox;
        box.fill = engine::Color::white();
        box.cornerRadius = 10;
        // The border of 25 is wider than the corner radius of 10, so a rounded corner lies wholly
        // within its corner piece when the sprite is sliced.
        box.border = {25, 25, 25, 25};
        engine::SpriteArt::Define("test/box", box);
        camera = engine::GameObject::Create("Main Camera")->AddComponent<engine::Camera>();
        camera->transform()->SetPosition({0, 0, -10});
        camera->SetMainTag(true);
        camera->SetBackgroundColor({0, 0, 1, 1});
        frame = std::make_unique<engine::OffscreenFrame>(W, H);
        // A fatal failure in SetUp keeps the test body from running, so no test draws with a frame
        // that failed to open.
        ASSERT_TRUE(frame->ok());
    }
    void TearDown() override {
        frame.reset();
        engine::Runtime::Reset();
        engine::Screen::Reset();
        engine::SpriteArt::Reset();
    }

    static engine::SpritePtr BoxSprite(float pixelsPerUnit = 100.0f) {
        engine::SpriteSettings s;
        s.name = "box";
        s.recipe = "test/box";
        s.pixelsPerUnit = pixelsPerUnit;
        s.border = {25, 25, 25, 25};
        return engine::Sprite::Create(s);
    }
    static engine::SpriteRenderer* MakeSprite(const char* name, engine::Vector3 at, engine::Color color, int order = 0) {
        auto* r = engine::GameObject::Create(name)->AddComponent<engine::SpriteRenderer>();
        r->transform()->SetPosition(at);
        r->SetSprite(BoxSprite());
        r->SetColor(color);
        r->SetSortingOrder(order);
        return r;
    }
    // An overlay canvas in screen pixels.
    static engine::RectTransform* MakeOverlay(int order = 0) {
        // The cast holds because the object is created with a RectTransform as its transform.
        auto* rt = static_cast<engine::RectTransform*>(
            engine::GameObject::Create("Canvas", std::make_unique<engine::RectTransform>())->transform());
        auto* c = rt->gameObject()->AddComponent<engine::Canvas>();
        c->SetSortingOrder(order);
        c->UpdateRect();
        return rt;
    }
    // A rect under `parent` with its bottom-left corner at `at` (screen pixels), of `size`.
    static engine::RectTransform* MakeRect(const char* name, engine::Transform* parent, engine::Vector2 at,
                                           engine::Vector2 size) {
        auto* rt = static_cast<engine::RectTransform*>(
            engine::GameObject::Create(name, std::make_unique<engine::RectTransform>(), parent)->transform());
        // With anchors and pivot all at zero, the size delta is the whole size and the position is
        // an offset from the parent's bottom-left corner. Under a parent at (50, 50), a child at
        // (0, 0) lands on screen at (50, 50).
        rt->SetAnchors({0, 0}, {0, 0});
        rt->SetPivot({0, 0});
        rt->SetSizeDelta(size);
        rt->SetAnchoredPosition(at);
        return rt;
    }
    // The pixel at a world point.
    engine::Rgba8 AtWorld(float x, float y) const {
        // World (1, 2) gives column 135 + 48 = 183 and row 240 - 96 = 144. This holds only while
        // the camera stays centred on x 0, y 0.
        return frame->PixelAt(static_cast<int>(W / 2 + x * PX), static_cast<int>(H / 2 - y * PX));
    }
    // The pixel at a screen point (bottom-left origin).
    engine::Rgba8 AtScreen(float x, float y) const {
        return frame->PixelAt(static_cast<int>(x), H - 1 - static_cast<int>(y));
    }

    engine::Camera* camera = nullptr;
    std::unique_ptr<engine::OffscreenFrame> frame;
};

// Alpha is not compared.
inline bool Near(engine::Rgba8 a, engine::Rgba8 b, int tolerance = 3) {
    return std::abs(a.r - b.r) <= tolerance && std::abs(a.g - b.g) <= tolerance && std::abs(a.b - b.b) <= tolerance;
}

namespace engine {
// It stands in the namespace of Rgba8 so that GoogleTest finds it when it prints a failed
// comparison. The casts print the channels as numbers, not characters.
inline std::ostream& operator<<(std::ostream& os, Rgba8 c) {
    return os << "rgba(" << int(c.r) << ", " << int(c.g) << ", " << int(c.b) << ", " << int(c.a) << ")";
}
} // namespace engine

constexpr engine::Rgba8 BLUE{0, 0, 255, 255};
constexpr engine::Rgba8 RED{255, 0, 0, 255};
constexpr engine::Rgba8 GREEN{0, 255, 0, 255};
constexpr engine::Rgba8 BLACK{0, 0, 0, 255};
