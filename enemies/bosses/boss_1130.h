#pragma once
// Boss 1130's parts. The adapter makes the body and every part appear together; the gun parts are
// enemies of their own (data, damage intake, death) sitting on the body: the death part of a gun
// part switches it off for the rest of the appearance; the mini-gun fires flying bullets through
// the turret loop of the enemies that shoot back; the laser gun fires in phases of 3 to 5 s with
// pauses of 3 to 7 s; the rocket launchers fire only once three of them have joined the shared
// salvo. The spawner creates the boss at a set wave on maps whose template holds it. Main thread
// only.
#include <vector>

#include "app/services/sound_service.h"
#include "cannons/attack/attack_frames.h"
#include "enemies/attacks/e_boss1130_control.h"
#include "enemies/attacks/enemy_attack_cannon.h"
#include "enemies/bosses/boss_beam.h"
#include "enemies/bosses/boss_part_die.h"
#include "enemies/enemy_appear_die.h"
#include "enemies/sub_enemy.h"

class AttackTypeRocketHero;

class Sub_EBoss1130 : public Sub_Enemy {
 public:
  engine::Ref<Sub_Enemy> sub_EnemyLeft, sub_EnemyRight;
  std::vector<engine::Ref<Sub_Enemy>> lis_SubERocket, lis_SubEMiniGun;

  /// A boss placed in the map (not taken from a pool) appears on its own when it starts.
  void Start() override;

 protected:
  /// The body, then the laser guns, launchers and mini-guns; last the controller's set-up, so the
  /// parts begin switched off whatever order the objects started in.
  void AppearEnemy1(int indexPosInLisToMove, std::shared_ptr<const IntityPath> intityPathMove,
                    bool isAppearFromFly) override;

 private:
  bool hasAppeared = false;
};

/// The death part of a gun part: no reward, no kill; the part is off until the next appearance.
class EBoss1130_Die1 : public BossPartDie {
 public:
  engine::Ref<engine::GameObject> objEfxActiveWhenDie;

  EBoss1130_Die1() { timeDelayCallEfx = 0.2f; }
  void Die(TypeEnemyDie /*typeDie*/) override { DieOnce(); }

 protected:
  engine::GameObject* Wreck() const override { return objEfxActiveWhenDie.Get(); }
};

/// A mini-gun of boss 1130: the turret enemies' gun that launches the next bullet of its ring.
class EBoss1130_MiniGun : public Enemy_AttackMachineGunOnBullet {};

class EBoss1130_Attack1 : public BossBeamPart {
 public:
  /// The beam hurts even while the part's data reports no movement.
  bool isAttackWhenIdle = true;
  float timeRun = 0;
  bool isDelay = false;

  void Update() override;
  /// Ends the beam and looks for the next target within the part's angle.
  void StopAttack();
  void MinusHeartTarget() override;
  bool IsFiring() const { return isPlaySound; }
};

class EBoss1130_AttackRocket : public engine::Component {
 public:
  float timeDelayBullets = 3;
  std::vector<float> arrTimeOneBullet{0.3f, 0.3f};
  std::vector<engine::Ref<engine::GameObject>> arrPosAppearRocket;
  engine::Ref<Enemy_Data_InObj> dataEnemy;
  engine::Ref<AttackTypeRocketHero> attackRocketScript;
  engine::Ref<Enemy_FindCanonToGun> findTargetScript;
  Sub_Sound::Clips arrClipGun, arrClipRocketExplose;
  engine::Ref<AttackMachineGunParent> attackScript;
  float rangerNotAttack = 3;
  engine::Ref<engine::GameObject> objTarget;
  int shotsFired = 0;

  /// The launchers that have joined the salvo; cleared when a battle's boss is set up.
  static std::vector<engine::Ref<engine::GameObject>> lisObjAttacking;
  static bool IsInSalvo(const engine::GameObject* o);

  void Start() override;
  void Update() override;
  void WhenAttack();

 private:
  void Arrive(const engine::Vector3& p);
};

/// A stop marker: while a gun part of boss 1130 lies within 0.5, its body is told StopEnemy.
class PosStopEBoss1130 : public engine::Component {
 public:
  void FixedUpdate() override;
};

/// Creates the boss at the start of wave waveAppear (1-based) on a map whose template holds it.
class CreatEBoss1130AtMap55 : public engine::Component {
 public:
  int waveAppear = 3;
  int waveEBoss1130AttackRocket = 6;
  int waveEBoss1130AttackLazer = 9;
  bool isCreated = false;

  void Start() override;
  void WhenNewWave();
  void OnDestroy() override;
};
