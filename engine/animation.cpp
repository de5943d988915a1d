/*
 * Steps the clip player and the clip state machine once per frame. A player joins a shared list as
 * it wakes, and the first to wake hooks the walk over that list into the animation phase. Both
 * players turn frame time into seconds for Advance, which moves the play head, writes the pose and
 * then sends the events passed. Those events can call back into the player, so a generation
 * counter, raised by each restart or stop, tells the code after them whether its play head is
 * still the one it began with. The state machine looks at its transitions only after an
 * uninterrupted advance.
 */
#include "engine/animation.h"

#include <algorithm>
#include <cmath>

#include "engine/log.h"
#include "engine/render.h"
#include "engine/world.h"

namespace engine {

namespace {

// The play head sums float frame times in double; 0.02f is a hair below 0.02, so without this
// slack an event at 0.5 s would slip from frame 25 to frame 26. Matches the world's clock slack.
constexpr double kTimeSlack = 1e-6;
// Shorter looping clips would wrap without end within one step; they play once instead.
constexpr double kMinLoopLength = 1e-3;

// `stepping` is true while the list is being walked, when entries may be emptied but not removed.
// `hooked` keeps the phase hook from being added once per player.
struct Registry {
  std::vector<Ref<AnimationDriver>> drivers;  // in waking order
  bool stepping = false;
  bool hooked = false;
};

// Built on first use, so the list exists whenever the first player wakes.
Registry& Drivers() {
  static Registry registry;
  return registry;
}

void StepAllDrivers() {
  Registry& r = Drivers();
  r.stepping = true;
  // Players woken by an event during this pass join from the next frame.
  size_t n = r.drivers.size();
  // Walked by index because an event may wake a new player, and the append can reallocate the
  // vector and invalidate iterators.
  for (size_t i = 0; i < n; ++i) {
    AnimationDriver* d = r.drivers[i].Get();
    if (!d || !d->IsActiveAndEnabled() || d->gameObject->IsDestroyPending()) continue;
    d->StepAnimation();
  }
  r.stepping = false;
  // Sweeps out the entries that were emptied during the walk; only now can the vector shift
  // without a player being skipped.
  std::erase_if(r.drivers, [](const Ref<AnimationDriver>& ref) { return !ref; });
}

// Needs at least one key; ApplyPose skips empty tracks. Between keys it finds the first key later
// than `t` and blends from the one before. With keys (1 s, 10) and (3 s, 20), t = 1.5 gives 10 +
// 10 * 0.5 / 2 = 12.5. Of two inner keys at the same time, the later one counts from that moment
// on, which makes a jump.
float EvaluateTrack(const std::vector<Keyframe>& keys, float t) {
  if (t <= keys.front().time) return keys.front().value;
  if (t >= keys.back().time) return keys.back().value;
  auto next = std::upper_bound(keys.begin(), keys.end(), t,
                               [](float v, const Keyframe& k) { return v < k.time; });
  const Keyframe& b = *next;
  const Keyframe& a = *(next - 1);
  float span = b.time - a.time;
  return span > 0 ? a.value + (b.value - a.value) * (t - a.time) / span : b.value;
}

void WriteColor(GameObject* target, AnimatedProperty p, float v) {
  auto* sr = target->GetComponent<SpriteRenderer>();
  if (!sr) return;
  switch (p) {
    case AnimatedProperty::ColorR: sr->color.r = v; break;
    case AnimatedProperty::ColorG: sr->color.g = v; break;
    case AnimatedProperty::ColorB: sr->color.b = v; break;
    default: sr->color.a = v; break;
  }
}

void WriteValue(GameObject* target, AnimatedProperty p, float v) {
  Transform& t = target->transform;
  switch (p) {
    case AnimatedProperty::PositionX: t.localPosition.x = v; break;
    case AnimatedProperty::PositionY: t.localPosition.y = v; break;
    case AnimatedProperty::PositionZ: t.localPosition.z = v; break;
    case AnimatedProperty::ScaleX: t.localScale.x = v; break;
    case AnimatedProperty::ScaleY: t.localScale.y = v; break;
    case AnimatedProperty::ScaleZ: t.localScale.z = v; break;
    case AnimatedProperty::RotationZ: t.localRotationZ = v; break;
    default: WriteColor(target, p, v); break;
  }
}

// Tracks are written in clip order, so if two drive the same property of the same target, the last
// one wins. Targets are looked up by path at each call, so children may be added or removed
// between frames.
void ApplyPose(const AnimationClip& clip, double time, GameObject* root) {
  auto t = static_cast<float>(time);
  for (const AnimationTrack& track : clip.tracks) {
    if (track.keys.empty()) continue;
    GameObject* target = track.path.empty() ? root : root->Find(track.path);
    if (target) WriteValue(target, track.property, EvaluateTrack(track.keys, t));
  }
}

// Clamping keeps an event placed outside the clip reachable: one at 1.2 s in a 1 s clip fires at 1
// s, one at -0.1 s fires at 0.
double EventTime(const AnimationEvent& e, double length) {
  return std::clamp(static_cast<double>(e.time), 0.0, length);
}

// Events in (from, to], or [from, to] on the first step of a pass.
void CollectEvents(const AnimationClip& clip, double length, double from, double to, bool inclusive,
                   std::vector<const AnimationEvent*>& out) {
  // `out` may already hold events of earlier passes of the same step. Only the part added here is
  // sorted, so the passes stay in playing order.
  size_t first = out.size();
  for (const AnimationEvent& e : clip.events) {
    double t = EventTime(e, length);
    // The open lower bound stops an event from firing twice. A step from 0.48 to 0.50 fires an
    // event at 0.50; the next step starts at 0.50 and leaves it out.
    bool started = inclusive ? t >= from - kTimeSlack : t > from + kTimeSlack;
    if (started && t <= to + kTimeSlack) out.push_back(&e);
  }
  // The stable sort lets events at the same time fire in the order the clip lists them.
  std::stable_sort(out.begin() + static_cast<std::ptrdiff_t>(first), out.end(),
                   [length](const AnimationEvent* a, const AnimationEvent* b) {
                     return EventTime(*a, length) < EventTime(*b, length);
                   });
}

}  // namespace

// ---- AnimationDriver ----

void AnimationDriver::Awake() {
  Registry& r = Drivers();
  if (!r.hooked) {
    r.hooked = true;
    World::Get().AddPhaseHook(Phase::Animation, StepAllDrivers);
  }
  r.drivers.emplace_back(this);
}

void AnimationDriver::OnDestroy() {
  Registry& r = Drivers();
  auto it = std::find_if(r.drivers.begin(), r.drivers.end(),
                         [this](const Ref<AnimationDriver>& ref) { return ref.Raw() == this; });
  // A player that never woke was never listed, so finding no entry is normal.
  if (it == r.drivers.end()) return;
  // During the step the list is walked by index; the empty entry is swept when it ends.
  if (r.stepping)
    it->Reset();
  else
    r.drivers.erase(it);
}

void AnimationDriver::LogOnce(const std::string& key, const std::string& text) {
  if (logged.insert(key).second) Log(text);
}

// The generation check catches a player that was hidden and shown again, or stopped and replayed,
// within one event call; the active flags alone would look unchanged.
bool AnimationDriver::StillRunning(std::uint64_t gen) const {
  return gen == generation && IsActiveAndEnabled() && !gameObject->IsDestroyPending();
}

AnimationDriver::StepOutcome AnimationDriver::Advance(Playhead& ph, double seconds) {
  StepOutcome out;
  std::shared_ptr<const AnimationClip> clip = ph.clip;  // an event may replace the player's clips
  if (!clip) return out;
  double length = std::max(0.0, static_cast<double>(clip->length));
  bool loops = clip->loop && length >= kMinLoopLength;

  // `due` holds bare pointers into the clip's events, valid only while the local `clip` keeps them
  // alive. It is therefore emptied here and again before returning.
  due.clear();
  double from = ph.time, to = ph.time + seconds;
  bool inclusive = ph.freshPass;
  // Each round covers one pass. For a looping 1 s clip at 0.9 s moved by 0.3 s, the first round
  // takes events in (0.9, 1.0] and the second those in [0, 0.2], leaving the play head at 0.2. An
  // end missed by less than the slack counts as reached, so the remainder is held at zero or
  // above.
  for (;;) {
    if (to + kTimeSlack < length) {
      CollectEvents(*clip, length, from, to, inclusive, due);
      ph.time = to;
      break;
    }
    CollectEvents(*clip, length, from, length, inclusive, due);
    if (!loops) {
      ph.time = length;
      out.reachedEnd = true;
      break;
    }
    // A new pass: what is left of the step plays from the clip's start, its start events included.
    to = std::max(0.0, to - length);
    from = 0;
    inclusive = true;
  }
  // Events lying exactly at the new time have now been collected. A loop that lands right on its
  // end has already taken its start events, and this keeps the next step from taking them again.
  ph.freshPass = false;

  // The pose is written once, for the final time, even when several passes were crossed, and
  // before the events, so their methods see the object already posed.
  ApplyPose(*clip, ph.time, gameObject);
  // The called methods may hide or destroy the object, or restart this player; stop at once then.
  std::uint64_t gen = generation;
  for (const AnimationEvent* e : due) {
    if (!StillRunning(gen)) break;
    if (!gameObject->SendMessage(e->functionName, e->arg))
      LogOnce("event:" + e->functionName,
              "animation event '" + e->functionName + "' has no receiver on '" + gameObject->name + "'");
  }
  // Checked again after the loop, because the last event may be the one that restarted or hid the
  // player.
  out.interrupted = !StillRunning(gen);
  due.clear();
  return out;
}

// ---- Animation ----

void Animation::AddClip(AnimationClip clip) {
  auto shared = std::make_shared<const AnimationClip>(std::move(clip));
  for (auto& c : clips)
    if (c->name == shared->name) {
      // The new clip takes the old one's slot, so the order of clips, and with it the fallback to
      // the first clip, does not change. A running play head keeps its own share of the old clip.
      c = std::move(shared);
      return;
    }
  clips.push_back(std::move(shared));
}

bool Animation::Play(const std::string& name) {
  for (const auto& c : clips)
    if (c->name == name) {
      // A new play head starts at 0 with `freshPass` set, so events at 0 fire on the next step,
      // not inside this call.
      playhead = Playhead{c};
      playing = true;
      ++generation;
      return true;
    }
  Log("animation '" + name + "' not found on '" + (gameObject ? gameObject->name : std::string("?")) + "'");
  return false;
}

bool Animation::Play() {
  if (!defaultClip.empty()) return Play(defaultClip);
  if (clips.empty()) {
    Log("animation on '" + (gameObject ? gameObject->name : std::string("?")) + "' has no clips to play");
    return false;
  }
  return Play(clips.front()->name);
}

void Animation::Stop() {
  playing = false;
  playhead = Playhead{};
  ++generation;
}

bool Animation::IsPlaying(const std::string& name) const {
  return playing && playhead.clip && playhead.clip->name == name;
}

void Animation::StepAnimation() {
  if (!playing) return;
  double dt = useUnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
  std::uint64_t gen = generation;
  StepOutcome step = Advance(playhead, dt * std::max(0.f, speed));
  // An event at the clip's end may have called Play. Going on would then clear `playing` for the
  // clip just started.
  if (step.interrupted || gen != generation) return;
  if (step.reachedEnd) playing = false;
}

// ---- Animator ----

namespace {
// CurrentStateName returns a reference, so its empty answer needs a string that outlives the call.
const std::string kNoState;

const char* TypeName(AnimatorParameterType t) {
  switch (t) {
    case AnimatorParameterType::Float: return "float";
    case AnimatorParameterType::Int: return "int";
    case AnimatorParameterType::Bool: return "bool";
    default: return "trigger";
  }
}
}  // namespace

// Names are not checked for duplicates. Lookups return the first match, so a second state of the
// same name cannot be reached by name.
void Animator::AddState(AnimatorState state) {
  State s;
  s.name = std::move(state.name);
  s.clip = std::make_shared<const AnimationClip>(std::move(state.clip));
  s.speed = state.speed;
  states.push_back(std::move(s));
}

void Animator::AddTransition(AnimatorTransition transition) { transitions.push_back(std::move(transition)); }

// Stores the value twice: `initial` is what OnEnable restores after hiding. Adding an existing
// name again replaces its type and both values.
void Animator::AddParameter(const std::string& name, AnimatorParameterType type, double value) {
  parameters[name] = Parameter{type, value, value};
}

void Animator::AddTrigger(const std::string& name) { AddParameter(name, AnimatorParameterType::Trigger, 0); }
void Animator::AddBool(const std::string& name, bool value) { AddParameter(name, AnimatorParameterType::Bool, value ? 1 : 0); }
void Animator::AddInteger(const std::string& name, int value) { AddParameter(name, AnimatorParameterType::Int, value); }
void Animator::AddFloat(const std::string& name, float value) { AddParameter(name, AnimatorParameterType::Float, value); }

// Returns null when the name is missing or the kind differs. `orTrigger` also admits a trigger,
// which lets GetBool read one, while SetBool still refuses it.
Animator::Parameter* Animator::Lookup(const std::string& name, AnimatorParameterType type, bool orTrigger) {
  auto it = parameters.find(name);
  if (it != parameters.end() &&
      (it->second.type == type || (orTrigger && it->second.type == AnimatorParameterType::Trigger)))
    return &it->second;
  LogOnce("param:" + name, std::string("animator on '") + (gameObject ? gameObject->name : std::string("?")) +
                               "' has no " + TypeName(type) + " parameter '" + name + "'");
  return nullptr;
}

void Animator::SetTrigger(const std::string& name) {
  if (Parameter* p = Lookup(name, AnimatorParameterType::Trigger)) p->value = 1;
}
void Animator::ResetTrigger(const std::string& name) {
  if (Parameter* p = Lookup(name, AnimatorParameterType::Trigger)) p->value = 0;
}
void Animator::SetBool(const std::string& name, bool value) {
  if (Parameter* p = Lookup(name, AnimatorParameterType::Bool)) p->value = value ? 1 : 0;
}
bool Animator::GetBool(const std::string& name) {
  Parameter* p = Lookup(name, AnimatorParameterType::Bool, true);
  return p && p->value != 0;
}
void Animator::SetInteger(const std::string& name, int value) {
  if (Parameter* p = Lookup(name, AnimatorParameterType::Int)) p->value = value;
}
int Animator::GetInteger(const std::string& name) {
  Parameter* p = Lookup(name, AnimatorParameterType::Int);
  return p ? static_cast<int>(p->value) : 0;
}
void Animator::SetFloat(const std::string& name, float value) {
  if (Parameter* p = Lookup(name, AnimatorParameterType::Float)) p->value = value;
}
float Animator::GetFloat(const std::string& name) {
  Parameter* p = Lookup(name, AnimatorParameterType::Float);
  return p ? static_cast<float>(p->value) : 0.f;
}

int Animator::FindState(const std::string& name) const {
  for (size_t i = 0; i < states.size(); ++i)
    if (states[i].name == name) return static_cast<int>(i);
  return -1;
}

// A default name that matches no state gives -1; it does not fall back to the first state.
int Animator::DefaultStateIndex() const {
  if (states.empty()) return -1;
  return defaultState.empty() ? 0 : FindState(defaultState);
}

// `index` must be valid. `stateTime` keeps whole passes while the play head is wrapped: entering a
// looping 2 s clip at 2.25 gives a state time of 4.5 s and a play head at 0.5 s. A non-looping
// clip entered beyond its end settles on its end pose at the next step.
void Animator::EnterState(int index, float normalized) {
  const State& s = states[static_cast<size_t>(index)];
  current = index;
  stateTime = static_cast<double>(std::max(0.f, normalized)) * std::max(0.f, s.clip->length);
  playhead = Playhead{s.clip, stateTime};
  if (s.clip->loop && s.clip->length > 0) playhead.time = std::fmod(stateTime, static_cast<double>(s.clip->length));
  ++generation;
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
  int index = FindState(stateName);
  if (index < 0) {
    Log("animator on '" + (gameObject ? gameObject->name : std::string("?")) + "' has no state '" + stateName + "'");
    return;
  }
  // Naming the current state is not a special case: it starts over.
  EnterState(index, normalizedTime);
}

const std::string& Animator::CurrentStateName() const {
  int index = current >= 0 ? current : DefaultStateIndex();
  return index >= 0 ? states[static_cast<size_t>(index)].name : kNoState;
}

float Animator::normalizedTime() const {
  if (current < 0) return 0;
  float length = states[static_cast<size_t>(current)].clip->length;
  return length > 0 ? static_cast<float>(stateTime / length) : 1.f;
}

void Animator::OnEnable() {
  // The flag is false at the first enabling, so parameters set before it survive.
  if (!rebindOnEnable) return;
  // Shown again: like a freshly loaded animator, from the default state with the declared values.
  rebindOnEnable = false;
  for (auto& [name, p] : parameters) p.value = p.initial;
  current = -1;
  stateTime = 0;
  playhead = Playhead{};
  ++generation;
}

// The reset waits until the animator is shown again. Parameters set, or a state entered by Play,
// while it is hidden are therefore undone at that moment.
void Animator::OnDisable() { rebindOnEnable = true; }

// A missing parameter fails every mode, IfNot and NotEqual included. Equals compares exactly, so
// it suits ints better than computed floats.
bool Animator::Holds(const AnimatorCondition& c) const {
  auto it = parameters.find(c.parameter);
  if (it == parameters.end()) return false;
  const Parameter& p = it->second;
  bool flag = p.type == AnimatorParameterType::Bool || p.type == AnimatorParameterType::Trigger;
  double threshold = c.threshold;
  switch (c.mode) {
    case AnimatorConditionMode::If: return flag && p.value != 0;
    case AnimatorConditionMode::IfNot: return flag && p.value == 0;
    case AnimatorConditionMode::Greater: return !flag && p.value > threshold;
    case AnimatorConditionMode::Less: return !flag && p.value < threshold;
    case AnimatorConditionMode::Equals: return !flag && p.value == threshold;
    case AnimatorConditionMode::NotEqual: return !flag && p.value != threshold;
  }
  return false;
}

// Expects a current state. An any-state transition may lead to the state already playing, which
// then restarts.
bool Animator::TryTransitions() {
  const std::string& from = states[static_cast<size_t>(current)].name;
  // Transitions from any state first, then those of the current state, each in the order added.
  for (int pass = 0; pass < 2; ++pass) {
    for (const AnimatorTransition& t : transitions) {
      if (pass == 0 ? !t.from.empty() : t.from != from) continue;
      // Loops count here: an exit time of 2 waits for two full passes, and 0.75 on a 2 s clip is
      // met at 1.5 s.
      if (t.hasExitTime && normalizedTime() + kTimeSlack < t.exitTime) continue;
      // An empty condition list holds, so such a transition depends on its exit time alone, or is
      // taken at once without one.
      if (!std::all_of(t.conditions.begin(), t.conditions.end(), [this](const AnimatorCondition& c) { return Holds(c); }))
        continue;
      int target = FindState(t.to);
      if (target < 0) {
        LogOnce("state:" + t.to, "animator on '" + gameObject->name + "': transition to unknown state '" + t.to + "'");
        continue;
      }
      // Triggers are cleared only once the target is known to exist; a transition that fails any
      // check above leaves them set for later ones.
      for (const AnimatorCondition& c : t.conditions) {
        auto it = parameters.find(c.parameter);
        if (it != parameters.end() && it->second.type == AnimatorParameterType::Trigger) it->second.value = 0;
      }
      EnterState(target, 0);
      return true;
    }
  }
  return false;
}

void Animator::StepAnimation() {
  if (current < 0) {
    int index = DefaultStateIndex();
    if (index < 0) {
      if (!states.empty())
        LogOnce("state:" + defaultState, "animator on '" + gameObject->name + "' has no default state '" + defaultState + "'");
      return;
    }
    // The default state is entered and advanced in the same step, so the first pose written is
    // already one frame time into the clip.
    EnterState(index, 0);
  }
  // `s` is used only before Advance: an event that adds a state could reallocate `states` and
  // leave the reference dangling.
  const State& s = states[static_cast<size_t>(current)];
  double base = updateMode == AnimatorUpdateMode::UnscaledTime ? Time::unscaledDeltaTime : Time::deltaTime;
  double dt = base * std::max(0.f, speed) * std::max(0.f, s.speed);
  stateTime += dt;
  std::uint64_t gen = generation;
  // A finished non-looping clip is still stepped. Its end pose is written again each frame, but
  // its end events do not repeat, because the play head already stands on them. Meanwhile
  // `stateTime` grows on, so exit times above 1 can still be met.
  StepOutcome step = Advance(playhead, dt);
  // If an event entered another state, transitions wait for the next frame, so that state gets at
  // least one step of its own.
  if (step.interrupted || gen != generation) return;
  TryTransitions();
}

}  // namespace engine
