#pragma once
// The world: owner of every scene object, the frame loop, game and real clocks, scenes by name.
//
// One frame, in this order (World::Frame):
//   input, clocks, fixed steps, starts, updates, delayed calls, routines, animation, late updates,
//   draw, end-of-frame routines, flush (destroys), pending scene load.
#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string>
#include <unordered_map>
#include <vector>

#include "engine/events.h"
#include "engine/object.h"

namespace engine {

/// The engine's clocks. A frame is 0.02 s of real time and 0.02 s x timeScale of game time.
struct Time {
  static constexpr float frameSeconds = 0.02f;    // 50 frames per second
  static constexpr float fixedDeltaTime = 0.02f;  // one fixed step per 0.02 s of game time
  static float timeScale;                         // global game speed
  static float deltaTime;                         // game seconds of the current frame
  static float unscaledDeltaTime;                 // real seconds of the current frame
  static double time;                             // game seconds since start
  static double unscaledTime;                     // real seconds since start
  static long frameCount;                         // frames run so far
};

/// Seconds spent in each phase of the last frame (for benchmarks and a debug overlay).
struct FrameProfile {
  double input = 0, fixed = 0, update = 0, calls = 0, routines = 0, animation = 0, late = 0, draw = 0, flush = 0,
         total = 0;
};

/// Progress of an asynchronous scene load: progress climbs to exactly 0.9 and holds there while
/// activation is not allowed; once allowed, the scene loads at the end of that frame.
struct AsyncOperation {
  std::string sceneName;
  float progress = 0;
  bool allowSceneActivation = true;
  bool isDone = false;
};

enum class Phase { Input, Animation, Draw, EndOfFrame };

class World {
 public:
  static World& Get();

  /// Creates an object (active unless `active` is false) under `parent` in the current scene.
  GameObject* CreateObject(const std::string& name, GameObject* parent = nullptr, bool active = true);
  /// Marks for destruction at the end of the frame (children too). Safe to call twice.
  void Destroy(GameObject* obj);
  void Destroy(Component* c);
  /// Keeps a root object (and its children) across scene loads.
  void DontDestroyOnLoad(GameObject* obj);

  /// Defers Awake/OnEnable of new components until the outermost batch ends, so a builder can add
  /// all of an object's parts before any of them wakes (scenes and prefabs build inside one).
  void BeginBatch();
  void EndBatch();
  /// Inside a batch: components added since it began have not woken yet.
  bool InBatch() const { return batchDepth > 0; }

  /// First active object of that name (hidden ones with `includeInactive`).
  GameObject* Find(const std::string& name, bool includeInactive = false) const;
  GameObject* FindWithTag(const std::string& tag, bool includeInactive = false) const;
  std::vector<GameObject*> FindAllWithTag(const std::string& tag, bool includeInactive = false) const;
  template <class T>
  std::vector<T*> FindObjectsOfType(bool includeInactive = false) const {
    std::vector<T*> out;
    for (const auto& o : objects) {
      if (o->destroyPending || (!includeInactive && !o->ActiveInHierarchy())) continue;
      for (auto* t : o->GetComponents<T>()) out.push_back(t);
    }
    return out;
  }
  template <class T>
  T* FindObjectOfType(bool includeInactive = false) const {
    for (const auto& o : objects) {
      if (o->destroyPending || (!includeInactive && !o->ActiveInHierarchy())) continue;
      if (auto* t = o->GetComponent<T>()) return t;
    }
    return nullptr;
  }
  const std::vector<std::unique_ptr<GameObject>>& Objects() const { return objects; }

  /// Runs one frame (see the order above).
  void Frame();
  void RunFrames(int n);
  /// Runs whole frames until `seconds` of real time have passed (rounded to the nearest frame).
  void RunSeconds(float seconds);
  bool InFrame() const { return inFrame; }
  const FrameProfile& Profile() const { return profile; }

  /// Engine modules (input, animation, drawing) hook into the frame here.
  void AddPhaseHook(Phase phase, std::function<void()> fn);

  /// Destroys everything, clears scenes in flight, resets clocks and speed (tests start clean).
  void Reset();

  // Scene loading (used by SceneManager).
  void RequestLoad(const std::string& name);
  std::shared_ptr<AsyncOperation> RequestLoadAsync(const std::string& name);
  void LoadNow(const std::string& name);

  // Delayed calls by name (used by Component::Invoke).
  void ScheduleCall(Component* target, const std::string& name, float delay, float rate);
  void CancelCalls(const Component* target, const std::string* name);
  bool HasCall(const Component* target, const std::string& name) const;

  // Routines (used by Component::StartCoroutine). Stopping visits only the owner's own routines.
  RoutineHandle StartRoutine(Component* owner, std::shared_ptr<RoutineState> state);
  void StopRoutinesOf(Component* owner);
  /// Ends a running step (FrameStep::Stop).
  void StopStep(FrameStep* step);
  /// Gives a running step's place to another (FrameStep::ContinueAs).
  void HandOverStep(FrameStep* from, FrameStep* to, float seconds);
  /// Routines the scheduler holds: running, waiting or carried on by a step (an ended one leaves
  /// at the next routine phase).
  size_t RoutineCount() const { return routines.size(); }

