#include "engine/physics/PhysicsWorld.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/physics/Collider2D.h"
#include "engine/physics/WorldPose.h"

namespace engine::physics {
namespace {

// Enough for a board of a few hundred bricks; larger worlds get larger cells.
constexpr int MAX_GRID_CELLS = 4096;

bool IsFinite(Vector2 v) { return std::isfinite(v.x) && std::isfinite(v.y); }

// Unit direction, also for directions whose squared length under- or overflows.
Vector2 UnitDirection(Vector2 v) {
    float length = std::sqrt(v.x * v.x + v.y * v.y);
    if (length > 0.0f && std::isfinite(length)) return {v.x / length, v.y / length};
    float m = std::max(std::fabs(v.x), std::fabs(v.y));
    if (!(m > 0.0f)) return {};
    Vector2 s{v.x / m, v.y / m};
    length = std::sqrt(s.x * s.x + s.y * s.y);
    return {s.x / length, s.y / length};
}

[[maybe_unused]] bool Contains(const Aabb& outer, const Aabb& inner) {
    return inner.min.x >= outer.min.x && inner.min.y >= outer.min.y && inner.max.x <= outer.max.x &&
           inner.max.y <= outer.max.y;
}

} // namespace

PhysicsWorld& PhysicsWorld::Current() {
    // Never destroyed: colliders freed at program exit, after static destruction began, still find it.
    static PhysicsWorld* world = new PhysicsWorld();
    return *world;
}

void PhysicsWorld::Add(Collider2D* collider) {
    uint32_t id;
    if (!freeSlots_.empty()) {
        id = freeSlots_.back();
        freeSlots_.pop_back();
    } else {
        id = static_cast<uint32_t>(bodies_.size());
        bodies_.emplace_back();
        shapes_.emplace_back();
        marks_.push_back(0);
    }
    Body& body = bodies_[id];
    body = Body{};
    body.collider = collider;
    body.gameObject = collider->gameObject();
    body.transform = collider->transform();
    body.transform->Watch();
    bodiesAt_.emplace(body.transform, id);
    shapes_[id] = WorldShape{};
    collider->physicsSlot_ = static_cast<int>(id);
    ++liveCount_;
    dirtyIds_.push_back(id);
    // Room for every body and the transforms above it to change between two queries, so that
    // tracking those changes allocates nothing while bodies move.
    const size_t room = 4 * bodies_.size() + 64;
    if (changed_.capacity() < room) {
        changed_.reserve(2 * room);
        Transform::ReserveWatchedChanges(2 * room);
        dirtyIds_.reserve(2 * room);
    }
}

void PhysicsWorld::Remove(Collider2D* collider, bool transformAlive) {
    auto id = static_cast<uint32_t>(collider->physicsSlot_);
    collider->physicsSlot_ = -1;
    if (id >= bodies_.size() || bodies_[id].collider != collider) return;
    Body& body = bodies_[id];
    if (body.inGrid) {
        --linkedCount_;
        outsideCount_ -= static_cast<int>(body.outside);
        if (!gridDirty_ && !grid_.Move({body.gridBounds, id}, body.cells, CellRange{})) gridDirty_ = true;
    }
    if (transformAlive) body.transform->Unwatch();
    for (auto [at, end] = bodiesAt_.equal_range(body.transform); at != end; ++at) {
        if (at->second == id) {
            bodiesAt_.erase(at);
            break;
        }
    }
    body = Body{};
    shapes_[id] = WorldShape{};
    freeSlots_.push_back(id);
    if (--liveCount_ == 0) {
        bodies_.clear();
        shapes_.clear();
        marks_.clear();
        freeSlots_.clear();
        grid_.Clear();
        bodiesAt_.clear();
        dirtyIds_.clear();
        linkedCount_ = outsideCount_ = countAtLayout_ = 0;
        gridDirty_ = false;
    }
}

void PhysicsWorld::MarkChanged(Collider2D* collider) {
    auto id = static_cast<uint32_t>(collider->physicsSlot_);
    if (id >= bodies_.size() || bodies_[id].collider != collider) return;
    MarkDirty(id, true);
}

void PhysicsWorld::MarkDirty(uint32_t id, bool full) {
    Body& body = bodies_[id];
    body.fullChange = body.fullChange || full;
    if (body.dirty) return;
    body.dirty = true;
    dirtyIds_.push_back(id);
}

// The bodies on a changed transform and on the watched transforms under it.
void PhysicsWorld::MarkMoved(const Transform* t, bool above) {
    if (t->watched())
        for (auto [at, end] = bodiesAt_.equal_range(t); at != end; ++at) MarkDirty(at->second, above);
    for (int i = 0, n = t->childCount(); i < n; ++i) {
        const Transform* child = t->GetChild(i);
        if (child->watchedAtOrBelow()) MarkMoved(child, true);
    }
}

const WorldShape* PhysicsWorld::ShapeOf(const Collider2D* collider) {
    Sync();
    auto id = static_cast<uint32_t>(collider->physicsSlot_);
    if (id >= bodies_.size() || bodies_[id].collider != collider) return nullptr;
    ResolveShape(id);
    return &shapes_[id];
}

// Only the bodies that changed, or whose transform or one above it did, are rebuilt.
void PhysicsWorld::Sync() {
    if (Transform::WatchedChangeStamp() != syncedWatchStamp_) {
        syncedWatchStamp_ = Transform::WatchedChangeStamp();
        Transform::TakeWatchedChanges(changed_);
        for (const Transform* t : changed_)
            if (t) MarkMoved(t, false);
    }
    if (!dirtyIds_.empty()) {
        for (size_t i = 0; i < dirtyIds_.size(); ++i) {
            uint32_t id = dirtyIds_[i];
            if (!bodies_[id].collider || !bodies_[id].dirty) continue;
            if (TurnsInPlace(id))
                Loosen(id);
            else
                Rebuild(id);
        }
        dirtyIds_.clear();
        if (NeedsLayout()) LayOut();
    }
    if (gridDirty_) FillGrid();
}

void PhysicsWorld::Rebuild(uint32_t id) {
    Body& body = bodies_[id];
    const WorldPose parent = ParentPoseOf(*body.transform);
    const WorldPose pose = WorldPoseOf(*body.transform, parent);
    body.collider->BuildWorldShape(pose, shapes_[id]);
    body.dirty = body.fullChange = body.pending = body.loose = false;
    body.gridBounds = shapes_[id].bounds;
    RememberTurn(id, parent, pose);
    if (grid_.laidOut()) Place(id); // otherwise the layout places it
}

void PhysicsWorld::RememberTurn(uint32_t id, const WorldPose& parent, const WorldPose& pose) {
    Body& body = bodies_[id];
    const WorldShape& shape = shapes_[id];
    const Transform* t = body.transform;
    body.turnable = false;
    if (shape.kind == WorldShape::Kind::Empty || parent.a != parent.d || parent.b != -parent.c) return;
    const Vector2 pivot{pose.tx, pose.ty};
    float reach = 0.0f;
    if (shape.kind == WorldShape::Kind::Circle) {
        reach = (shape.centre - pivot).magnitude() + shape.radius;
    } else {
        for (int i = 0; i < shape.count; ++i) reach = std::max(reach, (shape.vertices[i] - pivot).magnitude());
    }
    // Far more than the rounding of the shape's corners, which are rebuilt from scratch.
    reach += 1e-4f * (reach + std::fabs(pivot.x) + std::fabs(pivot.y)) + 1e-6f;
    if (!std::isfinite(reach) || !IsFinite(pivot)) return;
    body.turnable = true;
    body.parentAt = t->parent();
    Vector3 p = t->localPosition(), s = t->localScale();
    body.positionAt = {p.x, p.y};
    body.scaleAt = {s.x, s.y};
    body.pivot = pivot;
    body.turnReach = reach;
}

bool PhysicsWorld::TurnsInPlace(uint32_t id) const {
    const Body& body = bodies_[id];
    if (body.fullChange || !body.turnable || !grid_.laidOut()) return false;
    const Transform* t = body.transform;
    Vector3 p = t->localPosition(), s = t->localScale();
    return t->parent() == body.parentAt && p.x == body.positionAt.x && p.y == body.positionAt.y &&
           s.x == body.scaleAt.x && s.y == body.scaleAt.y;
}

void PhysicsWorld::Loosen(uint32_t id) {
    Body& body = bodies_[id];
    body.dirty = false;
    body.pending = true;
    if (body.loose) return; // already placed by the same circle
    const float r = body.turnReach;
    body.loose = true;
    body.gridBounds = {{body.pivot.x - r, body.pivot.y - r}, {body.pivot.x + r, body.pivot.y + r}};
    Place(id);
}

void PhysicsWorld::ResolveShape(uint32_t id) {
    Body& body = bodies_[id];
    if (!body.pending) return;
    body.collider->BuildWorldShape(WorldPoseOf(*body.transform), shapes_[id]);
    body.pending = false;
    GLIMMER_ASSERT(shapes_[id].kind == WorldShape::Kind::Empty || Contains(body.gridBounds, shapes_[id].bounds));
}

bool PhysicsWorld::Reaches(uint32_t id, int x, int y, const Aabb& reach) {
    ResolveShape(id);
    const WorldShape& shape = shapes_[id];
    if (shape.kind == WorldShape::Kind::Empty) return false;
    const CellRange cells = grid_.RangeOf(shape.bounds);
    return x >= cells.x0 && x <= cells.x1 && y >= cells.y0 && y <= cells.y1 && Overlaps(shape.bounds, reach);
}

// Puts a body in the cells of its bounds, or out of the grid when it has no shape: updated where
// it stays, moved out of the cells it left and into those it entered. Only when a cell has no
// room is the grid refilled, before the next query.
void PhysicsWorld::Place(uint32_t id) {
    Body& body = bodies_[id];
    const bool inGrid = body.loose || shapes_[id].kind != WorldShape::Kind::Empty;
    const CellRange cells = inGrid ? grid_.RangeOf(body.gridBounds) : CellRange{};
    if (!gridDirty_) {
        const CellRange from = body.inGrid ? body.cells : CellRange{};
        const bool same = from.x0 == cells.x0 && from.y0 == cells.y0 && from.x1 == cells.x1 && from.y1 == cells.y1;
        const GridEntry entry{body.gridBounds, id, body.loose};
        if (same && inGrid)
            grid_.Update(entry, cells);
        else if (!same && !grid_.Move(entry, from, cells))
            gridDirty_ = true;
    }
    if (body.inGrid) {
        --linkedCount_;
        outsideCount_ -= static_cast<int>(body.outside);
    }
    body.inGrid = inGrid;
    body.outside = inGrid && !grid_.Holds(body.gridBounds);
    body.cells = cells;
    if (inGrid) {
        ++linkedCount_;
        outsideCount_ += static_cast<int>(body.outside);
    }
}

void PhysicsWorld::FillGrid() {
    items_.clear();
    for (uint32_t id = 0; id < bodies_.size(); ++id) {
        const Body& body = bodies_[id];
        if (body.collider && body.inGrid) items_.push_back({{body.gridBounds, id, body.loose}, body.cells});
    }
    grid_.Fill(items_);
    gridDirty_ = false;
}

bool PhysicsWorld::NeedsLayout() const {
    if (!grid_.laidOut()) {
        for (uint32_t id = 0; id < bodies_.size(); ++id)
            if (bodies_[id].collider && shapes_[id].kind != WorldShape::Kind::Empty) return true;
        return false;
    }
    return linkedCount_ > 2 * countAtLayout_ + 8 || outsideCount_ > linkedCount_ / 4 + 4;
}

float PhysicsWorld::Quantile(float (*of)(const Aabb&), float q) {
    scratch_.clear();
    for (uint32_t id = 0; id < bodies_.size(); ++id)
        if (bodies_[id].collider && shapes_[id].kind != WorldShape::Kind::Empty) scratch_.push_back(of(shapes_[id].bounds));
    auto at = scratch_.begin() + static_cast<std::ptrdiff_t>(q * static_cast<float>(scratch_.size() - 1) + 0.5f);
    std::nth_element(scratch_.begin(), at, scratch_.end());
    return *at;
}

void PhysicsWorld::LayOut() {
    // The layout measures the shapes themselves: loose bodies are rebuilt and placed exactly.
    for (uint32_t id = 0; id < bodies_.size(); ++id) {
        Body& body = bodies_[id];
        if (!body.collider || !body.loose) continue;
        ResolveShape(id);
        body.loose = false;
        body.gridBounds = shapes_[id].bounds;
    }
    for (Body& body : bodies_) body.inGrid = body.outside = false;
    linkedCount_ = outsideCount_ = 0;
    gridDirty_ = true;
    bool any = false;
    for (uint32_t id = 0; id < bodies_.size() && !any; ++id)
        any = bodies_[id].collider && shapes_[id].kind != WorldShape::Kind::Empty;
    if (!any) {
        grid_.Clear();
        countAtLayout_ = 0;
        gridDirty_ = false;
        return;
    }
    // The box holds all but the farthest few colliders, which the border cells take, so that a
    // stray object far away does not coarsen the grid; cells twice the size of a typical collider
    // (measured best for the board: fewer cells for a long cast to visit, few more entries).
    Aabb box{{Quantile([](const Aabb& b) { return b.min.x; }, 0.02f), Quantile([](const Aabb& b) { return b.min.y; }, 0.02f)},
             {Quantile([](const Aabb& b) { return b.max.x; }, 0.98f), Quantile([](const Aabb& b) { return b.max.y; }, 0.98f)}};
    float cell = Quantile([](const Aabb& b) { return std::max(b.max.x - b.min.x, b.max.y - b.min.y); }, 0.5f);
    float margin = 0.1f * std::max(box.max.x - box.min.x, box.max.y - box.min.y);
    box.min -= Vector2{margin, margin};
    box.max += Vector2{margin, margin};
    grid_.Layout(box, 2.0f * cell, MAX_GRID_CELLS);
    for (uint32_t id = 0; id < bodies_.size(); ++id)
        if (bodies_[id].collider) Place(id);
    countAtLayout_ = linkedCount_;
    // Room to spare, so that bodies moving about later need no allocation.
    size_t entries = 0;
    for (const Body& body : bodies_)
        if (body.inGrid)
            entries += static_cast<size_t>(body.cells.x1 - body.cells.x0 + 1) * static_cast<size_t>(body.cells.y1 - body.cells.y0 + 1);
    grid_.Reserve(entries * 2 + 64);
    items_.reserve(bodies_.size() * 2);
}

uint32_t PhysicsWorld::NextQueryMark() {
    if (++queryMark_ == 0) {
        std::fill(marks_.begin(), marks_.end(), 0u);
        queryMark_ = 1;
    }
    return queryMark_;
}

bool PhysicsWorld::Before(const RaycastHit2D& a, const RaycastHit2D& b) const {
    if (a.distance != b.distance) return a.distance < b.distance;
    // Equal distances (a seam): by place, so that the order never depends on creation history.
    const Aabb& ba = shapes_[static_cast<size_t>(a.collider->physicsSlot_)].bounds;
    const Aabb& bb = shapes_[static_cast<size_t>(b.collider->physicsSlot_)].bounds;
    if (ba.min.x != bb.min.x) return ba.min.x < bb.min.x;
    if (ba.min.y != bb.min.y) return ba.min.y < bb.min.y;
    return a.collider->GetInstanceID() < b.collider->GetInstanceID();
}

void PhysicsWorld::VisitCell(int x, int y, const Aabb& reach, uint32_t mark, uint32_t layerMask, CircleSweep& sweep,
                             RaycastHit2D* hits, int capacity, int& count) {
    for (const GridEntry *entry = grid_.CellBegin(x, y), *end = grid_.CellEnd(x, y); entry != end; ++entry) {
        if (!Overlaps(entry->bounds, reach) || marks_[entry->id] == mark) continue;
        if (entry->loose && !Reaches(entry->id, x, y, reach)) continue;
        marks_[entry->id] = mark;
        const Body& body = bodies_[entry->id];
        auto layer = static_cast<uint32_t>(body.gameObject->layer());
        if (layer > 31u || ((layerMask >> layer) & 1u) == 0u) continue;
        ShapeHit shapeHit;
        if (!SweepCircle(shapes_[entry->id], sweep, shapeHit)) continue;
        RaycastHit2D hit{shapeHit.point, shapeHit.centroid, shapeHit.normal, shapeHit.distance, body.collider};
        if (count == capacity && !Before(hit, hits[capacity - 1])) continue;
        int at = count < capacity ? count++ : capacity - 1;
        while (at > 0 && Before(hit, hits[at - 1])) {
            hits[at] = hits[at - 1];
            --at;
        }
        hits[at] = hit;
        // A full buffer: nothing farther than its last hit can enter any more.
        if (count == capacity) sweep.distance = hits[capacity - 1].distance;
    }
}

int PhysicsWorld::CircleCast(Vector2 origin, float radius, Vector2 direction, float distance, int layerMask,
                             RaycastHit2D* hits, int capacity) {
    if (!hits || capacity <= 0) return 0;
    if (!IsFinite(origin) || !IsFinite(direction) || !std::isfinite(radius) || radius < 0.0f || std::isnan(distance))
        return 0;
    Sync();
    if (!grid_.laidOut()) return 0;

    // A zero direction or distance keeps the circle in place: only what it touches there.
    Vector2 d = distance > 0.0f ? UnitDirection(direction) : Vector2{};
    const bool moving = d.x != 0.0f || d.y != 0.0f;
    CircleSweep sweep{origin, d, radius, moving ? distance : 0.0f};
    const float pad = radius + CONTACT_TOLERANCE;
    const uint32_t mark = NextQueryMark();
    const auto mask = static_cast<uint32_t>(layerMask);
    int count = 0;

    auto at = [&](float t) { // the centre at t; exact on an axis the cast does not move along
        return Vector2{d.x != 0.0f ? origin.x + d.x * t : origin.x, d.y != 0.0f ? origin.y + d.y * t : origin.y};
    };
    const Vector2 end = at(sweep.distance);
    // Casts within about a cell (a ball's step) test the cells of their box at once.
    if (std::fabs(end.x - origin.x) + std::fabs(end.y - origin.y) <= grid_.cellSize()) {
        Aabb box{{std::min(origin.x, end.x) - pad, std::min(origin.y, end.y) - pad},
                 {std::max(origin.x, end.x) + pad, std::max(origin.y, end.y) + pad}};
        CellRange range = grid_.RangeOf(box);
        for (int y = range.y0; y <= range.y1; ++y)
            for (int x = range.x0; x <= range.x1; ++x) VisitCell(x, y, box, mark, mask, sweep, hits, capacity, count);
        return count;
    }

    // March the slabs of cells across the main axis of motion in the order the circle meets them,
    // each over the part of the cast that can touch it. A hit whose contact lies in slab k comes
    // no sooner than the circle's entry into slab k (widened by the radius), so once the buffer
    // is full and the next slab starts beyond its last hit, the rest can hold nothing nearer.
    const int u = std::fabs(d.x) >= std::fabs(d.y) ? 0 : 1;
    const int v = 1 - u;
    auto axis = [](Vector2 p, int a) { return a == 0 ? p.x : p.y; };
    const float ou = axis(origin, u), du = axis(d, u);
    const int step = du > 0.0f ? 1 : -1;
    const float side = static_cast<float>(step) * pad;
    const int first = grid_.Index(u, ou - side);
    const int last = grid_.Index(u, axis(end, u) + side);
    const float reach = sweep.distance;
    // Slab bounds need no exactness: the radius is widened by the contact tolerance.
    const float inverse = 1.0f / du;
    for (int k = first;; k += step) {
        float entry = step > 0 ? grid_.Lo(u, k) - pad : grid_.Hi(u, k) + pad;
        float exit = step > 0 ? grid_.Hi(u, k) + pad : grid_.Lo(u, k) - pad;
        float tIn = (entry - ou) * inverse;
        if (count == capacity && tIn > hits[capacity - 1].distance) break;
        float ta = std::max(tIn, 0.0f);
        float tb = std::min((exit - ou) * inverse, reach);
        if (ta <= tb) {
            Vector2 a = at(ta), b = at(tb);
            Aabb box{{std::min(a.x, b.x) - pad, std::min(a.y, b.y) - pad}, {std::max(a.x, b.x) + pad, std::max(a.y, b.y) + pad}};
            int m0 = grid_.Index(v, axis(box.min, v)), m1 = grid_.Index(v, axis(box.max, v));
            for (int m = m0; m <= m1; ++m) {
                if (u == 0)
                    VisitCell(k, m, box, mark, mask, sweep, hits, capacity, count);
                else
                    VisitCell(m, k, box, mark, mask, sweep, hits, capacity, count);
            }
        }
        if (k == last) break;
    }
    return count;
}

} // namespace engine::physics
