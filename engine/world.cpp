/*
 * Owns the scene objects and drives them through frames of fixed length. A component passes
 * through a chain of states: WakeComponent runs Awake and OnEnable, MarkEnabled queues its first
 * Start, RunStarts runs that, and Relist then enters it in the sorted lists that Sweep walks.
 * Destroy only marks; Flush later runs the hooks and frees the memory, so an object marked in
 * mid-frame can still be used until then. A scene load asked for during a frame waits in a single
 * slot until that flush is over, and LoadNow then clears the old scene before it builds the new
 * one inside a batch.
 */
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
// Real elapsed time, used here for the profile alone. The game clocks advance by constants, so a
// slow frame does not change what the simulation does.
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
  raw->activeInHierarchy = active;
  // Orders only grow and are not restarted by Reset. Sorting by them gives creation order, which
  // the flush and the sweep lists rely on.
  raw->order = ++nextObjectOrder;
  raw->sceneName = currentScene;
  objects.push_back(std::move(obj));
  if (parent) raw->transform.SetParent(parent, false);
  return raw;
}

void World::BeginBatch() { ++batchDepth; }

void World::EndBatch() {
  // Batches nest by count: from depth 2, the inner end drops it to 1 and returns, and the outer
  // end reaches 0 and wakes the queue. An end without a begin changes nothing.
  if (batchDepth <= 0 || --batchDepth > 0) return;
  // Wake in creation order. A prefab instantiated by an Awake ends its own batch and wakes at once,
  // so each batch wakes only what was queued before it ended.
  while (!pendingWake.empty()) {
    auto batch = std::move(pendingWake);
    pendingWake.clear();
    for (auto& ref : batch) {
      Component* c = ref.Get();
      // A component on a hidden object leaves the queue still unwoken; EnableTree wakes it if it
      // finds it so later.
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
  // Set before Awake runs, so a hook that leads back here for the same component returns at once.
  // The wake number is also taken first, so a component precedes those its own Awake wakes.
  c->awoken = true;
  c->wakeOrder = ++nextWakeOrder;
  c->Awake();
  // An object that destroyed itself in Awake (a later copy of an app-wide service) is not enabled.
  if (c->IsAlive() && c->isEnabled && !c->destroyPending && !c->gameObject->destroyPending &&
      c->gameObject->ActiveInHierarchy() && !c->enableCalled) {
    // Awake may itself have shown the object and so run OnEnable already; the enableCalled test
    // above prevents a second call.
    MarkEnabled(c);
    c->OnEnable();
  }
}

void World::MarkEnabled(Component* c) {
  c->enableCalled = true;
  Relist(c);
  // Only an enabled component on an active object can start; one woken hidden or disabled joins
  // the queue when it is first shown or enabled, so hidden pooled objects cost no frame.
  if (!c->started && !c->startQueued) {
    // Keeps one queue entry per component, however often it is hidden and shown before its first
    // Start.
    c->startQueued = true;
    pendingStart.emplace_back(c->wakeOrder, c);
  }
}

// Takes the component out of the sweeps but leaves any place in the start queue; RunStarts checks
// again whether it is active when its turn comes.
void World::MarkDisabled(Component* c) {
  c->enableCalled = false;
  Relist(c);
}

// Wakes the object's own components and does not visit its children. The size is read afresh on
// each turn, so components added by an Awake are reached too.
void World::WakeObjectTree(GameObject* obj) {
  for (size_t i = 0; i < obj->components.size(); ++i) WakeComponent(obj->components[i].get());
}

// Parents are enabled before children, and a child switched off by its own flag keeps its whole
// subtree out.
void World::EnableTree(GameObject* obj) {
  for (size_t i = 0; i < obj->components.size(); ++i) {
    Component* c = obj->components[i].get();
    if (c->destroyPending) continue;
    if (!c->awoken) {
      // This also runs OnEnable, or queues the component if a batch is open.
      WakeComponent(c);
    } else if (c->isEnabled && !c->enableCalled) {
      MarkEnabled(c);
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
    // Routines stop even for a component that was not enabled. Delayed calls are left alone here;
    // DestroyNow and FlushPass cancel them.
    StopRoutinesOf(c);
    if (c->enableCalled) {
      MarkDisabled(c);
      c->OnDisable();
    }
  }
  // A copy, because an OnDisable hook may change the child list during the walk.
  auto children = obj->transform.children;
  for (GameObject* ch : children)
    if (ch->isActiveSelf) DisableTree(ch);
}

// Flags the whole subtree at once, so Find and the tag searches skip it from this moment. Children
// of an object already marked are still visited, which catches any that joined it since, while
// each object enters the list once.
void World::MarkDestroy(GameObject* obj) {
  if (!obj->destroyPending) marked.push_back(obj);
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
  if (c->work & detail::kCollider2D) detail::CollidersEligibilityChanged(c->gameObject);
  ++c->gameObject->componentsVersion;  // lookups skip it from now on
  // It stays in its sweep lists until the flush, so an enabled, started component still gets the
  // remaining hooks of this frame.
  markedParts.push_back(c);
  destroyQueued = true;
}

void World::DontDestroyOnLoad(GameObject* obj) {
  if (!obj) return;
  GameObject* root = obj;
  while (root->transform.parent) root = root->transform.parent;
  // LoadNow tests this flag on roots alone, so it must sit on the root. Passing a child therefore
  // keeps its entire tree.
  root->keepOnLoad = true;
  std::vector<GameObject*> stack{root};
  while (!stack.empty()) {
    GameObject* o = stack.back();
    stack.pop_back();
    o->sceneName = kKeepScene;
    for (GameObject* ch : o->transform.children) stack.push_back(ch);
  }
}

// Runs hooks only and frees nothing. Each object of the subtree still exists while any OnDestroy
// in it runs; EraseDestroyed releases them later.
void World::DestroyNow(GameObject* obj) {
  // Disable first (the whole subtree), then each component's OnDestroy, parents before children.
  if (obj->ActiveInHierarchy()) DisableTree(obj);
  std::vector<GameObject*> order{obj};
  // The list grows while it is walked, which gives breadth-first order: the root, its children,
  // then their children.
  for (size_t i = 0; i < order.size(); ++i)
    for (GameObject* ch : order[i]->transform.children) order.push_back(ch);
  for (GameObject* o : order) {
    o->destroyPending = true;
    for (size_t i = 0; i < o->components.size(); ++i) {
      Component* c = o->components[i].get();
      // Needed again after DisableTree, which skips inactive children and whose OnDisable hooks
      // may have started new routines.
      StopRoutinesOf(c);
      CancelCalls(c, nullptr);
      // OnDestroy is paired with Awake: a component that never woke gets neither.
      if (c->awoken) c->OnDestroy();
    }
  }
}

void World::Flush() {
  if (!destroyQueued) return;  // nothing was marked since the last flush
  // Destroy hooks may destroy more; repeat until nothing new is marked (bounded against loops).
  for (int pass = 0; destroyQueued && pass < 16; ++pass) {
    // Cleared before the pass, so a Destroy made by a hook sets it again and brings another pass.
    // The marked lists are kept between passes; destroyHandled filters out what is done.
    destroyQueued = false;
    FlushPass();
  }
  EraseDestroyed();
}

void World::FlushPass() {
  // The roots of what was marked, in creation order: an object whose parent is marked goes with it.
  std::vector<GameObject*> roots;
  for (GameObject* o : marked) {
    GameObject* p = o->transform.parent;
    // If A and its child B are both marked, only A is a root, whichever was destroyed first. B's
    // hooks then run once, as part of A's tree.
    if (!o->destroyHandled && (!p || !p->destroyPending)) roots.push_back(o);
  }
  auto objectBefore = [](const GameObject* a, const GameObject* b) { return a->order < b->order; };
  std::sort(roots.begin(), roots.end(), objectBefore);
  for (GameObject* r : roots) {
    // A hook of an earlier root may have moved this one into that root's tree, where it was
    // already dealt with.
    if (r->destroyHandled) continue;
    DestroyNow(r);
    std::vector<GameObject*> stack{r};
    while (!stack.empty()) {
      GameObject* o = stack.back();
      stack.pop_back();
      o->destroyHandled = true;
      for (GameObject* ch : o->transform.children) stack.push_back(ch);
    }
    if (GameObject* p = r->transform.parent) {
      // The parent survives, so it must forget the child before EraseDestroyed frees it.
      std::erase(p->transform.children, r);
      // The parent also gives back the subtree's colliders: a subtree holding 3 passes -3.
      if (r->transform.collidersBelow) p->transform.CountColliders(-r->transform.collidersBelow);
    }
    r->transform.parent = nullptr;
  }
  // Components destroyed on their own, in object then component order.
  std::vector<Component*> parts;
  for (Component* c : markedParts)
    if (!c->destroyHandled && !c->gameObject->destroyPending) parts.push_back(c);
  std::sort(parts.begin(), parts.end(), [&](const Component* a, const Component* b) {
    return a->gameObject != b->gameObject ? objectBefore(a->gameObject, b->gameObject) : a->order < b->order;
  });
  for (Component* c : parts) {
    // Tested again because a hook earlier in this loop may have destroyed the whole object; the
    // next pass then takes the component along with it.
    if (c->gameObject->destroyPending || c->destroyHandled) continue;
    // Set before the hooks, so Relist keeps the component out of the sweeps even if OnDisable
    // enables it again.
    c->destroyHandled = true;
    StopRoutinesOf(c);
    CancelCalls(c, nullptr);
    if (c->enableCalled) {
      MarkDisabled(c);
      c->OnDisable();
    }
    if (c->awoken) c->OnDestroy();
  }
}

// Bit k of listed means the component has an entry in sweeps[k]. A value of 5, binary 101, empties
// its entries in the fixed and late lists.
void World::Unlist(Component* c) {
  for (int k = 0; k < 3; ++k)
    if (c->listed & (1u << k)) ListRemove(sweeps[static_cast<size_t>(k)], c);
  c->listed = 0;
}

void World::EraseDestroyed() {
  // A test with a side effect: sweep entries hold plain pointers, so each must be emptied before
  // its component is freed.
  auto gone = [this](const std::unique_ptr<Component>& c) {
    if (!c->destroyPending) return false;
    Unlist(c.get());
    return true;
  };
  // The owners first: erasing frees the components the list points at.
  std::vector<GameObject*> owners;
  for (Component* c : markedParts)
    if (!c->gameObject->destroyPending) owners.push_back(c->gameObject);
  // Sorting by address serves only to bring duplicates together: an object that lost two
  // components is listed twice but needs one walk.
  std::sort(owners.begin(), owners.end());
  owners.erase(std::unique(owners.begin(), owners.end()), owners.end());
  for (GameObject* o : owners) {
    std::erase_if(o->components, gone);
    ++o->componentsVersion;
  }
  // When only components were destroyed, the walk over every object is skipped.
  if (!marked.empty()) {
    std::erase_if(objects, [&](const std::unique_ptr<GameObject>& o) {
      if (!o->destroyPending) return false;
      for (const auto& c : o->components) Unlist(c.get());
      return true;
    });
  }
  marked.clear();
  markedParts.clear();
  destroyQueued = false;
}

// Scans in creation order, so the oldest of several objects with the same name wins. Returns null
// if none matches.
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

// Hooks of a phase run in the order they were added, and they survive Reset.
void World::AddPhaseHook(Phase phase, std::function<void()> fn) {
  hooks[static_cast<int>(phase)].push_back(std::move(fn));
}

void World::RunHooks(Phase p) {
  // A hook must not add another to its own phase while running, since the vector could reallocate
  // under this loop.
  for (auto& h : hooks[static_cast<int>(p)]) h();
}

void World::RunStarts() {
  if (pendingStart.empty()) return;
  // The queue is moved out first, so components enabled by a Start wait for the next call. Entries
  // are then sorted by wake number: one that woke 4th but was shown last still starts before one
  // that woke 9th.
  auto batch = std::move(pendingStart);
  pendingStart.clear();
  // Wake order, as if every component had waited in one queue since it woke.
  std::stable_sort(batch.begin(), batch.end(), [](const auto& a, const auto& b) { return a.first < b.first; });
  for (auto& entry : batch) {
    Component* c = entry.second.Get();
    if (!c) continue;
    // Cleared before the checks below, or a component skipped for being hidden could never be
    // queued again.
    c->startQueued = false;
    // An object destroyed before its first frame (a later copy of an app-wide service) never starts.
    if (c->started || c->destroyPending || c->gameObject->destroyPending) continue;
    if (!c->IsActiveAndEnabled()) continue;  // queued again when it is next enabled or shown
    c->started = true;
    // Joins the sweeps now that started is set. Starts run ahead of the sweeps in Frame, so its
    // first updates can come in this same frame.
    Relist(c);
    c->Start();
  }
}

// ---- Sweep lists ----

namespace {
// Object order decides first and component order breaks ties: (3, 9) comes before (4, 1) but after
// (3, 2).
bool EntryBefore(std::uint64_t objectA, std::uint64_t componentA, std::uint64_t objectB, std::uint64_t componentB) {
  return objectA != objectB ? objectA < objectB : componentA < componentB;
}
}  // namespace

void World::ListInsert(SweepList& l, Component* c) {
  const std::uint64_t object = c->gameObject->order, component = c->order;
  auto it = std::lower_bound(l.entries.begin(), l.entries.end(), c, [&](const SweepEntry& e, const Component*) {
    return EntryBefore(e.object, e.component, object, component);
  });
  if (it != l.entries.end() && it->component == component) {
    it->c = c;  // back into its own hole
    return;
  }
  const auto at = static_cast<size_t>(it - l.entries.begin());
  l.entries.insert(it, SweepEntry{object, component, c});
  // Keeps the cursor on the component being visited. With the cursor at 5, an insert at 3 or 5
  // moves it to 6, so nothing is visited twice and the newcomer waits for the next sweep; an
  // insert at 6 lies ahead and is visited in this one.
  if (l.cursor != kIdle && at <= l.cursor) ++l.cursor;
}

void World::ListRemove(SweepList& l, Component* c) {
  const std::uint64_t object = c->gameObject->order, component = c->order;
  auto it = std::lower_bound(l.entries.begin(), l.entries.end(), c, [&](const SweepEntry& e, const Component*) {
    return EntryBefore(e.object, e.component, object, component);
  });
  // Also covers an entry that is already a hole.
  if (it == l.entries.end() || it->c != c) return;
  // Emptied rather than erased, so no index shifts under a running sweep.
  it->c = nullptr;
  l.holes = true;
}

void World::Relist(Component* c) {
  const std::uint8_t want = c->started && c->enableCalled && !c->destroyHandled ? c->work : 0;
  // Only differing bits are acted on. If want is 110 and listed is 011, the difference is 101: the
  // component leaves list 0, joins list 2 and list 1 is not touched.
  const std::uint8_t change = want ^ c->listed;
  if (change == 0) return;
  for (int k = 0; k < 3; ++k) {
    const auto bit = static_cast<std::uint8_t>(1u << k);
    if ((change & bit) == 0) continue;
    if (want & bit)
      ListInsert(sweeps[static_cast<size_t>(k)], c);
    else
      ListRemove(sweeps[static_cast<size_t>(k)], c);
  }
  c->listed = want;
}

void World::Sweep(int kind) {
  SweepList& l = sweeps[static_cast<size_t>(kind)];
  // By index: the hooks may add and remove entries (see ListInsert).
  size_t holes = 0;
  // Ahead of the cursor: the component itself, then (for the update sweep) what its Update reads.
  constexpr size_t kFetchComponent = 8, kFetchMore = 6, kFetchReads = 3;
  // The cursor lives in the list so that ListInsert can shift it, and the size is read each turn
  // because hooks may lengthen the list.
  for (l.cursor = 0; l.cursor < l.entries.size(); ++l.cursor) {
    const size_t n = l.entries.size();
    // The three distances form stages. At cursor 10 the update sweep requests the start of entry
    // 18, further lines of entry 16, and lets entry 13 prefetch what it will read, by which time
    // that entry's own memory has been requested. Holes are skipped.
    if (l.cursor + kFetchComponent < n)
      if (const char* p = reinterpret_cast<const char*>(l.entries[l.cursor + kFetchComponent].c)) {
        __builtin_prefetch(p);
        // A prefetch is only a hint and does not fault, so this address may lie past the end of a
        // small component.
        __builtin_prefetch(p + 64);
      }
    // A part that prefetches for its Update: its next lines, where it keeps what to fetch.
    if (kind == 1 && l.cursor + kFetchMore < n)
      if (const Component* a = l.entries[l.cursor + kFetchMore].c; a && (a->work & detail::kPrefetchWork)) {
        const char* p = reinterpret_cast<const char*>(a);
        __builtin_prefetch(p + 128);
        __builtin_prefetch(p + 192);
        __builtin_prefetch(p + 256);
      }
    if (kind == 1 && l.cursor + kFetchReads < n)
      if (const Component* a = l.entries[l.cursor + kFetchReads].c; a && (a->work & detail::kPrefetchWork))
        a->PrefetchUpdate();
    Component* c = l.entries[l.cursor].c;
    if (!c) {
      ++holes;
      continue;
    }
    switch (kind) {
      case 0:
        c->FixedUpdate();
        break;
      case 1:
        c->Update();
        break;
      default:
        c->LateUpdate();
        break;
    }
  }
  // From here on inserts have no cursor to shift.
  l.cursor = kIdle;
  // A hole keeps its place for the component that left it: a pooled object shown again fills its
  // own holes (ListInsert) instead of moving every later entry. The holes are squeezed out once
  // they outnumber the rest (and a few), so the squeeze, a walk of the whole list, is paid once per
  // that many switches.
  if (l.holes && holes > 64 && holes * 2 > l.entries.size()) {
    // With 200 entries, 100 holes are kept and 101 are squeezed out; up to 64 are kept whatever
    // the length. This moves entries, so it has to wait until the cursor is idle.
    std::erase_if(l.entries, [](const SweepEntry& e) { return e.c == nullptr; });
    l.holes = false;
  }
}

void World::StepAsyncLoads() {
  for (auto& op : asyncLoads) {
    if (op->isDone) continue;
    if (op->progress < 0.9f) {
      // Progress reads 0.3, 0.6 and 0.9 over three frames, and the fourth requests the load. The
      // snap on the next line stops a rounded sum just under 0.9 from costing an extra frame.
      op->progress = std::min(0.9f, op->progress + 0.3f);
      if (op->progress > 0.89f) op->progress = 0.9f;
    } else if (op->allowSceneActivation) {
      // Only queues the load, since this runs inside a frame. If two operations are ready together
      // the later request wins, and the other asks again next frame because it is not yet done.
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
  // Adding the double constant keeps the rounding of the float frameSeconds from building up in
  // the long-running clocks.
  Time::time += 0.02 * static_cast<double>(Time::timeScale);
  Time::unscaledTime += 0.02;

  auto t = Clock::now();
  RunHooks(Phase::Input);
  StepAsyncLoads();
  profile.input = Since(t);

  t = Clock::now();
  RunStarts();
  fixedAccumulator += 0.02 * static_cast<double>(Time::timeScale);
  // At timeScale 0.5 each frame adds 0.01, so a step runs every second frame; at 2 it adds 0.04
  // and two steps run; at 0 none do.
  while (fixedAccumulator + kClockEpsilon >= Time::fixedDeltaTime) {
    fixedAccumulator -= Time::fixedDeltaTime;
    Sweep(0);
  }
  // The epsilon can let a step run a hair early and leave a tiny negative remainder, which is
  // dropped here.
  if (fixedAccumulator < 0) fixedAccumulator = 0;
  profile.fixed = Since(t);

  t = Clock::now();
  Sweep(1);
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
  Sweep(2);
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
  // Rounds to whole frames: 0.045 s gives 2.25 + 0.5, cut to 2 frames, and 0.055 s gives 2.75 +
  // 0.5, cut to 3. Nothing sleeps, so the frames run as fast as they can.
  int frames = static_cast<int>(seconds / Time::frameSeconds + 0.5f);
  RunFrames(frames);
}

void World::Reset() {
  // Everything is flagged before any hook runs, so hooks cannot find these objects and a Destroy
  // on one returns at once.
  for (const auto& o : objects) o->destroyPending = true;
  destroyQueued = true;
  // Run destroy hooks of everything, then drop all.
  std::vector<GameObject*> roots;
  // Collected first, because an OnDestroy may create objects and so grow the list being walked.
  // Such late objects are dropped below with the rest.
  for (const auto& o : objects)
    if (!o->transform.parent) roots.push_back(o.get());
  for (GameObject* r : roots) DestroyNow(r);
  routines.clear();
  objects.clear();
  pendingWake.clear();
  pendingStart.clear();
  // The entries point at components just freed, so the lists must go too.
  for (SweepList& l : sweeps) l = SweepList{};
  marked.clear();
  markedParts.clear();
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

// There is one slot, so the last of several requests in a frame wins. Outside a frame the load
// runs before this returns.
void World::RequestLoad(const std::string& name) {
  pendingLoad = name;
  hasPendingLoad = true;
  if (!inFrame) {
    hasPendingLoad = false;
    LoadNow(name);
  }
}

// The operation is shared: the caller polls it and may hold back activation, while the world
// advances it each frame.
std::shared_ptr<AsyncOperation> World::RequestLoadAsync(const std::string& name) {
  auto op = std::make_shared<AsyncOperation>();
  op->sceneName = name;
  asyncLoads.push_back(op);
  return op;
}

void World::LoadNow(const std::string& name) {
  // Looked up before anything is destroyed, so an unknown name leaves the current scene as it was.
  const SceneManager::Builder* builder = SceneManager::Find(name);
  if (!builder) {
    Log("scene '" + name + "' is not registered; load ignored");
    return;
  }
  for (const auto& o : objects)
    if (!o->transform.parent && !o->keepOnLoad) Destroy(o.get());
  // The old scene's hooks finish and its objects are freed before the builder runs, so searches
  // made while building do not meet them.
  Flush();
  // Must come before the builder, since CreateObject stamps new objects with this name.
  currentScene = name;
  BeginBatch();
  (*builder)();
  EndBatch();
  // Any operation waiting on this name is completed, even if a plain LoadScene brought the scene
  // in.
  for (auto& op : asyncLoads)
    if (!op->isDone && op->sceneName == name && op->progress >= 0.9f && op->allowSceneActivation) {
      op->progress = 1.f;
      op->isDone = true;
    }
  std::erase_if(asyncLoads, [](const std::shared_ptr<AsyncOperation>& op) { return op->isDone; });
  // The new objects on show have had their Awake and OnEnable by now, but their Start waits for
  // the next RunStarts.
  SceneManager::SceneLoaded().Invoke(name);
}

// ---- SceneManager ----

namespace {
// Created on first use, so a Register call made during static initialization finds a ready map.
std::unordered_map<std::string, SceneManager::Builder>& SceneBuilders() {
  static std::unordered_map<std::string, SceneManager::Builder> b;
  return b;
}
std::unordered_map<std::string, Prefabs::Builder>& PrefabBuilders() {
  static std::unordered_map<std::string, Prefabs::Builder> b;
  return b;
}
}  // namespace

// Registering a name again replaces its earlier builder.
void SceneManager::Register(const std::string& name, Builder builder) { SceneBuilders()[name] = std::move(builder); }
bool SceneManager::Has(const std::string& name) { return SceneBuilders().count(name) != 0; }
// The pointer survives later registrations of other names, because unordered_map does not move its
// elements when it grows.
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
// Called on its own, the new components on active objects wake before this returns. Inside a scene
// builder or another prefab they wait for the outermost batch. Even if an Awake destroys the root,
// the pointer stays usable until the flush.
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
// Only records the request. Frame does not look at the flag, so RunFrames still finishes its count
// after a quit.
void Application::Quit() { quitRequested = true; }
bool Application::QuitRequested() { return quitRequested; }
void Application::ClearQuit() { quitRequested = false; }

}  // namespace engine
