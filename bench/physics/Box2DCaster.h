#pragma once
// The same board in Box2D 2.4: polygon and circle shapes, and a circle cast made the ways a
// Box2D program would make it, keeping the nearest hits:
//  - EveryShape: b2ShapeCast with a circle proxy against every shape;
//  - TreeQuery: a dynamic-tree query over the sweep's box, then b2ShapeCast per candidate;
//  - TreeRayCast: the tree's ray cast of the ball's centre over the shapes' boxes fattened by the
//    ball's radius, b2ShapeCast per box the ray enters, the ray cut short once the hits are full;
//  - WorldQuery: static bodies in a b2World, b2World::QueryAABB over the sweep's box, then
//    b2ShapeCast per fixture reported.
#include <deque>
#include <memory>
#include <vector>

#include <box2d/box2d.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_dynamic_tree.h>

#include "bench/physics/BenchBoard.h"

namespace bench {

struct Box2DHit {
    float distance;
    int shape; // the board piece's index
};

enum class Box2DPath { EveryShape, TreeQuery, TreeRayCast, WorldQuery };

class Box2DCaster {
public:
    // `radius` is the ball's, for the fattened boxes of the ray-cast path.
    Box2DCaster(const std::vector<BoardPiece>& board, float radius);
    ~Box2DCaster();
    // Nearest hits first, at most `capacity`.
    int Cast(const CastCase& cast, Box2DHit* hits, int capacity, Box2DPath path) const;
    // b2ShapeCast of the ball against one shape: whether it hits within the cast, and where.
    bool CastOne(int shape, const CastCase& cast, float& distance) const;

private:
    float radius_;
    b2CircleShape ballShape_;
    b2DistanceProxy ball_;
    std::deque<b2PolygonShape> polygons_;
    std::deque<b2CircleShape> circles_;
    std::vector<b2DistanceProxy> proxies_;
    b2DynamicTree tree_;
    b2DynamicTree fatTree_;
    std::unique_ptr<b2World> world_;
};

} // namespace bench
