#pragma once
// The same board in Box2D 2.4: polygon and circle shapes in its dynamic tree, and a circle cast
// as a Box2D program would make it: tree query over the sweep's box, then b2ShapeCast with a
// circle proxy against each candidate, keeping the nearest hits.
#include <deque>
#include <vector>

#include <box2d/box2d.h>
#include <box2d/b2_distance.h>
#include <box2d/b2_dynamic_tree.h>

#include "bench/physics/BenchBoard.h"

namespace bench {

struct Box2DHit {
    float distance;
    int shape;
};

class Box2DCaster {
public:
    explicit Box2DCaster(const std::vector<BoardPiece>& board);
    // Nearest hits first, at most `capacity`; through the tree, or against every shape.
    int Cast(const CastCase& cast, float radius, Box2DHit* hits, int capacity, bool useTree) const;

private:
    bool CastOne(int shape, const CastCase& cast, const b2DistanceProxy& ball, float& distance) const;

    std::deque<b2PolygonShape> polygons_;
    std::deque<b2CircleShape> circles_;
    std::vector<b2DistanceProxy> proxies_;
    b2DynamicTree tree_;
};

} // namespace bench
