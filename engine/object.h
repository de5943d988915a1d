#pragma once
// Scene objects, their transforms and components.
//
// Lifecycle of a component: Awake when created on an active object (else at the object's first
// activation), OnEnable, Start once before its first Update, Update / FixedUpdate / LateUpdate every
// frame while active and enabled, OnDisable, OnDestroy at the end of the frame in which Destroy was
// called. Objects update in creation order, components in the order they were added.
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <unordered_map>
#include <variant>
#include <vector>

#include "engine/handle.h"
#include "engine/math.h"
#include "engine/routine.h"
#include "engine/tracked.h"

namespace engine {

class GameObject;
class Component;
class Collider2D;
class PhysicsScene2D;

namespace detail {
// One address per type, the key of GetComponent's kept answers.
template <class T>
inline constexpr char kLookupKey = 0;

// Which per-frame hooks a component type overrides: a type that inherits Component's empty
// Update is never visited by the update sweep (and likewise for the fixed and late sweeps).
enum Work : std::uint8_t { kFixedWork = 1, kUpdateWork = 2, kLateWork = 4, kCollider2D = 8, kPrefetchWork = 16 };
template <class T>
constexpr std::uint8_t WorkOf() {
  // An inherited hook's address has Component's member type; an override (or one hidden from
  // view) does not, and counts as work.
  std::uint8_t w = 0;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::FixedUpdate), void (Component::*)()>; })
    w |= kFixedWork;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::Update), void (Component::*)()>; }) w |= kUpdateWork;
  if constexpr (!requires { requires std::is_same_v<decltype(&T::LateUpdate), void (Component::*)()>; }) w |= kLateWork;
  if constexpr (std::is_base_of_v<Collider2D, T>) w |= kCollider2D;  // found by the physics service
  if constexpr (!requires {
                  requires std::is_same_v<decltype(&T::PrefetchUpdate), void (Component::*)() const>;
                })
    w |= kPrefetchWork;
  return w;
}
}  // namespace detail

/// The optional argument of a named call (animation events, button action lists, SendMessage).
using CallArg = std::variant<std::monostate, int, float, bool, std::string, Ref<GameObject>>;

/// An object's physics layer (0..31). Reads and writes like an int; a write that changes it moves
/// the object's registered 2D colliders to that layer's query list at once, so queries never need
/// to look for layer changes.
class ObjectLayer {
 public:
  explicit ObjectLayer(GameObject* owner) : owner(owner) {}
  ObjectLayer(const ObjectLayer&) = delete;  // bound to its object
  operator int() const { return value; }     // NOLINT: reads as the layer number
  ObjectLayer& operator=(int layer);
  /// Takes the other object's layer number (`a->layer = b->layer = n`).
  ObjectLayer& operator=(const ObjectLayer& other) { return *this = other.value; }

 private:
  friend class PhysicsScene2D;
  GameObject* owner;
  int value = 0;
  int registeredColliders = 0;                         // kept by the physics service
  Collider2D* soleCollider = nullptr;                  // the one registered, when it is known
  static inline void (*moved)(GameObject*) = nullptr;  // set by the physics service
};

class Transform;

/// The local values of a transform. They read and write like a Vector3 and a float (see
/// engine/tracked.h); every write tells the transform, which tells the physics service when a
/// registered 2D collider sits on it or below it.
struct TransformLocals {
  TrackedVector3<TransformLocals, 0> localPosition{kTrackedInit, {}};
  TrackedFloat<TransformLocals, 12> localRotationZ{kTrackedInit, 0};  // degrees, counter-clockwise
  TrackedVector3<TransformLocals, 16> localScale{kTrackedInit, {1, 1, 1}};

  inline void Touched();  // after Transform
};

class Transform : public TransformLocals {
 public:
  explicit Transform(GameObject* owner) : gameObject(owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;
  ~Transform();

  GameObject* Parent() const { return parent; }
  const std::vector<GameObject*>& Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  GameObject* GetChild(int i) const;
  /// Reparents; with `worldPositionStays` the world position, rotation and scale are kept.
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);

  Vector3 Position() const;  // inline, after GameObject
  void SetPosition(const Vector3& world);
  float RotationZ() const;  // world z rotation in degrees
  void SetRotationZ(float worldDegrees);
  Vector3 LossyScale() const;
  Vector3 TransformPoint(const Vector3& local) const;
  Vector3 InverseTransformPoint(const Vector3& world) const;
  /// The object's local up (+y) direction in world space.
  Vector2 Up() const;
  Vector2 Right() const;

  GameObject* gameObject;

