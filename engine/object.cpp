/*
 * Keeps the object tree: parent links, conversion between local and world values, active flags,
 * components and their named methods. Each object stores its active flag and the number of
 * colliders at or below it, so a change is pushed down the subtree or up the ancestors when it
 * happens. Activity changes settle these flags first and only then let the World enable or disable
 * the tree. Moved transforms with colliders go into one shared list for the physics service, while
 * routines and delayed calls are handed to the World.
 */
#include "engine/object.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/world.h"

namespace engine {

// ---- ObjectLayer ----

ObjectLayer& ObjectLayer::operator=(int layer) {
  if (layer == value) return *this;
  value = layer;
  // The new value is stored first, so the physics service finds the new layer when it is called.
  if (registeredColliders > 0 && moved) moved(owner);
  return *this;
}

// ---- Transform ----

std::vector<Transform*>& detail::MovedTransforms() {
  static std::vector<Transform*> moved;
  return moved;
}

Transform::~Transform() {
  // The slot is nulled, not erased: the transforms listed after it remember their own places, and
  // erasing would shift them.
  if (movedAt != 0) detail::MovedTransforms()[movedAt - 1] = nullptr;
}

void Transform::ListMoved() {
  auto& moved = detail::MovedTransforms();
  moved.push_back(this);
  // The size after the push is the place plus one, so the first entry gets 1 and 0 stays free for
  // "not listed".
  movedAt = static_cast<std::uint32_t>(moved.size());
}

void Transform::CountColliders(int delta) {
  for (GameObject* o = gameObject; o; o = o->transform.parent) o->transform.collidersBelow += delta;
}

GameObject* Transform::GetChild(int i) const {
  return i >= 0 && i < ChildCount() ? children[static_cast<size_t>(i)] : nullptr;
}

void Transform::SetParent(GameObject* newParent, bool worldPositionStays) {
  if (newParent == parent) return;
  for (GameObject* p = newParent; p; p = p->transform.parent)
    if (p == gameObject) return;  // would make a cycle
  // World values must be read before the links change, since they are computed through the old
  // parent.
  Vector3 wp = Position();
  float wr = RotationZ();
  Vector3 ws = LossyScale();
  bool wasActive = gameObject->ActiveInHierarchy();
  // The colliders below this object now count for the new ancestors instead of the old ones.
  const int below = collidersBelow;
  // Ancestors shared by the old and the new parent lose `below` here and gain it again further
  // down, so their count ends unchanged.
  if (parent) {
    std::erase(parent->transform.children, gameObject);
    if (below) parent->transform.CountColliders(-below);
  }
  parent = newParent;
  if (parent) {
    parent->transform.children.push_back(gameObject);
    if (below) parent->transform.CountColliders(below);
    if (!gameObject->keepOnLoad) gameObject->sceneName = parent->sceneName;
  }
  Touched();  // the world place of everything below may have changed
  // The flags of the whole subtree are right before any OnEnable or OnDisable runs.
  gameObject->RefreshActiveInHierarchy();
  // Without worldPositionStays the local values stay as they are, so the object takes its place
  // relative to the new parent.
  if (worldPositionStays) {
    SetPosition(wp);
    SetRotationZ(wr);
    Vector3 ps = parent ? parent->transform.LossyScale() : Vector3{1, 1, 1};
    // A world scale of 6 under a parent scale of 2 needs a local scale of 3. Where the parent's
    // scale is 0, no local value could restore it, so the world value is stored as is.
    localScale = {ps.x != 0 ? ws.x / ps.x : ws.x, ps.y != 0 ? ws.y / ps.y : ws.y, ps.z != 0 ? ws.z / ps.z : ws.z};
  }
  bool nowActive = gameObject->ActiveInHierarchy();
  // Last, so that hooks see the final place and parent. A move between two active parents runs
  // neither branch.
  if (wasActive && !nowActive) World::Get().DisableTree(gameObject);
  if (!wasActive && nowActive) World::Get().EnableTree(gameObject);
}

int Transform::GetSiblingIndex() const {
  if (!parent) return 0;
  auto& sib = parent->transform.children;
  return static_cast<int>(std::find(sib.begin(), sib.end(), gameObject) - sib.begin());
}

void Transform::SetSiblingIndex(int index) {
  if (!parent) return;
  auto& sib = parent->transform.children;
  // Removed first, so the index counts places among the remaining siblings: in A, B, C, moving A
  // to 1 gives B, A, C. Indexes out of range land at the nearest end.
  std::erase(sib, gameObject);
  index = std::clamp(index, 0, static_cast<int>(sib.size()));
  sib.insert(sib.begin() + index, gameObject);
}

namespace {

// The cosine and sine of `r` radians. Most objects are not turned: for r = +0 or -0 they are 1
// and r itself (exactly what cos and sin give), without calling either.
void CosSin(float r, float& c, float& s) {
  if (r == 0) {
    c = 1;
    s = r;
    return;
  }
  c = std::cos(r);
  s = std::sin(r);
}

}  // namespace

// Scales, turns, shifts, then lets the parent do the same up to the root. The point (1, 0) with
// scale 2, rotation 90 and position (5, 0) becomes (5, 2).
Vector3 Transform::TransformPoint(const Vector3& p) const {
  float c, s;
  CosSin(localRotationZ * Mathf::Deg2Rad, c, s);
  float sx = p.x * localScale.x, sy = p.y * localScale.y;
  Vector3 local{localPosition.x + sx * c - sy * s, localPosition.y + sx * s + sy * c,
                localPosition.z + p.z * localScale.z};
  return parent ? parent->transform.TransformPoint(local) : local;
}

// Undoes TransformPoint in reverse, from the root down: shift back, turn back, divide by scale. An
// axis scaled to 0 has lost its coordinate, so 0 is returned for it.
Vector3 Transform::InverseTransformPoint(const Vector3& world) const {
  Vector3 inParent = parent ? parent->transform.InverseTransformPoint(world) : world;
  Vector3 d = inParent - localPosition;
  float c, s;
  CosSin(-localRotationZ * Mathf::Deg2Rad, c, s);
  Vector3 rot{d.x * c - d.y * s, d.x * s + d.y * c, d.z};
  return {localScale.x != 0 ? rot.x / localScale.x : 0, localScale.y != 0 ? rot.y / localScale.y : 0,
          localScale.z != 0 ? rot.z / localScale.z : 0};
}

void Transform::SetPosition(const Vector3& world) {
  localPosition = parent ? parent->transform.InverseTransformPoint(world) : world;
}

// Angles are summed without wrapping: 270 under a parent at 180 gives 450.
float Transform::RotationZ() const { return parent ? parent->transform.RotationZ() + localRotationZ : localRotationZ; }

void Transform::SetRotationZ(float worldDegrees) {
  localRotationZ = parent ? worldDegrees - parent->transform.RotationZ() : worldDegrees;
}

// Multiplies axis by axis and ignores rotation, so it is inexact for a turned object under an
// unevenly scaled parent.
Vector3 Transform::LossyScale() const {
  if (!parent) return localScale;
  Vector3 p = parent->transform.LossyScale();
  return {p.x * localScale.x, p.y * localScale.y, p.z * localScale.z};
}

Vector2 Transform::Up() const {
  float r = RotationZ() * Mathf::Deg2Rad;
  // This is (0, 1) turned by r: at 90 degrees it is (-1, 0). Scale has no influence.
  return {-std::sin(r), std::cos(r)};
}

Vector2 Transform::Right() const {
  float r = RotationZ() * Mathf::Deg2Rad;
  return {std::cos(r), std::sin(r)};
}

// ---- Component ----

Component::Component() = default;
Component::~Component() = default;

// Needs gameObject, which AttachComponent sets after construction; a component's constructor
// cannot use it.
Transform& Component::transform() const { return gameObject->transform; }

void Component::SetEnabled(bool value) {
  if (isEnabled == value) return;
  isEnabled = value;
  // Comes before the early return below, so that physics also hears of changes on hidden or not
  // yet awoken colliders.
  if ((work & detail::kCollider2D) && gameObject) detail::CollidersEligibilityChanged(gameObject);
  if (!awoken || !gameObject->ActiveInHierarchy()) return;
  if (value && !enableCalled) {
    World::Get().MarkEnabled(this);
    OnEnable();
  } else if (!value && enableCalled) {
    World::Get().MarkDisabled(this);
    OnDisable();
  }
}

RoutineHandle Component::StartCoroutine(Routine routine) {
  auto state = routine.Release();
  if (!state) return {};
  if (!gameObject || !gameObject->ActiveInHierarchy() || destroyPending) {
    // A hidden object cannot run routines; the frame is dropped unstarted.
    Log("routine refused: object '" + (gameObject ? gameObject->name : std::string("?")) + "' is inactive");
    return {};
  }
  return World::Get().StartRoutine(this, std::move(state));
}

void Component::StopCoroutine(RoutineHandle& handle) { handle.Stop(); }

void Component::StopAllCoroutines() { World::Get().StopRoutinesOf(this); }

void Component::RegisterMethod(const std::string& name, std::function<void()> fn) {
  // Wrapped to ignore the argument, so both forms share one map. Registering a name again replaces
  // its method.
  methods[name] = [f = std::move(fn)](const CallArg&) { f(); };
}

void Component::RegisterMethod(const std::string& name, std::function<void(const CallArg&)> fn) {
  methods[name] = std::move(fn);
}

bool Component::HasMethod(const std::string& name) const { return methods.count(name) != 0; }

bool Component::CallMethod(const std::string& name, const CallArg& arg) {
  auto it = methods.find(name);
  if (it == methods.end()) return false;
  auto fn = it->second;  // the call may register or remove methods
  fn(arg);
  return true;
}

void Component::Invoke(const std::string& name, float delay) { World::Get().ScheduleCall(this, name, delay, -1); }

void Component::InvokeRepeating(const std::string& name, float delay, float rate) {
  // Invoke passes -1 to mean a single call, so a negative rate is raised to 0 to stay a repeating
  // one.
  World::Get().ScheduleCall(this, name, delay, rate < 0 ? 0 : rate);
}

void Component::CancelInvoke(const std::string& name) { World::Get().CancelCalls(this, &name); }
void Component::CancelInvoke() { World::Get().CancelCalls(this, nullptr); }
bool Component::IsInvoking(const std::string& name) const { return World::Get().HasCall(this, name); }

// ---- GameObject ----

GameObject::GameObject(std::string n) : name(std::move(n)) {}
GameObject::~GameObject() = default;

void GameObject::RefreshActiveInHierarchy() {
  // The parent's stored flag is enough, because the recursion goes from the top down and the
  // parent is already up to date.
  const bool now = isActiveSelf && (!transform.parent || transform.parent->activeInHierarchy);
  if (now == activeInHierarchy) return;  // then no descendant's flag changes either
  activeInHierarchy = now;
  detail::CollidersEligibilityChanged(this);
  for (GameObject* ch : transform.children) ch->RefreshActiveInHierarchy();
}

void GameObject::SetActive(bool value) {
  if (isActiveSelf == value) return;
  bool was = ActiveInHierarchy();
  isActiveSelf = value;
  RefreshActiveInHierarchy();
  bool now = ActiveInHierarchy();
  // Under a hidden parent `was` and `now` are both false, so only the object's own flag changes
  // and no hook runs.
  if (was && !now) World::Get().DisableTree(this);
  if (!was && now) World::Get().EnableTree(this);
}

void GameObject::AttachComponent(std::unique_ptr<Component> c, std::uint8_t work) {
  static std::uint64_t nextOrder = 0;
  Component* raw = c.get();
  raw->gameObject = this;
  raw->work = work;
  raw->order = ++nextOrder;
  components.push_back(std::move(c));
  // Must precede WakeComponent: code run there may look up siblings, and the new version makes
  // GetComponent drop its kept answers.
  ++componentsVersion;
  if (ActiveInHierarchy()) World::Get().WakeComponent(raw);
}

bool GameObject::SendMessage(const std::string& method, const CallArg& arg) {
  bool any = false;
  // Index loop: a called method may add components to this object.
  for (size_t i = 0; i < components.size(); ++i) {
    // The pointer stays good if the vector grows during the call, since each component is
    // allocated on its own. Components added by a call are reached too.
    Component* c = components[i].get();
    if (c->destroyPending) continue;
    if (c->CallMethod(method, arg)) any = true;
  }
  return any;
}

// Each path part matches direct children only. If the first child named "a" has no "b", the search
// for "a/b" goes on with the next child named "a".
GameObject* GameObject::Find(const std::string& path) const {
  auto slash = path.find('/');
  std::string head = path.substr(0, slash);
  for (GameObject* ch : transform.children) {
    if (ch->destroyPending || ch->name != head) continue;
    if (slash == std::string::npos) return ch;
    if (GameObject* found = ch->Find(path.substr(slash + 1))) return found;
  }
  return nullptr;
}

}  // namespace engine
