#pragma once
// One hit of a physics query.
#include "engine/math/Vector.h"

namespace engine {

class Collider2D;

struct RaycastHit2D {
    Vector2 point;          // the contact point on the collider's surface
    Vector2 centroid;       // the cast circle's centre at contact
    Vector2 normal;         // outward unit normal of the surface at the contact
    float distance = 0.0f;  // along the cast, from its origin
    // Valid while the collider lives (Destroy takes effect at the end of the frame).
    Collider2D* collider = nullptr;
};

} // namespace engine
