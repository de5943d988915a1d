#pragma once
// Scene objects, their transforms and components.
//
// Lifecycle of a component: Awake when created on an active object (else at the object's first
// activation), OnEnable, Start once before its first Update, Update / FixedUpdate / LateUpdate every
// frame while active and enabled, OnDisable, OnDestroy at the end of the frame in which Destroy was
// called. Objects update in creation order, components in the order they were added.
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

namespace engine {

class GameObject;
class Component;

/// The optional argument of a named call (animation events, button action lists, SendMessage).
using CallArg = std::variant<std::monostate, int, float, bool, std::string, Ref<GameObject>>;

class Transform {
 public:
  explicit Transform(GameObject* owner) : gameObject(owner) {}

  Vector3 localPosition;
  float localRotationZ = 0;  // degrees, counter-clockwise
  Vector3 localScale{1, 1, 1};

  GameObject* Parent() const { return parent; }
  const std::vector<GameObject*>& Children() const { return children; }
  int ChildCount() const { return static_cast<int>(children.size()); }
  GameObject* GetChild(int i) const;
  /// Reparents; with `worldPositionStays` the world position, rotation and scale are kept.
  void SetParent(GameObject* newParent, bool worldPositionStays = true);
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);

  Vector3 Position() const;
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
  GameObject* parent = nullptr;
  std::vector<GameObject*> children;
};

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

  // Lifecycle hooks.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void Update() {}
  virtual void FixedUpdate() {}
  virtual void LateUpdate() {}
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
  template <class T> T* GetComponent() const;
  template <class T> T* GetComponentInParent() const;
  template <class T> T* GetComponentInChildren(bool includeInactive = false) const;

 private:
  friend class GameObject;
  friend class World;
  bool isEnabled = true;
  bool awoken = false;
  bool started = false;
  bool enableCalled = false;  // OnEnable ran without a matching OnDisable
  bool destroyPending = false;
  bool destroyHandled = false;
  std::unordered_map<std::string, std::function<void(const CallArg&)>> methods;
};

class GameObject : public Object {
 public:
  explicit GameObject(std::string name);
  ~GameObject() override;

  std::string name;
  std::string tag = "Untagged";
  int layer = 0;
  Transform transform{this};

  bool activeSelf() const { return isActiveSelf; }
  bool ActiveInHierarchy() const;
  /// Shows or hides the object; hiding disables its components (and stops their routines).
  void SetActive(bool value);

  template <class T, class... A>
  T* AddComponent(A&&... args) {
    auto c = std::make_unique<T>(std::forward<A>(args)...);
    T* raw = c.get();
    AttachComponent(std::move(c));
    return raw;
  }
  template <class T>
  T* GetComponent() const {
    for (const auto& c : components)
      if (!c->destroyPending)
        if (auto* t = dynamic_cast<T*>(c.get())) return t;
    return nullptr;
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
  /// The scene this object belongs to ("DontDestroyOnLoad" for app-wide objects).
  const std::string& SceneName() const { return sceneName; }

 private:
  friend class World;
  friend class Transform;
  friend class Component;
  void AttachComponent(std::unique_ptr<Component> c);
  template <class T>
  void CollectInChildren(std::vector<T*>& out, bool includeInactive) const {
    if (!includeInactive && !ActiveInHierarchy()) return;
    for (auto* t : GetComponents<T>()) out.push_back(t);
    for (GameObject* ch : transform.Children()) ch->CollectInChildren<T>(out, includeInactive);
  }
  bool isActiveSelf = true;
  bool destroyPending = false;
  bool destroyHandled = false;
  bool keepOnLoad = false;
  std::string sceneName;
  std::vector<std::unique_ptr<Component>> components;
};

template <class T> T* Component::GetComponent() const { return gameObject->GetComponent<T>(); }
template <class T> T* Component::GetComponentInParent() const { return gameObject->GetComponentInParent<T>(); }
template <class T> T* Component::GetComponentInChildren(bool includeInactive) const {
  return gameObject->GetComponentInChildren<T>(includeInactive);
}

}  // namespace engine
