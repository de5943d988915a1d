#pragma once
// Handles: references to objects and components that read as missing once the target is destroyed.
// The world owns every object; everyone else holds a Ref and checks it at each use.
#include <cstddef>
#include <memory>

namespace engine {

/// Shared by an object and every handle to it; `alive` turns false when the object is destroyed
/// (at the end of the frame in which Destroy was called).
struct LifeToken {
  bool alive = true;
};

/// Base of everything a handle can point at (scene objects and components).
class Object {
 public:
  Object() : lifeToken(std::make_shared<LifeToken>()) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { lifeToken->alive = false; }
  const std::shared_ptr<LifeToken>& Token() const { return lifeToken; }
  bool IsAlive() const { return lifeToken->alive; }

 private:
  std::shared_ptr<LifeToken> lifeToken;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}  // NOLINT: reads like a null pointer
  Ref(T* p) : ptr(p), token(p ? p->Token() : nullptr) {}  // NOLINT: a handle is made from a pointer freely
  template <class U>
  Ref(const Ref<U>& o) : ptr(o.Raw()), token(o.RawToken()) {}  // NOLINT: upcast

  /// The target, or nullptr once it has been destroyed.
  T* Get() const { return token && token->alive ? ptr : nullptr; }
  T* operator->() const { return Get(); }
  T& operator*() const { return *Get(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& o) const { return Get() == o.Get(); }
  bool operator==(const T* p) const { return Get() == p; }
  void Reset() { ptr = nullptr; token.reset(); }

  T* Raw() const { return ptr; }
  const std::shared_ptr<LifeToken>& RawToken() const { return token; }

 private:
  T* ptr = nullptr;
  std::shared_ptr<LifeToken> token;
};

}  // namespace engine
