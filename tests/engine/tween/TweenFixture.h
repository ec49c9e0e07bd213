/*
 * Supplies the tween tests with a known starting state and short helpers: a test makes transforms
 * and tweens, steps frames, then reads the transforms.
 */
#pragma once
#include <gtest/gtest.h>

#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/log/Debug.h"
#include "engine/object/Time.h"
#include "engine/tween/Tweens.h"

// A fresh runtime and tween library per test; frames are stepped by hand in binary-exact seconds.
struct TweenTest : ::testing::Test {
    void SetUp() override {
        engine::Runtime::Reset();
        engine::Tweens::Init(true, true, engine::LogBehaviour::Default);
        engine::Tweens::Clear();
        // The default ease is shared by the whole library, so it is set again for tests that name
        // no ease.
        engine::Tweens::SetDefaultEase(engine::Ease::OutQuad);
    }
    void TearDown() override {
        engine::Tweens::Clear();
        engine::Runtime::Reset();
    }

    static engine::Transform* NewTransform(const char* name = "t", engine::Transform* parent = nullptr) {
        return engine::GameObject::Create(name, parent)->transform();
    }
    // The arguments swap places on the way: Step(0.25, 3) runs three frames of 0.25 s, 0.75 s in
    // all.
    static void Step(double seconds, int frames = 1) { engine::Runtime::Steps(frames, seconds); }
};

inline void ExpectNear(engine::Vector3 actual, engine::Vector3 expected, float tolerance = 1e-4f) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
