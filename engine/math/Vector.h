/*
 * Supplies the value types for 2D and 3D vectors and colours, with scalar helpers in Mathf that
 * the clamped Lerp functions build on. Vector equality is a tolerance while colour equality is
 * exact, so code moved from one to the other changes meaning. A Vector2 turns into a Vector3 on
 * its own with z 0; the way back must be asked for.
 */
#pragma once
// Float vectors and colours as the game uses them. Equality follows the engine convention the
// ball code relies on: two vectors are equal when their squared distance is below 1e-10.
#include <cmath>
#include <cstdint>
#include <string>

namespace engine {

struct Vector2 {
    float x = 0.0f, y = 0.0f;

    constexpr Vector2() = default;
    constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}

    constexpr Vector2 operator+(Vector2 o) const { return {x + o.x, y + o.y}; }
    constexpr Vector2 operator-(Vector2 o) const { return {x - o.x, y - o.y}; }
    constexpr Vector2 operator-() const { return {-x, -y}; }
    constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
    // s must not be zero; normalized checks the length before it divides here.
    constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
    Vector2& operator+=(Vector2 o) { x += o.x; y += o.y; return *this; }
    Vector2& operator-=(Vector2 o) { x -= o.x; y -= o.y; return *this; }
    Vector2& operator*=(float s) { x *= s; y *= s; return *this; }

