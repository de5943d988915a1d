#pragma once
// Fields that read and write like a float, a Vector2 or a Vector3 and tell their holder of every
// write: a transform's local values and a collider's shape parameters, so that the physics
// service learns what moved instead of comparing every collider on every query.
//
// Reading converts to the plain value (`float`, `Vector2`, `Vector3`); writing goes through
// assignment, compound assignment or increment, each of which calls the holder's `Touched()`.
// They cannot be copied: take the value instead (`Vector3 p = t.localPosition;`, not `auto`), and
// they cannot be bound to a `float&` or `Vector3&`; a template that deduces its type from them
// (std::max, std::clamp) needs the value spelled out (`std::max<float>(...)`, or `float(...)`).
#include <cstddef>
#include <type_traits>

#include "engine/math.h"

namespace engine {

/// The tag of the constructors that set a tracked field's starting value.
struct TrackedInit {};
inline constexpr TrackedInit kTrackedInit{};

namespace detail {

template <class T>
concept Arithmetic = std::is_arithmetic_v<T>;

// The float operations, on `D::Get()` and `D::Set(float)`. Compound assignments compute as the
// built-in ones do (in the wider type when the other operand is wider, then rounded to float).
template <class D>
class FloatOps {
 public:
  operator float() const { return self().Get(); }  // NOLINT: reads as the float it holds
  D& operator=(float v) {
    self().Set(v);
    return self();
  }
  template <Arithmetic T>
  D& operator=(T v) {
    self().Set(static_cast<float>(v));
    return self();
  }
  template <Arithmetic T>
  D& operator+=(T v) {
    return *this = self().Get() + v;
  }
  template <Arithmetic T>
  D& operator-=(T v) {
    return *this = self().Get() - v;
  }
  template <Arithmetic T>
  D& operator*=(T v) {
    return *this = self().Get() * v;
  }
  template <Arithmetic T>
  D& operator/=(T v) {
    return *this = self().Get() / v;
  }
  D& operator+=(float v) { return *this = self().Get() + v; }
  D& operator-=(float v) { return *this = self().Get() - v; }
  D& operator*=(float v) { return *this = self().Get() * v; }
  D& operator/=(float v) { return *this = self().Get() / v; }
  D& operator++() { return *this = self().Get() + 1; }
  D& operator--() { return *this = self().Get() - 1; }
  float operator++(int) {
    const float old = self().Get();
    *this = old + 1;
    return old;
  }
  float operator--(int) {
    const float old = self().Get();
    *this = old - 1;
    return old;
  }

 protected:
  FloatOps() = default;
  FloatOps(const FloatOps&) = default;
  FloatOps& operator=(const FloatOps&) = default;

 private:
  D& self() { return static_cast<D&>(*this); }
  const D& self() const { return static_cast<const D&>(*this); }
};

}  // namespace detail

/// A float member of `Hub` (a standard-layout type with `void Touched()`) at byte `At` of it: it
/// finds its hub from its own address, so it costs no space beyond the float.
template <class Hub, std::size_t At>
class TrackedFloat : public detail::FloatOps<TrackedFloat<Hub, At>> {
 public:
  constexpr TrackedFloat(TrackedInit, float v) : value(v) {}
  TrackedFloat(const TrackedFloat&) = delete;
  TrackedFloat& operator=(const TrackedFloat& o) { return *this = o.value; }
  using detail::FloatOps<TrackedFloat>::operator=;

  float Get() const { return value; }
  void Set(float v) {
    value = v;
    hub().Touched();
  }

 private:
  Hub& hub() { return *reinterpret_cast<Hub*>(reinterpret_cast<char*>(this) - At); }
  float value;
};

/// A Vector3 member of `Hub` at byte `At` of it (x, y and z side by side there).
template <class Hub, std::size_t At>
struct TrackedVector3 {
  TrackedFloat<Hub, At> x;
  TrackedFloat<Hub, At + 4> y;
  TrackedFloat<Hub, At + 8> z;

