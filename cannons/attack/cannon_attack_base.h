#pragma once
// The attack part of a placed cannon and its two families: the continuous beam, whose kind acts
// every frame the target is attackable, and the burst, whose timers advance one fixed step per
// call (bursts run per frame and do not follow the game speed). The turning part calls Attack
// once per frame while the cannon faces a target inside its attack range, and StopAttack when
// the target is lost. Main thread only.
#include <vector>

#include "app/services/sound_service.h"
#include "cannons/attack/attack_frames.h"
#include "cannons/cannon_parts.h"
#include "engine/animation.h"

/// What a continuous or chained hit does.
enum class TypeCannonAttack : int {
  TakeDamage = 0,
  TakeSpeed = 1,
  TakeDamageAndSpeed = 2,
  OnlyRotateScaleBullet = 3,
  AddHeart = 4,
};

class Cannon_Attack_Base : public Cannon_GetDataCommond {
 public:
  TypeCannonAttack typeAttack = TypeCannonAttack::TakeDamage;
  /// The current level's body, its animation controller and muzzle list, taken when the level
  /// changes.
  engine::Ref<engine::Animator> animatorThis;
  engine::Ref<GetObjToSetOnOff> objAniOnOffScript;
  engine::Ref<engine::GameObject> objLevelCannonOld;

  /// The in-battle level from which the kind's special attack works: 1 for kinds 1 and 4, else 3.
  int levelAttackGunSpecial() const;
  /// The current in-battle level (0 without a state part).
  int Level() const { return dataCannon ? dataCannon->GetLevelCannon() : 0; }
  engine::GameObject* Target() const { return dataCannon ? dataCannon->GetObjTarget() : nullptr; }

  /// Firing state off; the damage table with the slot's power (x 1.6 on a power slot).
  virtual void Appear();
  /// One frame of attack on the cannon's target.
  virtual void Attack() {}
  virtual void StopAttack() {}
  virtual void StopSoundLoopWhenDie() {}
  /// Direct damage: the target's IHeart takes -(damage at the current level x xDamage) with the
  /// cannon's terrain as mask. Nothing for a missing target.
  virtual void TakeDamage(engine::GameObject* target, float xDamage);
  /// Changes nothing: cannons slow by contact.
  virtual void TakeSpeedMove(engine::GameObject*, float) {}
  /// Shows or hides the firing state of the current body ("isGun" and the muzzle list).
  void OnOffAnimationAttack(bool isOn);
  /// The hit dispatch by typeAttack (the lightning gun and the beam kinds share it).
  void DispatchHit(engine::GameObject* target, float xDamage);
};

/// Forwards the contact of a beam, field or explosion to its cannon: enemies touching it take the
/// cannon's damage of its damage kind, on the cannon's terrain.
class CannonContactSource : public engine::Component, public IGetDamage, public IGetTypeTerrain {
 public:
  engine::Ref<Sub_Cannon> cannon;
  float GetDamage(engine::GameObject* o) override { return cannon ? cannon->GetDamage(o) : 0; }
  TypeDamageAttack GetTypeDamageAttack() override {
    return cannon ? cannon->GetTypeDamageAttack() : TypeDamageAttack::pk_Heart;
  }
  TypeTerrain GetTypeTerrain() override { return cannon ? cannon->GetTypeTerrain() : TypeTerrain{}; }
};

class Cannon_AttackLaze_Parent : public Cannon_Attack_Base {
 public:
  Bullet bullet;
  bool isScaleBullet = true;
  Sub_Sound::Clips arr_AudioClipGunLoop;

  /// Every frame: the kind's step while the target is attackable, else StopAttack.
  void Attack() override;
  void StopAttack() override { WhenCannonNormal(); }
  virtual void WhenCannonRotateFixTarget(engine::GameObject*) {}
  virtual void WhenCannonNormal() {}
  /// The hit dispatch on the cannon's target, or on `hit`.
  void MinusHeartTargetTypeLaze(float xDamage) { DispatchHit(Target(), xDamage); }
  void MinusHeartTargetTypeLaze(engine::GameObject* hit, float xDamage) { DispatchHit(hit, xDamage); }
  /// Shows the main beam at the current turret (local zero) or hides it.
  void OnOffBullet(bool isOn);

 protected:
  bool isPlaySoundAttack = false;
  void StartLoop();
  void StopLoop();
  /// One frame of a held beam whose direct hits wait `delaySeconds` after it first shows: starts
  /// the loop and the wait on that first frame, stretches the beam to a wall in the way or to the
  /// target, and hurts the target once the wait is over. Answers whether a wall stopped the beam.
  bool HoldDelayedBeam(engine::GameObject* target, double& timeDelayMinusHeart, float delaySeconds);
};

class Cannon_AttackTypeMachineGun_Parent : public Cannon_Attack_Base {
 public:
  /// Per in-battle level: the gap between two shots, and the shots per burst.
  std::vector<float> timeDelayToFireOneBullet;
  std::vector<int> numberBulletInTurnFire;
  float timeDelayFireOne = 0;
  float timeDelaySpeed = 0;
  int indexBullet = 0;
  bool isFirstAttack = true;

  void Awake() override;
  void Attack() override;
  void StopAttack() override;
  virtual void WhenCannonGun(engine::GameObject*) {}
  virtual void WhenCannonNormal() {}
  void ResetMachineGun();
  /// The pause between bursts and the gap between shots at the current level (seconds).
  float GetTimeAttackTurn() const;
  float GetTimeAttackOne() const;

 private:
  bool RocketSpecial() const;
};
