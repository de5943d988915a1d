#pragma once
// The cannon kinds whose attack is a beam held on the target: the slow beam (kind 2), the laser
// (kind 3) with its travelling sweeps, the burn beam (kind 5) with its burn field, the multi-beam
// (kind 9) and the beam the machine gun adds to its bursts from level 1. A wall between the
// cannon and the target stops the beam at the wall and flashes it; the target is not hit that
// frame. Direct hits go through the hit dispatch once per frame. Main thread only.
#include <vector>

#include "app/motion/fades.h"
#include "app/ui/screen_fit.h"
#include "cannons/attack/cannon_attack_base.h"

/// Kind 2: the beam's contact slows; direct hits start once its collider is on.
class Cannon_Slow_Attack : public Cannon_AttackLaze_Parent {
 public:
  engine::Ref<DelayOnBox> delayOnBoxScript;
  bool hitWall = false;
  /// Game time from which direct hits start.
  double timeDelayMinusHeart = 0;

  void WhenCannonRotateFixTarget(engine::GameObject* target) override;
  void WhenCannonNormal() override;
};

/// A laser sweep: from a third of the way to the enemy it runs on to 5 beyond it at 0.1 per frame
/// (times the game speed), hurting by contact only, and leaves a fading mark where it ends.
class Bullet_Laze_MoveAttack : public engine::Component {
 public:
  float highBullet = 5.1f;
  float speedMoveBullet = 0.1f;
  float disWithEnemy = 5;
  std::vector<engine::Ref<FadingSpr>> arrFadingScript;
  engine::Vector3 posEfxDefault;
  engine::Vector3 localScaleEfxDefault{1, 1, 1};
  engine::Ref<engine::GameObject> objParentEfx;
  bool isAwake = false;
  int indexObjEfx = -1;
  bool isScale = false;
  engine::Vector3 posTT;
  engine::Vector3 posStep;
  Sub_Sound::Clips arrClipGun;
  bool isPlaySound = false;

  void Awake() override;
  /// Starts one sweep toward the enemy's position; ignored while one runs.
  void ScaleMoveBullet(const engine::Vector3& posEnemy, const Sub_Sound::Clips& clips);
  void StopSoundLoopWhenCannonDie();
  void Update() override;

 private:
  void EndSweep();
};

/// Kind 3: a held beam on air enemies (0.4 of the damage per frame), sweeps at land and sea
/// enemies once per shot interval, and from level 3 a second sweep at another enemy.
class Cannon_Laze_Attack : public Cannon_AttackLaze_Parent {
 public:
  float xDamageFly = 0.4f;
  engine::Ref<Bullet_Laze_MoveAttack> bullet1;
  engine::Ref<Bullet_Laze_MoveAttack> bullet2;
  Sub_Sound::Clips arr_AudioClipGunNormal;
  bool hitWall = false;
  float timeLoadAttack = 10000;

  void Appear() override;
  void WhenCannonRotateFixTarget(engine::GameObject* target) override;
  void WhenCannonNormal() override;
  void StopSoundLoopWhenDie() override;

 private:
  engine::GameObject* SecondTarget(engine::GameObject* target) const;
};

/// Kind 5: the burn beam; from level 3 a burn field under the target every second for 2 s.
class Cannon_BurnFire_Attack : public Cannon_AttackLaze_Parent {
 public:
  float timeOffBulletBurn = 2;
  engine::Ref<engine::GameObject> objBulletBurnSkill;
  engine::Ref<DelayOnBox> delayOnBoxScript;
  bool hitWall = false;
  float timeCreat = 100000;
  double timeDelayMinusHeart = 0;

  void Awake() override;
  void WhenCannonRotateFixTarget(engine::GameObject* target) override;
  void WhenCannonNormal() override;
};

/// Kind 9: a still turret with a main beam and, per level, secondary beams at the other enemies in
/// range, every beam at 0.4 of the damage per frame.
class Cannon_MultipleLaze_Attack : public Cannon_AttackLaze_Parent {
 public:
  float xDamageFly = 0.4f;
  std::vector<LisBullet> lislisBullet;
  engine::Ref<Cannon_Control_Base> cannonControlScript;
  std::vector<engine::Collider2D*> arrTarget;

  void Awake() override;
  void Appear() override;
  void WhenCannonRotateFixTarget(engine::GameObject* target) override;
  void WhenCannonNormal() override;
  void StopSoundLoopWhenDie() override { StopSoundLoop(); }
  void StopSoundLoop() { StopLoop(); }

 private:
  void HideAll();
  void SecondaryBeams(engine::GameObject* target);
};

/// The machine gun's beam from level 1: held by a per-frame routine while the gun's bursts run.
class Cannon_MachineGun_AttackTypeLaze : public Cannon_AttackLaze_Parent {
 public:
  engine::RoutineHandle corAttack;
  bool hitWall = false;

  /// Shows the beam and starts the routine for this target unless one is recorded.
  void AttackTypeLaze(engine::GameObject* target, float xDamage);
  void StopAttack() override;

 private:
  bool isRoutineRecorded = false;
  engine::Routine Hold(engine::Ref<engine::GameObject> target, float xDamage);
};
