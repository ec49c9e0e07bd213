/*
 * Scrolls by changing the content's anchored position, driven by a drag, by LateUpdate's spring or
 * glide, or by a normalised position being set. Drags and LateUpdate go through
 * SetContentAnchoredPosition, which holds the locked axes and raises the event. CalculateOffset is
 * their shared measure of how far the content is out of bounds. OnBeginDrag records the starting
 * points that DragOwn measures from, OnDrag chooses between this view and its hand-off, and
 * LateUpdate samples the velocity during a drag for the glide after it.
 */
#include "engine/ui/ScrollRect.h"

#include <algorithm>
#include <cmath>

#include "engine/object/GameObject.h"
#include "engine/object/Instantiate.h"
#include "engine/object/Time.h"
#include "engine/ui/RectGeometry.h"

namespace engine {
namespace {

// A critically damped spring towards `target` that settles in about `smoothTime` seconds
// (the usual exponential approximation of its closed form); `speed` carries over frames.
float SmoothDamp(float current, float target, float& speed, float smoothTime, float dt) {
    // The floor keeps omega finite when the smooth time is 0.
    smoothTime = std::max(0.0001f, smoothTime);
    const float omega = 2.0f / smoothTime;
    const float x = omega * dt;
    const float decay = 1.0f / (1.0f + x + 0.48f * x * x + 0.235f * x * x * x);
    const float change = current - target;
    const float temp = (speed + omega * change) * dt;
    speed = (speed - omega * temp) * decay;
    float result = target + (change + temp) * decay;
    // No overshoot past the target.
    if ((target - current > 0.0f) == (result > target)) {
        // With the result set to the target the speed comes out as 0, so the spring ends here
        // instead of swinging back.
        result = target;
        speed = dt > 0.0f ? (result - target) / dt : 0.0f;
    }
    return result;
}

float& At(Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }
float Axis(const Vector2& v, int axis) { return axis == 0 ? v.x : v.y; }

} // namespace

float ScrollRect::RubberDelta(float overStretching, float viewSize) {
    if (viewSize == 0.0f) return 0.0f;
    const float k = std::fabs(overStretching) * 0.55f / viewSize + 1.0f;
    // Grows ever more slowly and stays below the view's size, with the sign of the stretch: in a
    // view of 100, a stretch of 100 shows about 35.5 and one of 1000 about 84.6.
    return (1.0f - 1.0f / k) * viewSize * (overStretching < 0.0f ? -1.0f : 1.0f);
}

RectTransform* ScrollRect::viewRect() const {
    if (RectTransform* v = viewport_.Get()) return v;
    return dynamic_cast<RectTransform*>(transform());
}

Rect ScrollRect::ViewBounds() const {
    const RectTransform* v = viewRect();
    return v ? v->rect() : Rect{};
}

Rect ScrollRect::ContentBounds() const {
    const RectTransform* c = content_.Get();
    const RectTransform* v = viewRect();
    if (!c || !v) return {};
    // Going through world space makes the content's scale and rotation count, and the content need
    // not be a direct child of the view. Rotated content yields its enclosing box.
    Vector3 corners[4];
    c->GetWorldCorners(corners);
    Vector2 lo{1e30f, 1e30f}, hi{-1e30f, -1e30f};
    for (const Vector3& w : corners) {
        const Vector2 p = v->InverseTransformPoint(w).xy();
        lo = {std::min(lo.x, p.x), std::min(lo.y, p.y)};
        hi = {std::max(hi.x, p.x), std::max(hi.y, p.y)};
    }
    return Rect(lo, hi - lo);
}

// Content smaller than the view is treated as filling it, placed by the content's pivot, so
// it rests where its pivot says instead of drifting.
Vector2 ScrollRect::CalculateOffset(Vector2 delta) const {
    Vector2 offset{};
    if (movementType == MovementType::Unrestricted || !content_) return offset;
    const Rect view = ViewBounds();
    Rect bounds = ContentBounds();
    const Vector2 pivot = content_->pivot();
    for (int axis = 0; axis < 2; ++axis) {
        const bool scrolls = axis == 0 ? horizontal : vertical;
        if (!scrolls) continue;
        float lo = axis == 0 ? bounds.xMin() : bounds.yMin();
        float hi = axis == 0 ? bounds.xMax() : bounds.yMax();
        const float viewLo = axis == 0 ? view.xMin() : view.yMin();
        const float viewHi = axis == 0 ? view.xMax() : view.yMax();
        const float missing = (viewHi - viewLo) - (hi - lo);
        if (missing > 0.0f) {
            // Content 100 high in a view of 300 misses 200; with pivot 1 all of it is added below,
            // so the content rests at the top.
            lo -= missing * Axis(pivot, axis);
            hi += missing * (1.0f - Axis(pivot, axis));
        }
        lo += Axis(delta, axis);
        hi += Axis(delta, axis);
        const float minOffset = viewLo - lo, maxOffset = viewHi - hi;
        // If the delta would put the low edge at 10 in a view starting at 0, the offset is -10.
        // The 0.001 slack lets rounding errors pass as in place, or LateUpdate would keep
        // correcting them.
        if (minOffset < -0.001f) At(offset, axis) = minOffset;
        else if (maxOffset > 0.001f) At(offset, axis) = maxOffset;
    }
    return offset;
}

Vector2 ScrollRect::normalizedPosition() const {
    Vector2 out{};
    const Rect view = ViewBounds(), bounds = ContentBounds();
    for (int axis = 0; axis < 2; ++axis) {
        const float room = (axis == 0 ? bounds.width - view.width : bounds.height - view.height);
        const float from = axis == 0 ? view.xMin() - bounds.xMin() : view.yMin() - bounds.yMin();
        // Without room there is no range to divide by, so the answer is just one end or the other.
        if (room <= 0.0f) At(out, axis) = from > 0.001f ? 1.0f : 0.0f;
        else At(out, axis) = from / room;
    }
    return out;
}

void ScrollRect::SetNormalizedPosition(Vector2 position) {
    SetNormalizedPosition(0, position.x);
    SetNormalizedPosition(1, position.y);
}

void ScrollRect::SetNormalizedPosition(int axis, float value) {
    RectTransform* c = content_.Get();
    if (!c) return;
    const Rect view = ViewBounds(), bounds = ContentBounds();
    const float room = axis == 0 ? bounds.width - view.width : bounds.height - view.height;
    const float viewLo = axis == 0 ? view.xMin() : view.yMin();
    const float boundsLo = axis == 0 ? bounds.xMin() : bounds.yMin();
    // With content 500 and a view 100 high, a value of 0.25 puts the content's low edge 100 below
    // the view's. The value is not clamped here.
    const float wantedLo = viewLo - value * std::max(room, 0.0f);
    const float move = wantedLo - boundsLo;
    // A move this small leaves the velocity as it is and raises no event.
    if (std::fabs(move) < 1e-4f) return;
    Vector2 p = c->anchoredPosition();
    At(p, axis) += move;
    // Set directly, so unlike a drag this also moves an axis the view doesn't scroll.
    c->SetAnchoredPosition(p);
    // Otherwise a glide in progress would carry the content away from the position just set, on
    // either axis.
    velocity_ = {};
    onValueChanged.Invoke(normalizedPosition());
}

void ScrollRect::SetContentAnchoredPosition(Vector2 position) {
    RectTransform* c = content_.Get();
    if (!c) return;
    const Vector2 now = c->anchoredPosition();
    if (!horizontal) position.x = now.x;
    if (!vertical) position.y = now.y;
    // Keeps listeners from being called when the locked axes or the bounds cancelled the whole
    // movement.
    if (position == now) return;
    c->SetAnchoredPosition(position);
    onValueChanged.Invoke(normalizedPosition());
}

bool ScrollRect::LocalPointer(const PointerEventData& data, Vector2& local) const {
    return RectGeometry::ScreenToLocalPoint(viewRect(), data.position, data.camera, local);
}

// From where the pointer went down, so the content stays under the finger rather than lagging
// by the distance it took to start the drag.
void ScrollRect::BeginOwnDrag(PointerEventData& data) {
    if (!content_ || !RectGeometry::ScreenToLocalPoint(viewRect(), data.pressPosition, data.camera, pointerStartLocal_))
        return;
    contentStartPosition_ = content_->anchoredPosition();
    dragging_ = true;
}

void ScrollRect::DragOwn(PointerEventData& data) {
    Vector2 local;
    if (!dragging_ || !content_ || !LocalPointer(data, local)) return;
    // Measured from the start of the drag each time, so the rubber band's correction does not pile
    // up from event to event.
    Vector2 position = contentStartPosition_ + (local - pointerStartLocal_);
    const Vector2 offset = CalculateOffset(position - content_->anchoredPosition());
    // This is the position held within bounds; the elastic case then gives part of the stretch
    // back. Dragged 100 too far in a view 100 wide, the content shows about 35.5 past the edge.
    position = position + offset;
    if (movementType == MovementType::Elastic) {
        const Rect view = ViewBounds();
        if (offset.x != 0.0f) position.x -= RubberDelta(offset.x, view.width);
        if (offset.y != 0.0f) position.y -= RubberDelta(offset.y, view.height);
    }
    SetContentAnchoredPosition(position);
}

void ScrollRect::OnInitializePotentialDrag(PointerEventData& data) {
    velocity_ = {};
    if (ScrollRect* parent = parentScroll_.Get()) parent->OnInitializePotentialDrag(data);
}

void ScrollRect::OnBeginDrag(PointerEventData& data) {
    if (!isActiveAndEnabled()) return;
    // Needed even if the drag ends up handed on, as OnDrag judges the direction from the start
    // point recorded here.
    BeginOwnDrag(data);
    isSetDirection_ = false;
    // The parent learns of the drag before its direction is known.
    if (ScrollRect* parent = parentScroll_.Get()) parent->OnBeginDrag(data);
    if (IDragHandOff* receiver = handOff()) receiver->StartDrag(data);
}

void ScrollRect::OnDrag(PointerEventData& data) {
    if (!isActiveAndEnabled()) return;
    if (!HandsOff()) {
        DragOwn(data);
        return;
    }
    Vector2 local;
    if (!isSetDirection_ && LocalPointer(data, local)) {
        const Vector2 d = local - pointerStartLocal_;
        if (std::fabs(d.x) > std::fabs(d.y)) {
            isDragVertical_ = false;
            isSetDirection_ = true;
        } else if (std::fabs(d.y) > std::fabs(d.x)) {
            isDragVertical_ = true;
            isSetDirection_ = true;
        }
    }
    // Until a movement that is not exactly diagonal decides, nothing moves: going by the last
    // drag's direction would jolt the page strip under a drag that turns out vertical.
    if (!isSetDirection_) return;
    // A view with vertical on counts vertical drags as its own, even when horizontal is on too.
    const bool own = vertical ? isDragVertical_ : !isDragVertical_;
    if (own) {
        DragOwn(data);
        return;
    }
    // The parent runs its full OnDrag, so it can in turn hand the drag further up.
    if (ScrollRect* parent = parentScroll_.Get()) parent->OnDrag(data);
    if (IDragHandOff* receiver = handOff()) receiver->OnDrag(data);
}

void ScrollRect::OnEndDrag(PointerEventData& data) {
    dragging_ = false;
    if (!HandsOff()) return;
    ScrollRect* parent = parentScroll_.Get();
    if (parent)
        for (IDragHandOff* r : parent->gameObject()->GetComponents<IDragHandOff>()) r->ChildDragEnded();
    const bool own = vertical ? isDragVertical_ : !isDragVertical_;
    isSetDirection_ = false;
    if (own) return;
    if (parent) parent->OnEndDrag(data);
    if (IDragHandOff* receiver = handOff()) receiver->StopDrag(data);
}

void ScrollRect::LateUpdate() {
    RectTransform* c = content_.Get();
    if (!c) return;
    const float dt = Time::unscaledDeltaTime();
    const Vector2 offset = CalculateOffset({});
    // A drag owns the position while it lasts. Content at rest and within bounds skips the work.
    if (!dragging_ && dt > 0.0f && (offset != Vector2{} || velocity_ != Vector2{})) {
        Vector2 position = c->anchoredPosition();
        for (int axis = 0; axis < 2; ++axis) {
            if (movementType == MovementType::Elastic && Axis(offset, axis) != 0.0f) {
                float speed = Axis(velocity_, axis);
                // The target is the nearest position within bounds, so an axis out of bounds
                // springs back while the other can still glide.
                At(position, axis) = SmoothDamp(Axis(position, axis), Axis(position, axis) + Axis(offset, axis),
                                                  speed, elasticity, dt);
                if (std::fabs(speed) < 1.0f) speed = 0.0f;
                At(velocity_, axis) = speed;
            } else if (inertia) {
                // The power makes the slowdown independent of frame rate: at a rate of 0.135, a
                // speed of 1000 is down to 135 after one second, however many frames that took.
                At(velocity_, axis) *= std::pow(decelerationRate, dt);
                // The decay alone never reaches zero, so slow speeds are cut off to let the
                // content come to rest.
                if (std::fabs(Axis(velocity_, axis)) < 1.0f) At(velocity_, axis) = 0.0f;
                At(position, axis) += Axis(velocity_, axis) * dt;
            } else {
                At(velocity_, axis) = 0.0f;
            }
        }
        // The content has not moved yet, so the planned step is passed as the delta and corrected
        // before it shows.
        if (movementType == MovementType::Clamped) position = position + CalculateOffset(position - c->anchoredPosition());
        SetContentAnchoredPosition(position);
    }
    if (dragging_ && inertia && dt > 0.0f && hasPrevPosition_) {
        // Smoothed over a few frames, so one jittery frame does not fling the list.
        const Vector2 now = (c->anchoredPosition() - prevPosition_) * (1.0f / dt);
        // At a frame time of 0.02 the new speed counts for 20%; from 0.1 upwards it replaces the
        // old one entirely.
        velocity_ = Vector2::Lerp(velocity_, now, std::min(dt * 10.0f, 1.0f));
    }
    // Recorded in frames without a drag too, so the first frame of a drag measures one frame's
    // movement and not the distance since the last drag.
    prevPosition_ = c->anchoredPosition();
    hasPrevPosition_ = true;
}

void ScrollRect::OnDisable() {
    // A drag flag left set would keep LateUpdate from springing or gliding once the view is
    // enabled again.
    dragging_ = false;
    isSetDirection_ = false;
    velocity_ = {};
}

void ScrollRect::RemapReferences(const CloneMap& map) {
    // Clone copies the references as they stand, so each one is passed through the map here; a new
    // Ref member has to join the list.
    map.Remap(content_);
    map.Remap(viewport_);
    map.Remap(parentScroll_);
    map.Remap(handOff_);
}

} // namespace engine
