#pragma once
// The colliders taking part in queries, their world shapes and the grid over them. Shapes are
// brought up to date at the start of each query: those whose transform chain or local shape
// changed since they were built are rebuilt (the transforms tell which of them changed), which
// costs nothing when nothing watched moved.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Shape.h"
#include "engine/physics/UniformGrid.h"

namespace engine {
class Collider2D;
class GameObject;
class Transform;
} // namespace engine

namespace engine::physics {

class PhysicsWorld {
public:
    static PhysicsWorld& Current();

    void Add(Collider2D* collider);
    // `transformAlive` false when the collider goes down with its object outside the hooks.
    void Remove(Collider2D* collider, bool transformAlive);
    void MarkChanged(Collider2D* collider);

    int CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, int layerMask,
                   RaycastHit2D* hits, int capacity);

    // For tests: the number of registered colliders and the world shape of one (after a sync).
    int BodyCount() const { return liveCount_; }
    const WorldShape* ShapeOf(const Collider2D* collider);

private:
    struct Body {
        Collider2D* collider = nullptr; // null: a free slot
        GameObject* gameObject = nullptr;
        Transform* transform = nullptr;
        bool dirty = true; // to be rebuilt before the next query
        bool inGrid = false;
        bool outside = false; // bounds reach beyond the grid's box
        CellRange cells;
    };

    void MarkDirty(uint32_t id);
    void MarkMoved(const Transform* t);
    void Sync();
    void Rebuild(uint32_t id);
    void Place(uint32_t id);
    bool NeedsLayout() const;
    void LayOut();
    void FillGrid();
    // The q-quantile of one measure over the shapes' bounds.
    float Quantile(float (*of)(const Aabb&), float q);
    uint32_t NextQueryMark();
    bool Before(const RaycastHit2D& a, const RaycastHit2D& b) const;
    // Tests the bodies listed in one cell against the cast, keeping the nearest hits.
    void VisitCell(int x, int y, const Aabb& reach, uint32_t mark, uint32_t layerMask, CircleSweep& sweep,
                   RaycastHit2D* hits, int capacity, int& count);

    std::vector<Body> bodies_;
    std::vector<WorldShape> shapes_; // by body, apart from the bookkeeping for locality
    std::vector<uint32_t> marks_;    // by body: the last query that tested it
    std::vector<uint32_t> freeSlots_;
    std::unordered_multimap<const Transform*, uint32_t> bodiesAt_; // the bodies on each transform
    std::vector<uint32_t> dirtyIds_;   // bodies to rebuild, each listed once while dirty
    std::vector<Transform*> changed_;  // the watched changes being read
    int liveCount_ = 0;
    int linkedCount_ = 0;  // bodies in the grid
    int outsideCount_ = 0; // of those, reaching beyond its box
    int countAtLayout_ = 0;
    bool gridDirty_ = false;
    uint64_t syncedWatchStamp_ = 0;
    uint32_t queryMark_ = 0;
    UniformGrid grid_;
    std::vector<GridItem> items_; // for refilling the grid
    std::vector<float> scratch_;  // for the layout's quantiles
};

} // namespace engine::physics
