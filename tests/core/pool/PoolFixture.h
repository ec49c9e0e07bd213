/*
 * Resets the runtime around each test, so that objects and pools do not carry over, and supplies a
 * component that records its wake-ups in a log owned by the test.
 */
#pragma once
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"

struct PoolTest : ::testing::Test {
    void SetUp() override { engine::Runtime::Reset(); }
    void TearDown() override { engine::Runtime::Reset(); }
};

// Counts wake-ups of pooled copies.
struct Waker : engine::Component {
    // Must be set before the object first wakes, since Awake writes through it unchecked. Clone
    // copies the pointer, so the copies write to the same log as their template.
    std::vector<std::string>* log = nullptr;
    void Awake() override { log->push_back(gameObject()->name() + ".Awake"); }
    void OnEnable() override { log->push_back(gameObject()->name() + ".OnEnable"); }
    void OnDisable() override { log->push_back(gameObject()->name() + ".OnDisable"); }
    std::unique_ptr<engine::Component> Clone() const override { return std::make_unique<Waker>(*this); }
};
