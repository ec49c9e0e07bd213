#pragma once
// Position, rotation about z and scale of a scene object relative to its parent, and the
// object hierarchy (ordered children). Rotation is read back in [0, 360) degrees.
#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Vector.h"
#include "engine/object/Component.h"

namespace engine {

class Transform : public Component {
public:
    // Virtual so that a derived transform can keep its position in its own terms (an interface
    // rect keeps it relative to its anchors); every reader and writer here goes through these.
    virtual Vector3 localPosition() const { return localPosition_; }
    virtual void SetLocalPosition(Vector3 p) { localPosition_ = p; Touch(); }
    float localEulerZ() const;
    void SetLocalEulerZ(float degrees) { localAngle_ = degrees; Touch(); }
    Vector3 localScale() const { return localScale_; }
    void SetLocalScale(Vector3 s) { localScale_ = s; Touch(); }

    Vector3 position() const;
    void SetPosition(Vector3 worldPosition);
    float eulerZ() const;
    void SetEulerZ(float degrees);
    // World scale as the product of the scales up the chain (shear from rotated parents ignored).
    Vector3 lossyScale() const;
    Vector3 up() const;
    Vector3 right() const;

    Vector3 TransformPoint(Vector3 local) const;
    Vector3 InverseTransformPoint(Vector3 world) const;
    Vector3 TransformDirection(Vector3 local) const;
    void Translate(Vector3 delta) { SetPosition(position() + delta); }

    Transform* parent() const;
    // With worldPositionStays the world pose is kept; otherwise the local values are kept.
    void SetParent(Transform* parent, bool worldPositionStays = true);
    int childCount() const;
    Transform* GetChild(int index) const;
    int GetSiblingIndex() const;
    void SetSiblingIndex(int index);
    void SetAsFirstSibling() { SetSiblingIndex(0); }
    void SetAsLastSibling();
    // Direct child by name, or null.
    Transform* Find(std::string_view name) const;
    bool IsChildOf(const Transform* ancestor) const;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<Transform>(*this); }

    // Change tracking for caches of world-space data (the physics shapes). Every change of the
    // local pose or of the parent takes a fresh stamp from one counter; a change at or above a
    // watched transform also moves WatchedChangeStamp(), so a cache sees in one comparison
    // whether anything it depends on may have moved, and which transforms did by their stamps.
    void Watch();
    void Unwatch();
    uint64_t changeStamp() const { return tracking_.stamp; }
    static uint64_t LatestChangeStamp();
    static uint64_t WatchedChangeStamp();
    bool watched() const { return tracking_.watchCount > 0; }
    bool watchedAtOrBelow() const { return tracking_.watchedBelow > 0; }
    // The transforms at or above a watched one that changed since the last call, each once, in
    // the order of their first change (destroyed ones as null), swapped into `out`; the cache
    // then visits only what moved. `out`'s storage is reused for the next round.
    static void TakeWatchedChanges(std::vector<Transform*>& out);
    // Room for that many changes before the list grows.
    static void ReserveWatchedChanges(size_t count);
    ~Transform() override;

protected:
    // Every pose change goes through here, also a derived transform's own.
    void Touch();

private:
    struct Affine; // 2D affine of the chain up to the root
    Affine WorldAffine() const;

    Vector3 localPosition_{};
    float localAngle_ = 0.0f;
    Vector3 localScale_{1, 1, 1};

    static uint64_t NextStamp();
    void AddWatchedBelow(int delta);

    // A copy (Instantiate) starts unwatched, with a stamp of its own.
    struct Tracking {
        uint64_t stamp = NextStamp();
        int watchCount = 0;   // watches on this transform
        int watchedBelow = 0; // watches on this transform and on all its descendants
        bool listed = false;  // in the list of watched changes
        Tracking() = default;
        Tracking(const Tracking&) : Tracking() {}
        Tracking& operator=(const Tracking&) { return *this; }
    };
    Tracking tracking_;
};

} // namespace engine