 private:
  friend class GameObject;
  friend class World;
  friend class PhysicsScene2D;
  friend struct TransformLocals;
  // A write of a local value, or a new parent: listed for the physics service once (until it has
  // looked) when a registered collider is on this object or below it.
  void Touched() {
    if (movedAt == 0 && collidersBelow > 0) ListMoved();
  }
  void ListMoved();
  /// Adds `delta` to the collider count of this object and every ancestor.
  void CountColliders(int delta);
  GameObject* parent = nullptr;
  std::vector<GameObject*> children;
  std::uint32_t movedAt = 0;  // 1 + its place in the list of moved transforms; 0 while not listed
  int collidersBelow = 0;     // registered 2D colliders on this object and its descendants
};

inline void TransformLocals::Touched() { static_cast<Transform*>(this)->Touched(); }

namespace detail {
/// The transforms written since the physics service last looked (null where one was destroyed).
std::vector<Transform*>& MovedTransforms();
/// Tells the physics service that the object's colliders may have been enabled, disabled, shown,
/// hidden or marked destroyed (physics.cpp): queries skip those not active and enabled.
void CollidersEligibilityChanged(GameObject* go);
}  // namespace detail

class Component : public Object {
 public:
  Component();
  ~Component() override;

  GameObject* gameObject = nullptr;
  Transform& transform() const;

  /// A disabled component gets no Update calls; its routines keep running.
  bool enabled() const { return isEnabled; }
  void SetEnabled(bool value);
  /// Enabled and on an object active in the hierarchy.
  bool IsActiveAndEnabled() const;
  /// Increases with every component added, over all objects: on one object, the order added.
  std::uint64_t AddedOrder() const { return order; }

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
  /// Called a few components ahead of Update in the update sweep, for the parts of a crowd whose
  /// Update reads other objects: touch nothing, only prefetch what Update will read (the sweep
  /// overlaps the memory reads of many components). Only types that override it are asked.
  virtual void PrefetchUpdate() const {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}

  // Routines.
  RoutineHandle StartCoroutine(Routine routine);
  void StopCoroutine(RoutineHandle& handle);
  void StopAllCoroutines();

  // Named methods: the names animation events, button action lists and delayed calls use.
  void RegisterMethod(const std::string& name, std::function<void()> fn);
  void RegisterMethod(const std::string& name, std::function<void(const CallArg&)> fn);
  bool HasMethod(const std::string& name) const;
  /// Calls the named method; false when this component has none of that name.
  bool CallMethod(const std::string& name, const CallArg& arg = {});
  /// Calls the named method after `delay` seconds of game time (survives hiding, ends with the object).
  void Invoke(const std::string& name, float delay);
  /// Calls it after `delay`, then every `rate` seconds of game time.
  void InvokeRepeating(const std::string& name, float delay, float rate);
  void CancelInvoke(const std::string& name);
  void CancelInvoke();
  bool IsInvoking(const std::string& name) const;

  // Finding siblings and relatives.
  template <class T>
  T* GetComponent() const;
  template <class T>
  T* GetComponentInParent() const;
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const;

 private:
  friend class GameObject;
  friend class World;
  friend class PhysicsScene2D;
  bool isEnabled = true;
  bool awoken = false;
  bool started = false;
  bool enableCalled = false;  // OnEnable ran without a matching OnDisable
  bool destroyPending = false;
  bool destroyHandled = false;
  bool startQueued = false;  // waiting in the world's start queue
  std::uint8_t work = 0;     // detail::Work bits of the hooks its type overrides
  std::uint8_t listed = 0;   // detail::Work bits of the world's sweep lists it is in
  std::uint64_t order = 0;   // creation order among all components
  std::uint64_t wakeOrder = 0;
  // Its routines (some may have ended), so that stopping them visits only these.
  std::vector<std::weak_ptr<RoutineState>> routines;
  size_t routinesPruneAt = 8;
  FrameStep* frameStep = nullptr;  // its running step (a routine's tail), if any
  int scheduledCalls = 0;  // entries of the world's delayed-call list that name it
  std::unordered_map<std::string, std::function<void(const CallArg&)>> methods;
};

class GameObject : public Object {
 public:
  explicit GameObject(std::string name);
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  ObjectLayer layer{this};
  Transform transform{this};

