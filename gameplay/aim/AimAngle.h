#pragma once
// The aim's angle arithmetic: angles in degrees from +x, clamped into the allowed cone.
#include "engine/math/Vector.h"

namespace Nalvo2::AimAngle {

// The unsigned angle between two vectors in degrees (0 when either is zero).
float Between(engine::Vector3 a, engine::Vector3 b);
// The slider's value read as the cosine of the aim angle. The value is clamped into [-1, 1]
// first and a value that is not a number reads as 0 (straight up): arccos would give NaN, and
// NaN passes through the cone's min and max untouched.
float FromSlider(float navBarValue);
// min(angle, maxAngle), then max(that, minAngle); an angle that is not a number reads as 90.
float Clamp(float angle, float minAngle, float maxAngle);
// (cos, sin, 0) of the angle.
engine::Vector3 Direction(float angle);

} // namespace Nalvo2::AimAngle
