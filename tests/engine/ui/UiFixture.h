/*
 * Supplies the base fixture for tests that need rects but no input, plus comparisons for vectors.
 * The global world and screen are reset both before and after a test, so neither leftovers from
 * other suites nor those of this one carry over.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/render/Screen.h"
#include "engine/ui/RectTransform.h"

// A fresh world and screen per test, and rect objects made in one line.
struct UiTest : ::testing::Test {
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Screen::Reset();
    }
    void TearDown() override {
        engine::Runtime::Reset();
        engine::Screen::Reset();
    }
    static engine::RectTransform* MakeRect(const char* name, engine::Transform* parent = nullptr,
                                           engine::Vector2 size = {100, 100}) {
        // The cast holds because the object is created with a RectTransform as its transform. A
        // null parent makes a root object.
        auto* rt = static_cast<engine::RectTransform*>(
            engine::GameObject::Create(name, std::make_unique<engine::RectTransform>(), parent)->transform());
        // The size delta equals the size while both anchors coincide; once a test spreads them, it
        // is added to the span between them.
        rt->SetSizeDelta(size);
        return rt;
    }
};

// The tolerance is absolute and applies per component, and a miss on one does not keep the others
// from being checked.
inline void ExpectNear(engine::Vector2 a, engine::Vector2 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
}
inline void ExpectNear(engine::Vector3 a, engine::Vector3 b, float eps = 1e-3f) {
    EXPECT_NEAR(a.x, b.x, eps);
    EXPECT_NEAR(a.y, b.y, eps);
    EXPECT_NEAR(a.z, b.z, eps);
}
