#include "engine/world.h"

#include <algorithm>
#include <chrono>

#include "engine/log.h"

namespace engine {

float Time::timeScale = 1.f;
float Time::deltaTime = 0.f;
float Time::unscaledDeltaTime = 0.f;
double Time::time = 0;
double Time::unscaledTime = 0;
long Time::frameCount = 0;

namespace {
constexpr double kClockEpsilon = 1e-6;  // sums of 0.02 s steps land a hair below round numbers
const std::string kKeepScene = "DontDestroyOnLoad";

using Clock = std::chrono::steady_clock;
double Since(Clock::time_point t0) { return std::chrono::duration<double>(Clock::now() - t0).count(); }
}  // namespace

World& World::Get() {
  static World world;
  return world;
}

GameObject* World::CreateObject(const std::string& name, GameObject* parent, bool active) {
  auto obj = std::make_unique<GameObject>(name);
  GameObject* raw = obj.get();
  raw->isActiveSelf = active;
  raw->sceneName = currentScene;
  objects.push_back(std::move(obj));
  if (parent) raw->transform.SetParent(parent, false);
  return raw;
}

void World::BeginBatch() { ++batchDepth; }

void World::EndBatch() {
  if (batchDepth <= 0 || --batchDepth > 0) return;
  // Wake in creation order. A prefab instantiated by an Awake ends its own batch and wakes at once,
  // so each batch wakes only what was queued before it ended.
  while (!pendingWake.empty()) {
    auto batch = std::move(pendingWake);
    pendingWake.clear();
    for (auto& ref : batch) {
      Component* c = ref.Get();
      if (c && !c->awoken && c->gameObject->ActiveInHierarchy()) WakeComponent(c);
    }
  }
}

void World::WakeComponent(Component* c) {
  if (c->awoken || c->destroyPending) return;
  if (batchDepth > 0) {
    pendingWake.emplace_back(c);
    return;
  }
  c->awoken = true;
  c->Awake();
  pendingStart.emplace_back(c);
  // An object that destroyed itself in Awake (a later copy of an app-wide service) is not enabled.
  if (c->IsAlive() && c->isEnabled && !c->destroyPending && !c->gameObject->destroyPending &&
      c->gameObject->ActiveInHierarchy() && !c->enableCalled) {
    c->enableCalled = true;
    c->OnEnable();
  }
}

void World::WakeObjectTree(GameObject* obj) {
  for (size_t i = 0; i < obj->components.size(); ++i) WakeComponent(obj->components[i].get());
}

void World::EnableTree(GameObject* obj) {
  for (size_t i = 0; i < obj->components.size(); ++i) {
    Component* c = obj->components[i].get();
    if (c->destroyPending) continue;
    if (!c->awoken) {
      WakeComponent(c);
    } else if (c->isEnabled && !c->enableCalled) {
      c->enableCalled = true;
      c->OnEnable();
    }
  }
  auto children = obj->transform.children;  // enabling may reparent
  for (GameObject* ch : children)
    if (ch->isActiveSelf) EnableTree(ch);
}

void World::DisableTree(GameObject* obj) {
  for (size_t i = 0; i < obj->components.size(); ++i) {
    Component* c = obj->components[i].get();
    StopRoutinesOf(c);
    if (c->enableCalled) {
      c->enableCalled = false;
      c->OnDisable();
    }
  }
  auto children = obj->transform.children;
  for (GameObject* ch : children)
    if (ch->isActiveSelf) DisableTree(ch);
}

void World::MarkDestroy(GameObject* obj) {
  obj->destroyPending = true;
  for (GameObject* ch : obj->transform.children) MarkDestroy(ch);
}

void World::Destroy(GameObject* obj) {
  if (!obj || obj->destroyPending) return;
  MarkDestroy(obj);
  destroyQueued = true;
}

void World::Destroy(Component* c) {
  if (!c || c->destroyPending) return;
  c->destroyPending = true;
  destroyQueued = true;
}

void World::DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  GameObject* root = obj;
  while (root->transform.parent) root = root->transform.parent;
  root->keepOnLoad = true;
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->sceneName = kKeepScene;
    for (GameObject* ch : o->transform.children) stack.push_back(ch);
  }
}