  bool activeSelf() const { return isActiveSelf; }
  /// Prefetches the lines of its transform and its flags; reads nothing (a stale pointer is fine).
  void Prefetch() const {
    __builtin_prefetch(&transform);
    __builtin_prefetch(&transform.parent);
    __builtin_prefetch(&isActiveSelf);
  }
  /// Active itself and every ancestor active (a stored flag, kept by SetActive and SetParent).
  bool ActiveInHierarchy() const { return activeInHierarchy; }
  /// Shows or hides the object; hiding disables its components (and stops their routines).
  void SetActive(bool value);

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c), detail::WorkOf<T>());
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    // Parts look their siblings up again and again (at every death, spawn and hit): the last few
    // answers are kept until the component list changes (an add, a destroy, a removal), so a
    // repeated lookup skips the casts over every component.
    const void* const key = &detail::kLookupKey<T>;
    if (lookupsVersion != componentsVersion) ForgetLookups();
    Lookup& kept = lookups[(reinterpret_cast<std::uintptr_t>(key) * 0x9E3779B97F4A7C15ull) >> 62];
    if (kept.key == key) return static_cast<T*>(kept.found);
    T* found = nullptr;
    for (const auto& c : components)
      if (!c->destroyPending)
        if ((found = dynamic_cast<T*>(c.get()))) break;
    kept = {key, const_cast<void*>(static_cast<const void*>(found))};
    return found;
  }
  template <class T>
  std::vector<T*> GetComponents() const {
    std::vector<T*> out;
    for (const auto& c : components)
      if (!c->destroyPending)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    return out;
  }
  template <class T>
  T* GetComponentInParent() const {
    for (const GameObject* o = this; o; o = o->transform.Parent())
      if (auto* t = o->GetComponent<T>()) return t;
    return nullptr;
  }
  /// Depth-first, this object first; hidden objects only with `includeInactive`.
  template <class T>
  T* GetComponentInChildren(bool includeInactive = false) const {
    if (!includeInactive && !ActiveInHierarchy()) return nullptr;
    if (auto* t = GetComponent<T>()) return t;
    for (GameObject* ch : transform.Children())
      if (auto* t = ch->GetComponentInChildren<T>(includeInactive)) return t;
    return nullptr;
  }
  template <class T>
  std::vector<T*> GetComponentsInChildren(bool includeInactive = false) const {
    std::vector<T*> out;
    CollectInChildren<T>(out, includeInactive);
    return out;
  }
  const std::vector<std::unique_ptr<Component>>& Components() const { return components; }

  /// Calls the named method on every component that has it; false when none did.
  bool SendMessage(const std::string& method, const CallArg& arg = {});
  /// Finds a descendant by name ("a/b" walks a path), hidden ones included.
  GameObject* Find(const std::string& path) const;

  bool IsDestroyPending() const { return destroyPending; }
  /// Increases with every object made: the order objects update in.
  std::uint64_t CreationOrder() const { return order; }
  /// Changes whenever a component is added to the object or removed from it.
  std::uint32_t ComponentsVersion() const { return componentsVersion; }
  /// The scene this object belongs to ("DontDestroyOnLoad" for app-wide objects).
  const std::string& SceneName() const { return sceneName; }

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  void AttachComponent(std::unique_ptr<Component> c, std::uint8_t work);
  /// Recomputes the stored active-in-hierarchy flag of this object and its subtree.
  void RefreshActiveInHierarchy();
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (const auto& c : components)
      if (!c->destroyPending)
        if (auto* t = dynamic_cast<T*>(c.get())) out.push_back(t);
    for (GameObject* ch : transform.Children()) ch->CollectInChildren<T>(out, includeInactive);
  }
  bool isActiveSelf = true;
  bool activeInHierarchy = true;
  bool destroyPending = false;
  bool destroyHandled = false;
  bool keepOnLoad = false;
  std::uint64_t order = 0;  // creation order among all objects
  std::uint32_t componentsVersion = 0;
  std::string sceneName;
  std::vector<std::unique_ptr<Component>> components;
  // The kept answers of GetComponent, valid while lookupsVersion is componentsVersion.
  struct Lookup {
    const void* key = nullptr;
    void* found = nullptr;
  };
  static constexpr size_t kLookupSlots = 4;  // the slot is the top two bits of a hash
  void ForgetLookups() const {
    for (Lookup& l : lookups) l = {};
    lookupsVersion = componentsVersion;
  }
  mutable Lookup lookups[kLookupSlots];
  mutable std::uint32_t lookupsVersion = 0;
};

// A root object's world position is its local one: no call for the commonest case.
inline Vector3 Transform::Position() const {
  return parent ? parent->transform.TransformPoint(localPosition) : localPosition.Get();
}

inline bool Component::IsActiveAndEnabled() const {
  return isEnabled && gameObject && !destroyPending && gameObject->ActiveInHierarchy();
}
template <class T>
T* Component::GetComponent() const {
  return gameObject->GetComponent<T>();
}
template <class T>
T* Component::GetComponentInParent() const {
  return gameObject->GetComponentInParent<T>();
}
template <class T>
T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine
