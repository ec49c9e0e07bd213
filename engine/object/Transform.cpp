/*
 * Stores local poses and works out world poses on demand by walking up the parents, so a world
 * read costs one step per ancestor. Pose changes end in Touch, which takes a fresh stamp and, if a
 * watch sits on this transform or below it, lists the transform for TakeWatchedChanges. That test
 * relies on the watchedBelow counts, so SetParent has to move them along with the subtree it moves
 * between owners.
 */
#include "engine/object/Transform.h"

#include <algorithm>
#include <cmath>

#include "engine/log/Check.h"
#include "engine/object/GameObject.h"
#include "engine/object/World.h"

namespace engine {
namespace {

// NextStamp increments before returning, so the first stamp handed out is 1 and 0 means no change
// yet.
uint64_t g_latestStamp = 0;
uint64_t g_watchedStamp = 0;

// Never destroyed: transforms freed at program exit, after static destruction began, still reach it.
std::vector<engine::Transform*>& WatchedChanges() {
    static auto* changes = new std::vector<engine::Transform*>();
    return *changes;
}

// fmod keeps the sign of its input, so -90 stays -90 and then becomes 270. A tiny negative such as
// -1e-9 rounds to exactly 360 when 360 is added, and the last test turns that into 0.
float NormalizeDegrees(float degrees) {
    float d = std::fmod(degrees, 360.0f);
    if (d < 0.0f) d += 360.0f;
    if (d >= 360.0f) d -= 360.0f;
    return d;
}

} // namespace

// x' = a*x + b*y + tx ; y' = c*x + d*y + ty ; z' = sz*z + tz
struct Transform::Affine {
    float a = 1, b = 0, c = 0, d = 1, tx = 0, ty = 0;
    float sz = 1, tz = 0;
    float angle = 0; // accumulated degrees
    // Angle and scale travel beside the matrix because a turned child under an unevenly scaled
    // parent shears it, and neither could then be read back from it.
    Vector3 scale{1, 1, 1};

    Vector3 Apply(Vector3 p) const { return {a * p.x + b * p.y + tx, c * p.x + d * p.y + ty, sz * p.z + tz}; }
    Vector3 ApplyDirection(Vector3 v) const { return {a * v.x + b * v.y, c * v.x + d * v.y, sz * v.z}; }

    // this * local(T R S)
    Affine Then(Vector3 pos, float deg, Vector3 s) const {
        float rad = deg * Mathf::Deg2Rad;
        float cs = std::cos(rad), sn = std::sin(rad);
        // local matrix: [cs*sx, -sn*sy; sn*sx, cs*sy]
        float la = cs * s.x, lb = -sn * s.y, lc = sn * s.x, ld = cs * s.y;
        Affine r;
        r.a = a * la + b * lc;
        r.b = a * lb + b * ld;
        r.c = c * la + d * lc;
        r.d = c * lb + d * ld;
        // The child's position is turned and scaled by the parent before the offset is added: a
        // parent at (10, 0), turned 90 degrees with scale 2, puts a child at (1, 0) at about (10,
        // 2).
        r.tx = a * pos.x + b * pos.y + tx;
        r.ty = c * pos.x + d * pos.y + ty;
        r.sz = sz * s.z;
        r.tz = sz * pos.z + tz;
        r.angle = angle + deg;
        r.scale = Vector3::Scale(scale, s);
        return r;
    }

