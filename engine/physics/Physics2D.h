#pragma once
// The 2D physics queries the game makes.
#include "engine/math/Vector.h"
#include "engine/physics/LayerMask.h"
#include "engine/physics/RaycastHit2D.h"

namespace engine {

class Physics2D {
public:
    static constexpr int AllLayers = ~0;
    static constexpr int DefaultRaycastLayers = ~(1 << LayerMask::IGNORE_RAYCAST_LAYER);

    // Sweeps a circle of `radius` from `origin` along `direction` (any length, it is normalised)
    // over `distance`, against the enabled colliders of active objects on the layers of
    // `layerMask`, as their transforms stand now. Writes the nearest hits first, at most
    // `capacity`, and returns how many. Each hit has the distance, the circle's centre at
    // contact, the outward unit normal (vertex to centre at a corner) and the collider.
    // A circle touching a collider at the start reports it at distance 0; from inside a
    // polygon the normal is its nearest face's. A zero direction or distance (or a negative
    // one) reports only what the circle touches where it is; a negative radius, a null buffer
    // or a value that is not a number reports nothing. Equal distances are ordered by place.
    // Faces on one line (flush neighbours) give bit-identical distances and centres.
    static int CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, int layerMask,
                          RaycastHit2D* hits, int capacity);
};

} // namespace engine
