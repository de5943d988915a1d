#pragma once
// Handles: references to objects and components that read as missing once the target is destroyed.
// The world owns every object; everyone else holds a Ref and checks it at each use.
#include <cstddef>
#include <memory>
#include <new>

namespace engine {

/// Shared by an object and every handle to it; `alive` turns false when the object is destroyed
/// (at the end of the frame in which Destroy was called).
struct LifeToken {
  bool alive = true;
};

namespace detail {
/// Blocks for objects, components and their tokens (engine/object_memory.cpp): carved side by
/// side from large chunks, so that what a frame visits lies close together.
void* ObjectBlock(size_t size, size_t align);
void FreeObjectBlock(void* p, size_t size, size_t align);
template <class T>
struct BlockAllocator {
  using value_type = T;
  BlockAllocator() = default;
  template <class U>
  BlockAllocator(const BlockAllocator<U>&) {}  // NOLINT: rebinding
  T* allocate(size_t n) { return static_cast<T*>(ObjectBlock(n * sizeof(T), alignof(T))); }
  void deallocate(T* p, size_t n) { FreeObjectBlock(p, n * sizeof(T), alignof(T)); }
  template <class U>
  bool operator==(const BlockAllocator<U>&) const {
    return true;
  }
};
}  // namespace detail

/// Base of everything a handle can point at (scene objects and components). They and their
/// tokens live in the engine's object blocks.
class Object {
 public:
  Object() : lifeToken(std::allocate_shared<LifeToken>(detail::BlockAllocator<LifeToken>{})) {}
  static void* operator new(size_t size) { return detail::ObjectBlock(size, alignof(std::max_align_t)); }
  static void* operator new(size_t size, std::align_val_t align) {
    return detail::ObjectBlock(size, static_cast<size_t>(align));
  }
  static void* operator new(size_t, void* where) noexcept { return where; }
  static void operator delete(void* p, size_t size) { detail::FreeObjectBlock(p, size, alignof(std::max_align_t)); }
  static void operator delete(void* p, size_t size, std::align_val_t align) {
    detail::FreeObjectBlock(p, size, static_cast<size_t>(align));
  }
  static void operator delete(void*, void*) noexcept {}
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
