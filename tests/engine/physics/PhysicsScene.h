/*
 * Supplies the fixture and helpers that collider tests share. The Add functions go through Place,
 * which creates the object and sets its transform and layer, then attach one collider and give it
 * its shape. Cast runs a circle cast over whatever has been built and returns the hits as a
 * vector. PhysicsTest resets the runtime before and after a test, so scenes do not carry over.
 */
#pragma once
// Builds small physics scenes for the tests: one object per collider, placed by pose.
#include <gtest/gtest.h>

#include <cstring>
#include <vector>

#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace physics_test {

using namespace engine;

struct Pose {
    Vector2 position{};
    float degrees = 0.0f;
    Vector2 scale{1, 1};
};

inline GameObject* Place(const char* name, const Pose& pose, int layer = 0, Transform* parent = nullptr) {
    GameObject* o = GameObject::Create(name, parent);
    // The setters are local, so with a parent the pose is relative to it.
    o->transform()->SetLocalPosition({pose.position.x, pose.position.y, 0});
    o->transform()->SetLocalEulerZ(pose.degrees);
    o->transform()->SetLocalScale({pose.scale.x, pose.scale.y, 1});
    o->SetLayer(layer);
    return o;
}

inline BoxCollider2D* AddBox(const char* name, const Pose& pose, Vector2 size, int layer = 0, Transform* parent = nullptr) {
    auto* box = Place(name, pose, layer, parent)->AddComponent<BoxCollider2D>();
    box->SetSize(size);
    return box;
}

inline CircleCollider2D* AddCircle(const char* name, const Pose& pose, float radius, int layer = 0) {
    auto* circle = Place(name, pose, layer)->AddComponent<CircleCollider2D>();
    circle->SetRadius(radius);
    return circle;
}

// The triangle brick: a right triangle with its legs on the left and bottom of the unit cell.
inline PolygonCollider2D* AddTriangle(const char* name, const Pose& pose, int layer = 0) {
    auto* polygon = Place(name, pose, layer)->AddComponent<PolygonCollider2D>();
    polygon->SetPoints({{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}});
    return polygon;
}

inline std::vector<RaycastHit2D> Cast(Vector2 origin, float radius, Vector2 direction, float distance,
                                      int mask = Physics2D::AllLayers, int capacity = 8) {
    // The cast writes into a caller's array, so the vector takes its full size first and is cut to
    // the hit count afterwards. A test that expects more than eight hits has to pass a larger
    // capacity.
    std::vector<RaycastHit2D> hits(static_cast<size_t>(capacity));
    int n = Physics2D::CircleCast(origin, radius, direction, distance, mask, hits.data(), capacity);
    hits.resize(static_cast<size_t>(n));
    return hits;
}

// Stricter than ==, which takes 0.0 and -0.0 as equal.
inline bool SameBits(float a, float b) { return std::memcmp(&a, &b, sizeof a) == 0; }

struct PhysicsTest : ::testing::Test {
    void SetUp() override { Runtime::Reset(); }
    void TearDown() override { Runtime::Reset(); }
};

} // namespace physics_test
