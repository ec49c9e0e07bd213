#pragma once
// The transform of interface elements: a rectangle placed against its parent's rectangle.
// Anchors (normalised points of the parent rect) give the anchor area; the pivot is the point of
// the own rect that the anchored position places, measured from the anchor reference point (the
// anchor area's point at the pivot's proportions). Size delta is what the own size adds to the
// anchor area's. The local position is derived from these, so a parent resize moves children.
#include "engine/math/Rect.h"
#include "engine/object/Transform.h"

namespace engine {

enum class RectAxis { Horizontal = 0, Vertical = 1 };

class RectTransform : public Transform {
public:
    Vector2 anchorMin() const { return anchorMin_; }
    void SetAnchorMin(Vector2 a) { anchorMin_ = a; }
    Vector2 anchorMax() const { return anchorMax_; }
    void SetAnchorMax(Vector2 a) { anchorMax_ = a; }
    void SetAnchors(Vector2 min, Vector2 max) {
        anchorMin_ = min;
        anchorMax_ = max;
    }
    Vector2 pivot() const { return pivot_; }
    void SetPivot(Vector2 p) { pivot_ = p; }
    Vector2 anchoredPosition() const { return anchoredPosition_; }
    void SetAnchoredPosition(Vector2 p) { anchoredPosition_ = p; }
    Vector2 sizeDelta() const { return sizeDelta_; }
    void SetSizeDelta(Vector2 s) { sizeDelta_ = s; }

    // Lower-left and upper-right corners of the own rect relative to the anchor area's corners.
    Vector2 offsetMin() const;
    void SetOffsetMin(Vector2 offset);
    Vector2 offsetMax() const;
    void SetOffsetMax(Vector2 offset);

    // The own rect in its local space, the pivot at the origin.
    Rect rect() const;
    Vector2 size() const { return rect().size(); }
    // Gives the own rect this size along one axis, anchors unchanged.
    void SetSizeWithCurrentAnchors(RectAxis axis, float size);
    // Bottom left, top left, top right, bottom right, in world space.
    void GetWorldCorners(Vector3 corners[4]) const;
    void GetLocalCorners(Vector3 corners[4]) const;

    // The parent's rect, when the parent is a rect; a point at the parent's origin otherwise.
    Rect parentRect() const;
    RectTransform* parentRectTransform() const;

    Vector3 localPosition() const override;
    void SetLocalPosition(Vector3 p) override;

    std::unique_ptr<Component> Clone() const override { return std::make_unique<RectTransform>(*this); }

private:
    Vector2 AnchorReference() const;

    Vector2 anchorMin_{0.5f, 0.5f};
    Vector2 anchorMax_{0.5f, 0.5f};
    Vector2 pivot_{0.5f, 0.5f};
    Vector2 anchoredPosition_{};
    Vector2 sizeDelta_{100, 100};
    float z_ = 0.0f;
};

} // namespace engine