void World::DestroyNow(GameObject* obj) {
  // Disable first (the whole subtree), then each component's OnDestroy, parents before children.
  if (obj->ActiveInHierarchy()) DisableTree(obj);
  std::vector<GameObject*> order{obj};
  for (size_t i = 0; i < order.size(); ++i)
    for (GameObject* ch : order[i]->transform.children) order.push_back(ch);
  for (GameObject* o : order) {
    o->destroyPending = true;
    for (size_t i = 0; i < o->components.size(); ++i) {
      Component* c = o->components[i].get();
      StopRoutinesOf(c);
      CancelCalls(c, nullptr);
      if (c->awoken) c->OnDestroy();
    }
  }
}

void World::Flush() {
  // Destroy hooks may destroy more; repeat until nothing new is marked (bounded against loops).
  for (int pass = 0; destroyQueued && pass < 16; ++pass) {
    destroyQueued = false;
    std::vector<GameObject*> roots;
    for (const auto& o : objects) {
      if (o->destroyPending && !o->destroyHandled) {
        GameObject* p = o->transform.parent;
        if (!p || !p->destroyPending) roots.push_back(o.get());
      }
    }
    for (GameObject* r : roots) {
      DestroyNow(r);
      std::vector<GameObject*> stack{r};
      while (!stack.empty()) {
        GameObject* o = stack.back();
        stack.pop_back();
        o->destroyHandled = true;
        for (GameObject* ch : o->transform.children) stack.push_back(ch);
      }
      if (r->transform.parent) std::erase(r->transform.parent->transform.children, r);
      r->transform.parent = nullptr;
    }
    // Components destroyed on their own.
    for (const auto& o : objects) {
      if (o->destroyPending) continue;
      for (size_t i = 0; i < o->components.size(); ++i) {
        Component* c = o->components[i].get();
        if (!c->destroyPending || c->destroyHandled) continue;
        c->destroyHandled = true;
        StopRoutinesOf(c);
        CancelCalls(c, nullptr);
        if (c->enableCalled) {
          c->enableCalled = false;
          c->OnDisable();
        }
        if (c->awoken) c->OnDestroy();
      }
    }
  }
  for (const auto& o : objects)
    if (!o->destroyPending)
      std::erase_if(o->components, [](const std::unique_ptr<Component>& c) { return c->destroyPending; });
  std::erase_if(objects, [](const std::unique_ptr<GameObject>& o) { return o->destroyPending; });
  std::erase_if(pendingStart, [](const Ref<Component>& r) { return !r; });
}

GameObject* World::Find(const std::string& name, bool includeInactive) const {
  for (const auto& o : objects)
    if (!o->destroyPending && o->name == name && (includeInactive || o->ActiveInHierarchy())) return o.get();
  return nullptr;
}

GameObject* World::FindWithTag(const std::string& tag, bool includeInactive) const {
  for (const auto& o : objects)
    if (!o->destroyPending && o->tag == tag && (includeInactive || o->ActiveInHierarchy())) return o.get();
  return nullptr;
}

std::vector<GameObject*> World::FindAllWithTag(const std::string& tag, bool includeInactive) const {
  std::vector<GameObject*> out;
  for (const auto& o : objects)
    if (!o->destroyPending && o->tag == tag && (includeInactive || o->ActiveInHierarchy())) out.push_back(o.get());
  return out;
}

void World::AddPhaseHook(Phase phase, std::function<void()> fn) { hooks[static_cast<int>(phase)].push_back(std::move(fn)); }

void World::RunHooks(Phase p) {
  for (auto& h : hooks[static_cast<int>(p)]) h();
}

void World::RunStarts() {
  auto batch = std::move(pendingStart);
  pendingStart.clear();
  for (auto& ref : batch) {
    Component* c = ref.Get();
    // An object destroyed before its first frame (a later copy of an app-wide service) never starts.
    if (!c || c->started || c->destroyPending || c->gameObject->destroyPending) continue;
    if (!c->IsActiveAndEnabled()) {
      pendingStart.push_back(ref);  // starts once it is shown or enabled
      continue;
    }
    c->started = true;
    c->Start();
  }
}

