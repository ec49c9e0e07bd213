/*
 * Works out size and local position on demand from the anchors, pivot, anchored position and size
 * delta. Nothing is cached, so each query climbs through parentRect up the chain of rects.
 * SetLocalPosition and SetSizeWithCurrentAnchors go backwards, storing the value that gives the
 * wanted result under the parent's present size.
 */
#include "engine/ui/RectTransform.h"

namespace engine {

RectTransform* RectTransform::parentRectTransform() const { return dynamic_cast<RectTransform*>(parent()); }

Rect RectTransform::parentRect() const {
    const RectTransform* p = parentRectTransform();
    return p ? p->rect() : Rect{};
}

Vector2 RectTransform::AnchorReference() const {
    Rect p = parentRect();
    return {p.x + p.width * (anchorMin_.x + (anchorMax_.x - anchorMin_.x) * pivot_.x),
            p.y + p.height * (anchorMin_.y + (anchorMax_.y - anchorMin_.y) * pivot_.y)};
}

Rect RectTransform::rect() const {
    Rect p = parentRect();
    // With a parent 200 wide, anchors at 0 and 1 and a size delta of -20, w is 180; with both
    // anchors equal, the size delta is the size itself.
    float w = p.width * (anchorMax_.x - anchorMin_.x) + sizeDelta_.x;
    float h = p.height * (anchorMax_.y - anchorMin_.y) + sizeDelta_.y;
    return {-pivot_.x * w, -pivot_.y * h, w, h};
}

Vector3 RectTransform::localPosition() const {
    Vector2 ref = AnchorReference();
    return {ref.x + anchoredPosition_.x, ref.y + anchoredPosition_.y, z_};
}

void RectTransform::SetLocalPosition(Vector3 p) {
    Vector2 ref = AnchorReference();
    anchoredPosition_ = {p.x - ref.x, p.y - ref.y};
    z_ = p.z;
}

Vector2 RectTransform::offsetMin() const {
    return {anchoredPosition_.x - sizeDelta_.x * pivot_.x, anchoredPosition_.y - sizeDelta_.y * pivot_.y};
}

Vector2 RectTransform::offsetMax() const {
    return {anchoredPosition_.x + sizeDelta_.x * (1.0f - pivot_.x),
            anchoredPosition_.y + sizeDelta_.y * (1.0f - pivot_.y)};
}

void RectTransform::SetOffsetMin(Vector2 offset) {
    Vector2 change = offset - offsetMin();
    sizeDelta_ -= change;
    // The pivot moves by the share of the change that keeps the upper-right corner still. With
    // pivot 0.5, a change of 10 takes 10 off the size and moves the position by 5.
    anchoredPosition_ += Vector2(change.x * (1.0f - pivot_.x), change.y * (1.0f - pivot_.y));
}

void RectTransform::SetOffsetMax(Vector2 offset) {
    Vector2 change = offset - offsetMax();
    sizeDelta_ += change;
    anchoredPosition_ += Vector2(change.x * pivot_.x, change.y * pivot_.y);
}

void RectTransform::SetSizeWithCurrentAnchors(RectAxis axis, float size) {
    // The anchored position is left alone, so the rect grows or shrinks around its pivot.
    Rect p = parentRect();
    if (axis == RectAxis::Horizontal)
        sizeDelta_.x = size - p.width * (anchorMax_.x - anchorMin_.x);
    else
        sizeDelta_.y = size - p.height * (anchorMax_.y - anchorMin_.y);
}

void RectTransform::GetLocalCorners(Vector3 corners[4]) const {
    Rect r = rect();
    corners[0] = {r.xMin(), r.yMin(), 0};
    corners[1] = {r.xMin(), r.yMax(), 0};
    corners[2] = {r.xMax(), r.yMax(), 0};
    corners[3] = {r.xMax(), r.yMin(), 0};
}

void RectTransform::GetWorldCorners(Vector3 corners[4]) const {
    GetLocalCorners(corners);
    for (int i = 0; i < 4; ++i) corners[i] = TransformPoint(corners[i]);
}

} // namespace engine
