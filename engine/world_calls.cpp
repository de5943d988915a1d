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
  const size_t slot = routines.size();
  RoutineSlot& s = routines.emplace_back();
  s.seq = ++nextRoutineSeq;
  s.state = state;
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
  AfterResume(slot);
  return handle;
}

void World::StopRoutinesOf(Component* owner) {
  if (owner->frameStep) StopStep(owner->frameStep);
  if (owner->routines.empty()) return;
  for (const auto& w : owner->routines)
    if (auto s = w.lock()) s->stopped = true;
  owner->routines.clear();
  owner->routinesPruneAt = 8;
}

void World::AfterResume(size_t slot) {
  RoutineState* r = routines[slot].state.get();
  if (r->done || r->wait.kind != WaitKind::Step) return;
  // The routine ends here; its step takes its slot unless it was stopped meanwhile.
  FrameStep* step = r->wait.step;
  const double until = r->wait.until;
  const long minFrame = r->wait.minFrame;
  const float seconds = r->wait.stepSeconds;
  Component* owner = r->owner;
  const bool carryOn = !r->stopped && r->ownerToken->alive && r->ownerObject->ActiveInHierarchy();
  r->wait = WaitSpec{};
  r->done = true;
  routines[slot].state.reset();  // the suspended frame goes now (or with the last handle)
  if (!carryOn) return;          // an empty slot, squeezed out at the end of the phase
  if (owner->frameStep) StopStep(owner->frameStep);
  StopStep(step);  // a step runs in one place at a time
  RoutineSlot& s = routines[slot];
  s.step = step;
  s.until = until;
  s.minFrame = minFrame;
  step->seq = s.seq;
  step->owner = owner;
  step->seconds = seconds;
  owner->frameStep = step;
}

void World::StopStep(FrameStep* step) {
  if (step->seq == 0) return;
  auto it = std::lower_bound(routines.begin(), routines.end(), step->seq,
                             [](const RoutineSlot& s, std::uint64_t seq) { return s.seq < seq; });
  if (it != routines.end() && it->seq == step->seq && it->step == step) it->step = nullptr;
  if (step->owner && step->owner->frameStep == step) step->owner->frameStep = nullptr;
  step->seq = 0;
  step->owner = nullptr;
}

void World::HandOverStep(FrameStep* from, FrameStep* to, float seconds) {
  if (from->seq == 0 || from == to) return;
  const std::uint64_t seq = from->seq;
  Component* owner = from->owner;
  StopStep(from);
  StopStep(to);  // a step runs in one place at a time
  auto it = std::lower_bound(routines.begin(), routines.end(), seq,
                             [](const RoutineSlot& s, std::uint64_t q) { return s.seq < q; });
  if (it == routines.end() || it->seq != seq || !owner) return;
  // The wait as a routine's WaitForSeconds(seconds) asked now.
  it->step = to;
  it->until = Time::time + seconds;
  it->minFrame = Time::frameCount + 1;
  to->seq = seq;
  to->owner = owner;
  to->seconds = seconds;
  owner->frameStep = to;
}

void World::RunStep(size_t slot) {
  const RoutineSlot& s = routines[slot];
  // A step is due as a routine waiting WaitForSeconds(seconds) would be. Its owner is shown and
  // alive: hiding or destroying stops it at once (StopRoutinesOf).
  if (Time::frameCount < s.minFrame || Time::time + kClockEpsilon < s.until) return;
  FrameStep* step = s.step;
  const std::uint64_t seq = s.seq;
  step->Step();
  if (step->seq != seq) return;  // stopped (or started again elsewhere) inside its step
  RoutineSlot& again = routines[slot];  // the list may have grown
  again.until = Time::time + step->seconds;
  again.minFrame = Time::frameCount + 1;
}

bool World::ResumeIfDue(size_t slot, bool endOfFrame) {
  RoutineState* r = routines[slot].state.get();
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
      case WaitKind::Step:
        due = false;  // never left waiting: the routine became its step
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
  AfterResume(slot);
  return true;
}

namespace {
// How far ahead the routine phase fetches: a slot's state or step object first, and a little
// later what a due step will read (its own Prefetch, which reads the step object).
constexpr size_t kFetchObject = 8, kFetchStep = 4;
}  // namespace

void World::RunRoutines(bool endOfFrame) {
  size_t n = routines.size();
  for (size_t i = 0; i < n; ++i) {
    // Resuming may start routines and grow the list, but only the erase below frees a state.
    if (i + kFetchObject < n) {
      const RoutineSlot& ahead = routines[i + kFetchObject];
      if (const char* p = reinterpret_cast<const char*>(ahead.step)) {
        __builtin_prefetch(p);
        __builtin_prefetch(p + 64);
        __builtin_prefetch(p + 128);
        __builtin_prefetch(p + 192);
      } else if (const char* r = reinterpret_cast<const char*>(ahead.state.get())) {
        __builtin_prefetch(r);
        __builtin_prefetch(r + 64);
      }
    }
    if (i + kFetchStep < n) {
      const RoutineSlot& ahead = routines[i + kFetchStep];
      if (ahead.step) {
        if (!endOfFrame && Time::frameCount >= ahead.minFrame && Time::time + kClockEpsilon >= ahead.until)
          ahead.step->Prefetch();
      } else if (const RoutineState* r = ahead.state.get(); r && !r->done && !r->stopped) {
        // What ResumeIfDue reads beyond the state (its owner's token and object), and for a
        // routine waiting for the next frame (surely due) the frame its resume enters.
        __builtin_prefetch(r->ownerToken.get());
        r->ownerObject->Prefetch();
        if (!endOfFrame && r->wait.kind == WaitKind::NextFrame) {
          const char* frame = static_cast<const char*>(r->handle.address());
          __builtin_prefetch(frame);
          __builtin_prefetch(frame + 64);
        }
      }
    }
    const RoutineSlot& s = routines[i];
    if (s.step) {
      if (!endOfFrame) RunStep(i);
    } else if (s.state) {
      ResumeIfDue(i, endOfFrame);
    }
  }
  std::erase_if(routines, [](const RoutineSlot& s) {
    if (s.step) return false;
    const RoutineState* r = s.state.get();
    return !r || ((r->done || r->stopped) && !r->running);
  });
}

}  // namespace engine