void World::ScheduleCall(Component* target, const std::string& name, float delay, float rate) {
  DelayedCall d;
  d.target = target;
  d.name = name;
  d.at = Time::time + delay;
  d.rate = rate;
  d.minFrame = Time::frameCount + 1;
  calls.push_back(std::move(d));
}

void World::CancelCalls(const Component* target, const std::string* name) {
  for (auto& d : calls)
    if (d.target.Raw() == target && (!name || d.name == *name)) d.cancelled = true;
}

bool World::HasCall(const Component* target, const std::string& name) const {
  for (const auto& d : calls)
    if (!d.cancelled && d.target.Raw() == target && d.target && d.name == name) return true;
  return false;
}

void World::RunCalls() {
  size_t n = calls.size();
  for (size_t i = 0; i < n; ++i) {
    DelayedCall& d = calls[i];
    if (d.cancelled) continue;
    Component* c = d.target.Get();
    if (!c || c->destroyPending) {
      d.cancelled = true;
      continue;
    }
    if (Time::frameCount < d.minFrame || Time::time + kClockEpsilon < d.at) continue;
    std::string name = d.name;
    if (d.rate < 0) {
      d.cancelled = true;
    } else {
      d.at += d.rate;
      d.minFrame = Time::frameCount + 1;
    }
    if (!c->CallMethod(name)) Log("delayed call: no method '" + name + "' on '" + c->gameObject->name + "'");
    // `calls` may have grown inside the call; `d` is not used after this point.
  }
  std::erase_if(calls, [](const DelayedCall& d) { return d.cancelled; });
}

RoutineHandle World::StartRoutine(Component* owner, std::shared_ptr<RoutineState> state) {
  state->owner = owner;
  state->ownerToken = owner->Token();
  state->released = true;
  routines.push_back(state);
  RoutineHandle handle{std::weak_ptr<RoutineState>(state)};
  state->running = true;
  state->handle.resume();
  state->running = false;
  return handle;
}

void World::StopRoutinesOf(const Component* owner) {
  for (auto& r : routines)
    if (r->owner == owner) r->stopped = true;
}

bool World::ResumeIfDue(const std::shared_ptr<RoutineState>& r, bool endOfFrame) {
  if (r->done || r->stopped || r->running) return false;
  auto token = r->ownerToken.lock();
  if (!token || !token->alive || !r->owner->gameObject->ActiveInHierarchy()) {
    r->stopped = true;
    return false;
  }
  const WaitSpec& w = r->wait;
  bool due = false;
  if (endOfFrame) {
    due = w.kind == WaitKind::EndOfFrame && Time::frameCount >= w.minFrame;
  } else if (Time::frameCount >= w.minFrame || w.kind == WaitKind::Child) {
    switch (w.kind) {
      case WaitKind::None: due = true; break;
      case WaitKind::GameSeconds: due = Time::time + kClockEpsilon >= w.until; break;
      case WaitKind::RealSeconds: due = Time::unscaledTime + kClockEpsilon >= w.until; break;
      case WaitKind::NextFrame: due = true; break;
      case WaitKind::EndOfFrame: due = false; break;
      case WaitKind::Until: due = !w.predicate || w.predicate(); break;
      case WaitKind::While: due = !w.predicate || !w.predicate(); break;
      case WaitKind::Child: due = !w.child || w.child->done || w.child->stopped; break;
    }
  }
  if (!due) return false;
  r->wait = WaitSpec{};
  r->running = true;
  r->handle.resume();
  r->running = false;
  return true;
}

void World::RunRoutines(bool endOfFrame) {
  size_t n = routines.size();
  for (size_t i = 0; i < n; ++i) {
    auto r = routines[i];  // copy: resuming may start routines and grow the list
    ResumeIfDue(r, endOfFrame);
  }
  std::erase_if(routines, [](const std::shared_ptr<RoutineState>& r) { return (r->done || r->stopped) && !r->running; });
}

