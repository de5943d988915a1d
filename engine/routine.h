#pragma once
// Routines: C++20 coroutines that run on a component and wait on the engine's clocks.
//
//   Routine Blink() { while (true) { Toggle(); co_await WaitForSeconds(0.1f); } }
//   StartCoroutine(Blink());
//
// A routine runs at once up to its first wait. It ends without finishing when its component's object
// is hidden or destroyed (it never resumes), or when its handle is stopped. A wait of 0 or less still
// lasts one frame.
//
// A routine whose tail is the same step every frame (an enemy's lane walk) can hand that tail to a
// FrameStep (ContinueAsStep below): the step then runs where the routine would have resumed, at
// the cost of a call instead of a resume.
//
// Build with clang: GCC 12 destroys temporaries of a co_await operand twice, so a capturing lambda
// written inside `co_await WaitUntil(...)` would be freed early there.
#include <coroutine>
#include <cstdint>
#include <functional>
#include <memory>

#include "engine/handle.h"

namespace engine {

class Component;
class GameObject;

enum class WaitKind { None, GameSeconds, RealSeconds, NextFrame, EndOfFrame, Until, While, Child, Step };

struct RoutineState;
class FrameStep;

/// What a suspended routine waits for; filled in by the awaitables below.
struct WaitSpec {
  WaitKind kind = WaitKind::None;
  float stepSeconds = 0;  // WaitKind::Step: the wait between steps
  double until = 0;   // clock value at which the wait ends
  long minFrame = 0;  // the wait lasts at least until this frame
  std::function<bool()> predicate;
  std::shared_ptr<RoutineState> child;
  FrameStep* step = nullptr;  // WaitKind::Step: the step that carries the routine on
};

/// Shared between the scheduler and every handle of one routine.
struct RoutineState {
  std::coroutine_handle<> handle;
  WaitSpec wait;
  bool done = false;
  bool stopped = false;
  bool running = false;        // inside resume(); the frame is destroyed only when it is not
  bool released = false;       // handed to the scheduler
  Component* owner = nullptr;  // valid while ownerToken is alive
  // The owner's object, kept so that the scheduler's per-frame look at whether it is shown does
  // not first visit the owner (valid while ownerToken is alive, as a component keeps its object).
  GameObject* ownerObject = nullptr;
  std::shared_ptr<LifeToken> ownerToken;
  ~RoutineState();
};

class Routine {
 public:
  struct promise_type {
    // Raw: the state owns the frame (destroying it), so the frame must not own the state.
    RoutineState* state = nullptr;
    Routine get_return_object() {
      auto s = std::make_shared<RoutineState>();
      s->handle = std::coroutine_handle<promise_type>::from_promise(*this);
      state = s.get();
      return Routine(std::move(s));
    }
    std::suspend_always initial_suspend() noexcept { return {}; }
    std::suspend_always final_suspend() noexcept {
      state->done = true;
      return {};
    }
    void return_void() {}
    void unhandled_exception() { throw; }
  };

  Routine() = default;
  explicit Routine(std::shared_ptr<RoutineState> s) : state(std::move(s)) {}
  Routine(Routine&& o) noexcept = default;
  Routine& operator=(Routine&& o) noexcept = default;
  Routine(const Routine&) = delete;
  ~Routine();

  /// Hands the coroutine frame over to the scheduler (the Routine object no longer owns it).
  std::shared_ptr<RoutineState> Release() { return std::move(state); }

  // `co_await SubRoutine()` starts the sub-routine on the same component and waits until it ends.
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<promise_type> parent);
  void await_resume() const noexcept {}

 private:
  std::shared_ptr<RoutineState> state;
};

/// Stops one running routine; harmless when it has already ended.
class RoutineHandle {
 public:
  RoutineHandle() = default;
  explicit RoutineHandle(std::weak_ptr<RoutineState> s) : state(std::move(s)) {}
  void Stop();
  bool IsRunning() const;
  explicit operator bool() const { return IsRunning(); }

 private:
  std::weak_ptr<RoutineState> state;
};

namespace detail {
struct WaitAwaiter {
  WaitSpec spec;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
    h.promise().state->wait = std::move(spec);
  }
  void await_resume() const noexcept {}
};
}  // namespace detail

/// The tail of a routine that repeats one step, run by the routine scheduler without a resume:
/// after the wait a routine would make with `WaitForSeconds(seconds)`, Step() runs in the routine
/// phase at the very place that routine would have resumed (the order routines resume in is kept),
/// and again after each such wait, until it stops. It stops when it calls Stop(), when its
/// component's object is hidden or destroyed or the component is destroyed (as a routine ends),
/// or when its component stops all its routines. A component runs at most one step at a time
/// (starting another stops the first). The step object must outlive its run: a member of its
/// component is the usual place.
class FrameStep {
 public:
  FrameStep() = default;
  FrameStep(const FrameStep&) = delete;
  FrameStep& operator=(const FrameStep&) = delete;
  virtual ~FrameStep() = default;
  /// One step. It may stop itself (and start again from inside, as a new run).
  virtual void Step() = 0;
  /// Called shortly before Step() in the routine phase: touch nothing, only prefetch what Step()
  /// will read (the scheduler runs many steps in a row and overlaps their memory reads).
  virtual void Prefetch() const {}
  bool IsRunning() const { return seq != 0; }
  /// Ends the run; harmless when not running. Step() is not called again.
  void Stop();
  /// Ends this run and hands its place in the scheduler to `next` (a step of the same component):
  /// `next` runs after a wait of `seconds` (as WaitForSeconds), and again after each such wait,
  /// exactly where this step ran, as a routine that went on from one loop to another would
  /// resume. A `next` running elsewhere is stopped there first. Harmless when this step is not
  /// running (then `next` does not start). Usually called from Step(), as its last act.
  void ContinueAs(FrameStep& next, float seconds);

 private:
  friend class World;
  std::uint64_t seq = 0;       // the scheduler slot it holds (its routine's start order); 0: none
  Component* owner = nullptr;  // while running
  float seconds = 0;           // the wait between steps
};

namespace detail {
struct StepAwaiter {
  FrameStep* step;
  float seconds;
  bool await_ready() const noexcept { return false; }
  void await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept;
  void await_resume() const noexcept {}
};
}  // namespace detail

/// `co_await ContinueAsStep(step, seconds)`: the routine ends here (it never resumes; its handle
/// reads as ended and a routine waiting on it goes on), and `step` carries it on from its place in
/// the scheduler (see FrameStep). Nothing of the routine runs after this wait: it is its last
/// statement. A routine that was stopped meanwhile (its object hidden, say) just ends.
detail::StepAwaiter ContinueAsStep(FrameStep& step, float seconds);

/// Waits `seconds` of game time (scaled by the game speed; never ends at speed 0).
detail::WaitAwaiter WaitForSeconds(float seconds);
/// Waits `seconds` of real time, whatever the game speed.
detail::WaitAwaiter WaitForSecondsRealtime(float seconds);
/// Waits until the next frame's routine phase.
detail::WaitAwaiter NextFrame();
/// Waits until the end of the current frame (after drawing).
detail::WaitAwaiter WaitForEndOfFrame();
/// Waits until `predicate` is true (checked once per frame, from the next frame on).
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate);
/// Waits while `predicate` is true.
detail::WaitAwaiter WaitWhile(std::function<bool()> predicate);

}  // namespace engine
