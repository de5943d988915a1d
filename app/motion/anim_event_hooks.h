#pragma once
// Methods that animation clips call by name at key frames, and components that remove things a
// fixed time after they appear. Every named method takes no argument; the names are the ones the
// clips and delayed calls use.
#include <memory>
#include <string>
#include <vector>

#include "app/ui/event_button.h"
#include "engine/animation.h"
#include "engine/audio.h"
#include "engine/handle.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "engine/render.h"

/// The after-victory video gift's relay: "WhenAppear" plays its sound, "WhenFinishAnimation" opens
/// the gift through its named method "FinishAnimation" (which grants once per gift, however often
/// the event comes).
class ActionFromAnimation : public engine::Component {
 public:
  /// The video gift (a GiftVideoWin).
  engine::Ref<engine::Component> giftVideoWin;
  std::shared_ptr<engine::AudioClip> aClip;

  ActionFromAnimation();
  /// Plays aClip on the one-shot channel without the pause check.
  void WhenAppear();
  void WhenFinishAnimation();
};

/// Relays "KeyAction" and "KeyAction2" to two bound action lists.
class KeyFromAnimation : public engine::Component {
 public:
  std::vector<BoundAction> myEvent;
  std::vector<BoundAction> myEvent2;

  KeyFromAnimation();
  void KeyAction();
  void KeyAction2();
};

/// "OffThis" switches something off when an animation ends.
class KeyOffObjFromAnimation : public engine::Component {
 public:
  enum class TypeOff {
    offThis = 0,
    offParentThis = 1,
    offParentParentThis = 2,
    offAnimatorThis = 3,
    offColliderThis = 4
  };

  TypeOff typeOff = TypeOff::offThis;
  engine::Ref<engine::Collider2D> colliThis;   // found at wake for offColliderThis when unset
  engine::Ref<engine::Animator> animatorThis;  // looked up once, on first use
  bool isGetAniThis = false;

  KeyOffObjFromAnimation();
  void Awake() override;
  /// With offColliderThis, each enable switches the collider on again.
  void OnEnable() override;
  /// Deactivates the object, its parent or grandparent, or disables its collider or animator.
  void OffThis();
};

enum class StypeDes { Destroy = 0, SetActive = 1 };

/// Destroys (once) or hides (after every activation) its object timeDesTroy seconds of game time
/// after it becomes active.
class TimeDestroy : public engine::Component {
 public:
  float timeDesTroy = 1;
  StypeDes stypeDes = StypeDes::Destroy;
  engine::Ref<TimeDestroy> timeDestroy;

  TimeDestroy();
  void Start() override;
  void Update() override;
  /// Enables this component again (so the next activation re-arms) and hides the object.
  void SetOff();
  void DestroyThis();
};

/// Stops its particle system lifeTime seconds of game time after every enable, with an optional
/// sound on the one-shot channel (pause-aware).
class AutoOffParticles : public engine::Component {
 public:
  engine::Ref<engine::ParticleSystem> particle;
  float lifeTime = 10;
  std::shared_ptr<engine::AudioClip> soundClip;

  AutoOffParticles();
  void OnEnable() override;
  void OnDisable() override;
  void StopParticle();
};
