// The world's delayed calls by name and its routines.
#include <algorithm>

#include "engine/log.h"
#include "engine/world.h"

namespace engine {

namespace {
constexpr double kClockEpsilon = 1e-6;  // sums of 0.02 s steps land a hair below round numbers
}  // namespace

// ---- Delayed calls ----

void World::ScheduleCall(Component* target, const std::string& name, float delay, float rate) {
  DelayedCall d;
  d.target = target;
  d.name = name;
  d.at = Time::time + delay;
  d.rate = rate;
  d.minFrame = Time::frameCount + 1;
  calls.push_back(std::move(d));
  ++target->scheduledCalls;
}

// The count of entries naming a component lets the common case (a component with no pending call,
// asked on every death or hide) skip the scan.
void World::CancelCalls(const Component* target, const std::string* name) {
  if (target->scheduledCalls == 0) return;
  for (auto& d : calls)
    if (d.target.Raw() == target && (!name || d.name == *name)) d.cancelled = true;
}

bool World::HasCall(const Component* target, const std::string& name) const {
  if (target->scheduledCalls == 0) return false;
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
  std::erase_if(calls, [](const DelayedCall& d) {
    if (!d.cancelled) return false;
    if (Component* c = d.target.Get()) --c->scheduledCalls;
    return true;
  });
}

// ---- Routines ----

RoutineHandle World::StartRoutine(Component* owner, std::shared_ptr<RoutineState> state) {
  state->owner = owner;
  state->ownerObject = owner->gameObject;
  state->ownerToken = owner->Token();
  state->released = true;
  routines.push_back(state);
  // The owner's own list, pruned of ended routines whenever it has doubled.
  auto& own = owner->routines;
  if (own.size() >= owner->routinesPruneAt) {
    std::erase_if(own, [](const std::weak_ptr<RoutineState>& w) {
      auto s = w.lock();
      return !s || s->done || s->stopped;
    });
    owner->routinesPruneAt = std::max<size_t>(8, own.size() * 2);
  }
  own.emplace_back(state);
  RoutineHandle handle{std::weak_ptr<RoutineState>(state)};
  state->running = true;
  state->handle.resume();
  state->running = false;
  return handle;
}

void World::StopRoutinesOf(Component* owner) {
  if (owner->routines.empty()) return;
  for (const auto& w : owner->routines)
    if (auto s = w.lock()) s->stopped = true;
  owner->routines.clear();
  owner->routinesPruneAt = 8;
}

bool World::ResumeIfDue(RoutineState* r, bool endOfFrame) {
  if (r->done || r->stopped || r->running) return false;
  if (!r->ownerToken->alive || !r->ownerObject->ActiveInHierarchy()) {
    r->stopped = true;
    return false;
  }
  const WaitSpec& w = r->wait;
  bool due = false;
  if (endOfFrame) {
    due = w.kind == WaitKind::EndOfFrame && Time::frameCount >= w.minFrame;
  } else if (Time::frameCount >= w.minFrame || w.kind == WaitKind::Child) {
    switch (w.kind) {
      case WaitKind::None:
        due = true;
        break;
      case WaitKind::GameSeconds:
        due = Time::time + kClockEpsilon >= w.until;
        break;
      case WaitKind::RealSeconds:
        due = Time::unscaledTime + kClockEpsilon >= w.until;
        break;
      case WaitKind::NextFrame:
        due = true;
        break;
      case WaitKind::EndOfFrame:
        due = false;
        break;
      case WaitKind::Until:
        due = !w.predicate || w.predicate();
        break;
      case WaitKind::While:
        due = !w.predicate || !w.predicate();
        break;
      case WaitKind::Child:
        due = !w.child || w.child->done || w.child->stopped;
        break;
    }
  }
  if (!due) return false;
  // Cleared field by field: most waits hold no predicate and no child, and building an empty
  // wait to move over this one costs more than the fields it clears.
  WaitSpec& done = r->wait;
  done.kind = WaitKind::None;
  done.until = 0;
  done.minFrame = 0;
  if (done.predicate) done.predicate = nullptr;
  if (done.child) done.child.reset();
  r->running = true;
  r->handle.resume();
  r->running = false;
  return true;
}

void World::RunRoutines(bool endOfFrame) {
  size_t n = routines.size();
  for (size_t i = 0; i < n; ++i) {
    // Resuming may start routines and grow the list, but only the erase below frees a state.
    ResumeIfDue(routines[i].get(), endOfFrame);
  }
  std::erase_if(routines,
                [](const std::shared_ptr<RoutineState>& r) { return (r->done || r->stopped) && !r->running; });
}

}  // namespace engine
