/*
 * Turns what a coroutine awaits into a WaitSpec: the kind of wait, its deadline and the earliest
 * frame for going on. Nothing here resumes a coroutine; child routines and steps are passed to
 * World, and a handle only sets a flag in the shared RoutineState. That state owns the coroutine
 * frame and destroys it with itself.
 */
#include "engine/routine.h"

#include "engine/object.h"
#include "engine/world.h"

namespace engine {

RoutineState::~RoutineState() {
  if (handle) handle.destroy();
}

Routine::~Routine() = default;  // an unstarted routine's frame dies with its state

void Routine::await_suspend(std::coroutine_handle<promise_type> parent) {
  auto& ps = parent.promise().state;
  std::shared_ptr<RoutineState> child = state;
  // The parent's wait is complete before the child is started, and child is copied before state is
  // moved away. The owner pointer is used only while its token says alive; otherwise the child is
  // marked stopped and never started.
  ps->wait = WaitSpec{};
  ps->wait.kind = WaitKind::Child;
  ps->wait.child = child;
  Component* owner = ps->ownerToken && ps->ownerToken->alive ? ps->owner : nullptr;
  if (!owner) {
    child->stopped = true;
    return;
  }
  World::Get().StartRoutine(owner, std::move(state));
}

void detail::StepAwaiter::await_suspend(std::coroutine_handle<Routine::promise_type> h) noexcept {
  WaitSpec& w = h.promise().state->wait;
  w = WaitSpec{};
  w.kind = WaitKind::Step;
  w.until = Time::time + seconds;  // as WaitForSeconds
  w.minFrame = Time::frameCount + 1;
  w.step = step;
  w.stepSeconds = seconds;
}

detail::StepAwaiter ContinueAsStep(FrameStep& step, float seconds) { return {&step, seconds}; }

void FrameStep::Stop() {
  if (seq != 0) World::Get().StopStep(this);
}

void FrameStep::ContinueAs(FrameStep& next, float seconds) {
  if (seq != 0 && &next != this) World::Get().HandOverStep(this, &next, seconds);
}

void RoutineHandle::Stop() {
  // The handle does not keep the routine alive, so a routine that is already gone makes this a
  // no-op.
  if (auto s = state.lock()) s->stopped = true;
}

bool RoutineHandle::IsRunning() const {
  auto s = state.lock();
  return s && !s->done && !s->stopped;
}

namespace {
detail::WaitAwaiter Make(WaitKind kind, double until, long minFrame) {
  detail::WaitAwaiter a;
  a.spec.kind = kind;
  a.spec.until = until;
  a.spec.minFrame = minFrame;
  return a;
}
}  // namespace

detail::WaitAwaiter WaitForSeconds(float seconds) {
  // At time 10 in frame 100, half a second gives a deadline of 10.5 and frame 101 at the earliest,
  // so even 0 seconds asks for the next frame.
  return Make(WaitKind::GameSeconds, Time::time + seconds, Time::frameCount + 1);
}
detail::WaitAwaiter WaitForSecondsRealtime(float seconds) {
  return Make(WaitKind::RealSeconds, Time::unscaledTime + seconds, Time::frameCount + 1);
}
detail::WaitAwaiter NextFrame() { return Make(WaitKind::NextFrame, 0, Time::frameCount + 1); }
detail::WaitAwaiter WaitForEndOfFrame() {
  // Asked during a frame: the end of this frame; asked between frames: the end of the next one.
  return Make(WaitKind::EndOfFrame, 0, World::Get().InFrame() ? Time::frameCount : Time::frameCount + 1);
}
detail::WaitAwaiter WaitUntil(std::function<bool()> predicate) {
  auto a = Make(WaitKind::Until, 0, Time::frameCount + 1);
  a.spec.predicate = std::move(predicate);
  return a;
}
detail::WaitAwaiter WaitWhile(std::function<bool()> predicate) {
  auto a = Make(WaitKind::While, 0, Time::frameCount + 1);
  a.spec.predicate = std::move(predicate);
  return a;
}

}  // namespace engine