void World::StepAsyncLoads() {
  for (auto& op : asyncLoads) {
    if (op->isDone) continue;
    if (op->progress < 0.9f) {
      op->progress = std::min(0.9f, op->progress + 0.3f);
      if (op->progress > 0.89f) op->progress = 0.9f;
    } else if (op->allowSceneActivation) {
      RequestLoad(op->sceneName);
    }
  }
}

void World::Frame() {
  auto t0 = Clock::now();
  inFrame = true;
  ++Time::frameCount;
  Time::unscaledDeltaTime = Time::frameSeconds;
  Time::deltaTime = Time::frameSeconds * Time::timeScale;
  Time::time += 0.02 * static_cast<double>(Time::timeScale);
  Time::unscaledTime += 0.02;

  auto t = Clock::now();
  RunHooks(Phase::Input);
  StepAsyncLoads();
  profile.input = Since(t);

  t = Clock::now();
  RunStarts();
  fixedAccumulator += 0.02 * static_cast<double>(Time::timeScale);
  while (fixedAccumulator + kClockEpsilon >= Time::fixedDeltaTime) {
    fixedAccumulator -= Time::fixedDeltaTime;
    size_t n = objects.size();
    for (size_t i = 0; i < n; ++i) {
      GameObject* o = objects[i].get();
      if (!o->ActiveInHierarchy()) continue;
      size_t m = o->components.size();
      for (size_t j = 0; j < m; ++j) {
        Component* c = o->components[j].get();
        if (c->started && c->isEnabled && o->isActiveSelf) c->FixedUpdate();
      }
    }
  }
  if (fixedAccumulator < 0) fixedAccumulator = 0;
  profile.fixed = Since(t);

  t = Clock::now();
  size_t n = objects.size();
  for (size_t i = 0; i < n; ++i) {
    GameObject* o = objects[i].get();
    if (!o->ActiveInHierarchy()) continue;
    size_t m = o->components.size();
    for (size_t j = 0; j < m; ++j) {
      Component* c = o->components[j].get();
      // Re-check: an earlier component of this object may have hidden it.
      if (c->started && c->isEnabled && o->isActiveSelf && c->enableCalled) c->Update();
    }
  }
  profile.update = Since(t);

  t = Clock::now();
  RunCalls();
  profile.calls = Since(t);
  t = Clock::now();
  RunRoutines(false);
  profile.routines = Since(t);
  t = Clock::now();
  RunHooks(Phase::Animation);
  profile.animation = Since(t);

  t = Clock::now();
  n = objects.size();
  for (size_t i = 0; i < n; ++i) {
    GameObject* o = objects[i].get();
    if (!o->ActiveInHierarchy()) continue;
    size_t m = o->components.size();
    for (size_t j = 0; j < m; ++j) {
      Component* c = o->components[j].get();
      if (c->started && c->isEnabled && o->isActiveSelf && c->enableCalled) c->LateUpdate();
    }
  }
  profile.late = Since(t);

  t = Clock::now();
  RunHooks(Phase::Draw);
  profile.draw = Since(t);
  RunRoutines(true);
  RunHooks(Phase::EndOfFrame);

  t = Clock::now();
  Flush();
  if (hasPendingLoad) {
    hasPendingLoad = false;
    LoadNow(pendingLoad);
  }
  profile.flush = Since(t);
  inFrame = false;
  profile.total = Since(t0);
}

void World::RunFrames(int count) {
  for (int i = 0; i < count; ++i) Frame();
}

void World::RunSeconds(float seconds) {
  int frames = static_cast<int>(seconds / Time::frameSeconds + 0.5f);
  RunFrames(frames);
}

void World::Reset() {
  for (const auto& o : objects) o->destroyPending = true;
  destroyQueued = true;
  // Run destroy hooks of everything, then drop all.
  std::vector<GameObject*> roots;
  for (const auto& o : objects)
    if (!o->transform.parent) roots.push_back(o.get());
  for (GameObject* r : roots) DestroyNow(r);
  routines.clear();
  objects.clear();
  pendingWake.clear();
  pendingStart.clear();
  calls.clear();
  asyncLoads.clear();
  hasPendingLoad = false;
  destroyQueued = false;
  batchDepth = 0;
  fixedAccumulator = 0;
  currentScene.clear();
  Time::timeScale = 1.f;
  Time::deltaTime = 0;
  Time::unscaledDeltaTime = 0;
  Time::time = 0;
  Time::unscaledTime = 0;
  Time::frameCount = 0;
  Application::ClearQuit();
}

