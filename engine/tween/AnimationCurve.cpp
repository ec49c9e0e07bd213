/*
 * Stores keyframes in time order and blends between the two that surround the asked time. The
 * constructor and AddKey keep that order, which Evaluate's binary search depends on.
 */
#include "engine/tween/AnimationCurve.h"

#include <algorithm>
#include <cmath>

namespace engine {
namespace {
bool EarlierKey(const Keyframe& a, const Keyframe& b) { return a.time < b.time; }
} // namespace

AnimationCurve::AnimationCurve(std::initializer_list<Keyframe> keys) : AnimationCurve(std::vector<Keyframe>(keys)) {}

AnimationCurve::AnimationCurve(std::vector<Keyframe> keys) : keys_(std::move(keys)) {
    // Stable, so keys sharing a time stay in the order given.
    std::stable_sort(keys_.begin(), keys_.end(), EarlierKey);
}

AnimationCurve AnimationCurve::Linear(float t0, float v0, float t1, float v1) {
    // Two keys at the same time would divide by zero, so the slope falls back to 0.
    float slope = t1 != t0 ? (v1 - v0) / (t1 - t0) : 0.0f;
    return AnimationCurve{{t0, v0, 0.0f, slope}, {t1, v1, slope, 0.0f}};
}

AnimationCurve AnimationCurve::EaseInOut(float t0, float v0, float t1, float v1) {
    return AnimationCurve{{t0, v0, 0.0f, 0.0f}, {t1, v1, 0.0f, 0.0f}};
}

AnimationCurve AnimationCurve::Constant(float t0, float t1, float value) {
    return AnimationCurve{{t0, value, 0.0f, 0.0f}, {t1, value, 0.0f, 0.0f}};
}

int AnimationCurve::AddKey(Keyframe key) {
    // Lands after existing keys of equal time, matching the constructor's order.
    auto index = std::upper_bound(keys_.begin(), keys_.end(), key, EarlierKey) - keys_.begin();
    keys_.insert(keys_.begin() + index, key);
    return static_cast<int>(index);
}

float AnimationCurve::Evaluate(float time) const {
    if (keys_.empty()) return 0.0f;
    // Written as a negation so that a NaN time also ends here.
    if (!(time > keys_.front().time)) return keys_.front().value;
    if (time >= keys_.back().time) return keys_.back().value;

    // The checks above rule out both ends, so next and the key before it exist.
    auto next = std::upper_bound(keys_.begin(), keys_.end(), Keyframe{time, 0, 0, 0}, EarlierKey);
    const Keyframe& k1 = *next;
    const Keyframe& k0 = *(next - 1);
    float span = k1.time - k0.time;
    if (!(span > 0.0f)) return k1.value;
    if (std::isinf(k0.outTangent) || std::isinf(k1.inTangent)) return k0.value;

    // Tangents are slopes per unit of time, hence the factor span below. Linear(0, 0, 2, 10) at
    // time 1 has s = 0.5 and gives 1.25 + 5 - 1.25 = 5.
    float s = (time - k0.time) / span;
    float s2 = s * s, s3 = s2 * s;
    float h00 = 2.0f * s3 - 3.0f * s2 + 1.0f;
    float h10 = s3 - 2.0f * s2 + s;
    float h01 = -2.0f * s3 + 3.0f * s2;
    float h11 = s3 - s2;
    return h00 * k0.value + h10 * span * k0.outTangent + h01 * k1.value + h11 * span * k1.inTangent;
}

} // namespace engine
