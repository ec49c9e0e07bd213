/*
 * Does the longer vector and colour operations: normalising, clamped interpolation, reflection and
 * conversion to text.
 */
#include "engine/math/Vector.h"

#include <cstdio>

namespace engine {

Vector2 Vector2::normalized() const {
    float m = magnitude();
    return m > 1e-5f ? *this / m : Vector2{};
}

Vector2 Vector2::Lerp(Vector2 a, Vector2 b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
}

// Takes away twice the part of direction that lies along normal, which must have unit length: (1,
// -1) against (0, 1) gives factor 2 and the result (1, 1).
Vector2 Vector2::Reflect(Vector2 direction, Vector2 normal) {
    float factor = -2.0f * Dot(normal, direction);
    return {factor * normal.x + direction.x, factor * normal.y + direction.y};
}

Vector3 Vector3::normalized() const {
    float m = magnitude();
    return m > 1e-5f ? *this / m : Vector3{};
}

Vector3 Vector3::Lerp(Vector3 a, Vector3 b, float t) {
    t = Mathf::Clamp01(t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
}

std::string ToString(Vector2 v) {
    char buf[64];
    // For reading, not comparing: 1.001 and 1.004 both print as 1.00. Text longer than the buffer
    // is cut.
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f)", v.x, v.y);
    return buf;
}

std::string ToString(Vector3 v) {
    char buf[96];
    std::snprintf(buf, sizeof buf, "(%.2f, %.2f, %.2f)", v.x, v.y, v.z);
    return buf;
}

Color Color::Lerp(Color a, Color b, float t) {
    t = Mathf::Clamp01(t);
    return {a.r + (b.r - a.r) * t, a.g + (b.g - a.g) * t, a.b + (b.b - a.b) * t, a.a + (b.a - a.a) * t};
}

// 255 maps to exactly 1 and 128 to about 0.502.
Color Color::FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a) {
    return {r / 255.0f, g / 255.0f, b / 255.0f, a / 255.0f};
}

} // namespace engine
