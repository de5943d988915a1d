#pragma once
// Keyframe animation: clips of linear tracks and named events, a plain clip player (`Animation`)
// and a state machine of clips driven by named parameters (`Animator`).
//
// Both players advance once per frame in the world's animation phase (after routines, before late
// updates), in the order they woke; a player that is disabled or whose object is hidden does not
// advance. Each step first writes the pose at the new play-head time, then calls the events the
// play head crossed or landed on, in time order. An event whose method hides, disables, destroys,
// stops or restarts the player ends the step there: the later events of that step do not fire.
#include <cstdint>
#include <memory>
#include <string>
#include <unordered_map>
#include <unordered_set>
#include <utility>
#include <vector>

#include "engine/object.h"

namespace engine {

/// What a track writes: the target's local transform or the tint of its SpriteRenderer.
enum class AnimatedProperty {
  PositionX, PositionY, PositionZ,
  ScaleX, ScaleY, ScaleZ,
  RotationZ,  // degrees
  ColorR, ColorG, ColorB, ColorA,
};

struct Keyframe {
  float time = 0;  // seconds from the clip's start
  float value = 0;
};

/// One animated value. Keys are in time order; the value is linear between keys and holds the
/// first / last key's value before / after them. A track without keys writes nothing.
struct AnimationTrack {
  AnimationTrack() = default;
  AnimationTrack(AnimatedProperty p, std::vector<Keyframe> k, std::string targetPath = {})
      : property(p), keys(std::move(k)), path(std::move(targetPath)) {}

  AnimatedProperty property = AnimatedProperty::PositionX;
  std::vector<Keyframe> keys;
  /// Empty: the animated object itself; else a descendant found by GameObject::Find ("Child/Sub").
  /// A missing target, or a colour track on a target without a SpriteRenderer, writes nothing.
  std::string path;
};

/// A call of a named method on the animated object (GameObject::SendMessage), made once per pass
/// when the play head crosses or lands on `time` (seconds, clamped to the clip). An event at 0 fires
/// on the first step of a pass, one at the clip's length when the pass reaches its end.
struct AnimationEvent {
  AnimationEvent() = default;
  AnimationEvent(float t, std::string function, CallArg argument = {})
      : time(t), functionName(std::move(function)), arg(std::move(argument)) {}

  float time = 0;
  std::string functionName;
  CallArg arg;
};

/// Plain data, built in code by scene builders.
struct AnimationClip {
  std::string name;
  float length = 1;   // seconds; a looping clip shorter than 1 ms plays as a single pass
  bool loop = false;  // a looping clip starts a new pass (events again) each time it reaches its end
  std::vector<AnimationTrack> tracks;
  std::vector<AnimationEvent> events;
};

/// Base of the two players: membership of the per-frame animation step, and the stepping of one
/// clip shared by both. Subclasses that override Awake or OnDestroy must call these versions.
class AnimationDriver : public Component {
 public:
  void Awake() override;
  void OnDestroy() override;
  /// Advances the player by the current frame's time; called by the animation phase only.
  virtual void StepAnimation() = 0;

 protected:
  struct Playhead {
    std::shared_ptr<const AnimationClip> clip;
    double time = 0;        // seconds into the current pass
    bool freshPass = true;  // the next step also fires the events lying exactly at `time`
  };
  struct StepOutcome {
    bool reachedEnd = false;   // a non-looping clip is at its end
    bool interrupted = false;  // an event restarted, stopped, hid or destroyed the player
  };
  /// Moves `ph` on by `seconds` (>= 0), writes the pose, fires the events passed.
  StepOutcome Advance(Playhead& ph, double seconds);
  /// Logs `text` the first time `key` is seen by this player.
  void LogOnce(const std::string& key, const std::string& text);
  /// Bumped by every restart or stop, so that a step interrupted by an event's call ends there.
  std::uint64_t generation = 0;

 private:
  bool StillRunning(std::uint64_t gen) const;
  std::vector<const AnimationEvent*> due;  // reused between steps
  std::unordered_set<std::string> logged;
};

/// Plays one clip at a time. Non-looping clips stop at their end after writing the end pose; the
/// pose stays as it was left.
class Animation : public AnimationDriver {
 public:
  /// Adds a clip, replacing one of the same name (a clip playing now plays on to its end).
  void AddClip(AnimationClip clip);
  /// Plays the named clip from its start, stopping any other; false (and a log line) when unknown.
  /// Callable at any time, also from an event of the clip playing.
  bool Play(const std::string& name);
  /// Plays `defaultClip`, or the first clip added when that is empty.
  bool Play();
  void Stop();
  bool IsPlaying(const std::string& name) const;
  bool isPlaying() const { return playing; }
  void StepAnimation() override;

