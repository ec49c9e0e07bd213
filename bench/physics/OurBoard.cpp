/*
 * Turns board pieces into scene objects with colliders, and probes that same scene for room for
 * the ball. The probe sees only what the scene holds at the time, so the board must be built
 * before points are tested.
 */
#include "bench/physics/OurBoard.h"

#include "engine/object/GameObject.h"
#include "engine/object/Runtime.h"
#include "engine/physics/BoxCollider2D.h"
#include "engine/physics/CircleCollider2D.h"
#include "engine/physics/Physics2D.h"
#include "engine/physics/PolygonCollider2D.h"

namespace bench {

std::vector<engine::Transform*> BuildOurBoard(const std::vector<BoardPiece>& board) {
    using namespace engine;
    Runtime::Reset();
    GameObject* parent = GameObject::Create("obstacles");
    std::vector<Transform*> bricks;
    for (const BoardPiece& b : board) {
        GameObject* o = GameObject::Create("brick", parent->transform());
        o->transform()->SetLocalPosition({b.centre.x, b.centre.y, 0});
        o->transform()->SetLocalEulerZ(b.degrees);
        if (b.kind == BoardPiece::Kind::Circle) {
            o->AddComponent<CircleCollider2D>()->SetRadius(b.size.x * 0.5f);
        } else if (b.kind == BoardPiece::Kind::Triangle) {
            // The points form a unit right triangle and the scale gives it its size: {2, 1} makes
            // legs of 2 and 1.
            o->transform()->SetLocalScale({b.size.x, b.size.y, 1});
            o->AddComponent<PolygonCollider2D>()->SetPoints({{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}});
        } else {
            o->AddComponent<BoxCollider2D>()->SetSize(b.size);
        }
        // Keeps board order: result k belongs to piece k, which PrintAgreement needs to match hits
        // to Box2D's shape indices.
        bricks.push_back(o->transform());
    }
    return bricks;
}

bool IsFreeForBall(engine::Vector2 point) {
    engine::RaycastHit2D hit;
    // A cast of length 0 tests the spot itself; the radius is 5% larger to leave a margin, and one
    // hit settles it.
    return engine::Physics2D::CircleCast(point, BALL_RADIUS * 1.05f, {0, 1}, 0, engine::Physics2D::AllLayers, &hit, 1) == 0;
}

} // namespace bench
