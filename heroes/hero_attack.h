#pragma once
// The battle hero's normal attack and its contact-damage adapter. The hero carries one attack
// derived from HeroAttackParent; its targeting calls Attack every frame while it faces a target in
// range and StopAttack when it loses it. Bursts run on the shared burst component (game time:
// a burst's shots are arrTimeOneBullet apart, bursts timeDelayBullets apart, all divided by 6
// while the hero's armour skill runs), added when the attack starts. Main thread only.
#include <functional>
#include <vector>

#include "app/geometry/battle_interfaces.h"
#include "app/services/sound_service.h"
#include "cannons/attack/attack_frames.h"
#include "engine/handle.h"
#include "engine/math.h"
#include "engine/object.h"
#include "engine/physics.h"
#include "heroes/hero_target.h"
#include "heroes/sub_hero.h"

class HeroAttackParent : public engine::Component {
 public:
  TypeTerrain typeTerrain{true, true, true};
  engine::Ref<engine::GameObject> objTarget;

  void SetTarget(engine::GameObject* target) { objTarget = target; }
  virtual void AttackFromAnimation() {}
  virtual void Attack() = 0;
  virtual void StopAttack() = 0;
  /// Direct damage: −1 means the hero's normal damage with the armour factor; a missing target
  /// means objTarget. A target without health is not hurt.
  void MinusHeartTarget(float damage, engine::GameObject* target);
};

class HeroAttackMachineGun : public HeroAttackParent {
 public:
  /// How much of a burst passes before shots start to hurt.
  float timeDelayMinusHeart = 0;
  TypeObj typeObjThis = TypeObj::hero;
  float timeDelayBullets = 1;
  std::vector<float> arrTimeOneBullet;
  engine::Ref<engine::GameObject> objGunAnimation;  // muzzle flash
  Sub_Sound::Clips arrClipGun;
  float stepDelay = 0;
  engine::Ref<AttackMachineGunParent> attackScript;

  void Start() override;
  void Attack() override;
  void StopAttack() override;
  /// One shot.
  virtual void WhenAttack();
  void WhenNotAttack();

 protected:
  void Flash(bool on);
};

/// The continuous fire beam: held from the muzzle to a live target while the hero faces it; it
/// hurts by contact through the beam's own Sub_HeroAttack, every frame an enemy touches it.
/// StopAttack parks the beam at the muzzle (z −100) and hides it 0.1 s later; a loop clip runs
/// while it fires.
class HeroAttackBurnFire : public HeroAttackParent {
 public:
  engine::Ref<engine::GameObject> traPosBullet;  // muzzle
  /// A second damage area; only ever disabled (when the beam is switched off).
  engine::Ref<engine::BoxCollider2D> boxToMinusHeartEnemy;
  Bullet bullet;
  Sub_Sound::Clips arrClip;
  bool isPlaySound = false;
  engine::Ref<AttackLazeParent> attackLazeScript;
  /// Game time point of the second area's timer (0 = unset).
  float timeDelayOnBoxMinusHeartEnemy = 0;
  bool isCheckOnBoxAttack = true;

  void Awake() override;
  void Start() override;
  void Attack() override;
  void StopAttack() override;
  void SetOnOffBullet(bool on);
  /// The delayed switch-off after a stop ("SetOffBullet").
  void SetOffBullet() { SetOnOffBullet(false); }

 private:
  void TickBoxTimer();
};

/// On every hero damage object (beams, bolts, blasts): enemies read the hero's damage from it.
class Sub_HeroAttack : public engine::Component, public IGetDamage, public IGetTypeTerrain {
 public:
  TypeGetDamage typeGetDamage = TypeGetDamage::damageHero;

  float GetDamage(engine::GameObject*) override;
  TypeDamageAttack GetTypeDamageAttack() override;
  TypeTerrain GetTypeTerrain() override;
  float GetHeart();
};
