/*
 * Hands each cast unchanged to the shared physics world, which checks the arguments and fills the
 * caller's buffer itself.
 */
#include "engine/physics/Physics2D.h"

#include "engine/physics/PhysicsWorld.h"

namespace engine {

int Physics2D::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, int layerMask,
                          RaycastHit2D* hits, int capacity) {
    return physics::PhysicsWorld::Current().CircleCast(origin, radius, direction, distance, layerMask, hits, capacity);
}

} // namespace engine
