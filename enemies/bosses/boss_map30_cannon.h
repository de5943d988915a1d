#pragma once
// The enemy cannons the map-30 boss raises along its lines. A cannon first stands as a bare
// pedestal; when its line has run its attack look the gun comes up (full heart, box on) and a
// second later its turret starts: it finds a target on the layer "Cannon" (the player's cannons,
// the hero, the protected ship), turns its gun to it and fires a charged beam in salvos. Destroyed,
// it falls back to its pedestal until its line lights up again. Main thread only.
#include "app/motion/rotate_to_target.h"
#include "app/motion/scale_obj.h"
#include "app/motion/shadow.h"
#include "app/services/sound_service.h"
#include "cannons/attack/attack_frames.h"
#include "enemies/attacks/enemy_attack_cannon.h"
#include "enemies/attacks/enemy_cannon_attacked.h"
#include "enemies/enemy_data_in_obj.h"
#include "engine/animation.h"
#include "engine/handle.h"
#include "engine/object.h"

class EnemyCannon_RotateToTarget;
class EnemyCannonAttack;

class EnemyCannonControl : public engine::Component {
 public:
  engine::Ref<EnemyCannon_RotateToTarget> enemyCannonRotateToTarget;
  engine::Ref<EnemyCannonAttacked> attackedScript;
  engine::Ref<engine::GameObject> objCannon;    // the gun
  engine::Ref<engine::GameObject> objPedestal;  // the pedestal
  /// The gun's animation (may be none); flag "isAttack".
  engine::Ref<engine::Animator> animator;

  /// The intake's death callback.
  std::function<void()>& AcWhenCannonDie();

  void Awake() override;
  /// In the battle the cannon leaves its parent (keeping its place); pedestal shown, gun hidden.
  void AppearPedestal();
  /// Full heart, pedestal and gun shown; the turret works from 1 s of game time later.
  void AppearEnemyCannonAttack();
  /// Takes the cannon out of the battle: no death, no reward; its object is switched off.
  void OffEnemyCannon();
  /// Lets the turret work (by delayed call).
  void OkAttack();
  void NotAttack();
  /// The gun's "isAttack" flag, when the animator exists and is active and enabled.
  void SetAnimation(bool isAttack);
};

/// The turret: turns objRotate (its local +y) toward a target and drives the beam while aimed.
class EnemyCannon_RotateToTarget : public RotateToTargetParent {
 public:
  engine::Ref<Enemy_FindCanonToGun> findCannonToGunScript;
  engine::Ref<EnemyCannonAttack> attackCannonSript;
  engine::Ref<engine::GameObject> objRotate;
  /// The gun's shadow record.
  EnemyShadow eShadow;
  /// Added by OkAttack.
  engine::Ref<Shadow> shadowScript;
  bool isOkAttack = false;
  /// Degrees per second.
  float speedRotate = 40;
  engine::Ref<engine::GameObject> objToAttack;

  void Update() override;
  /// A shadow part set up with eShadow (once), then the turret works.
  void OkAttack();
  void NotAttack() { isOkAttack = false; }
};

/// The charged beam: charges timeDelayAttack seconds, widens (hurting once per frame at full width
/// for timeDelayWhenBulletMax seconds), narrows, charges again; once the shots of a salvo have
/// used more than timeDelay of frame steps it narrows to zero and rests 30 × timeDelay seconds.
class EnemyCannonAttack : public Enemy_GetComponentData {
 public:
  float timeDelayWhenBulletMax = 0.5f;
  float timeDelayAttack = 1;
  float timeDelay = 0.05f;
  Bullet bullet;
  engine::Ref<EnemyCannonControl> enemyControlScript;
  Sub_Sound::Clips arrClip;
  engine::Ref<ScaleObj> scaleBullet;
  engine::Ref<AttackLazeParent> attackScript;
  /// Frame steps spent on shots in this salvo; −2 while the salvo's rest runs.
  float cTOneAttack = 0;
  /// Charging time; −2 while a shot runs.
  float countTime = 0;
  engine::Ref<engine::GameObject> objTarget;
  /// The beam hurts now.
  bool isMinusHeart = false;

  void Awake() override;
  void Update() override;
  /// Called every frame while the turret is aimed at `target`.
  void Attack(engine::GameObject* target);
  /// The beam off and the charge back to zero; the salvo count is kept.
  void StopAttack();
  /// One hit on the target: −damage of the data row (or the template's damage), all terrains.
  void MinusHeartTarget();

 private:
  void Shot(engine::GameObject* target);
  engine::Routine RestAfterSalvo();
};
