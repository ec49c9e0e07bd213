/*
 * Answers which shapes a moving ball hits first, using Box2D in four ways that can be compared.
 * The constructor puts each board piece into a tree of plain boxes, a tree of boxes grown by the
 * ball's radius, and a world of static bodies, with its board index as the id everywhere. Cast
 * picks one of these to find candidates; each candidate then goes through the same Collector,
 * which sweeps it exactly with CastOne and keeps the nearest hits in order. The paths thus differ
 * only in how many shapes they sweep.
 */
#include "bench/physics/Box2DCaster.h"

#include <algorithm>
#include <cmath>
#include <cstdint>

namespace bench {
namespace {

// Keeps hits sorted by distance, nearest first. With room for 3 and 1, 2, 4 held, a hit at 3
// pushes out the 4. A hit as far as the last one is dropped when the buffer is full. The capacity
// must be at least 1, since the last entry is read.
void Insert(Box2DHit hit, Box2DHit* hits, int& count, int capacity) {
    if (count == capacity && hit.distance >= hits[capacity - 1].distance) return;
    int at = count < capacity ? count++ : capacity - 1;
    while (at > 0 && hit.distance < hits[at - 1].distance) {
        hits[at] = hits[at - 1];
        --at;
    }
    hits[at] = hit;
}

int IdOf(void* userData) { return static_cast<int>(reinterpret_cast<intptr_t>(userData)); }

// The nearest hits of the candidates a path reports, each swept with b2ShapeCast.
struct Collector {
    const Box2DCaster* caster;
    const CastCase* cast;
    Box2DHit* hits;
    int capacity;
    int count = 0;
    void Take(int shape) {
        float distance;
        if (caster->CastOne(shape, *cast, distance)) Insert({distance, shape}, hits, count, capacity);
    }
};

// The dynamic tree's query and ray-cast callbacks.
struct TreeVisit {
    const b2DynamicTree* tree;
    Collector& out;
    bool QueryCallback(int32 proxy) {
        out.Take(IdOf(tree->GetUserData(proxy)));
        // True lets the search go on; false would end it and lose the remaining candidates.
        return true;
    }
    // The fraction the ray goes on to: cut to the farthest hit held once the buffer is full.
    float RayCastCallback(const b2RayCastInput& input, int32 proxy) {
        out.Take(IdOf(tree->GetUserData(proxy)));
        // Nothing beyond the farthest held hit can enter a full buffer, so the ray is shortened to
        // it: a hit at 4 on a cast of 10 gives 0.4. Until the buffer is full the ray keeps its
        // length.
        return out.count == out.capacity ? std::min(input.maxFraction, out.hits[out.capacity - 1].distance / out.cast->distance)
                                         : input.maxFraction;
    }
};

class WorldQuery final : public b2QueryCallback {
public:
    explicit WorldQuery(Collector& out) : out_(out) {}
    bool ReportFixture(b2Fixture* fixture) override {
        out_.Take(static_cast<int>(fixture->GetUserData().pointer));
        return true;
    }

private:
    Collector& out_;
};

// Covers the ball at both ends of its path and all between. A cast of 2 to the left from the
// origin with radius 0.09 gives x from -2.09 to 0.09. A slanted path gets a box much larger than
// itself, so more shapes are swept.
b2AABB SweepBox(const CastCase& cast, float radius) {
    b2Vec2 from(cast.origin.x, cast.origin.y);
    b2Vec2 to = from + cast.distance * b2Vec2(cast.direction.x, cast.direction.y);
    b2AABB box;
    box.lowerBound = b2Min(from, to) - b2Vec2(radius, radius);
    box.upperBound = b2Max(from, to) + b2Vec2(radius, radius);
    return box;
}

} // namespace

Box2DCaster::Box2DCaster(const std::vector<BoardPiece>& board, float radius)
    : radius_(radius), world_(std::make_unique<b2World>(b2Vec2(0.0f, 0.0f))) {
    ballShape_.m_radius = radius;
    // The proxy points into ballShape_ and copies its radius, so the radius is set first and the
    // shape must live as long as the proxy.
    ball_.Set(&ballShape_, 0);
    for (const BoardPiece& b : board) {
        const b2Shape* shape = nullptr;
        b2Vec2 c(b.centre.x, b.centre.y);
        float angle = b.degrees * b2_pi / 180.0f;
        if (b.kind == BoardPiece::Kind::Circle) {
            // The proxies keep pointers into these shapes too, so circles_ and polygons_ must not
            // move their elements as they grow.
            b2CircleShape& circle = circles_.emplace_back();
            circle.m_p = c;
            circle.m_radius = b.size.x * 0.5f;
            shape = &circle;
        } else if (b.kind == BoardPiece::Kind::Triangle) {
            b2PolygonShape& polygon = polygons_.emplace_back();
            // A right-angled triangle with its right angle at the lower left, scaled and then
            // turned about the centre of its box.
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
        // The id is a number stored in a pointer, not an address; shape 0 therefore has a null
        // pointer, which is a valid id.
        void* id = reinterpret_cast<void*>(static_cast<intptr_t>(proxies_.size()));
        b2DistanceProxy proxy;
        proxy.Set(shape, 0);
        b2AABB box;
        shape->ComputeAABB(&box, b2Transform(b2Vec2_zero, b2Rot(0)), 0);
        tree_.CreateProxy(box, id);
        // A ball touches a box only if its centre comes within the radius of it, so a thin ray
        // against grown boxes finds each shape the ball could hit.
        b2AABB fat = box;
        fat.lowerBound -= b2Vec2(radius, radius);
        fat.upperBound += b2Vec2(radius, radius);
        fatTree_.CreateProxy(fat, id);
        b2BodyDef bodyDef; // static, at the origin: the shapes hold their own placement
        b2Body* body = world_->CreateBody(&bodyDef);
        b2FixtureDef fixture;
        fixture.shape = shape;
        fixture.userData.pointer = static_cast<uintptr_t>(proxies_.size());
        body->CreateFixture(&fixture);
        // Comes last, because the size before this push is the index used as the id above.
        proxies_.push_back(proxy);
    }
}

Box2DCaster::~Box2DCaster() = default;

// The board shape stays still and the ball moves. The result is a fraction of the path: 0.25 on a
// cast of 10 is a distance of 2.5. On a miss the distance is left unset.
bool Box2DCaster::CastOne(int shape, const CastCase& cast, float& distance) const {
    b2ShapeCastInput input;
    input.proxyA = proxies_[static_cast<size_t>(shape)];
    input.proxyB = ball_;
    input.transformA.SetIdentity();
    input.transformB.Set(b2Vec2(cast.origin.x, cast.origin.y), 0.0f);
    input.translationB = b2Vec2(cast.direction.x * cast.distance, cast.direction.y * cast.distance);
    b2ShapeCastOutput output;
    if (!b2ShapeCast(&output, &input)) return false;
    distance = output.lambda * cast.distance;
    return true;
}

// Returns how many hits were written, at most capacity, nearest first.
int Box2DCaster::Cast(const CastCase& cast, Box2DHit* hits, int capacity, Box2DPath path) const {
    switch (path) {
    case Box2DPath::EveryShape: {
        Collector out{this, &cast, hits, capacity};
        // Sweeps every shape without a search, which the other paths can be measured against.
        for (int i = 0; i < static_cast<int>(proxies_.size()); ++i) out.Take(i);
        return out.count;
    }
    case Box2DPath::TreeQuery: {
        Collector out{this, &cast, hits, capacity};
        TreeVisit visit{&tree_, out};
        tree_.Query(&visit, SweepBox(cast, radius_));
        return out.count;
    }
    case Box2DPath::TreeRayCast: {
        Collector out{this, &cast, hits, capacity};
        TreeVisit visit{&fatTree_, out};
        // The ray follows the ball's centre, and the fraction 1 stands for the whole cast. The
        // distance must be above zero, since the ray needs a direction and the callback divides by
        // it.
        b2RayCastInput input;
        input.p1 = b2Vec2(cast.origin.x, cast.origin.y);
        input.p2 = input.p1 + cast.distance * b2Vec2(cast.direction.x, cast.direction.y);
        input.maxFraction = 1.0f;
        fatTree_.RayCast(&visit, input);
        return out.count;
    }
    case Box2DPath::WorldQuery: {
        Collector out{this, &cast, hits, capacity};
        WorldQuery query(out);
        world_->QueryAABB(&query, SweepBox(cast, radius_));
        return out.count;
    }
    }
    return 0;
}

} // namespace bench
