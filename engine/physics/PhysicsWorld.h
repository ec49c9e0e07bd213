#pragma once
// The colliders taking part in queries, their world shapes and the grid over them. Shapes are
// brought up to date at the start of each query: those whose transform chain or local shape
// changed since they were built are rebuilt (the transforms tell which of them changed), which
// costs nothing when nothing watched moved. A body that only turned about its own origin is
// rebuilt later, when a query first reaches the circle it turns in.
#include <cstdint>
#include <unordered_map>
#include <vector>

#include "engine/physics/RaycastHit2D.h"
#include "engine/physics/Shape.h"
#include "engine/physics/UniformGrid.h"
#include "engine/physics/WorldPose.h"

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
        bool dirty = true;      // to be brought up to date before the next query
        bool fullChange = true; // and by a full rebuild (not only its own transform turned)
        bool pending = false;   // the shape is out of date: rebuilt when a query first reaches it
        bool loose = false;     // placed in the grid by gridBounds, wider than the shape
        bool inGrid = false;
        bool outside = false; // bounds reach beyond the grid's box
        Aabb gridBounds{};
        CellRange cells;
        // Where the shape stays while its own transform only turns: within `turnReach` of the
        // transform's origin, as long as its parent, local position and scale are these and the
        // chain above keeps circles round (a turn and a uniform scale).
        bool turnable = false;
        Transform* parentAt = nullptr;
        Vector2 positionAt, scaleAt, pivot;
        float turnReach = 0.0f;
    };

    void MarkDirty(uint32_t id, bool full);
    // `above`: the change is on a transform above the bodies' own.
    void MarkMoved(const Transform* t, bool above);
    void Sync();
    void Rebuild(uint32_t id);
    void RememberTurn(uint32_t id, const WorldPose& parent, const WorldPose& pose);
    bool TurnsInPlace(uint32_t id) const;
    // A body whose own transform only turned: placed by the circle it turns in, its shape
    // rebuilt only if a query reaches that.
    void Loosen(uint32_t id);
    void ResolveShape(uint32_t id);
    // Whether the shape of a loosely placed body lies in cell (x, y) and overlaps `reach`: the
    // test its exact entry there would pass.
    bool Reaches(uint32_t id, int x, int y, const Aabb& reach);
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