    // Saves the square root when lengths are only compared: (3, 4) gives 25 here and 5 from
    // magnitude.
    float sqrMagnitude() const { return x * x + y * y; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    // Zero when the length is below 1e-5, as the engine does.
    Vector2 normalized() const;
    // The limit is a distance of 1e-5: points 2e-6 apart are equal, points 2e-5 apart are not.
    // Equality does not chain, since a near b and b near c can leave a and c too far apart, so it
    // does not suit hash keys.
    bool operator==(Vector2 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    bool operator!=(Vector2 o) const { return !(*this == o); }

    static float Dot(Vector2 a, Vector2 b) { return a.x * b.x + a.y * b.y; }
    static float Distance(Vector2 a, Vector2 b) { return (a - b).magnitude(); }
    // t is clamped to 0 to 1, so 1.5 gives the same as 1.
    static Vector2 Lerp(Vector2 a, Vector2 b, float t);
    static Vector2 Reflect(Vector2 direction, Vector2 normal);
    static constexpr Vector2 zero() { return {0, 0}; }
    static constexpr Vector2 one() { return {1, 1}; }
    static constexpr Vector2 up() { return {0, 1}; }
    static constexpr Vector2 down() { return {0, -1}; }
    static constexpr Vector2 left() { return {-1, 0}; }
    static constexpr Vector2 right() { return {1, 0}; }
};

struct Vector3 {
    float x = 0.0f, y = 0.0f, z = 0.0f;

    constexpr Vector3() = default;
    constexpr Vector3(float x_, float y_, float z_ = 0.0f) : x(x_), y(y_), z(z_) {}
    constexpr Vector3(Vector2 v) : x(v.x), y(v.y), z(0.0f) {}
    // Explicit because it drops z.
    constexpr explicit operator Vector2() const { return {x, y}; }
    constexpr Vector2 xy() const { return {x, y}; }

    constexpr Vector3 operator+(Vector3 o) const { return {x + o.x, y + o.y, z + o.z}; }
    constexpr Vector3 operator-(Vector3 o) const { return {x - o.x, y - o.y, z - o.z}; }
    constexpr Vector3 operator-() const { return {-x, -y, -z}; }
    constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
    constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
    Vector3& operator+=(Vector3 o) { x += o.x; y += o.y; z += o.z; return *this; }
    Vector3& operator-=(Vector3 o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
    Vector3& operator*=(float s) { x *= s; y *= s; z *= s; return *this; }

    float sqrMagnitude() const { return x * x + y * y + z * z; }
    float magnitude() const { return std::sqrt(sqrMagnitude()); }
    Vector3 normalized() const;
    // Counts z as well, so points that match on screen but differ in depth are unequal; compare
    // xy() to ignore depth.
    bool operator==(Vector3 o) const { return (*this - o).sqrMagnitude() < 1e-10f; }
    bool operator!=(Vector3 o) const { return !(*this == o); }

    static float Dot(Vector3 a, Vector3 b) { return a.x * b.x + a.y * b.y + a.z * b.z; }
    static float Distance(Vector3 a, Vector3 b) { return (a - b).magnitude(); }
    static Vector3 Lerp(Vector3 a, Vector3 b, float t);
    // Multiplies axis by axis, unlike operator*, which scales all axes by one number.
    static Vector3 Scale(Vector3 a, Vector3 b) { return {a.x * b.x, a.y * b.y, a.z * b.z}; }
    static constexpr Vector3 zero() { return {0, 0, 0}; }
    static constexpr Vector3 one() { return {1, 1, 1}; }
    static constexpr Vector3 up() { return {0, 1, 0}; }
    static constexpr Vector3 down() { return {0, -1, 0}; }
    static constexpr Vector3 left() { return {-1, 0, 0}; }
    static constexpr Vector3 right() { return {1, 0, 0}; }
    static constexpr Vector3 forward() { return {0, 0, 1}; }
};

inline Vector2 operator*(float s, Vector2 v) { return v * s; }
inline Vector3 operator*(float s, Vector3 v) { return v * s; }

std::string ToString(Vector2 v);
std::string ToString(Vector3 v);

struct Color {
    // Opaque white unless set. Channels are stored as given, without clamping.
    float r = 1.0f, g = 1.0f, b = 1.0f, a = 1.0f;

    constexpr Color() = default;
    constexpr Color(float r_, float g_, float b_, float a_ = 1.0f) : r(r_), g(g_), b(b_), a(a_) {}
    // Exact, unlike the vectors: a channel that went through Lerp may differ in its last bit and
    // compare unequal.
    bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
    bool operator!=(const Color& o) const { return !(*this == o); }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
    static Color Lerp(Color a, Color b, float t);
    // 8-bit channels, rounded, clamped.
    static Color FromBytes(uint8_t r, uint8_t g, uint8_t b, uint8_t a = 255);
    static constexpr Color white() { return {1, 1, 1, 1}; }
    static constexpr Color black() { return {0, 0, 0, 1}; }
    // Transparent black, so a Lerp from here to white passes through grey: halfway is 0.5 in all
    // four channels.
    static constexpr Color clear() { return {0, 0, 0, 0}; }
    static constexpr Color red() { return {1, 0, 0, 1}; }
    static constexpr Color green() { return {0, 1, 0, 1}; }
    static constexpr Color blue() { return {0, 0, 1, 1}; }
    static constexpr Color yellow() { return {1, 0.92156863f, 0.015686275f, 1}; }
};

namespace Mathf {
constexpr float PI = 3.14159274f;
constexpr float Deg2Rad = PI / 180.0f;
constexpr float Rad2Deg = 180.0f / PI;
// lo must not exceed hi: with lo 5 and hi 2, a v of 3 gives 5. A NaN fails both comparisons and
// comes back unchanged.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Goes past the ends: from 10 to 20 with t 1.5 gives 25, where Lerp gives 20.
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
// +1 for zero, as the engine's sign does.
inline float Sign(float v) { return v >= 0.0f ? 1.0f : -1.0f; }
// Using floor keeps a negative t in range: -1 with length 3 has a quotient that floors to -1,
// giving -1 + 3 = 2. Clamp catches rounding just outside the range, so length itself can come
// back. length must be positive.
inline float Repeat(float t, float length) { return Clamp(t - std::floor(t / length) * length, 0.0f, length); }
// The tolerance grows with the larger value, to about 0.001 near 1000. The tiny fixed minimum lets
// 0 equal 0 despite the strict comparison, but 0 and 1e-20 still differ.
inline bool Approximately(float a, float b) {
    return std::fabs(b - a) < std::fmax(1e-6f * std::fmax(std::fabs(a), std::fabs(b)), 1.17549435e-38f * 8.0f);
}
// In the default rounding mode halves go to the even neighbour: 2.5 gives 2 and 3.5 gives 4. The
// result must fit an int, here and in the next two, since the cast is undefined otherwise.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
// Goes down where a bare cast goes towards zero: -0.5 gives -1, not 0.
inline int FloorToInt(float v) { return static_cast<int>(std::floor(v)); }
inline int CeilToInt(float v) { return static_cast<int>(std::ceil(v)); }
} // namespace Mathf

} // namespace engine