void World::RequestLoad(const std::string& name) {
  pendingLoad = name;
  hasPendingLoad = true;
  if (!inFrame) {
    hasPendingLoad = false;
    LoadNow(name);
  }
}

std::shared_ptr<AsyncOperation> World::RequestLoadAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName = name;
  asyncLoads.push_back(op);
  return op;
}

void World::LoadNow(const std::string& name) {
  const SceneManager::Builder* builder = SceneManager::Find(name);
  if (!builder) {
    Log("scene '" + name + "' is not registered; load ignored");
    return;
  }
  for (const auto& o : objects)
    if (!o->transform.parent && !o->keepOnLoad) Destroy(o.get());
  Flush();
  currentScene = name;
  BeginBatch();
  (*builder)();
  EndBatch();
  for (auto& op : asyncLoads)
    if (!op->isDone && op->sceneName == name && op->progress >= 0.9f && op->allowSceneActivation) {
      op->progress = 1.f;
      op->isDone = true;
    }
  std::erase_if(asyncLoads, [](const std::shared_ptr<AsyncOperation>& op) { return op->isDone; });
  SceneManager::SceneLoaded().Invoke(name);
}

// ---- SceneManager ----

namespace {
std::unordered_map<std::string, SceneManager::Builder>& SceneBuilders() {
  static std::unordered_map<std::string, SceneManager::Builder> b;
  return b;
}
std::unordered_map<std::string, Prefabs::Builder>& PrefabBuilders() {
  static std::unordered_map<std::string, Prefabs::Builder> b;
  return b;
}
}  // namespace

void SceneManager::Register(const std::string& name, Builder builder) { SceneBuilders()[name] = std::move(builder); }
bool SceneManager::Has(const std::string& name) { return SceneBuilders().count(name) != 0; }
const SceneManager::Builder* SceneManager::Find(const std::string& name) {
  auto it = SceneBuilders().find(name);
  return it == SceneBuilders().end() ? nullptr : &it->second;
}
void SceneManager::LoadScene(const std::string& name) {
  if (!Has(name)) {
    Log("scene '" + name + "' is not registered; load ignored");
    return;
  }
  World::Get().RequestLoad(name);
}
std::shared_ptr<AsyncOperation> SceneManager::LoadSceneAsync(const std::string& name) {
  if (!Has(name)) Log("scene '" + name + "' is not registered; the load will not finish");
  return World::Get().RequestLoadAsync(name);
}
const std::string& SceneManager::ActiveSceneName() { return World::Get().currentScene; }
Event<const std::string&>& SceneManager::SceneLoaded() {
  static Event<const std::string&> e;
  return e;
}

void Prefabs::Register(const std::string& name, Builder builder) { PrefabBuilders()[name] = std::move(builder); }
bool Prefabs::Has(const std::string& name) { return PrefabBuilders().count(name) != 0; }
GameObject* Prefabs::Instantiate(const std::string& name, GameObject* parent) {
  auto it = PrefabBuilders().find(name);
  if (it == PrefabBuilders().end()) {
    Log("prefab '" + name + "' is not registered");
    return nullptr;
  }
  auto& w = World::Get();
  w.BeginBatch();
  GameObject* root = it->second(parent);
  w.EndBatch();
  return root;
}

// ---- Application ----

int Application::targetFrameRate = -1;
int Application::vSyncCount = 1;
bool Application::screenNeverSleeps = false;
namespace {
bool quitRequested = false;
}
Event<bool>& Application::FocusChanged() {
  static Event<bool> e;
  return e;
}
Event<bool>& Application::PauseChanged() {
  static Event<bool> e;
  return e;
}
void Application::Quit() { quitRequested = true; }
bool Application::QuitRequested() { return quitRequested; }
void Application::ClearQuit() { quitRequested = false; }

}  // namespace engine