  std::string defaultClip;
  float speed = 1;               // play-rate factor, >= 0
  bool useUnscaledTime = false;  // advance by real time (plays on at game speed 0)

 private:
  std::vector<std::shared_ptr<const AnimationClip>> clips;
  Playhead playhead;
  bool playing = false;
};

enum class AnimatorUpdateMode { Normal, UnscaledTime };
enum class AnimatorParameterType { Float, Int, Bool, Trigger };
enum class AnimatorConditionMode { If, IfNot, Greater, Less, Equals, NotEqual };

struct AnimatorState {
  AnimatorState() = default;
  AnimatorState(std::string stateName, AnimationClip stateClip, float stateSpeed = 1)
      : name(std::move(stateName)), clip(std::move(stateClip)), speed(stateSpeed) {}

  std::string name;
  AnimationClip clip;  // the state loops when the clip does
  float speed = 1;     // >= 0, multiplies the animator's speed
};

/// If / IfNot test a bool or trigger; the others compare an int or float with `threshold`.
/// A condition on a missing parameter, or of the wrong kind, never holds.
struct AnimatorCondition {
  AnimatorCondition() = default;
  AnimatorCondition(AnimatorConditionMode m, std::string param, float value = 0)
      : mode(m), parameter(std::move(param)), threshold(value) {}

  AnimatorConditionMode mode = AnimatorConditionMode::If;
  std::string parameter;
  float threshold = 0;
};

/// A switch between states, taken when every condition holds and, with `hasExitTime`, once the
/// state's normalized time (passes played, counting loops) has reached `exitTime`. Taking it
/// consumes the triggers its conditions use. The switch is instant; `duration` is kept for the data.
struct AnimatorTransition {
  std::string from;  // state name; empty: from any state (checked before the current state's own)
  std::string to;
  std::vector<AnimatorCondition> conditions;
  bool hasExitTime = false;
  float exitTime = 1;
  float duration = 0;
};

/// A state machine of clips. Each step advances the current state's clip (its events fire), then
/// takes at most one transition, checked in the order added. The default state is entered at the
/// first step; after the animator has been hidden or disabled, showing it again returns every
/// parameter to its declared value and restarts the default state.
class Animator : public AnimationDriver {
 public:
  void AddState(AnimatorState state);
  void AddTransition(AnimatorTransition transition);
  void AddTrigger(const std::string& name);
  void AddBool(const std::string& name, bool value = false);
  void AddInteger(const std::string& name, int value = 0);
  void AddFloat(const std::string& name, float value = 0);

  /// A trigger stays set until a transition uses it or ResetTrigger clears it.
  /// Setting or reading a parameter that does not exist (or is of another kind) is logged once per
  /// name and ignored; reads then give 0 / false.
  void SetTrigger(const std::string& name);
  void ResetTrigger(const std::string& name);
  void SetBool(const std::string& name, bool value);
  bool GetBool(const std::string& name);
  void SetInteger(const std::string& name, int value);
  int GetInteger(const std::string& name);
  void SetFloat(const std::string& name, float value);
  float GetFloat(const std::string& name);

  /// Enters the state at `normalizedTime` (fraction of its clip); events at that point fire on the
  /// next step. An unknown name is logged and ignored.
  void Play(const std::string& stateName, float normalizedTime = 0);
  /// The current state, or the default state before the first step; empty without states.
  const std::string& CurrentStateName() const;
  bool IsInState(const std::string& name) const { return CurrentStateName() == name; }
  /// Seconds in the current state / its clip's length (grows past 1; 1 for a zero-length clip).
  float normalizedTime() const;

  void OnEnable() override;
  void OnDisable() override;
  void StepAnimation() override;

  std::string defaultState;  // empty: the first state added
  float speed = 1;           // >= 0
  AnimatorUpdateMode updateMode = AnimatorUpdateMode::Normal;

 private:
  struct State {
    std::string name;
    std::shared_ptr<const AnimationClip> clip;
    float speed = 1;
  };
  struct Parameter {
    AnimatorParameterType type = AnimatorParameterType::Float;
    double value = 0;
    double initial = 0;
  };
  int FindState(const std::string& name) const;
  int DefaultStateIndex() const;
  void EnterState(int index, float normalized);
  void AddParameter(const std::string& name, AnimatorParameterType type, double value);
  Parameter* Lookup(const std::string& name, AnimatorParameterType type, bool orTrigger = false);
  bool Holds(const AnimatorCondition& c) const;
  bool TryTransitions();

  std::vector<State> states;
  std::vector<AnimatorTransition> transitions;
  std::unordered_map<std::string, Parameter> parameters;
  int current = -1;          // -1: no state entered since waking or the last restart
  double stateTime = 0;      // seconds in the current state, loops included
  bool rebindOnEnable = false;
  Playhead playhead;
};

}  // namespace engine
