#pragma once
// The bounce rules the balls and the aim line share: which hits of a circle cast face the motion,
// the corner snap of bricks, the choice of the nearest facing hits and the reflection.
#include "engine/math/Vector.h"
#include "engine/physics/RaycastHit2D.h"

namespace Nalvo2::BallBounce {

// A corner contact whose normal's |x| and |y| differ by less than this bounces as off a
// 45-degree face, so balls leave brick corners along the diagonal.
constexpr float CORNER_SNAP = 0.6f;

// The normal turned onto the nearest diagonal when it is within CORNER_SNAP of it; else unchanged.
engine::Vector2 SnapCorner(engine::Vector2 normal);

// A surface counts only when its normal is at least 90 degrees from the motion: one lying behind
// the ball (a graze of what it just left) is neither bounced off nor damaged.
inline bool IsFacing(engine::Vector2 normal, engine::Vector2 direction) {
    return engine::Vector2::Dot(normal, direction) <= 0.0f;
}

// The normal a hit bounces on: snapped at corners when `snap` is set, but never turned so far that
// a surface the ball does face would count as lying behind it (a grazing hit on a round or
// turned obstacle keeps its true normal then).
engine::Vector2 BounceNormal(engine::Vector2 trueNormal, bool snap, engine::Vector2 direction);

// The facing hits of one cast, nearest first by the squared distance from the cast's origin to
// the circle's centre at contact. Hits at exactly the same distance (the seam of two flush
// bricks) are summed, normals and centres.
struct Choice {
    engine::Vector2 normal;
    engine::Vector2 centroid;
    float distance = 0.0f;
    float nearest = 0.0f;
    int chosen = 0;
    const engine::Collider2D* collider = nullptr;

    // Starts from the cast's first hit as the reference, nothing chosen yet.
    void Reset(const engine::RaycastHit2D& first, engine::Vector2 origin);
    // Takes a hit with its (snapped) normal; false when it does not face the motion. A surface
    // touched at the start while moving exactly along it is reported but not bounced off: the
    // reflection would change nothing and the ball would never move on.
    bool Consider(const engine::RaycastHit2D& hit, engine::Vector2 normal, engine::Vector2 origin,
                  engine::Vector2 direction);
    engine::Vector2 Contact() const { return centroid / static_cast<float>(chosen); }
};

// The unit direction after bouncing off a surface whose normal is the sum of the chosen hits'.
// The sum is normalised first: reflecting on a longer normal would throw the ball off a flat seam
// at a wrong angle. A sum of zero leaves the direction as it was.
engine::Vector2 Reflect(engine::Vector2 direction, engine::Vector2 summedNormal);

} // namespace Nalvo2::BallBounce