    Vector3 InverseApply(Vector3 p) const {
        float det = a * d - b * c;
        float x = p.x - tx, y = p.y - ty;
        Vector3 out;
        // A scale of 0 on x or y up the chain makes the determinant 0; the division is then
        // skipped and out keeps its default x and y.
        if (det != 0.0f) {
            out.x = (d * x - b * y) / det;
            out.y = (-c * x + a * y) / det;
        }
        out.z = sz != 0.0f ? (p.z - tz) / sz : 0.0f;
        return out;
    }
};

// Recurses to the root, then applies each local pose on the way back down. The position comes from
// the virtual localPosition(), so a derived transform's own terms are respected.
Transform::Affine Transform::WorldAffine() const {
    Affine parentAffine = parent() ? parent()->WorldAffine() : Affine{};
    return parentAffine.Then(localPosition(), localAngle_, localScale_);
}

uint64_t Transform::NextStamp() { return ++g_latestStamp; }

uint64_t Transform::LatestChangeStamp() { return g_latestStamp; }

uint64_t Transform::WatchedChangeStamp() { return g_watchedStamp; }

// A change here also moves everything below, so the count of watches at or below decides whether
// the change is reported. The listed flag limits a transform to one entry per round, while its
// stamp still advances on every change.
void Transform::Touch() {
    tracking_.stamp = NextStamp();
    if (tracking_.watchedBelow > 0) {
        g_watchedStamp = tracking_.stamp;
        if (!tracking_.listed) {
            tracking_.listed = true;
            WatchedChanges().push_back(this);
        }
    }
}

Transform::~Transform() {
    if (!tracking_.listed) return;
    auto& changes = WatchedChanges();
    // The slot is nulled, not erased, so the other entries keep their places. Pointers already
    // handed out by TakeWatchedChanges are not reached from here, since listed was cleared then.
    std::replace(changes.begin(), changes.end(), this, static_cast<Transform*>(nullptr));
}

void Transform::TakeWatchedChanges(std::vector<Transform*>& out) {
    out.clear();
    // The vector swapped in collects the next round, so it must be emptied first or old entries
    // would be reported again.
    out.swap(WatchedChanges());
    for (Transform* t : out)
        if (t) t->tracking_.listed = false;
}

void Transform::ReserveWatchedChanges(size_t count) { WatchedChanges().reserve(count); }

// Includes this transform itself: watching a grandchild of a root adds 1 to the grandchild, its
// parent and the root, which lets Touch decide without searching the subtree.
void Transform::AddWatchedBelow(int delta) {
    for (Transform* t = this; t; t = t->parent()) t->tracking_.watchedBelow += delta;
}

void Transform::Watch() {
    ++tracking_.watchCount;
    AddWatchedBelow(1);
}

void Transform::Unwatch() {
    // An Unwatch without a matching Watch changes nothing, which keeps the counts up the chain
    // from drifting below the real number.
    if (tracking_.watchCount == 0) return;
    --tracking_.watchCount;
    AddWatchedBelow(-1);
}

float Transform::localEulerZ() const { return NormalizeDegrees(localAngle_); }

Vector3 Transform::position() const { return WorldAffine().Apply({0, 0, 0}); }

void Transform::SetPosition(Vector3 worldPosition) {
    if (parent())
        SetLocalPosition(parent()->WorldAffine().InverseApply(worldPosition));
    else
        SetLocalPosition(worldPosition);
    Touch(); // also when a derived transform keeps its position in its own terms
}

float Transform::eulerZ() const { return NormalizeDegrees(WorldAffine().angle); }

void Transform::SetEulerZ(float degrees) {
    // Under a parent at 30 degrees, a request for 90 stores 60. The stored angle is not wrapped;
    // the getters do that.
    localAngle_ = parent() ? degrees - parent()->WorldAffine().angle : degrees;
    Touch();
}

Vector3 Transform::lossyScale() const { return WorldAffine().scale; }

Vector3 Transform::up() const {
    float rad = WorldAffine().angle * Mathf::Deg2Rad;
    return {-std::sin(rad), std::cos(rad), 0};
}

Vector3 Transform::right() const {
    float rad = WorldAffine().angle * Mathf::Deg2Rad;
    return {std::cos(rad), std::sin(rad), 0};
}

Vector3 Transform::TransformPoint(Vector3 local) const { return WorldAffine().Apply(local); }

Vector3 Transform::InverseTransformPoint(Vector3 world) const { return WorldAffine().InverseApply(world); }

// Only the accumulated angle is applied, neither position nor scale, so the vector keeps its
// length.
Vector3 Transform::TransformDirection(Vector3 local) const {
    float rad = WorldAffine().angle * Mathf::Deg2Rad;
    float cs = std::cos(rad), sn = std::sin(rad);
    return {cs * local.x - sn * local.y, sn * local.x + cs * local.y, local.z};
}

Transform* Transform::parent() const {
    GameObject* p = gameObject() ? gameObject()->parent_ : nullptr;
    return p ? p->transform() : nullptr;
}

void Transform::SetParent(Transform* newParent, bool worldPositionStays) {
    GameObject* self = gameObject();
    GameObject* target = newParent ? newParent->gameObject() : nullptr;
    if (target == self->parent_) return;
    for (const Transform* t = newParent; t; t = t->parent())
        if (t == this) return; // never parent an object under its own descendant

    // The world pose is computed through the current parent, so it has to be read before the
    // object moves.
    Vector3 worldPos = position();
    float worldAngle = WorldAffine().angle;
    Vector3 worldScale = lossyScale();
    bool wasActive = self->activeInHierarchy();

    // The watches of this subtree move from the old chain of ancestors to the new one.
    const int watched = tracking_.watchedBelow;
    if (watched > 0 && parent()) parent()->AddWatchedBelow(-watched);
    World& world = World::Current();
    // TakeFromParent picks the list to search by parent_, so it must run before parent_ changes.
    // Meanwhile owned is the sole owner of the object.
    std::unique_ptr<GameObject> owned = world.TakeFromParent(self);
    self->parent_ = target;
    if (target)
        target->children_.push_back(std::move(owned));
    else
        world.AddRoot(std::move(owned));
    self->RefreshActiveInHierarchy();
    if (watched > 0 && newParent) newParent->AddWatchedBelow(watched);

    if (worldPositionStays) {
        if (newParent) {
            Affine pa = newParent->WorldAffine();
            SetLocalPosition(pa.InverseApply(worldPos));
            // Takes out the new parent's share: world scale 6 under a parent of scale 2 gives
            // local 3. A parent scale of 0 has no inverse, so that axis becomes 0.
            localAngle_ = worldAngle - pa.angle;
            auto div = [](float v, float by) { return by != 0.0f ? v / by : 0.0f; };
            localScale_ = {div(worldScale.x, pa.scale.x), div(worldScale.y, pa.scale.y), div(worldScale.z, pa.scale.z)};
        } else {
            SetLocalPosition(worldPos);
            localAngle_ = worldAngle;
            localScale_ = worldScale;
        }
    }
    // Needed even when the local values are kept, since a new parent changes the world pose by
    // itself.
    Touch();

    // The hooks come last so they find the final parent and pose, and they run only if the active
    // state really changed.
    bool isActive = self->activeInHierarchy();
    if (wasActive && !isActive) world.HierarchyDeactivated(self);
    if (!wasActive && isActive) world.HierarchyActivated(self);
}

int Transform::childCount() const { return static_cast<int>(gameObject()->children_.size()); }

Transform* Transform::GetChild(int index) const {
    const auto& children = gameObject()->children_;
    if (index < 0 || index >= static_cast<int>(children.size())) return nullptr;
    return children[static_cast<size_t>(index)]->transform();
}

namespace {
template <class Vec>
int IndexIn(const Vec& list, const GameObject* object) {
    for (size_t i = 0; i < list.size(); ++i)
        if (list[i].get() == object) return static_cast<int>(i);
    return -1;
}
// The target index counts after the removal: moving 0 to 2 in A B C D gives B C A D. It is clamped
// to the list, but from must be valid.
template <class Vec>
void MoveTo(Vec& list, int from, int to) {
    to = std::clamp(to, 0, static_cast<int>(list.size()) - 1);
    auto item = std::move(list[static_cast<size_t>(from)]);
    list.erase(list.begin() + from);
    list.insert(list.begin() + to, std::move(item));
}
} // namespace

int Transform::GetSiblingIndex() const {
    GameObject* self = gameObject();
    if (self->parent_) return IndexIn(self->parent_->children_, self);
    return IndexIn(World::Current().roots_, self);
}

void Transform::SetSiblingIndex(int index) {
    GameObject* self = gameObject();
    GLIMMER_ASSERT(GetSiblingIndex() >= 0);
    if (self->parent_)
        MoveTo(self->parent_->children_, GetSiblingIndex(), index);
    else
        MoveTo(World::Current().roots_, GetSiblingIndex(), index);
}

// MoveTo clamps the huge index to the last place.
void Transform::SetAsLastSibling() { SetSiblingIndex(1 << 30); }

Transform* Transform::Find(std::string_view name) const {
    for (const auto& child : gameObject()->children_)
        if (child->name() == name) return child->transform();
    return nullptr;
}

// A transform counts as a child of itself; a null ancestor gives false.
bool Transform::IsChildOf(const Transform* ancestor) const {
    for (const Transform* t = this; t; t = t->parent())
        if (t == ancestor) return true;
    return false;
}

} // namespace engine
