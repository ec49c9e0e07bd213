/*
 * Converts vectors and slider values to degrees and back to a direction, keeping the input of acos
 * inside its domain.
 */
#include "gameplay/aim/AimAngle.h"

#include <algorithm>
#include <cmath>

namespace Nalvo2::AimAngle {

using engine::Mathf::Rad2Deg;

float Between(engine::Vector3 a, engine::Vector3 b) {
    float denominator = std::sqrt(a.sqrMagnitude() * b.sqrMagnitude());
    // Guards the division below when a vector has almost no length.
    if (denominator < 1e-15f) return 0.0f;
    // Rounding can push the cosine just past 1, where acos gives NaN.
    float c = engine::Mathf::Clamp(engine::Vector3::Dot(a, b) / denominator, -1.0f, 1.0f);
    return std::acos(c) * Rad2Deg;
}

float FromSlider(float navBarValue) {
    float c = std::isnan(navBarValue) ? 0.0f : engine::Mathf::Clamp(navBarValue, -1.0f, 1.0f);
    return std::acos(c) * Rad2Deg;
}

float Clamp(float angle, float minAngle, float maxAngle) {
    if (std::isnan(angle)) angle = 90.0f;
    return std::max(std::min(angle, maxAngle), minAngle);
}

engine::Vector3 Direction(float angle) {
    float r = angle * engine::Mathf::Deg2Rad;
    return {std::cos(r), std::sin(r), 0.0f};
}

} // namespace Nalvo2::AimAngle
