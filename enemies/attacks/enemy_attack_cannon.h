#pragma once
// Enemies that shoot back. An attack group sits on the enemy's turret: the search part finds a
// target on the physics layer Cannon (the player's cannons, the hero, the protected ship, the
// castle's parts), the turret part turns toward it and drives the attack every frame, and one
// attack part hurts it through its IHeart: a beam (every frame it touches), a machine gun whose
// shots hit at once, a machine gun firing flying bullets, or rockets launched by a key frame of
// the launch animation. An enemy inside a tunnel or on the first 500 points of its lane aims but
// does not attack (the ship excepted). Turrets turn their local +y toward the target. Main thread
// only.
#include <vector>

#include "app/motion/rotate_to_target.h"
#include "app/services/sound_service.h"
#include "cannons/attack/attack_frames.h"
#include "cannons/find_target_parent.h"
#include "enemies/enemy_data_in_obj.h"
#include "engine/handle.h"
#include "engine/object.h"

class Enemy_Move_Parent;
class Enemy_AttackCannon_Parent;
class Enemy_BulletMachineGun;
class MoveObjToPos;

class Enemy_FindCanonToGun : public FindTargetParent {
 public:
  /// The battle hero is never chosen.
  bool isTargetNotContainHero = false;

  /// Every target of layer Cannon within the search radius, picked by typeTargetFind.
  engine::GameObject* FindTarget() const;
  /// The same within 90 degrees of the direction to `reference` (the hero first when allowed).
  engine::GameObject* FindTargetInAngle(const engine::Transform& reference) const;
  /// Skips targets nearer than `inner`, the hero excepted.
  engine::GameObject* FindTargetNotInRanger(float inner) const;
};

class Enemy_AttackCannon_Parent : public engine::Component {
 public:
  /// The attack hurts even while the enemy stands still.
  bool isMinusHeartWhenIdle = false;
  /// The enemy's run-time data (the data part of the attack part's parent object).
  engine::Ref<Enemy_Data_InObj> dataEnemy;
  /// The target handed over by the turret.
  engine::Ref<engine::GameObject> objTarget;

  /// A key frame of the launch animation (rockets only).
  virtual void AttackFromAnimation() {}
  /// Called every frame while the target is faced and in range.
  virtual void Attack() = 0;
  /// Called whenever the turret has no usable target or is still turning.
  virtual void StopAttack() = 0;
  /// One hit on objTarget with the enemy's stats damage, while the enemy moves (or always with
  /// isMinusHeartWhenIdle) and while the target still exists.
  void MinusHeartTarget();
  void SetTarget(engine::GameObject* target) { objTarget = target; }
  void Awake() override;
};

class Enemy_RotateToTarget : public RotateToTargetParent {
 public:
  engine::Ref<Enemy_FindCanonToGun> findCannonToGunScript;
  engine::Ref<Enemy_AttackCannon_Parent> attackCannonSript;
  engine::Ref<Enemy_Move_Parent> enemyMoveScript;
  /// Targets must lie within 90 degrees of the default aim direction.
  bool isTargetInAngle = true;
  /// A target is kept for a random 10 to 39 s only.
  bool isDelayRandomTarget = false;
  /// The default aim point, 5 units ahead of the body.
  engine::Ref<engine::GameObject> traPosToRotateDefault;
  double timeD = 0;
  /// Degrees per second.
  float speedRotate = 40;
  engine::Ref<engine::GameObject> objToAttack;

  void Update() override;

 private:
  bool IsStillValid(engine::GameObject* target) const;
  void Drop() { objToAttack.Reset(); }
};

class Enemy_AttackCannon_Laze : public Enemy_AttackCannon_Parent {
 public:
  Bullet bullet;
  Sub_Sound::Clips arrClip;
  bool isPlaySound = false;
  engine::Ref<AttackLazeParent> attackScript;

  void Awake() override;
  void Attack() override;
  void StopAttack() override;
};

class Enemy_AttackCannon_MachineGun : public Enemy_AttackCannon_Parent {
 public:
  /// The muzzle flash (may be none).
  engine::Ref<engine::GameObject> objAnimation;
  float timeDelayBullets = 1;
  std::vector<float> arrTimeOneBullet;
  Sub_Sound::Clips arrClipGun;
  engine::Ref<AttackMachineGunParent> attackScipt;

  void Awake() override;
  void Attack() override;
  void StopAttack() override;
  /// One shot.
  virtual void WhenAttack();
  virtual void WhenNotAttack();
};

class Enemy_AttackMachineGunOnBullet : public Enemy_AttackCannon_MachineGun {
 public:
  std::vector<engine::Ref<engine::GameObject>> arrTraPosBullet;
  std::vector<engine::Ref<Enemy_BulletMachineGun>> arrBullet;
  int indexBullet = -1;

  /// Launches the next bullet of the ring from a random muzzle; the shot itself hurts nothing.
  void WhenAttack() override;
};

class Enemy_AttackCannon_Rocket : public Enemy_AttackCannon_Parent {
 public:
  float timeOneRocket = 0.5f;
  float timeDelayBullets = 3;
  engine::Ref<engine::GameObject> objAniamtion;
  std::vector<engine::Ref<MoveObjToPos>> arr_BulletRocketMove;
  Sub_Sound::Clips arrClipGun;
  Sub_Sound::Clips arrClipRocketExplose;
  engine::Vector3 scaleDefault{1, 1, 1};
  double timeOne = 0;
  double timeAll = 0;
  int indexBulletAttacked = -1;
  engine::Ref<engine::GameObject> traParentBullet;

  void Awake() override;
  /// Never on map 1; else restarts the launch animation every timeOneRocket seconds until the
  /// volley is spent, then pauses timeDelayBullets seconds.
  void Attack() override;
  /// Launches the next rocket at the target's position of this moment; without a target nothing
  /// is launched.
  void AttackFromAnimation() override;
  void StopAttack() override;

 private:
  void Arrive(engine::GameObject* rocket);
};

/// On the launch animation: its key frame `timeKey` seconds after each showing calls the attack
/// part's AttackFromAnimation.
class Enemy_KeyAttackFromAnimation : public engine::Component {
 public:
  engine::Ref<Enemy_AttackCannon_Parent> enemyAttackCannonParentScript;
  float timeKey = 0.2f;
  void Attack();
  void Awake() override;
  void OnEnable() override;
};