 private:
  World() = default;
  friend class GameObject;
  friend class Component;
  friend class Transform;
  void WakeComponent(Component* c);
  void WakeObjectTree(GameObject* obj);
  void DisableTree(GameObject* obj);
  void EnableTree(GameObject* obj);
  // A component's OnEnable is about to run (or its OnDisable): keeps its sweep lists and its
  // place in the start queue.
  void MarkEnabled(Component* c);
  void MarkDisabled(Component* c);
  void RunStarts();
  void RunCalls();
  void RunRoutines(bool endOfFrame);
  bool ResumeIfDue(size_t slot, bool endOfFrame);
  void RunStep(size_t slot);
  // After a routine's resume: a routine that handed over to a step becomes that step.
  void AfterResume(size_t slot);
  void Flush();
  void FlushPass();
  void EraseDestroyed();
  void MarkDestroy(GameObject* obj);
  void DestroyNow(GameObject* obj);
  void RunHooks(Phase p);
  void StepAsyncLoads();

  // The fixed, update and late sweeps visit lists of the started, enabled components on active
  // objects whose type overrides that hook, kept sorted by (object order, component order) so the
  // sweeps run in creation order. Entries leaving a list become holes (null) that keep their
  // place for their component, so a pooled object shown again moves no other entry; a sweep's
  // end squeezes them out once they are many. Entries joining behind the sweep's cursor wait for
  // the next sweep, as an earlier object would.
  struct SweepEntry {
    std::uint64_t object = 0, component = 0;
    Component* c = nullptr;
  };
  struct SweepList {
    std::vector<SweepEntry> entries;
    size_t cursor = kIdle;  // index being visited, or kIdle between sweeps
    bool holes = false;  // an entry was emptied since the last squeeze
  };
  static constexpr size_t kIdle = static_cast<size_t>(-1);
  static void ListInsert(SweepList& l, Component* c);
  static void ListRemove(SweepList& l, Component* c);
  void Relist(Component* c);
  void Unlist(Component* c);
  void Sweep(int kind);

  struct DelayedCall {
    Ref<Component> target;
    std::string name;
    double at = 0;
    float rate = -1;  // < 0: once
    long minFrame = 0;
    bool cancelled = false;
  };

  std::vector<std::unique_ptr<GameObject>> objects;
  std::vector<Ref<Component>> pendingWake;
  // Awake components waiting for their first Start, with their wake order (the order they start in).
  std::vector<std::pair<std::uint64_t, Ref<Component>>> pendingStart;
  std::array<SweepList, 3> sweeps;      // fixed, update, late
  std::vector<GameObject*> marked;      // objects marked for destruction since the last flush
  std::vector<Component*> markedParts;  // components destroyed on their own since then
  std::uint64_t nextObjectOrder = 0;
  std::uint64_t nextWakeOrder = 0;
  std::vector<DelayedCall> calls;
  // The scheduler's slots in start order (ascending `seq`): a routine, or the step that carries
  // one on in its place. A step's wait is kept in its slot, so a step not due is not visited.
  struct RoutineSlot {
    std::uint64_t seq = 0;
    double until = 0;   // a step's wait (as WaitForSeconds)
    long minFrame = 0;
    FrameStep* step = nullptr;
    std::shared_ptr<RoutineState> state;  // null for a step
  };
  std::vector<RoutineSlot> routines;
  std::uint64_t nextRoutineSeq = 0;
  bool stepHoles = false;  // a step slot was emptied since the last squeeze
  std::vector<std::function<void()>> hooks[4];
  std::vector<std::shared_ptr<AsyncOperation>> asyncLoads;
  std::string pendingLoad;
  bool hasPendingLoad = false;
  bool destroyQueued = false;
  bool inFrame = false;
  int batchDepth = 0;
  double fixedAccumulator = 0;
  std::string currentScene;
  FrameProfile profile;
  friend class SceneManager;
};

/// Scenes are built by registered builders and loaded whole by name, replacing the current one.
class SceneManager {
 public:
  using Builder = std::function<void()>;
  static void Register(const std::string& name, Builder builder);
  static bool Has(const std::string& name);
  /// Loads at the end of the current frame (at once when called outside a frame). An unknown name is
  /// logged and ignored.
  static void LoadScene(const std::string& name);
  static std::shared_ptr<AsyncOperation> LoadSceneAsync(const std::string& name);
  static const std::string& ActiveSceneName();
  /// Fired after a scene's objects have woken, with the scene's name.
  static Event<const std::string&>& SceneLoaded();
  static const Builder* Find(const std::string& name);
};

/// Builds the named scene objects of a prefab inside one batch; returns the root.
class Prefabs {
 public:
  using Builder = std::function<GameObject*(GameObject* parent)>;
  static void Register(const std::string& name, Builder builder);
  static bool Has(const std::string& name);
  /// nullptr (and a log line) for an unknown prefab.
  static GameObject* Instantiate(const std::string& name, GameObject* parent = nullptr);
};

/// App-level notices from the platform (focus, pause, quit).
class Application {
 public:
  static Event<bool>& FocusChanged();
  static Event<bool>& PauseChanged();
  static void Quit();
  static bool QuitRequested();
  static void ClearQuit();
  static int targetFrameRate;
  static int vSyncCount;
  static bool screenNeverSleeps;
};

// Convenience forms used throughout the game code.
inline void Destroy(GameObject* o) { World::Get().Destroy(o); }
inline void Destroy(Component* c) { World::Get().Destroy(c); }
inline void DontDestroyOnLoad(GameObject* o) { World::Get().DontDestroyOnLoad(o); }

}  // namespace engine