  constexpr TrackedVector3(TrackedInit, const Vector3& v)
      : x(kTrackedInit, v.x), y(kTrackedInit, v.y), z(kTrackedInit, v.z) {}
  TrackedVector3(const TrackedVector3&) = delete;
  TrackedVector3& operator=(const TrackedVector3& o) { return *this = o.Get(); }
  TrackedVector3& operator=(const Vector3& v) {
    *reinterpret_cast<Vector3*>(this) = v;  // one report for the three floats
    hub().Touched();
    return *this;
  }

  operator Vector3() const { return Get(); }               // NOLINT: reads as the vector
  operator Vector2() const { return {x.Get(), y.Get()}; }  // NOLINT: as Vector3's own
  Vector3 Get() const { return {x.Get(), y.Get(), z.Get()}; }
  TrackedVector3& operator+=(const Vector3& o) { return *this = Get() + o; }
  TrackedVector3& operator-=(const Vector3& o) { return *this = Get() - o; }
  Vector3 operator+(const Vector3& o) const { return Get() + o; }
  Vector3 operator-(const Vector3& o) const { return Get() - o; }
  Vector3 operator-() const { return -Get(); }
  Vector3 operator*(float s) const { return Get() * s; }
  Vector3 operator/(float s) const { return Get() / s; }
  bool operator==(const Vector3& o) const { return Get() == o; }
  float Magnitude() const { return Get().Magnitude(); }

 private:
  Hub& hub() { return *reinterpret_cast<Hub*>(reinterpret_cast<char*>(this) - At); }
};

/// A Vector2 member of `Owner` that holds a pointer to it and calls `owner->FieldWritten()`.
template <class Owner>
struct OwnedVector2 {
  TrackedFloat<OwnedVector2, 0> x;
  TrackedFloat<OwnedVector2, 4> y;
  Owner* owner;  // set once, by the owner's constructor

  OwnedVector2(Owner* o, const Vector2& v) : x(kTrackedInit, v.x), y(kTrackedInit, v.y), owner(o) {}
  OwnedVector2(const OwnedVector2&) = delete;
  OwnedVector2& operator=(const OwnedVector2& o) { return *this = o.Get(); }
  OwnedVector2& operator=(const Vector2& v) {
    *reinterpret_cast<Vector2*>(this) = v;
    Touched();
    return *this;
  }

  operator Vector2() const { return Get(); }  // NOLINT: reads as the vector
  Vector2 Get() const { return {x.Get(), y.Get()}; }
  OwnedVector2& operator+=(const Vector2& o) { return *this = Get() + o; }
  OwnedVector2& operator-=(const Vector2& o) { return *this = Get() - o; }
  Vector2 operator+(const Vector2& o) const { return Get() + o; }
  Vector2 operator-(const Vector2& o) const { return Get() - o; }
  Vector2 operator-() const { return -Get(); }
  Vector2 operator*(float s) const { return Get() * s; }
  Vector2 operator/(float s) const { return Get() / s; }
  bool operator==(const Vector2& o) const { return Get() == o; }
  float Magnitude() const { return Get().Magnitude(); }

  void Touched() { owner->FieldWritten(); }
};

/// A float member of `Owner` that holds a pointer to it and calls `owner->FieldWritten()`.
template <class Owner>
class OwnedFloat : public detail::FloatOps<OwnedFloat<Owner>> {
 public:
  OwnedFloat(Owner* o, float v) : value(v), owner(o) {}
  OwnedFloat(const OwnedFloat&) = delete;
  OwnedFloat& operator=(const OwnedFloat& o) { return *this = o.value; }
  using detail::FloatOps<OwnedFloat>::operator=;

  float Get() const { return value; }
  void Set(float v) {
    value = v;
    owner->FieldWritten();
  }

 private:
  float value;
  Owner* owner;
};

}  // namespace engine
