/*
 * Binds text names to member functions in each constructor, so that an animation key frame or a
 * delayed Invoke can reach them by string. Clip-driven methods play a sound, relay to another
 * component or to bound action lists, or switch off an object, collider or animator. The timed
 * components queue their own named method through Invoke, so those strings must match the
 * registered ones exactly.
 */
#include "app/motion/anim_event_hooks.h"

#include "app/services/sound_service.h"
#include "engine/world.h"

// ---- ActionFromAnimation, KeyFromAnimation ----------------------------------------------------

ActionFromAnimation::ActionFromAnimation() {
  RegisterMethod("WhenAppear", [this] { WhenAppear(); });
  RegisterMethod("WhenFinishAnimation", [this] { WhenFinishAnimation(); });
}

void ActionFromAnimation::WhenAppear() { Sub_Sound::PlaySoundSingleStatic(aClip, false); }

void ActionFromAnimation::WhenFinishAnimation() {
  if (auto* gift = giftVideoWin.Get()) gift->CallMethod("FinishAnimation");
}

KeyFromAnimation::KeyFromAnimation() {
  RegisterMethod("KeyAction", [this] { KeyAction(); });
  RegisterMethod("KeyAction2", [this] { KeyAction2(); });
}

void KeyFromAnimation::KeyAction() {
  for (const BoundAction& a : myEvent) a.Invoke();
}

void KeyFromAnimation::KeyAction2() {
  for (const BoundAction& a : myEvent2) a.Invoke();
}

// ---- KeyOffObjFromAnimation -------------------------------------------------------------------

KeyOffObjFromAnimation::KeyOffObjFromAnimation() {
  RegisterMethod("OffThis", [this] { OffThis(); });
}

void KeyOffObjFromAnimation::Awake() {
  if (typeOff == TypeOff::offColliderThis && !colliThis) colliThis = GetComponent<engine::Collider2D>();
}

void KeyOffObjFromAnimation::OnEnable() {
  if (typeOff != TypeOff::offColliderThis) return;
  // Repeats Awake's lookup in case the reference is still unset or has gone. The re-enable undoes
  // an earlier OffThis, which would otherwise leave a reused object without its collider.
  if (!colliThis) colliThis = GetComponent<engine::Collider2D>();
  if (colliThis) colliThis->SetEnabled(true);
}

void KeyOffObjFromAnimation::OffThis() {
  // Null for a root object; the two parent cases then do nothing.
  engine::GameObject* parent = transform().Parent();
  switch (typeOff) {
    case TypeOff::offThis:
      gameObject->SetActive(false);
      break;
    case TypeOff::offParentThis:
      if (parent) parent->SetActive(false);
      break;
    case TypeOff::offParentParentThis:
      if (parent && parent->transform.Parent()) parent->transform.Parent()->SetActive(false);
      break;
    case TypeOff::offColliderThis:
      if (colliThis) colliThis->SetEnabled(false);
      break;
    default:
      // offAnimatorThis lands here. isGetAniThis records that the search was made, not that it
      // succeeded, so an object without an animator is searched once.
      if (!animatorThis && !isGetAniThis) {
        animatorThis = GetComponent<engine::Animator>();
        isGetAniThis = true;
      }
      if (animatorThis) animatorThis->SetEnabled(false);
      break;
  }
}

// ---- TimeDestroy ------------------------------------------------------------------------------

TimeDestroy::TimeDestroy() {
  RegisterMethod("SetOff", [this] { SetOff(); });
  RegisterMethod("DestroyThis", [this] { DestroyThis(); });
}

void TimeDestroy::Start() {
  timeDestroy = this;
  SetEnabled(true);
}

// The delay counts from the first Update after activation, and stypeDes is read at that moment.
void TimeDestroy::Update() {
  // Once per activation: the component switches itself off until SetOff switches it on again.
  Invoke(stypeDes == StypeDes::SetActive ? "SetOff" : "DestroyThis", timeDesTroy);
  SetEnabled(false);
}

void TimeDestroy::SetOff() {
  SetEnabled(true);
  gameObject->SetActive(false);
}

void TimeDestroy::DestroyThis() { engine::Destroy(gameObject); }

// ---- AutoOffParticles -------------------------------------------------------------------------

AutoOffParticles::AutoOffParticles() {
  RegisterMethod("StopParticle", [this] { StopParticle(); });
}

void AutoOffParticles::OnEnable() {
  // Leaves one pending stop per activation: enabled at 0 s and again at 4 s with a lifeTime of 10,
  // the particles stop at 14 s, not at 10 s.
  CancelInvoke("StopParticle");
  Invoke("StopParticle", lifeTime);
  if (soundClip) Sub_Sound::PlaySoundSingleStatic(soundClip, true);
}

void AutoOffParticles::OnDisable() { CancelInvoke("StopParticle"); }

void AutoOffParticles::StopParticle() {
  if (particle) particle->Stop();
}
