/*
 * Keeps a value within a range and lays the fill and handle out by their anchors to match it.
 * Changes of value, from code or pointer, go through Set, which limits the value, redraws and then
 * tells the listeners. SetFromPointer runs the mapping of UpdateVisuals backwards, from a place on
 * the track to a value, so a change to one needs the same change in the other.
 */
#include "engine/ui/Slider.h"

#include <algorithm>
#include <cmath>

#include "engine/object/Instantiate.h"
#include "engine/ui/RectGeometry.h"

namespace engine {
namespace {

bool Vertical(SliderDirection d) { return d == SliderDirection::BottomToTop || d == SliderDirection::TopToBottom; }
bool Reversed(SliderDirection d) { return d == SliderDirection::RightToLeft || d == SliderDirection::TopToBottom; }

} // namespace

float Slider::Clamped(float v) const {
    // The ends are sorted first, so a range given backwards, such as 10 to 0, still clamps
    // properly.
    float lo = std::min(minValue_, maxValue_), hi = std::max(minValue_, maxValue_);
    v = Mathf::Clamp(v, lo, hi);
    return wholeNumbers_ ? std::round(v) : v;
}

void Slider::Set(float v, bool notify) {
    v = Clamped(v);
    // An unchanged value ends here, so a listener that sets the same value again does not start a
    // loop.
    if (v == value_) return;
    value_ = v;
    UpdateVisuals();
    if (notify) onValueChanged.Invoke(value_);
}

void Slider::SetValue(float v) { Set(v, true); }
void Slider::SetValueWithoutNotify(float v) { Set(v, false); }

void Slider::SetMinValue(float v) {
    minValue_ = v;
    Set(value_, true);
    // Needed even when Set finds the value unchanged, as the fraction still moves: 5 in 0 to 10
    // sits at 0.5, but at about 0.17 once the minimum is 4.
    UpdateVisuals();
}

void Slider::SetMaxValue(float v) {
    maxValue_ = v;
    Set(value_, true);
    UpdateVisuals();
}

void Slider::SetWholeNumbers(bool on) {
    wholeNumbers_ = on;
    Set(value_, true);
}

void Slider::SetDirection(SliderDirection d) {
    direction_ = d;
    UpdateVisuals();
}

float Slider::normalizedValue() const {
    // Equal ends would divide by zero. A backwards range works, as both differences change sign:
    // 7.5 in 10 to 0 gives 0.25.
    if (minValue_ == maxValue_) return 0.0f;
    return Mathf::Clamp01((value_ - minValue_) / (maxValue_ - minValue_));
}

void Slider::SetNormalizedValue(float t) { SetValue(Mathf::LerpUnclamped(minValue_, maxValue_, Mathf::Clamp01(t))); }

void Slider::SetFillRect(RectTransform* r) {
    fillRect_ = Ref<RectTransform>(r);
    UpdateVisuals();
}

void Slider::SetHandleRect(RectTransform* r) {
    handleRect_ = Ref<RectTransform>(r);
    UpdateVisuals();
}

// The fill spans the start of the track up to the value, the handle sits at the value.
void Slider::UpdateVisuals() {
    const int axis = Vertical(direction_) ? 1 : 0;
    const bool reversed = Reversed(direction_);
    const float t = normalizedValue();
    auto setAxis = [axis](Vector2 v, float value) {
        (axis == 0 ? v.x : v.y) = value;
        return v;
    };
    if (RectTransform* fill = fillRect_.Get()) {
        Vector2 lo = fill->anchorMin(), hi = fill->anchorMax();
        // Reversed directions grow from the far end: at t = 0.3 the fill runs from 0.7 to 1 and
        // the handle sits at 0.7. The anchors of the other axis are kept.
        lo = setAxis(lo, reversed ? 1.0f - t : 0.0f);
        hi = setAxis(hi, reversed ? 1.0f : t);
        fill->SetAnchors(lo, hi);
    }
    if (RectTransform* handle = handleRect_.Get()) {
        float at = reversed ? 1.0f - t : t;
        handle->SetAnchors(setAxis(handle->anchorMin(), at), setAxis(handle->anchorMax(), at));
    }
}

void Slider::SetFromPointer(const PointerEventData& data) {
    // The track is the parent of the handle (or of the fill), else the slider's own rect.
    RectTransform* track = nullptr;
    // Anchors are fractions of the parent's rect, so measuring the pointer there puts the handle
    // right under it.
    if (handleRect_ && handleRect_->parentRectTransform()) track = handleRect_->parentRectTransform();
    else if (fillRect_ && fillRect_->parentRectTransform()) track = fillRect_->parentRectTransform();
    else track = rectTransform();
    Vector2 local;
    if (!track || !RectGeometry::ScreenToLocalPoint(track, data.position, data.camera, local)) return;
    Rect r = track->rect();
    const bool vertical = Vertical(direction_);
    float length = vertical ? r.height : r.width;
    if (length <= 0.0f) return;
    // The rect's own origin is taken off first: with x = -100 and width 200, a local x of -50
    // gives 0.25, or 0.75 when reversed. Places beyond the ends are clamped by SetNormalizedValue.
    float t = vertical ? (local.y - r.y) / length : (local.x - r.x) / length;
    if (Reversed(direction_)) t = 1.0f - t;
    SetNormalizedValue(t);
}

void Slider::OnPointerDown(PointerEventData& data) {
    Selectable::OnPointerDown(data);
    // The base handler does not report whether it took the press, so the check is made again
    // before the value moves.
    if (!IsInteractable()) return;
    SetFromPointer(data);
}

void Slider::OnDrag(PointerEventData& data) {
    if (!IsInteractable()) return;
    SetFromPointer(data);
}

void Slider::RemapReferences(const CloneMap& map) {
    Selectable::RemapReferences(map);
    map.Remap(fillRect_);
    map.Remap(handleRect_);
}

} // namespace engine
