#include "bench/physics/Box2DCaster.h"

#include <algorithm>
#include <cmath>

namespace bench {
namespace {

struct Candidates {
    static constexpr int MAX = 256;
    int ids[MAX];
    int count = 0;
    const b2DynamicTree* tree;
    bool QueryCallback(int32 proxy) {
        if (count < MAX) ids[count++] = static_cast<int>(reinterpret_cast<intptr_t>(tree->GetUserData(proxy)));
        return true;
    }
};

void Insert(Box2DHit hit, Box2DHit* hits, int& count, int capacity) {
    if (count == capacity && hit.distance >= hits[capacity - 1].distance) return;
    int at = count < capacity ? count++ : capacity - 1;
    while (at > 0 && hit.distance < hits[at - 1].distance) {
        hits[at] = hits[at - 1];
        --at;
    }
    hits[at] = hit;
}

} // namespace

Box2DCaster::Box2DCaster(const std::vector<BoardPiece>& board) {
    for (const BoardPiece& b : board) {
        const b2Shape* shape = nullptr;
        b2Vec2 c(b.centre.x, b.centre.y);
        float angle = b.degrees * b2_pi / 180.0f;
        if (b.kind == BoardPiece::Kind::Circle) {
            b2CircleShape& circle = circles_.emplace_back();
            circle.m_p = c;
            circle.m_radius = b.size.x * 0.5f;
            shape = &circle;
        } else if (b.kind == BoardPiece::Kind::Triangle) {
            b2PolygonShape& polygon = polygons_.emplace_back();
            b2Vec2 points[3] = {{-0.5f, -0.5f}, {0.5f, -0.5f}, {-0.5f, 0.5f}};
            b2Rot rot(angle);
            for (b2Vec2& p : points) p = c + b2Mul(rot, b2Vec2(p.x * b.size.x, p.y * b.size.y));
            polygon.Set(points, 3);
            shape = &polygon;
        } else {
            b2PolygonShape& polygon = polygons_.emplace_back();
            polygon.SetAsBox(b.size.x * 0.5f, b.size.y * 0.5f, c, angle);
            shape = &polygon;
        }
        b2DistanceProxy proxy;
        proxy.Set(shape, 0);
        b2AABB box;
        shape->ComputeAABB(&box, b2Transform(b2Vec2_zero, b2Rot(0)), 0);
        tree_.CreateProxy(box, reinterpret_cast<void*>(static_cast<intptr_t>(proxies_.size())));
        proxies_.push_back(proxy);
    }
}

bool Box2DCaster::CastOne(int shape, const CastCase& cast, const b2DistanceProxy& ball, float& distance) const {
    b2ShapeCastInput input;
    input.proxyA = proxies_[static_cast<size_t>(shape)];
    input.proxyB = ball;
    input.transformA.SetIdentity();
    input.transformB.Set(b2Vec2(cast.origin.x, cast.origin.y), 0.0f);
    input.translationB = b2Vec2(cast.direction.x * cast.distance, cast.direction.y * cast.distance);
    b2ShapeCastOutput output;
    if (!b2ShapeCast(&output, &input)) return false;
    distance = output.lambda * cast.distance;
    return true;
}

int Box2DCaster::Cast(const CastCase& cast, float radius, Box2DHit* hits, int capacity, bool useTree) const {
    b2CircleShape ballShape;
    ballShape.m_radius = radius;
    b2DistanceProxy ball;
    ball.Set(&ballShape, 0);
    int count = 0;
    float distance;
    if (!useTree) {
        for (int i = 0; i < static_cast<int>(proxies_.size()); ++i)
            if (CastOne(i, cast, ball, distance)) Insert({distance, i}, hits, count, capacity);
        return count;
    }
    b2Vec2 from(cast.origin.x, cast.origin.y);
    b2Vec2 to = from + cast.distance * b2Vec2(cast.direction.x, cast.direction.y);
    b2AABB box;
    box.lowerBound = b2Min(from, to) - b2Vec2(radius, radius);
    box.upperBound = b2Max(from, to) + b2Vec2(radius, radius);
    Candidates candidates;
    candidates.tree = &tree_;
    tree_.Query(&candidates, box);
    for (int k = 0; k < candidates.count; ++k)
        if (CastOne(candidates.ids[k], cast, ball, distance)) Insert({distance, candidates.ids[k]}, hits, count, capacity);
    return count;
}

} // namespace bench
