/*
 * Plain value arithmetic for points, colours, rectangles and angles. Vector2 and Vector3 convert
 * into each other implicitly, so plane and depth values mix freely, but z is lost on the way to
 * Vector2 and comes back as 0. Equality compares components exactly, without a tolerance. The Lerp
 * functions hold t to 0..1, so they do not extrapolate.
 */
#pragma once
// Small value types of the battle plane and the screen: x grows to the right, y upward, z is a
// drawing depth only.
#include <cmath>
#include <cstdint>

namespace engine {

struct Vector2 {
  float x = 0, y = 0;
  constexpr Vector2() = default;
  constexpr Vector2(float x_, float y_) : x(x_), y(y_) {}
  constexpr Vector2 operator+(const Vector2& o) const { return {x + o.x, y + o.y}; }
  constexpr Vector2 operator-(const Vector2& o) const { return {x - o.x, y - o.y}; }
  constexpr Vector2 operator-() const { return {-x, -y}; }
  constexpr Vector2 operator*(float s) const { return {x * s, y * s}; }
  constexpr Vector2 operator/(float s) const { return {x / s, y / s}; }
  Vector2& operator+=(const Vector2& o) { x += o.x; y += o.y; return *this; }
  Vector2& operator-=(const Vector2& o) { x -= o.x; y -= o.y; return *this; }
  constexpr bool operator==(const Vector2& o) const { return x == o.x && y == o.y; }
  float Magnitude() const { return std::sqrt(x * x + y * y); }
  // Saves the square root when only comparing lengths; compare it with a squared radius. {3, 4}
  // gives 25, to be held against 5 * 5.
  constexpr float SqrMagnitude() const { return x * x + y * y; }
  // {3, 4} has length 5 and becomes {0.6, 0.8}. A length of 1e-5 or less gives the zero vector
  // instead of a division by almost nothing, so callers cannot count on a result of length 1.
  Vector2 Normalized() const {
    float m = Magnitude();
    return m > 1e-5f ? Vector2{x / m, y / m} : Vector2{};
  }
  static float Distance(const Vector2& a, const Vector2& b) { return (a - b).Magnitude(); }
  static constexpr float Dot(const Vector2& a, const Vector2& b) { return a.x * b.x + a.y * b.y; }
  static Vector2 Lerp(const Vector2& a, const Vector2& b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t};
  }
};
constexpr Vector2 operator*(float s, const Vector2& v) { return v * s; }

struct Vector3 {
  float x = 0, y = 0, z = 0;
  constexpr Vector3() = default;
  constexpr Vector3(float x_, float y_, float z_ = 0) : x(x_), y(y_), z(z_) {}
  constexpr Vector3(const Vector2& v) : x(v.x), y(v.y), z(0) {}  // NOLINT: implicit like the plane's points
  constexpr operator Vector2() const { return {x, y}; }
  constexpr Vector3 operator+(const Vector3& o) const { return {x + o.x, y + o.y, z + o.z}; }
  constexpr Vector3 operator-(const Vector3& o) const { return {x - o.x, y - o.y, z - o.z}; }
  constexpr Vector3 operator-() const { return {-x, -y, -z}; }
  constexpr Vector3 operator*(float s) const { return {x * s, y * s, z * s}; }
  constexpr Vector3 operator/(float s) const { return {x / s, y / s, z / s}; }
  Vector3& operator+=(const Vector3& o) { x += o.x; y += o.y; z += o.z; return *this; }
  Vector3& operator-=(const Vector3& o) { x -= o.x; y -= o.y; z -= o.z; return *this; }
  constexpr bool operator==(const Vector3& o) const { return x == o.x && y == o.y && z == o.z; }
  float Magnitude() const { return std::sqrt(x * x + y * y + z * z); }
  // Counts the z difference too; for a distance on the plane alone, use Vector2::Distance.
  static float Distance(const Vector3& a, const Vector3& b) { return (a - b).Magnitude(); }
  static Vector3 Lerp(const Vector3& a, const Vector3& b, float t) {
    t = t < 0 ? 0 : (t > 1 ? 1 : t);
    return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
  }
  /// A step of at most `step` from `from` straight to `to`; `to` itself once it is that near.
  static Vector3 MoveTowards(const Vector3& from, const Vector3& to, float step) {
    const Vector3 d = to - from;
    const float len = d.Magnitude();
    // Returning `to` itself, not a computed point, lets callers test arrival with ==. The zero
    // length has its own test because a negative step gets past the first one and would then
    // divide by zero.
    if (len <= step || len == 0) return to;
    // With 10 to go and a step of 4, d is scaled by 0.4, which moves exactly 4 along the line.
    return from + d * (step / len);
  }
};
constexpr Vector3 operator*(float s, const Vector3& v) { return v * s; }

struct Color {
  float r = 1, g = 1, b = 1, a = 1;
  constexpr Color() = default;
  constexpr Color(float r_, float g_, float b_, float a_ = 1) : r(r_), g(g_), b(b_), a(a_) {}
  constexpr bool operator==(const Color& o) const { return r == o.r && g == o.g && b == o.b && a == o.a; }
  static constexpr Color White() { return {1, 1, 1, 1}; }
  static constexpr Color Black() { return {0, 0, 0, 1}; }
  static constexpr Color Clear() { return {0, 0, 0, 0}; }
};

struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  // All four edges count as inside, so a point on the border shared by two touching rectangles is
  // in both. A negative width or height contains nothing.
  constexpr bool Contains(const Vector2& p) const {
    return p.x >= x && p.x <= x + width && p.y >= y && p.y <= y + height;
  }
};

/// A ray in 3D world space (screen point through the camera, for the menu tap fallback).
struct Ray {
  Vector3 origin;
  Vector3 direction;
};

namespace Mathf {
constexpr float PI = 3.14159265358979f;
constexpr float Deg2Rad = PI / 180.f;
constexpr float Rad2Deg = 180.f / PI;
// A NaN fails both comparisons and comes back unchanged, so callers that may hold one must test
// for it first.
inline float Clamp(float v, float lo, float hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Clamp01(float v) { return Clamp(v, 0.f, 1.f); }
inline int Clamp(int v, int lo, int hi) { return v < lo ? lo : (v > hi ? hi : v); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
// Never oversteps for a maxDelta of 0 or more: from 0 towards 10 by 3 gives 3, and from 8 it gives
// exactly 10.
inline float MoveTowards(float cur, float target, float maxDelta) {
  if (std::fabs(target - cur) <= maxDelta) return target;
  return cur + (target > cur ? maxDelta : -maxDelta);
}
/// Rounds half to even, the rounding the game's numbers use.
inline int RoundToInt(float v) { return static_cast<int>(std::nearbyint(v)); }
}  // namespace Mathf

}  // namespace engine
